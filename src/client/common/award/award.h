#pragma once
// Award items: the one flat form of every reward the client shows. Converters from the reward
// record p_award and from t_prize rows, the award texts, the display name of what an award is
// for, the resource icons of the award kinds, and the activity reward rates that award boxes put
// on the amounts they show. Everything here is a pure function of its arguments, the tables and
// the rates; nothing sends or changes game state.

#include "client/common/EAwardType.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct p_award;

// One thing given. `sid` names the item, retainer, confidante or child (absent for the player's
// own resources and counts); `num` is absent only for a confidante from a table row.
struct AwardItem {
    int type = 0;  // an EAwardType kind
    std::optional<std::int64_t> sid;
    std::optional<std::int64_t> num;
    bool operator==(const AwardItem&) const = default;
};
// In display order.
using AwardList = std::vector<AwardItem>;

// The reward rates of the timed activities, one set per context. `activityRates` is absent until
// the residence first fills it from the multiple-parameter reply; `ratedAwardItems` is rebuilt at
// every login from t_global 263.
struct ActivityRewardRates {
    std::optional<std::map<std::int64_t, std::int16_t>> activityRates;
    std::set<std::int64_t> ratedAwardItems;
};
inline constexpr engine::Singleton<ActivityRewardRates> activityRewardRates{};

// Replaces activityRates whole with the {sid, multiple} pairs of the reply (a later pair of the
// same sid wins).
void setActivityRates(std::span<const std::pair<std::int64_t, std::int16_t>> rates);
// Rebuilds ratedAwardItems from the comma-separated item sids of t_global 263; pieces that are
// no whole number are skipped and logged.
void initRatedAwardItems();

// The amount to show for an award of an activity. Without an activity id, or without a rate for
// it, `num` unchanged. The recharge and festival-recharge activities (t_activity type 5 and 19)
// multiply the resource kinds (money, gold, food, soldiers) and items; every other activity,
// and an activity without a t_activity row, multiplies every kind except items outside
// ratedAwardItems.
std::int64_t getActivityRatedNum(int type, std::optional<std::int64_t> sid, std::int64_t num,
                                 std::optional<std::int64_t> activityID);

// The item whose icon and box stand for an award kind, or -1 for a kind shown without one: the
// player resources and counts that have an item of their own (kinds 1 to 9, 11 to 14 and 25 take
// the item of the same sid when t_item has it), -1 for the rest.
std::int64_t EAwardResourceItemSid(int awardType);

namespace gameTools {

// The award list of a reward record: gold first, then merit, in the fixed record order; gold,
// food, soldiers and the counts pass when not 0 (negative too), money, arena currency and
// GM-level experience only when positive. An absent record gives an empty list. Id-amount lists
// give one item per whole pair; an odd last element is ignored.
AwardList analyzeAward(const p_award* record);
AwardList analyzeAward(const p_award& record);
// The award list of t_prize row prizeSid: merit first, in the table order, each column only when
// above 0 (lists when not empty); confidantes without an amount. No row gives an empty list
// (logged). The row's `items` may be a flat sid,count list or a list of {sid, count} groups.
AwardList analyzeAwardConfig(std::int64_t prizeSid);

// "<name>+<amount>": an item's name, or the kind's display name; a confidante gives "". A kind
// without a display name gives "+<amount>".
std::string transAwardElementToText(int type, std::optional<std::int64_t> sid, std::int64_t num);
std::string transAwardElementToText(const AwardItem& item);
// The items' texts joined with ", " (a confidante's empty text keeps its separators).
std::string transAwardListToText(std::span<const AwardItem> list);
// The name of what an award is for: a retainer's name, the two experience names, an item's name
// (t_item, else t_equipment, else ""); "" for every other kind.
std::string getAwardName(int type, std::optional<std::int64_t> sid);

}  // namespace gameTools

// Points the window base's award boxes at getActivityRatedNum and EAwardResourceItemSid.
void installAwardHooks();

}  // namespace game
