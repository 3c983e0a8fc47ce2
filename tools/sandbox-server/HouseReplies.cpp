#include "HouseReplies.h"

#include "client/message/house/houseMsgs.h"

#include <cstdint>
#include <utility>

namespace sandbox {

namespace {

// Reward multiples of three listed activities: the rank rush 107, the recharge activity 400 and
// the festival recharge 1800.
// The recharge activity's three (400 to 402) share one multiple: its window, opened on 400, shows
// every tab's awards under 400's.
constexpr std::pair<std::int32_t, std::int16_t> kMultiples[] = {
    {107, 2}, {400, 2}, {401, 2}, {402, 2}, {1800, 3}};

}  // namespace

std::int64_t activityMultiple(std::int64_t sid) {
    for (const auto& [listed, multiple] : kMultiples)
        if (listed == sid) return multiple;
    return 1;
}

bool writeHouseReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 1800 * 100 + 59: {  // activity multiples: info
            game::sc_Multiple_Parameter_Info info;
            for (const auto& [sid, multiple] : kMultiples) {
                game::p_multiple m;
                m.sid = sid;
                m.multiple = multiple;
                info.info.push_back(m);
            }
            game::wire::writeFields(out, info);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
