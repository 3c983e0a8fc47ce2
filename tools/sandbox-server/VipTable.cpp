/*
 * Holds the VIP levels in one table that starts with a built-in row, is replaced as a whole by a
 * successful load and is read through vipRow.
 */
#include "VipTable.h"

#include "SandboxLog.h"
#include "ShippedTable.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace sandbox {

namespace {

// VIP 0 as shipped: what a new role is allowed when the table cannot be read.
std::vector<VipRow>& table() {
    // In VipRow's order: 3 joins, 999 hostings, 4 refreshes, 0 extra joins.
    static std::vector<VipRow> rows{{3, 999, 4, 0}};
    return rows;
}

// Returns false so that a failing check can log and leave in one statement.
bool refuse(const std::string& path, const std::string& why) {
    logError("VIP table " + path + ": " + why + "; the built-in " + std::to_string(table().size()) +
             " level(s) stay");
    return false;
}

}  // namespace

bool loadVipTable(const std::string& path) {
    // The order matters: v[0] to v[4] below follow these names.
    const std::initializer_list<std::string_view> kNames = {"n_sid", "n_partyJoinCount", "n_partyCreateCount",
                                                            "n_partyBuyCount", "n_directBuyItemJoinParty"};
    const ShippedTable vip = readShippedTable(path, kNames);
    if (!vip.error.empty()) return refuse(path, vip.error);
    std::size_t bad = 0;
    const auto rows = wholeNumberRows(vip, kNames, bad);
    if (!rows) return refuse(path, "row " + std::to_string(bad + 1) + " is malformed");
    std::vector<VipRow> levels;
    for (const std::vector<std::int32_t>& v : *rows) {
        // Each level must equal its index, since vipRow indexes by level: levels 0, 1, 3 fail at
        // row 3.
        if (v[0] != static_cast<std::int32_t>(levels.size()))
            return refuse(path, "row " + std::to_string(levels.size() + 1) + " is not VIP " +
                                    std::to_string(levels.size()));
        levels.push_back({v[1], v[2], v[3], v[4]});
    }
    if (levels.empty()) return refuse(path, "holds no level");
    // Swapped in only after every row passed. References from earlier vipRow calls end here, so
    // load before keeping one.
    table() = std::move(levels);
    logInfo("VIP table: " + std::to_string(table().size()) + " levels from " + path);
    return true;
}

const VipRow& vipRow(std::int32_t level) {
    const std::vector<VipRow>& rows = table();
    // Signed, so that clamp can take a negative level to 0; the table is never empty, which keeps
    // last at 0 or more.
    const auto last = static_cast<std::int64_t>(rows.size()) - 1;
    return rows[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, last))];
}

}  // namespace sandbox
