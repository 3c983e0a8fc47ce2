#pragma once
// What each VIP level allows a day, read at start from the shipped VIP table
// (data/config/t_vip.json), so the limits the sandbox keeps are the ones the client's windows
// count against. A table that cannot be read leaves VIP 0's row built in, and says so in the log.

#include <cstdint>
#include <string>

namespace sandbox {

// One VIP level's banquet allowances.
struct VipRow {
    std::int32_t partyJoins = 0;       // seats taken at others' banquets (n_partyJoinCount)
    std::int32_t partyHostings = 0;    // banquets hosted (n_partyCreateCount)
    std::int32_t partyRefreshes = 0;   // paid refreshes of the banquet shop (n_partyBuyCount)
    std::int32_t partyExtraJoins = 0;  // seats beyond those, bought or taken with their item
                                       // (n_directBuyItemJoinParty)
};

// Reads the table file; false (logged, the table left as it was) when it is missing, not JSON,
// lacks a column, or its rows do not run 0, 1, 2 ... without a gap.
bool loadVipTable(const std::string& path);
// The row of VIP `level`; below 0 the first, beyond the last level the last row holds.
const VipRow& vipRow(std::int32_t level);

}  // namespace sandbox
