#pragma once
// The daily build's gains under the three doubling events, and the contribution shop's listed
// goods and purchase test. Pure functions over the tables and the replies.

#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/alliance/allianceMsgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::allianceBuild {

// The doubling events of the three gains.
inline constexpr std::int32_t kExpEvent = 1903;
inline constexpr std::int32_t kMoneyEvent = 1904;
inline constexpr std::int32_t kScoreEvent = 1905;

// The three rates as their event replies left them; a default reply is an event not running.
struct Rates {
    sc_Activity_GetParameterInfo exp, money, score;
};

struct Gains {
    std::int64_t exp = 0, money = 0, score = 0;
};
// A t_AllianceBuild row's gains times the rates (a running event whose parameter is no number
// counts 1, logged); all 0 (logged) without the row.
Gains gains(std::int64_t buildId, const Rates& rates);

// A listed good of the shop: the reply's row with its table row's facts.
struct ShopGood {
    std::int32_t id = 0;
    std::int32_t count = 0;  // purchases left
    std::int64_t itemId = 0;
    std::int64_t price = 0;
    std::int64_t unlockLevel = 0;
    bool locked = false;  // unlocks at the next alliance level
};
// The reply's rows in the order received whose unlock level is at most the alliance's level + 1;
// a row without a t_AllianceExchange row is logged and left out.
std::vector<ShopGood> listedGoods(const std::vector<p_alliance_shop>& items, std::int64_t allianceLevel);
// The toast that refuses the purchase, none when it may go out: too little contribution first
// (whatever the count), then none left.
std::optional<std::string> buyRefusal(std::int64_t score, const ShopGood& good);

}  // namespace game::allianceBuild
