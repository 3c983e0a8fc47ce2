/*
 * Holds the activity lists, counts them down and looks up entries by sid. A list reply replaces
 * the lists whole, the update hook lowers the countdowns, and the lookups hand out pointers into
 * the lists, so callers can change entries in place. The hooks registered at the end tie the login
 * reset, the regular update and the state dump to the shared store.
 */
#include "client/gameData/activity/activityStore.h"

#include "client/common/award/award.h"
#include "client/common/frameTime.h"
#include "client/common/gameTools.h"
#include "client/gameData/StoreHooks.h"
#include "platform/engine/Clock.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

template <class Entry>
void lower(std::vector<Entry>& list, double dt) {
    // Not stopped at 0, so a countdown goes negative once its time has passed, until a new value
    // is written.
    for (Entry& e : list) e.countdown -= dt;
}

}  // namespace

void ActivityStore::initActivityData() {
    activityData = ActivityLists{};
    details.clear();
    initRatedAwardItems();
}

void ActivityStore::setActivityData(const sc_Activity_GetInfoList& reply) {
    // Copies just the list part of the reply over the old lists. Entry pointers from the lookups
    // below must not be kept across this call.
    activityData = static_cast<const ActivityLists&>(reply);
    const double now = realNow();
    // Turns the time left into a fixed end on the realtime clock, which needs no lowering later.
    for (p_battlecity_activity& entry : activityData.battlecitylist) entry.curEndTime = now + entry.countdown;
}

void ActivityStore::onActivityUpdate(double dt) {
    ActivityLists& d = activityData;
    lower(d.awardlist, dt);
    lower(d.recruitlist, dt);
    lower(d.ranklist, dt);
    lower(d.allianceranklist, dt);
    lower(d.chargelist, dt);
    lower(d.multipleawardchargelist, dt);
    lower(d.jijinList, dt);
    lower(d.serverActivityList, dt);
    lower(d.grouppurchaselist, dt);
    // Only the countdown moves: 60 seconds received at clock time 100 gives end time 160, and
    // after 10 seconds the countdown is 50 while curEndTime is still 160.
    lower(d.battlecitylist, dt);
}

p_chengfa_activity* ActivityStore::getChengFaActivityById(std::int32_t sid) {
    p_chengfa_activity* e = findActivity(activityData.chengfalist, sid);
    // The one lookup here that logs a miss. It still returns null, so callers must test the
    // result.
    if (!e) gameTools::logError("can't found activity data, sid=" + std::to_string(sid));
    return e;
}
p_rank_activity* ActivityStore::getChongBangActivityById(std::int32_t sid) {
    return findActivity(activityData.ranklist, sid);
}
p_rank_activity* ActivityStore::getLianMengChongBangActivityById(std::int32_t sid) {
    return findActivity(activityData.allianceranklist, sid);
}
p_rank_activity* ActivityStore::getZhaoMuActivityById(std::int32_t sid) {
    return findActivity(activityData.recruitlist, sid);
}
p_rank_activity* ActivityStore::getRechargeActivityById(std::int32_t sid) {
    return findActivity(activityData.chargelist, sid);
}
void ActivityStore::setRechargeActivityCountDownTime(std::int32_t sid, double countDown) {
    // An unknown sid is ignored, as the entry may be gone after a new list.
    if (p_rank_activity* e = getRechargeActivityById(sid)) e->countdown = countDown;
}
p_multiple_award_charge_activity* ActivityStore::getJieRiRechargeActivityById(std::int32_t sid) {
    return findActivity(activityData.multipleawardchargelist, sid);
}
void ActivityStore::setJieRiRechargeActivityCountDownTime(std::int32_t sid, double countDown) {
    if (p_multiple_award_charge_activity* e = getJieRiRechargeActivityById(sid)) e->countdown = countDown;
}
p_chengfa_activity* ActivityStore::getYaohouActivityBySid(std::int32_t sid) {
    return findActivity(activityData.explorefightlist, sid);
}
p_rank_activity* ActivityStore::getKuaFuSimpleDataById(std::int32_t sid) {
    return findActivity(activityData.serverActivityList, sid);
}

void ActivityStore::toJson(nlohmann::json& out) const {
    nlohmann::json lists = nlohmann::json::object();
    activityData.toJson(lists);
    nlohmann::json slots;
    details.toJson(slots);
    // The details key is left out when no slot and no fought list holds anything.
    if (!slots.empty()) lists["details"] = std::move(slots);
    out["activityData"] = std::move(lists);
}

namespace {
void installActivityStoreHooks(StoreHooks& h) {
    h.initActivityData = [] { activityStore->initActivityData(); };
    // Each hook reaches the store through activityStore when it runs, so nothing is captured at
    // registration.
    h.onActivityUpdate = [] { activityStore->onActivityUpdate(RealDetalTime.get()); };
    h.stateJson.push_back([](nlohmann::json& out) { activityStore->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installActivityStoreHooks);

}  // namespace game
