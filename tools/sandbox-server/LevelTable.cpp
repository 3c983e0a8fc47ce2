/*
 * Holds one table of level requirements for the whole program, starting with a short built-in list
 * that loadLevelTable can replace from a JSON file. A file is checked completely before it takes
 * effect, so a bad one leaves the table as it was. Row i always describes level i + 1 and the
 * table is never empty; levelRow depends on both.
 */
#include "LevelTable.h"

#include "SandboxLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace sandbox {

namespace {

// The first levels as shipped: enough for a fresh role when the table cannot be read.
std::vector<LevelRow> builtInLevels() {
    return {{3, 3, 3, 3, 10, 1}, {4, 3, 3, 3, 20, 1}, {4, 4, 3, 3, 35, 1}, {4, 4, 4, 3, 50, 1},
            {4, 4, 4, 4, 70, 1}, {4, 4, 4, 4, 80, 2}, {5, 4, 4, 4, 90, 2}};
}

// Built on first use, and handed out as a mutable reference so that loadLevelTable can replace the
// rows.
std::vector<LevelRow>& table() {
    static std::vector<LevelRow> rows = builtInLevels();
    return rows;
}

// The number in `row` at `column`, when it is a whole number that fits and is not negative.
std::optional<std::int32_t> cell(const nlohmann::json& row, std::size_t column) {
    // A row shorter than the header has no such cell, and a fraction such as 3.0 is not taken for
    // a whole number.
    if (column >= row.size() || !row[column].is_number_integer()) return std::nullopt;
    const std::int64_t v = row[column].get<std::int64_t>();
    if (v < 0 || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Returns false so that a failed check can log and leave in one statement; the table is not
// touched.
bool refuse(const std::string& path, const std::string& why) {
    logError("level table " + path + ": " + why + "; the built-in first " + std::to_string(table().size()) +
             " levels stay");
    return false;
}

}  // namespace

bool loadLevelTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) return refuse(path, "cannot be read");
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return refuse(path, "is not a JSON object");
    const auto columns = doc.find("columns");
    const auto rows = doc.find("rows");
    if (columns == doc.end() || !columns->is_array() || rows == doc.end() || !rows->is_array())
        return refuse(path, "lacks its columns or rows");
    // The order matters: entry 0 is the level, and entries 1 to 6 fill LevelRow in turn. The file
    // may hold its columns in any order, since `at` records where each one is.
    constexpr std::array<const char*, 7> kNames = {"n_sid",          "n_businessCount",   "n_farmCount",
                                                   "n_soldierCount", "n_governmentCount", "n_exp",
                                                   "n_governmentExp"};
    std::array<std::size_t, kNames.size()> at{};
    for (std::size_t n = 0; n < kNames.size(); ++n) {
        const auto it = std::find(columns->begin(), columns->end(), kNames[n]);
        if (it == columns->end()) return refuse(path, std::string("lacks the column ") + kNames[n]);
        at[n] = static_cast<std::size_t>(it - columns->begin());
    }
    std::vector<LevelRow> levels;
    for (const nlohmann::json& row : *rows) {
        std::array<std::int32_t, kNames.size()> v{};
        for (std::size_t n = 0; n < kNames.size(); ++n) {
            const std::optional<std::int32_t> c = row.is_array() ? cell(row, at[n]) : std::nullopt;
            if (!c) return refuse(path, "row " + std::to_string(levels.size() + 1) + " is malformed");
            v[n] = *c;
        }
        // Levels must run 1, 2, 3 without gaps or repeats, so the third row has to hold level 3;
        // levelRow finds a level by its position alone.
        if (v[0] != static_cast<std::int32_t>(levels.size()) + 1)
            return refuse(path, "row " + std::to_string(levels.size() + 1) + " is not that level");
        // A level that needs no achievement would never be left.
        if (v[5] <= 0) return refuse(path, "level " + std::to_string(v[0]) + " needs no achievement");
        levels.push_back({v[1], v[2], v[3], v[4], v[5], v[6]});
    }
    if (levels.empty()) return refuse(path, "holds no level");
    // Replaces all rows at once, so a reference from an earlier levelRow call is no longer valid.
    table() = std::move(levels);
    logInfo("level table: " + std::to_string(table().size()) + " levels from " + path);
    return true;
}

// Clamps instead of failing: with seven levels, 0 and negative numbers give the first row and 99
// gives the seventh.
const LevelRow& levelRow(std::int32_t level) {
    const std::vector<LevelRow>& rows = table();
    const std::size_t last = rows.size();
    return rows[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 1, static_cast<std::int64_t>(last)) -
                                         1)];
}

std::size_t levelCount() {
    return table().size();
}

}  // namespace sandbox
