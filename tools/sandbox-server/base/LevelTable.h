#pragma once
// The player levels the estate, the affairs and the palace salary follow: read at start from the shipped
// level table (data/config/t_newLevel.json), so the sandbox's caps are the client's. A table that cannot be
// read leaves the first levels built in, and says so in the log.

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

// One level: the caps of commerce, farming, conscription and affairs, the political achievement
// the level needs, the one an affairs answer gives, the palace salary of a player without a
// title that pays more, and the t_prize row the level-up popup shows for reaching the level.
struct LevelRow {
    std::int32_t business = 0, farm = 0, soldier = 0, affairs = 0, exp = 0, answerExp = 0, salary = 0;
    std::int32_t prizeSid = 0;
};

// Reads the table file; false (logged, the table left as it was) when it is missing, not JSON or
// lacks a column or a level in order from 1. The rows must run 1, 2, 3 ... without a gap.
bool loadLevelTable(const std::string& path);
// The row of `level`; below 1 the first, beyond the last level the last row holds.
const LevelRow& levelRow(std::int32_t level);
// How many levels the table holds.
std::size_t levelCount();

}  // namespace sandbox
