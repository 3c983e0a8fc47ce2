#include "MainCityReplies.h"

namespace sandbox {

bool writeMainCityReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 7600 * 100 + 11:  // weekly VIP gifts: vipgiftstate, weeklevel
            out.WriteShort(kVipLevels);
            // VIP 0 has no weekly gift to claim; the others are not yet claimed this week.
            for (int vip = 0; vip < kVipLevels; ++vip) out.WriteInt(vip == 0 ? 1 : 0);
            out.WriteInt(1);  // weeklevel
            return true;
        case 1400 * 100 + 5:  // cross-server rankings and chat: isopen
            out.WriteBoolean(true);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
