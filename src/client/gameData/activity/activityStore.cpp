#include "client/gameData/activity/activityStore.h"

#include "client/gameData/StoreHooks.h"
#include "platform/engine/Clock.h"

#include <nlohmann/json.hpp>

namespace game {

void ActivityStore::initActivityData() {
    activityData = ActivityLists{};
}

void ActivityStore::setActivityData(const sc_Activity_GetInfoList& reply) {
    activityData = static_cast<const ActivityLists&>(reply);
    const double now = engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
    for (p_battlecity_activity& entry : activityData.battlecitylist)
        entry.curEndTime = now + static_cast<double>(entry.countdown);
}

void ActivityStore::toJson(nlohmann::json& out) const {
    nlohmann::json lists = nlohmann::json::object();
    activityData.toJson(lists);
    out["activityData"] = std::move(lists);
}

namespace {
void installActivityStoreHooks(StoreHooks& h) {
    h.initActivityData = [] { activityStore->initActivityData(); };
    h.stateJson.push_back([](nlohmann::json& out) { activityStore->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installActivityStoreHooks);

}  // namespace game
