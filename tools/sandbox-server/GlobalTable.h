#pragma once
// The shipped global settings (data/config/t_global.json) the sandbox prices with, so a cost the
// client's window quotes is the cost the sandbox charges. Read at start; a table that cannot be
// read leaves the shipped values built in, and says so in the log.

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

// Reads the table file; false (logged, the built-in values kept) when it is missing or not the
// table's shape.
bool loadGlobalTable(const std::string& path);
// The comma-separated whole numbers of row `sid`; empty for a row neither read nor built in.
std::vector<std::int64_t> globalInts(std::int32_t sid);

namespace globals {
inline constexpr std::int32_t kArenaRestGoldPerMinute = 92;  // gold a started minute of rest costs
inline constexpr std::int32_t kCampWarPointPrices = 130;     // the n-th bought action point's gold
inline constexpr std::int32_t kCampWarFreeRevives = 122;     // a retainer's revives without a price
inline constexpr std::int32_t kCampWarRevivePrices = 123;    // the gold of the later revives in turn
inline constexpr std::int32_t kTrialShopRefreshGold = 253;   // times the refreshes so far plus one
}  // namespace globals

}  // namespace sandbox
