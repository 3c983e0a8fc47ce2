#pragma once
// The visit window's and relief panel's rules that need no widget: the fortune stars, the stamina
// text, the result texts of a visit, the stamina-pill counts and the three relief costs.

#include "client/message/records/p_award.h"

#include <cstdint>
#include <string>

namespace game::xunfangRules {

inline constexpr std::int32_t kPillSid = 5903;
inline constexpr std::int32_t kStaminaPerPill = 3;
inline constexpr int kStars = 10;

// Stars lit for a fortune: the fortune divided by 10, taken up to the next whole number.
int litStars(std::int32_t fortune);
// Below 1 stamina the countdown "%02d:%02d:%02d" of lastTime (negative shows zero), otherwise
// "power/powerMax".
std::string staminaText(std::int32_t power, std::int32_t powerMax, double lastTime);

// The line of a visit result. eventId: the t_xunFangEvent id; h: her fondness level after the
// visit; q: the intimacy she gained; oneKey: the one-key list's form. An event without a row
// gives "" (logged).
std::string getHongyanRewardText(std::int64_t eventId, std::int64_t h, std::int64_t q, const p_award& award,
                                 std::int64_t beautySid, bool oneKey);
// The intimacy gained in a visit: the second value of wifeIntimacy, 0 when there is none.
std::int64_t intimacyOf(const p_award& award);
// Her fondness level as shown: 4 once the award brings her (wifeSid not empty) and no intimacy
// was gained, else h.
std::int64_t shownFondness(std::int64_t h, std::int64_t q, const p_award& award);

// Pills to use: 1, or with recover-all the stamina missing divided by 3 (rounded down), at least 1.
std::int64_t pillsToUse(std::int32_t power, std::int32_t powerMax, bool recoverAll);
// The most pills worth buying in one batch: the stamina missing divided by 3, rounded down.
std::int64_t pillsToBuy(std::int32_t power, std::int32_t powerMax);
// Stamina after count pills: power + 3 * count, not above the cap.
std::int32_t staminaAfterPills(std::int32_t power, std::int32_t powerMax, std::int64_t count);

// The relief costs by t_xunFang row 1: silver and food (reliefs made today + 1) times the base;
// gold the cost of the last zone that holds the fortune, the first cost when none does.
std::int64_t getMoneyCost(std::int64_t reliefsToday);
std::int64_t getFoodCost(std::int64_t reliefsToday);
std::int64_t getGoldCost(std::int32_t fortune);

}  // namespace game::xunfangRules
