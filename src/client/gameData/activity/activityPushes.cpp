// The activity pushes' handlers: 30031 asks for the list again, 30023 sets the red-dot flags,
// 30029 the phases (and, for some families, the countdowns) of entries already held.
#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/preload/preloadMsgs.h"
#include "platform/engine/Clock.h"

#include <tuple>

namespace game {

namespace {

// The strip is redrawn only while the residence is open. Both hooks are tested before use because
// either may not be installed.
void redrawResidence() {
    const StoreHooks& h = gameDataManager->hooks;
    if (h.isResidenceOpen && h.isResidenceOpen() && h.residenceActivityCtrl) h.residenceActivityCtrl();
}

void redraw(const std::function<void()>& slot) {
    // Calling an empty std::function throws, so a redraw that no window has set is skipped.
    if (slot) slot();
}

// Sets each matched entry's flag (only state 1 sets it); returns how many records matched.
template <class Entry, class Then>
int applyStates(std::vector<Entry>& family, const std::vector<p_activity_state>& records, Then&& then) {
    int matched = 0;
    for (const p_activity_state& r : records) {
        Entry* e = findActivity(family, r.sid);
        // Records for activities not held here are ignored; nothing is added to the family.
        if (!e) continue;
        e->cangetrankaward = r.state == 1;
        // Counts records rather than entries, so two records with the same sid add 2.
        ++matched;
        // Runs once for each matched record, after the flag is written, so the callback sees the
        // new value.
        then(*e);
    }
    return matched;
}
template <class Entry>
int applyStates(std::vector<Entry>& family, const std::vector<p_activity_state>& records) {
    return applyStates(family, records, [](Entry&) {});
}

// Sets each matched entry's phase, and its countdown when `withCountdown`.
template <class Entry, class Then>
void applySteps(std::vector<Entry>& family, const std::vector<p_activity_step>& records, bool withCountdown,
                Then&& then) {
    for (const p_activity_step& r : records) {
        Entry* e = findActivity(family, r.sid);
        if (!e) continue;
        // Narrowed to 16 bits, the width of curState, so the step sent must fit in that range.
        e->curState = static_cast<std::int16_t>(r.step);
        // Lets entry types without a countdown use this template; for them withCountdown has no
        // effect.
        if constexpr (requires { e->countdown; }) {
            if (withCountdown) e->countdown = r.countdown;
        }
        then(*e);
    }
}
template <class Entry>
void applySteps(std::vector<Entry>& family, const std::vector<p_activity_step>& records, bool withCountdown) {
    applySteps(family, records, withCountdown, [](Entry&) {});
}

}  // namespace

void message_sc_broadcast_sendActivityStart_callBack(const sc_broadcast_sendActivityStart& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30031), push);
    // The push itself carries no lists into the store. The held ones stay in use until the reply
    // arrives, and a reply of another type leaves them as they are.
    gameTools::sendMsg(cs_Activity_GetInfoList, std::tuple{1}, [](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_GetInfoList>(data);
        if (!reply) return;
        // Stored before the redraw, because the strip is built from the store's lists.
        activityStore->setActivityData(*reply);
        redrawResidence();
    });
}

void message_sc_broadcast_sendActivityState_callBack(const sc_broadcast_sendActivityState& p) {
    gameTools::printMsg(gameTools::pushMsgLabel(30023), p);
    // Before login the push is logged and then dropped, so no flag is written into lists that are
    // not yet the player's.
    if (!gameDataManager->isLoggedIn) return;
    ActivityLists& d = activityStore->activityData;
    // Each family is matched only against its own record list, so equal sids in two families do
    // not mix. The lists allianceranklist, explorefightlist and grouppurchaselist are not touched
    // by this push.
    applyStates(d.chengfalist, p.fightsid);
    applyStates(d.ranklist, p.ranksid);
    applyStates(d.awardlist, p.awardsid);
    applyStates(d.recruitlist, p.recruitsid);
    applyStates(d.chargelist, p.chargesid);
    applyStates(d.serverActivityList, p.serverranksid);
    applyStates(d.festivalchargelist, p.festivalchargesid);
    applyStates(d.jijinList, p.fundsid);
    applyStates(d.loginlist, p.loginsid);
    applyStates(d.festivalgolduselist, p.festivalgoldusesid);
    applyStates(d.multipleawardchargelist, p.multipleawardchargesid);
    applyStates(d.battlecitylist, p.battlecitysid,
                [](p_battlecity_activity&) { eventMgr->broadcastEvent(EventType::RequestBattleCityReload); });
    redrawResidence();
    // Depends on the push carrying cross-server records, not on whether any of them matched an
    // entry.
    if (!p.serverranksid.empty()) redraw(activityStore->redraws.kuaFuZhengBaList);
}

