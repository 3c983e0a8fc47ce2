#pragma once
// The direct purchases of block 7800: command 3 other than the visits' stamina pills (kind 28,
// XunfangReplies): estate rounds (24), affairs cases (25), confidante energy (26) and a child's
// energy (27), bought for gold at the prices of the purchase prompt (t_global 89, 90, 88 and 87:
// 20, 40 and then 80 a purchase of the day as shipped) and applied at once (the energy and
// vitality three points a purchase, up to their caps); command 4 the banquet seats at t_global
// 91's (100, 200 and then 300), each one more join of the day, as many a day as the role's VIP
// level allows extra seats. The day's purchases of a kind are its daily state (the kind's number,
// 29 for the seats), kept on the role.

#include "BanquetSeats.h"
#include "HouseholdCare.h"
#include "Protocol.h"

#include <optional>

namespace sandbox {

class Purse;
struct Role;
struct EstateState;

class DirectBuyReplies {
public:
    static bool serves(const Request& r);
    // The reply: the reward record of what was applied (the rounds, cases, the household's energy,
    // the child's vitality, the day's banquet joins); 17 when the gold is short, 9206 for a child
    // the role does not raise, 9982 for more seats than the VIP level still allows today
    // (`seatsLeft`, the banquet hall's count). The household's energy and a child's vitality are
    // restored through `household`.
    static Bytes answer(Role& role, EstateState& estate, const HouseholdCare& household, std::int64_t nowMs,
                        Request& r, Purse& purse, const ExtraSeatsLeft& seatsLeft);
};

}  // namespace sandbox
