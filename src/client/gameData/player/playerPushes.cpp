/*
 * Applies the server's player-state pushes to the store and tells the windows about them. The
 * registrations at the end pair a message number with a decoder and a handler; deliverPush turns
 * the generic message back into its type, and the handler checks it, writes the store and then
 * announces the change by event or hook. Amounts are checked before the first write, so a refused
 * push leaves the store as it was. Power pushes can take a detour: while xiulianRunning is set
 * they wait in playerGlobals until dealBroadcastPowerInfo is called without an argument.
 */
#include "client/gameData/player/playerPushes.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/ProtocolManager.h"
#include "client/message/player/playerMsgs.h"

namespace game {

namespace {

// today's reliefs (5, 7), trial-shop refreshes (6997) and confidante favours (6998)
constexpr int kDailyPushKeys[] = {5, 7, 6997, 6998};

// Every total of these pushes is a count or an amount; a negative one can only be a fault of the
// sender, and storing it would show and compare nonsense until the next login.
bool refuseNegative(std::int64_t value, const char* pushName, const char* field) {
    // Zero passes, since an amount may be used up completely. The result true means refused, and
    // the caller must return without storing.
    if (value >= 0) return false;
    gameTools::logError(std::string(pushName) + ": negative " + field + " " + std::to_string(value) +
                        "; push dropped");
    return true;
}

// Shared by the money, food and soldier pushes.
void resetAmount(std::int64_t& stored, std::int64_t value, const char* param) {
    // The push carries the new total, so the difference has to be taken before the old total is
    // overwritten: 500 stored and 800 pushed announces a change of 300, and 200 pushed announces
    // -300.
    const std::int64_t change = value - stored;
    stored = value;
    eventMgr->broadcastEvent(EventType::RefreshPlayerInfo, false, PlayerInfoChange{{param, change}});
}

template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    // A message that does not hold a T yields null here and is dropped without a log entry.
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

void message_sc_broadcast_RESET_MONEY_callBack(const sc_broadcast_RESET_MONEY& push) {
    if (refuseNegative(push.Money, "money push", "Money")) return;
    resetAmount(gameDataManager->playerInfo.money, push.Money, "money");
}

void message_sc_broadcast_resetFood_callBack(const sc_broadcast_resetFood& push) {
    if (refuseNegative(push.food, "food push", "food")) return;
    resetAmount(gameDataManager->playerInfo.food, push.food, "food");
}

void message_sc_broadcast_resetSoldier_callBack(const sc_broadcast_resetSoldier& push) {
    if (refuseNegative(push.soldier, "soldier push", "soldier")) return;
    resetAmount(gameDataManager->playerInfo.soldier, push.soldier, "soldier");
}

void message_sc_broadcast_resetLevelExp_callBack(const sc_broadcast_resetLevelExp& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30010), push);
    // All three fields are checked before the store is touched, so a level is never stored without
    // its matching grade and experience. The test stops at the first negative field, so one push
    // logs at most one of them.
    if (refuseNegative(push.newLevel, "level push", "newLevel") ||
        refuseNegative(push.governmentLevel, "level push", "governmentLevel") ||
        refuseNegative(push.exp, "level push", "exp"))
        return;
    GameDataManager& store = *gameDataManager;
    // Both old values must be read before setPlayerLvAndExp replaces them; the level-up record
    // below needs them.
    const std::int32_t oldLevel = store.playerInfo.level;
    const std::int32_t oldExp = store.playerInfo.exp;
    store.setPlayerLvAndExp(push.newLevel, push.governmentLevel, push.exp);
    // Unlike the money, food and soldier pushes, which announce a difference, this one announces
    // the new values themselves.
    eventMgr->broadcastEvent(
        EventType::RefreshPlayerInfo, false,
        PlayerInfoChange{{"level", push.newLevel}, {"grade", push.governmentLevel}, {"exp", push.exp}});
    if (push.newLevel > oldLevel) {
        if (store.hooks.roleUpgrade) store.hooks.roleUpgrade();
        PlayerGlobals& g = *playerGlobals;
        // Only a rise in level fills the record; gaining experience within a level, or a lower
        // level, leaves it untouched. From level 3 to 4 it holds 3 and 4 with the experience
        // before and after. A further rise before the record is consumed overwrites it.
        g.levelUpActive = true;
        g.levelUpOldLevel = oldLevel;
        g.levelUpNewLevel = push.newLevel;
        g.levelUpOldExp = oldExp;
        g.levelUpNewExp = push.exp;
    }
}

void message_sc_broadcast_resetState_callBack(const sc_broadcast_resetState& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30014), push);
    GameDataManager& store = *gameDataManager;
    // Before login the push is printed but otherwise ignored, without an error.
    if (!store.isLoggedIn) return;
    // Keys travel as 16 bits in the snapshot; a key outside that range could never be replaced by
    // a later snapshot, so it is a fault of the sender.
    if (push.key < 0 || push.key > 0x7FFF) {
        gameTools::logError("state push: key " + std::to_string(push.key) +
                            " is outside the state keys; dropped");
        return;
    }
    // Daily keys go to a separate set because message_sc_broadcast_initDailyState_callBack empties
    // that set as a whole; a daily key missing from kDailyPushKeys would be stored with the
    // lasting states and outlive the reset. Key 6997 goes to the daily set, while 10004, which the
    // first-login popups read as a lasting state, goes to the other.
    bool daily = false;
    for (int k : kDailyPushKeys) daily = daily || push.key == k;
    if (daily)
        store.setPlayerDailyStatesByKey(push.key, push.value);
    else
        store.setPlayerStatesByKey(push.key, push.value);
    eventMgr->broadcastEvent(EventType::RefreshDailyState);
}

