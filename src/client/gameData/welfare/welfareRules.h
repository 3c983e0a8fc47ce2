#pragma once
// The welfare panels' rules that need no window: the monthly sign-in (day list, cumulative
// rewards, make-up prices, which cell shows which mark and what a click does), the miracle
// counts of a VIP level and the order of the feature-unlock list. The counts themselves are the
// server's (player states); these only read them.

#include "client/dataConfig/ConfigTable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game::welfareRules {

// Player states of the sign-in (the daily one is 14).
inline constexpr int kSignedTodayDaily = 14;
inline constexpr int kMonthSigns = 10005;
inline constexpr int kLastExtraClaimed = 10006;
inline constexpr int kTotalSigns = 10010;
inline constexpr int kMonthMakeUps = 12002;
inline constexpr int kSecondDayClaimed = 10033;

// One day of the month: its prize and the VIP level from which it is doubled (0 none).
struct SignDay {
    std::int64_t prize = 0;
    std::int64_t doubleVip = 0;
};
// The t_fuli sign-in row's award list read in twos; an odd last number is dropped (logged).
std::vector<SignDay> signDays(std::span<const std::int64_t> award);

// A cumulative reward: at dayNum signs in the month.
struct ExtraReward {
    std::int64_t prize = 0;
    int dayNum = 0;
    std::int64_t vipLv = 0;
};
// t_global row 97 (its groups flattened) read in twos, entry k for k signs; entries with prize
// 0 are left out.
std::vector<ExtraReward> extraRewards(std::span<const std::int64_t> numbers);

// The price of the next make-up after `done` make-ups this month: the (done+1)-th price, the
// last one beyond the list. 0 for an empty list.
std::int64_t makeUpPrice(std::span<const std::int64_t> prices, int done);

// The day of the month and the month's length of a server time, in the device's time zone.
int monthDayth(double serverTime);
int monthLength(double serverTime);

// The dayNum of the first reward with dayNum in (lastClaimed, signs]; 0 none.
int extraGetDayNum(std::span<const ExtraReward> rewards, int signs, int lastClaimed);
// The smallest dayNum above signs; 0 none.
int extraRightSection(std::span<const ExtraReward> rewards, int signs);

enum class DayMark { None, Signed, MakeUp, Glow };
DayMark dayMark(int day, int signs, bool signedToday, int today);

enum class DayClick { Nothing, SignToday, MakeUp };
DayClick dayClick(int day, int signs, bool signedToday, int today);

// The daily miracle count of t_miracle sid at a t_vip row (its six miracle columns); -1 for a
// sid outside 1 to 6 or no row.
std::int64_t miracleCount(const config::Row* vipRow, std::int64_t miracleSid);

// t_systemOpen rows that are listed (conditionType not 1), by `order`, split by the unlock check.
struct UnlockLists {
    std::vector<const config::Row*> locked;
    std::vector<const config::Row*> unlocked;
};
UnlockLists unlockLists();
// Heights of the two lists: 147 a locked row plus 65, 104 an unlocked row plus 65.
inline float lockedListHeight(std::size_t rows) {
    return 147.0f * static_cast<float>(rows) + 65.0f;
}
inline float unlockedListHeight(std::size_t rows) {
    return 104.0f * static_cast<float>(rows) + 65.0f;
}

}  // namespace game::welfareRules
