#pragma once
// The banquet seats a role buys beyond its VIP level's joins: the direct purchases sell them and
// count the day's in a daily state of the role, the banquet hall seats them and knows how many
// more the VIP level lets the role buy, which the world hands to the purchases.

#include <cstdint>
#include <functional>

namespace sandbox {

struct Role;

namespace banquet {
// The daily state that counts the seats bought beyond the VIP level's joins, as the client
// counts them.
inline constexpr std::int16_t kExtraJoinsState = 29;
// The refusal of a purchase the day has none left of (t_errorcode 购买次数已用完): the hall's paid
// refreshes and the bought seats.
inline constexpr std::int16_t kNoPurchaseLeft = 9982;
}  // namespace banquet

// The seats the role's VIP level still lets it buy today (BanquetReplies::extraJoinsLeft).
using ExtraSeatsLeft = std::function<std::int32_t(const Role& role)>;

}  // namespace sandbox
