#include "HouseReplies.h"

#include <cstdint>
#include <utility>

namespace sandbox {

namespace {

// A new role's estate: two rounds of commerce and farming waiting, conscription spent.
constexpr std::int32_t kBusiness = 2;
constexpr std::int32_t kAgriculture = 2;
constexpr std::int32_t kRecruit = 0;
constexpr std::int32_t kCooldown = 1800;  // seconds to the next round

// Reward multiples of two running activities.
constexpr std::pair<std::int32_t, std::int16_t> kMultiples[] = {{1001, 2}, {3005, 3}};

}  // namespace

bool writeHouseReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 6000 * 100 + 6:  // estate: business, businesscd, agriculture, agriculturecd, recruit, recruitcd
            out.WriteInt(kBusiness);
            out.WriteInt(kCooldown);
            out.WriteInt(kAgriculture);
            out.WriteInt(kCooldown);
            out.WriteInt(kRecruit);
            out.WriteInt(kCooldown);
            return true;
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
