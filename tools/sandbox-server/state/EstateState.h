#pragma once
// An account's estate as the families beside the estate's read and change it: the three
// counters' and the affairs' rounds, the totals of money, food and soldiers, the level, its
// political achievement and the office. EstateReplies keeps one an account and its rules (the
// counters' regeneration, the level rows: EstateGains.h).

#include <array>
#include <cstdint>
#include <vector>

namespace sandbox {

// A count that gains one every `periodMs` up to its cap; the timer keeps running at the cap.
struct Regenerating {
    std::int32_t count = 0;
    std::int64_t nextMs = 0;  // when the next +1 falls due
    // Brings the count up to `nowMs`.
    void catchUp(std::int64_t nowMs, std::int64_t periodMs, std::int32_t cap);
    // Whole seconds to the next +1, rounded up.
    std::int32_t secondsLeft(std::int64_t nowMs) const;
};

struct EstateState {
    std::array<Regenerating, 3> counters;  // commerce, farming, conscription
    Regenerating affairs;
    std::int16_t eventSid = 0;  // the case on top, 0 none
    std::int16_t nextCase = 1;  // the case that comes after it
    std::int64_t money = 0, food = 0, soldier = 0;
    std::int32_t level = 1, grade = 1, exp = 0;
    // The levels political achievement has reached whose level-up prizes are not paid yet.
    std::vector<std::int32_t> prizesDue;
};

}  // namespace sandbox