void message_sc_broadcast_sendActivityStep_callBack(const sc_broadcast_sendActivityStep& p) {
    gameTools::printMsg(gameTools::pushMsgLabel(30029), p);
    if (!gameDataManager->isLoggedIn) return;
    ActivityLists& d = activityStore->activityData;
    // With false the held countdown is left alone and only the phase changes, even though the
    // record has a countdown field.
    applySteps(d.chengfalist, p.fightstep, false);
    applySteps(d.ranklist, p.rankstep, false);
    applySteps(d.awardlist, p.awardstep, false);
    applySteps(d.recruitlist, p.recruitstep, false);
    applySteps(d.chargelist, p.chargestep, false);
    applySteps(d.jijinList, p.fundstep, false);
    // From here some families also take the countdown sent, which replaces the locally lowered
    // value.
    applySteps(d.serverActivityList, p.serverrankstep, true);
    // Sent on every push handled after login, even when serverrankstep is empty.
    eventMgr->broadcastEvent(EventType::RefreshKuaFuActivity);
    applySteps(d.explorefightlist, p.explorestep, false);
    applySteps(d.festivalchargelist, p.festivalchargestep, true);
    applySteps(d.loginlist, p.loginstep, true);
    applySteps(d.festivalgolduselist, p.festivalgoldusestep, true);
    applySteps(d.multipleawardchargelist, p.multipleawardchargestep, true);
    applySteps(d.grouppurchaselist, p.grouppurchasestep, true);
    // Read once, so all camp war entries in this push are measured from the same moment.
    const double now = engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
    applySteps(d.battlecitylist, p.battlecitychangelist, true, [now](p_battlecity_activity& e) {
        // The countdown has just been written when this runs. At clock time 100 with 60 seconds
        // left, the end time becomes 160; without this step the end time would still follow the
        // old countdown.
        e.curEndTime = now + e.countdown;
        eventMgr->broadcastEvent(EventType::RefreshBattleActivity);
    });
    // Comes after all families are updated, so the strip is drawn once with the final phases.
    redrawResidence();
    redraw(activityStore->redraws.chengFaActivityMain);
}

namespace {
template <class T>
void deliver(void (*handler)(const T&), const MsgData& data) {
    // T is taken from the handler's parameter, so each handler gets its own push type. When the
    // cast gives null the handler is not called.
    if (const T* push = msgAs<T>(data)) handler(*push);
}
}  // namespace

// A cut-short push fails the buffer; the dispatcher then drops it before any handler runs.
GAME_REGISTER_MESSAGE(30031, "message_sc_broadcast_sendActivityStart",
                      wire::decode<sc_broadcast_sendActivityStart>, [](int, const MsgData& d) {
                          deliver(message_sc_broadcast_sendActivityStart_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30023, "message_sc_broadcast_sendActivityState",
                      wire::decode<sc_broadcast_sendActivityState>, [](int, const MsgData& d) {
                          deliver(message_sc_broadcast_sendActivityState_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30029, "message_sc_broadcast_sendActivityStep",
                      wire::decode<sc_broadcast_sendActivityStep>, [](int, const MsgData& d) {
                          deliver(message_sc_broadcast_sendActivityStep_callBack, d);
                      })

}  // namespace game
