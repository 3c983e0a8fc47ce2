#pragma once
// A prize of the shipped t_prize (TableCells.h) as the sandbox credits it: the silver, gold and
// items that the client shows for the row, each credited through the purse with its push, so a
// reply that names a prize row gives what the window lists.

#include "Purse.h"

#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sandbox {

struct Prize {
    std::int64_t money = 0, gold = 0;
    std::int64_t food = 0;  // credited by a road that keeps the estate's food, not by creditPrize
    std::vector<std::pair<std::int32_t, std::int32_t>> items;  // sid, count
    std::vector<std::int32_t> flat() const;                    // as an award record lists them
};

// The reward multiples of the listed activities (the rank rush 107, the recharge activity's 400 to
// 402 and the festival recharge 1800): what the residence's multiples reply announces and what a rated
// prize is credited under.
const std::vector<std::pair<std::int32_t, std::int16_t>>& activityMultiples();
// The multiple of the activity; 1 for one not listed.
std::int64_t activityMultiple(std::int64_t sid);
// The row's silver, gold and items; nothing for a row the table lacks.
Prize prizeOf(std::int64_t sid);
// The prize row of the tier whose ranks hold `rank`; 0 past every tier.
std::int64_t prizeAtRank(const std::vector<game::p_activity_rankaward>& tiers, std::int32_t rank);
// The prize as an award of activity `activitySid` shows and gives it: each amount under the
// activity's reward multiple (activityMultiple), by the client's rule (activityRatedNum).
Prize ratedPrize(const Prize& p, std::int64_t activitySid);
// Credits the prize's silver, gold and items through the purse; the award record that tells it.
game::p_award creditPrize(const Prize& p, Purse& purse, std::int32_t reasonType = 0);

}  // namespace sandbox
