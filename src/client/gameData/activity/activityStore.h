#pragma once
// The activity store (activityData of the game state store): the fifteen family lists of the
// last activity-list reply, under their names, and the detail slots the feature windows fill.
//
// - Login: initActivityData empties the lists and the slots and rebuilds the rated-item set.
// - List reply (the main-city preload, the re-list push 30031): the lists are replaced whole;
//   entries of the old lists are gone. The detail slots stay (activityDetails.h).
// - Every frame while logged in: onActivityUpdate lowers the countdowns of ten families by the
//   real frame time (no clamp: a countdown keeps falling below 0 until a push or a re-list).
// - Pushes 30023 (flags) and 30029 (phases, some countdowns) change entries in place, first
//   entry with the sid in its family; records of unknown sids are skipped (activityPushes.cpp).
//
// Lookups return the first entry with the sid, or null; they hand out the stored entry, which
// the caller may change (a claim clearing cangetrankaward, a window writing its countdown).
// One object per context (activityStore).

#include "client/gameData/activity/activityDetails.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityPushMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

namespace game {

class ActivityStore {
public:
    ActivityLists activityData;
    ActivityDetails details;

    // Windows of later features that the pushes redraw while they are open (empty: not in this
    // client, or not open). Each is set by the window's own code.
    struct Redraws {
        std::function<void()> kuaFuZhengBaList;     // UIKuaFuZhengBaList.bindPanel (state push)
        std::function<void()> chengFaActivityMain;  // UIChengFaActivityMain.bindPanel (step push)
    } redraws;

    void initActivityData();
    // The reply's lists become activityData; each camp-war entry's phase end is fixed on the
    // clock of real seconds since start.
    void setActivityData(const sc_Activity_GetInfoList& reply);
    // Lowers the ten counted families' countdowns by `dt` seconds.
    void onActivityUpdate(double dt);

    // ---- family getters
    std::vector<p_chengfa_activity>& getChengFaActivityList() { return activityData.chengfalist; }
    // Logs "can't found activity data, sid=" with the sid when none matches.
    p_chengfa_activity* getChengFaActivityById(std::int32_t sid);
    std::vector<p_rank_activity>& getChongBangActivityList() { return activityData.ranklist; }
    p_rank_activity* getChongBangActivityById(std::int32_t sid);
    std::vector<p_rank_activity>& getLianMengChongBangActivityList() { return activityData.allianceranklist; }
    p_rank_activity* getLianMengChongBangActivityById(std::int32_t sid);
    std::vector<p_rank_activity>& getZhaoMuActivityList() { return activityData.recruitlist; }
    p_rank_activity* getZhaoMuActivityById(std::int32_t sid);
    std::vector<p_rank_activity>& getRechargeActivityList() { return activityData.chargelist; }
    p_rank_activity* getRechargeActivityById(std::int32_t sid);
    void setRechargeActivityCountDownTime(std::int32_t sid, double countDown);
    std::vector<p_multiple_award_charge_activity>& getJieRiRechargeActivityList() {
        return activityData.multipleawardchargelist;
    }
    p_multiple_award_charge_activity* getJieRiRechargeActivityById(std::int32_t sid);
    void setJieRiRechargeActivityCountDownTime(std::int32_t sid, double countDown);
    std::vector<p_grouppurchase_activity>& getTuangouActivityList() { return activityData.grouppurchaselist; }
    std::vector<p_chengfa_activity>& getYaohouActivityList() { return activityData.explorefightlist; }
    p_chengfa_activity* getYaohouActivityBySid(std::int32_t sid);
    std::vector<p_jijin_activity>& getJiJinActivityList() { return activityData.jijinList; }
    std::vector<p_rank_activity>& getKuaFuActivityList() { return activityData.serverActivityList; }
    p_rank_activity* getKuaFuSimpleDataById(std::int32_t sid);
    std::vector<p_rank_activity>& getLoginActivityList() { return activityData.loginlist; }
    std::vector<p_rank_activity>& getFestivalChargeList() { return activityData.festivalchargelist; }
    std::vector<p_rank_activity>& getFestivalgolduselist() { return activityData.festivalgolduselist; }
    std::vector<p_battlecity_activity>& getQunxiongzhululist() { return activityData.battlecitylist; }
    // Lists no message fills: always empty.
    const std::vector<p_rank_activity>& getZhengBaActivityList() const { return none_; }
    const std::vector<p_rank_activity>& getKuaFuChongBangActivityList() const { return none_; }

    // {"activityData": {...lists..., "details": {...}}} for the console's state.
    void toJson(nlohmann::json& out) const;

private:
    std::vector<p_rank_activity> none_;
};

inline constexpr engine::Singleton<ActivityStore> activityStore{};

// The first entry of `list` with `sid`, or null.
template <class Entry>
Entry* findActivity(std::vector<Entry>& list, std::int32_t sid) {
    for (Entry& e : list)
        if (e.sid == sid) return &e;
    return nullptr;
}

// The activity pushes' handlers (activityPushes.cpp, which registers them).
void message_sc_broadcast_sendActivityStart_callBack(const sc_broadcast_sendActivityStart& push);
void message_sc_broadcast_sendActivityState_callBack(const sc_broadcast_sendActivityState& push);
void message_sc_broadcast_sendActivityStep_callBack(const sc_broadcast_sendActivityStep& push);

}  // namespace game
