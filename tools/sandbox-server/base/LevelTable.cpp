/*
 * Keeps the level rows in a vector where level n sits at index n - 1, which is why a load insists
 * on ids running from 1 without a gap. The vector starts with a few built-in levels and is
 * replaced as a whole once each row of the file has passed. It is never empty, and levelRow
 * depends on that when it clamps.
 */
#include "LevelTable.h"

#include "SandboxLog.h"
#include "ShippedTable.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace sandbox {

namespace {

// The first levels as shipped: enough for a fresh role when the table cannot be read.
std::vector<LevelRow> builtInLevels() {
    // Values follow the field order of LevelRow: the first row has four caps of 3, needs 10
    // achievement, gives 1 per answer, pays 10 and has prize row 0.
    return {{3, 3, 3, 3, 10, 1, 10, 0},    {4, 3, 3, 3, 20, 1, 12, 4000}, {4, 4, 3, 3, 35, 1, 14, 4001},
            {4, 4, 4, 3, 50, 1, 16, 4002}, {4, 4, 4, 4, 70, 1, 18, 4003}, {4, 4, 4, 4, 80, 2, 20, 4004},
            {5, 4, 4, 4, 90, 2, 22, 4005}};
}

std::vector<LevelRow>& table() {
    static std::vector<LevelRow> rows = builtInLevels();
    return rows;
}

bool refuse(const std::string& path, const std::string& why) {
    logError("level table " + path + ": " + why + "; the built-in first " + std::to_string(table().size()) +
             " levels stay");
    return false;
}

}  // namespace

bool loadLevelTable(const std::string& path) {
    // The order matters: the loop below reads the values by position, so v[0] is the id, v[5] the
    // achievement needed and v[8] the prize row.
    const std::initializer_list<std::string_view> kNames = {
        "n_sid", "n_businessCount", "n_farmCount", "n_soldierCount", "n_governmentCount",
        "n_exp", "n_governmentExp", "n_salary",    "n_prizeSid"};
    const ShippedTable levelsRead = readShippedTable(path, kNames);
    if (!levelsRead.error.empty()) return refuse(path, levelsRead.error);
    std::size_t bad = 0;
    const auto rows = wholeNumberRows(levelsRead, kNames, bad);
    // The index of the bad row counts from 0, hence the 1 added for the message.
    if (!rows) return refuse(path, "row " + std::to_string(bad + 1) + " is malformed");
    std::vector<LevelRow> levels;
    for (const std::vector<std::int32_t>& v : *rows) {
        if (v[0] != static_cast<std::int32_t>(levels.size()) + 1)
            return refuse(path, "row " + std::to_string(levels.size() + 1) + " is not that level");
        // A level that needs no achievement would never be left.
        if (v[5] <= 0) return refuse(path, "level " + std::to_string(v[0]) + " needs no achievement");
        levels.push_back({v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    }
    // An empty table would leave levelRow with an upper bound of 0 below its lower bound of 1, and
    // no row to return.
    if (levels.empty()) return refuse(path, "holds no level");
    table() = std::move(levels);
    logInfo("level table: " + std::to_string(table().size()) + " levels from " + path);
    return true;
}

const LevelRow& levelRow(std::int32_t level) {
    const std::vector<LevelRow>& rows = table();
    // With the seven built-in levels, level 0 gives index 0 and level 9 gives index 6.
    const std::size_t last = rows.size();
    return rows[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 1, static_cast<std::int64_t>(last)) -
                                         1)];
}

std::size_t levelCount() {
    return table().size();
}

}  // namespace sandbox
