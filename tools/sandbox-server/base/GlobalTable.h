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
// The first number of row `sid`; 0 for a row neither read nor built in.
std::int64_t globalInt(std::int32_t sid);
// The price list of row `sid` at the purchase made after `done` others: its entry `done`, the last
// one beyond the list; 0 for a row neither read nor built in.
std::int64_t globalNth(std::int32_t sid, std::int64_t done);

namespace globals {
inline constexpr std::int32_t kArenaRestGoldPerMinute = 92;  // gold a started minute of rest costs
inline constexpr std::int32_t kCampWarPointPrices = 130;     // the n-th bought action point's gold
inline constexpr std::int32_t kCampWarFreeRevives = 122;     // a retainer's revives without a price
inline constexpr std::int32_t kCampWarRevivePrices = 123;    // the gold of the later revives in turn
inline constexpr std::int32_t kTrialShopRefreshGold = 253;   // times the refreshes so far plus one
inline constexpr std::int32_t kChildSeatPrices = 13;         // the gold of the third seat on, in turn
inline constexpr std::int32_t kAllianceCreateGold = 50;      // the gold a new alliance costs
inline constexpr std::int32_t kRatedAwardItems = 263;        // the items an activity multiple rates
// The gold of the day's n-th direct purchase of each kind: stamina pills (28), a child's vigour
// (27), confidante energy (26), estate rounds (24), affairs cases (25), banquet seats (29).
inline constexpr std::int32_t kStaminaPillPrices = 86;
inline constexpr std::int32_t kChildVigourPrices = 87;
inline constexpr std::int32_t kConfidanteEnergyPrices = 88;
inline constexpr std::int32_t kEstateRoundPrices = 89;
inline constexpr std::int32_t kAffairsCasePrices = 90;
inline constexpr std::int32_t kBanquetSeatPrices = 91;
// The hero hall: its experience by level, the gold of a paid task refresh, and what a unit handed
// in gives in merit points, in contribution and in build progress (item, amount pairs).
inline constexpr std::int32_t kHeroHallLevelExp = 103;
inline constexpr std::int32_t kHeroHandInBonus = 104;
inline constexpr std::int32_t kHeroTaskRefreshGold = 108;
inline constexpr std::int32_t kHeroHandInPoints = 111;
inline constexpr std::int32_t kHeroHandInScores = 112;
inline constexpr std::int32_t kHeroHandInProgress = 113;
}  // namespace globals

}  // namespace sandbox
