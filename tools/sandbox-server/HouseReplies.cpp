#include "HouseReplies.h"

#include <cstdint>
#include <utility>

namespace sandbox {

namespace {

// Reward multiples of three listed activities: the rank rush 107, the recharge activity 400 and
// the festival recharge 1800.
constexpr std::pair<std::int32_t, std::int16_t> kMultiples[] = {{107, 2}, {400, 2}, {1800, 3}};

}  // namespace

bool writeHouseReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 1800 * 100 + 59:  // activity multiples: info
            out.WriteShort(static_cast<std::int16_t>(std::size(kMultiples)));
            for (const auto& [sid, multiple] : kMultiples) {
                out.WriteInt(sid);
                out.WriteShort(multiple);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
