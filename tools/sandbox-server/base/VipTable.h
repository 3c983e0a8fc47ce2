#pragma once
// What each VIP level allows a day, read at start from the shipped VIP table
// (data/config/t_vip.json), so the limits the sandbox keeps are the ones the client's windows
// count against. A table that cannot be read leaves VIP 0's row built in, and says so in the log.

#include <array>
#include <cstdint>
#include <string>

namespace sandbox {

// One VIP level's daily allowances at the banquets and of the direct purchases.
struct VipRow {
    std::int32_t partyJoins = 0;       // seats taken at others' banquets (n_partyJoinCount)
    std::int32_t partyHostings = 0;    // banquets hosted (n_partyCreateCount)
    std::int32_t partyRefreshes = 0;   // paid refreshes of the banquet shop (n_partyBuyCount)
    std::int32_t partyExtraJoins = 0;  // seats beyond those, bought or taken with their item
                                       // (n_directBuyItemJoinParty)
    // Direct purchases of kinds 24 to 28 (estate, affairs, confidante, child, visit items), the
    // numbers the purchase prompt counts against (directBuyItemOperate ... directBuyItemXunfang).
    std::array<std::int32_t, 5> directBuys{};
};
// The day's direct purchases VIP row `row` allows of `kind` (24 to 28); 0 for another kind.
std::int32_t directBuysADay(const VipRow& row, std::int32_t kind);

// Reads the table file; false (logged, the table left as it was) when it is missing, not JSON,
// lacks a column, or its rows do not run 0, 1, 2 ... without a gap.
bool loadVipTable(const std::string& path);
// The row of VIP `level`; below 0 the first, beyond the last level the last row holds.
const VipRow& vipRow(std::int32_t level);

}  // namespace sandbox