void message_sc_broadcast_resetVIP_callBack(const sc_broadcast_resetVIP& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30019), push);
    if (refuseNegative(push.vipLv, "VIP push", "vipLv") || refuseNegative(push.vipExp, "VIP push", "vipExp"))
        return;
    GameDataManager& store = *gameDataManager;
    // The energy adjustments read the old VIP level from the record, so they come first.
    if (store.hooks.setEnergyNumByVipChanged) store.hooks.setEnergyNumByVipChanged(push.vipLv);
    if (store.hooks.setChildEnergyNumByVipChanged) store.hooks.setChildEnergyNumByVipChanged(push.vipLv);
    store.playerInfo.vipLv = push.vipLv;
    store.playerInfo.vipExp = push.vipExp;
    eventMgr->broadcastEvent(EventType::RefreshPlayerInfo);
}

void message_sc_broadcast_powerInfo_callBack(const sc_broadcast_powerInfo& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30020), push);
    // The checks come before the hold below, so a push kept in xiulianPowerData has already passed
    // them and is applied later without a second look.
    if (refuseNegative(push.power, "power push", "power") ||
        refuseNegative(push.fight, "power push", "fight") ||
        refuseNegative(push.intelligence, "power push", "intelligence") ||
        refuseNegative(push.politics, "power push", "politics") ||
        refuseNegative(push.charm, "power push", "charm"))
        return;
    PlayerGlobals& g = *playerGlobals;
    // One slot is enough for the hold: the fields are totals, not differences, so the latest push
    // replaces an earlier one without losing anything.
    if (g.xiulianRunning) {
        g.xiulianPowerData = push;
        return;
    }
    dealBroadcastPowerInfo(&push);
}

void dealBroadcastPowerInfo(const sc_broadcast_powerInfo* push) {
    sc_broadcast_powerInfo held;
    if (!push) {
        PlayerGlobals& g = *playerGlobals;
        if (!g.xiulianRunning) return;
        // Cleared even when no push is held; otherwise later power pushes would go on being stored
        // away instead of applied.
        g.xiulianRunning = false;
        if (!g.xiulianPowerData) return;
        // Copied out before the slot is emptied, because push must point at something that
        // outlives the reset; held lasts until the function returns.
        held = *g.xiulianPowerData;
        g.xiulianPowerData.reset();
        push = &held;
    }
    GameDataManager& store = *gameDataManager;
    PlayerInfo& p = store.playerInfo;
    // Runs before the assignments below, while the record still has the old power. A rise from
    // 1000 to 1200 passes both numbers to the hook; an equal or lower power shows nothing.
    if (gameDef->IsPlayPowerEffect && push->power > p.power && store.hooks.showPowerTips)
        store.hooks.showPowerTips(p.power, push->power);
    p.power = push->power;
    p.fight = push->fight;
    p.intelligence = push->intelligence;
    p.politics = push->politics;
    p.charm = push->charm;
    // Sent after all five fields are written, so a listener that reads playerInfo finds one
    // consistent set.
    eventMgr->broadcastEvent(EventType::RefreshPlayerInfo);
    store.initLevelUpData();
    // The callback is deliberately empty: nothing here uses the data it is handed.
    gameTools::checkShiLiValue([](const MsgData&) {});
}

void message_sc_broadcast_initDailyState_callBack(const sc_broadcast_initDailyState&) {
    GameDataManager& store = *gameDataManager;
    // The push's content is not read; its arrival alone empties the daily states. No event is
    // broadcast here, so the sign-in panel is refreshed through its hook, when one is set.
    store.setPlayerDailyStates({});
    if (store.hooks.refreshSignInPanel) store.hooks.refreshSignInPanel();
}

// The decoder and the handler's parameter must name the same push type: deliverPush deduces T from
// the handler, and a mismatch would make it drop the message silently.
GAME_REGISTER_MESSAGE(30003, "message_sc_broadcast_RESET_MONEY", wire::decode<sc_broadcast_RESET_MONEY>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_RESET_MONEY_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30008, "message_sc_broadcast_resetFood", wire::decode<sc_broadcast_resetFood>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_resetFood_callBack, d); })
GAME_REGISTER_MESSAGE(30009, "message_sc_broadcast_resetSoldier", wire::decode<sc_broadcast_resetSoldier>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetSoldier_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30010, "message_sc_broadcast_resetLevelExp", wire::decode<sc_broadcast_resetLevelExp>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetLevelExp_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30014, "message_sc_broadcast_resetState", wire::decode<sc_broadcast_resetState>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_resetState_callBack, d); })
GAME_REGISTER_MESSAGE(30019, "message_sc_broadcast_resetVIP", wire::decode<sc_broadcast_resetVIP>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_resetVIP_callBack, d); })
GAME_REGISTER_MESSAGE(30020, "message_sc_broadcast_powerInfo", wire::decode<sc_broadcast_powerInfo>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_powerInfo_callBack, d); })
GAME_REGISTER_MESSAGE(30032, "message_sc_broadcast_initDailyState", wire::decode<sc_broadcast_initDailyState>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_initDailyState_callBack, d);
                      })

}  // namespace game
