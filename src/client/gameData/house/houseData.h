#pragma once
// What the residence reads of models that are built elsewhere, and the entries of the household
// features and activities that later parts of the client bring.
//
// HouseHooks: one slot a fact or a feature entry, filled by the owning feature when its code
// loads. An empty fact slot reads as "nothing" (no bubble, no icon); an empty entry slot means
// the feature is not in this client yet: the click tells the player so and sends nothing. The
// children and marriage facts are the main city's (mainCityHooks), read by both hubs.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// One icon of the activity strip, as the activity model makes it.
struct ActivityIconEntry {
    std::int64_t activityId = 0;  // a t_activity sid, or one of the pseudo ids below
    bool isRedTip = false;
    std::string name;  // a server text, for the families that carry one
    bool isConst = false;
    bool isXianshiVip = false;
    std::int64_t otherArgs = 0;  // a t_fuli sid, read by type 6

    bool operator==(const ActivityIconEntry&) const = default;
};

namespace activityId {
inline constexpr std::int64_t kCollapse = -1001;  // the strip's own toggles
inline constexpr std::int64_t kExpand = -1002;
inline constexpr std::int64_t kLimitedPacks = -101;
inline constexpr std::int64_t kFunctionUnlock = -102;
inline constexpr std::int64_t kGoldPig = -107;
inline constexpr std::int64_t kActivityMall = -110;
inline constexpr std::int64_t kUnlimitedShop = -111;
inline constexpr std::int64_t kDailyPacks = -112;
inline constexpr std::int64_t kLuckyWheel = -121;
inline constexpr std::int64_t kVipLevelGift = 502;
inline constexpr std::int64_t kVipDailyGift = 503;
inline constexpr std::int64_t kCampCityWar = 2201;
inline constexpr std::int64_t kElimination = 1310;  // juediData.activityID
}  // namespace activityId

struct HouseHooks {
    // ---- facts of other models (empty: 0 or false)
    std::function<std::int32_t()> getEnergyNum;  // confidante energy
    std::function<bool()> qingjiaIsRed;          // the in-laws model's isRed
    // getAllActivityIconData of the activity model: a fresh list at every call.
    std::function<std::vector<ActivityIconEntry>()> getAllActivityIconData;

    // ---- household entries whose feature comes later (empty: not in this client yet). Each
    // sends its request, stores the reply and opens its window; the gate is tested before.
    std::function<void()> openHongYan;     // cs_getWifeStandingList (2000, 9), UIConfidanteList
    std::function<void()> openZiSi;        // cs_Children_allEnergy (5000, 8), UIChildrenList
    std::function<void()> openMeiPo;       // cs_Children_all_Marriage (5000, 9), UILianYin
    std::function<void()> openQingJia;     // reloadQingjias of the in-laws model, UIQingjia
    std::function<void()> openHuanYiFang;  // cs_LiufangWife_GetList (2400, 1), UIHuanYiFang

    // ---- activities that need a model or an info request before their window (empty: not in
    // this client yet), by pseudo id and by t_activity type. Given the entry clicked.
    std::map<std::int64_t, std::function<void(const ActivityIconEntry&)>> activityById;
    std::map<std::int64_t, std::function<void(const ActivityIconEntry&)>> activityByType;
};
inline constexpr engine::Singleton<HouseHooks> houseHooks{};

}  // namespace game
