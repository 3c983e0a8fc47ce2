/*
 * Turns the JSON of a configuration table into checked C++ values and reports what it rejects
 * through return values: an error text, an empty optional or a skipped row. Reading a table
 * settles its shape and required columns first, so the functions built on it can look up positions
 * without testing them again. Cells stay raw JSON until a caller asks for numbers, and each
 * function applies its own strictness: prizes tolerate bad rows, while whole-number rows fail as a
 * whole.
 */
#include "ShippedTable.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <functional>

namespace sandbox {

// When a name occurs twice, the first position wins.
std::optional<std::size_t> ShippedTable::column(std::string_view name) const {
    const auto it = std::find(columns.begin(), columns.end(), name);
    if (it == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(it - columns.begin());
}

ShippedTable readShippedTable(const std::string& path, std::initializer_list<std::string_view> required) {
    ShippedTable t;
    std::ifstream in(path);
    if (!in) {
        t.error = "cannot be read";
        return t;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test must catch before anything is looked up in it.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("columns") || !doc.contains("rows") ||
        !doc["columns"].is_array() || !doc["rows"].is_array()) {
        t.error = "lacks its columns or rows";
        return t;
    }
    // A name that is not text still takes a place, so the columns after it keep the positions
    // their cells have in each row.
    for (const nlohmann::json& c : doc["columns"])
        t.columns.push_back(c.is_string() ? c.get<std::string>() : "");
    for (const std::string_view name : required)
        if (!t.column(name)) {
            t.error = "lacks the column " + std::string(name);
            // The rows are not filled yet, so clearing the columns leaves a failed table with
            // neither.
            t.columns.clear();
            return t;
        }
    t.rows = doc["rows"];
    return t;
}

std::map<std::int64_t, ShippedPrize> readShippedPrizes(const std::string& path, std::string& error) {
    std::map<std::int64_t, ShippedPrize> prizes;
    const ShippedTable prize = readShippedTable(path, {"n_sid", "n_gold", "n_food", "nl_items"});
    error = prize.error;
    if (!error.empty()) return prizes;
    // The dereferences rely on these four names being the ones required above.
    const std::size_t sid = *prize.column("n_sid"), gold = *prize.column("n_gold"),
                      food = *prize.column("n_food"), items = *prize.column("nl_items");
    const auto amount = [](const nlohmann::json& v) {
        return v.is_number_integer() ? v.get<std::int64_t>() : 0;
    };
    for (const nlohmann::json& row : prize.rows) {
        // The row must reach the furthest of the four positions: with positions 0, 3, 4 and 7 it
        // needs at least 8 cells.
        if (!row.is_array() || row.size() <= std::max({sid, gold, food, items}) ||
            !row[sid].is_number_integer())
            continue;
        ShippedPrize p;
        p.gold = amount(row[gold]);
        p.food = amount(row[food]);
        // The items are a flat list of sid and count, or a list of such pairs.
        std::vector<std::int64_t> flat;
        // Both [5952, 1, 5953, 2] and [[5952, 1], [5953, 2]] flatten to 5952, 1, 5953, 2.
        for (const nlohmann::json& v : row[items]) {
            if (v.is_number_integer()) flat.push_back(v.get<std::int64_t>());
            if (v.is_array())
                for (const nlohmann::json& w : v)
                    if (w.is_number_integer()) flat.push_back(w.get<std::int64_t>());
        }
        // Comparing i + 1 also copes with an empty list and drops a last number that has no
        // partner. The bounds keep both casts from changing a value.
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
            if (flat[i] > 0 && flat[i] <= INT32_MAX && flat[i + 1] > 0 && flat[i + 1] <= INT32_MAX)
                p.items.emplace_back(static_cast<std::int32_t>(flat[i]),
                                     static_cast<std::int32_t>(flat[i + 1]));
        // A later row with the same sid replaces the earlier one.
        prizes[row[sid].get<std::int64_t>()] = std::move(p);
    }
    return prizes;
}

std::optional<std::vector<std::vector<std::int32_t>>> wholeNumberRows(
    const ShippedTable& table, std::initializer_list<std::string_view> names, std::size_t& bad) {
    bad = 0;
    std::vector<std::size_t> at;
    for (const std::string_view name : names) {
        const std::optional<std::size_t> c = table.column(name);
        // Here `bad` stays 0, which also names the first row, so a caller that reports it needs
        // the columns checked beforehand, as loadVipTable does.
        if (!c) return std::nullopt;
        at.push_back(*c);
    }
    std::vector<std::vector<std::int32_t>> out;
    for (const nlohmann::json& row : table.rows) {
        std::vector<std::int32_t>& cells = out.emplace_back();
        for (const std::size_t c : at) {
            const nlohmann::json* cell = row.is_array() && c < row.size() ? &row[c] : nullptr;
            // The null test comes first, and the range is tested in 64 bits before the cell is
            // narrowed below.
            if (!cell || !cell->is_number_integer() || cell->get<std::int64_t>() < 0 ||
                cell->get<std::int64_t>() > INT32_MAX) {
                // The current row already has its entry in `out`: a failure in the third row finds
                // size 3 and gives 2.
                bad = out.size() - 1;
                return std::nullopt;
            }
            cells.push_back(cell->get<std::int32_t>());
        }
    }
    return out;
}

namespace {

// "9101" or "1,2;3" as numbers; false when a piece is not a whole number.
bool textNumbers(const std::string& text, std::vector<std::int64_t>& out) {
    // For "1,2;3" the pieces start at 0, 2 and 4, and `at` ends at 6, past the size of 5. An empty
    // text gives no numbers and still succeeds.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(",;", at), text.size());
        std::int64_t v = 0;
        const auto [p, ec] = std::from_chars(text.data() + at, text.data() + end, v);
        // An empty piece, as in "1,,2", or a number too large for 64 bits sets `ec`; "12a" stops
        // short of the end.
        if (ec != std::errc{} || p != text.data() + end) return false;
        out.push_back(v);
        at = end + 1;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::int64_t>> wholeNumbers(const nlohmann::json& cell) {
    std::vector<std::int64_t> out;
    // A std::function because the lambda calls itself for nested lists. All levels append to the
    // same `out`, and numbers taken before a failure are dropped with it.
    const std::function<bool(const nlohmann::json&)> take = [&](const nlohmann::json& v) {
        if (v.is_number_integer()) {
            out.push_back(v.get<std::int64_t>());
            return true;
        }
        if (v.is_string()) return textNumbers(v.get<std::string>(), out);
        if (!v.is_array()) return false;
        for (const nlohmann::json& e : v)
            if (!take(e)) return false;
        return true;
    };
    if (!take(cell)) return std::nullopt;
    return out;
}

}  // namespace sandbox
