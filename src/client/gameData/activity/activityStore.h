#pragma once
// The activity store: the fifteen family lists of the last activity-list reply, under their
// names. Emptied at every login, replaced whole by each list reply; the pushes and the per-frame
// countdowns that change entries in place come with the activity features. One object per
// context (activityStore).

#include "client/message/activity/activityMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace game {

class ActivityStore {
public:
    ActivityLists activityData;

    void initActivityData();
    // The reply becomes activityData; each camp-war entry's phase end is fixed on the clock of
    // real seconds since start.
    void setActivityData(const sc_Activity_GetInfoList& reply);

    const std::vector<p_chengfa_activity>& getChengFaActivityList() const { return activityData.chengfalist; }
    const std::vector<p_rank_activity>& getChongBangActivityList() const { return activityData.ranklist; }
    const std::vector<p_rank_activity>& getRechargeActivityList() const { return activityData.chargelist; }
    const std::vector<p_jijin_activity>& getJiJinActivityList() const { return activityData.jijinList; }
    const std::vector<p_rank_activity>& getKuaFuActivityList() const {
        return activityData.serverActivityList;
    }
    const std::vector<p_battlecity_activity>& getQunxiongzhululist() const {
        return activityData.battlecitylist;
    }

    // {"activityData": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<ActivityStore> activityStore{};

}  // namespace game
