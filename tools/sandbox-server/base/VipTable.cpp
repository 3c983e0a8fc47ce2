/*
 * Holds one list of allowances indexed by VIP level and replaces it from a table file. Loading
 * builds a complete new list and moves it in only after every row has passed, so a refused file
 * leaves the earlier levels untouched. Lookups return references into that list, so a later
 * successful load invalidates those still held.
 */
#include "VipTable.h"

#include "SandboxLog.h"
#include "ShippedTable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace sandbox {

namespace {

// VIP 0 as shipped: what a new role is allowed when the table cannot be read.
std::vector<VipRow>& table() {
    // The list starts with one level and a load never stores an empty one, which vipRow depends
    // on.
    static std::vector<VipRow> rows{{3, 999, 4, 0, {6, 6, 6, 6, 6}}};
    return rows;
}

// Returns false so that a failed check can log and leave loadVipTable in one statement.
bool refuse(const std::string& path, const std::string& why) {
    logError("VIP table " + path + ": " + why + "; the built-in " + std::to_string(table().size()) +
             " level(s) stay");
    return false;
}

// The direct purchase columns, kinds 24 to 28 in order; the table writes them as texts of digits.
constexpr std::array<std::string_view, 5> kDirectBuyColumns = {
    "directBuyItemOperate", "directBuyItemGovernment", "directBuyItemWife", "directBuyItemChildren",
    "directBuyItemXunfang"};

// A count written as a whole number or as a text of digits, from 0 to 2^31 - 1.
std::optional<std::int32_t> countIn(const nlohmann::json& cell) {
    const std::optional<std::vector<std::int64_t>> n = wholeNumbers(cell);
    // Exactly one number is accepted: 5 and "5" pass, while "1,2" and an empty text do not.
    if (!n || n->size() != 1 || n->front() < 0 || n->front() > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(n->front());
}

}  // namespace

std::int32_t directBuysADay(const VipRow& row, std::int32_t kind) {
    // Kinds 24 to 28 map to indexes 0 to 4; the test keeps the index inside the array.
    if (kind < 24 || kind > 28) return 0;
    return row.directBuys[static_cast<std::size_t>(kind - 24)];
}

bool loadVipTable(const std::string& path) {
    // The order matters: v[0] below is the level, and v[1] to v[4] fill the row's first four
    // fields.
    const std::initializer_list<std::string_view> kNames = {"n_sid", "n_partyJoinCount", "n_partyCreateCount",
                                                            "n_partyBuyCount", "n_directBuyItemJoinParty"};
    // Requiring all ten columns here means wholeNumberRows can fail only on a row, and the column
    // lookups below can be dereferenced.
    const ShippedTable vip = readShippedTable(
        path, {"n_sid", "n_partyJoinCount", "n_partyCreateCount", "n_partyBuyCount", "n_directBuyItemJoinParty",
               "directBuyItemOperate", "directBuyItemGovernment", "directBuyItemWife", "directBuyItemChildren",
               "directBuyItemXunfang"});
    if (!vip.error.empty()) return refuse(path, vip.error);
    std::size_t bad = 0;
    const auto rows = wholeNumberRows(vip, kNames, bad);
    if (!rows) return refuse(path, "row " + std::to_string(bad + 1) + " is malformed");
    std::array<std::size_t, 5> direct{};
    for (std::size_t k = 0; k < direct.size(); ++k) direct[k] = *vip.column(kDirectBuyColumns[k]);
    std::vector<VipRow> levels;
    for (const std::vector<std::int32_t>& v : *rows) {
        // vipRow uses the level as an index, so levels must run 0, 1, 2 without gaps; a third row
        // with sid 3 is refused as not VIP 2.
        if (v[0] != static_cast<std::int32_t>(levels.size()))
            return refuse(path, "row " + std::to_string(levels.size() + 1) + " is not VIP " +
                                    std::to_string(levels.size()));
        VipRow row{v[1], v[2], v[3], v[4], {}};
        // The level is appended only at the end of the loop, so the size is still this row's
        // position.
        const nlohmann::json& cells = vip.rows[levels.size()];
        for (std::size_t k = 0; k < direct.size(); ++k) {
            // wholeNumberRows checked only the columns in kNames, so the row may still be too
            // short for this one.
            const std::optional<std::int32_t> n =
                direct[k] < cells.size() ? countIn(cells[direct[k]]) : std::nullopt;
            if (!n)
                return refuse(path, "row " + std::to_string(levels.size() + 1) + " has no count in " +
                                        std::string(kDirectBuyColumns[k]));
            row.directBuys[k] = *n;
        }
        levels.push_back(row);
    }
    if (levels.empty()) return refuse(path, "holds no level");
    table() = std::move(levels);
    logInfo("VIP table: " + std::to_string(table().size()) + " levels from " + path);
    return true;
}

const VipRow& vipRow(std::int32_t level) {
    const std::vector<VipRow>& rows = table();
    const auto last = static_cast<std::int64_t>(rows.size()) - 1;
    // With three levels, -1 gives level 0 and 7 gives level 2.
    return rows[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, last))];
}

}  // namespace sandbox
