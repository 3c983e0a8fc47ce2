/*
 * Fills, refreshes and ticks the one store of player state that the client's features share. A
 * login replaces the record and then starts the features through their hooks, while a reconnect
 * copies fields into the existing record and leaves the rest alone. Each frame then measures
 * elapsed time, runs the feature ticks and counts the affairs down, raising the count locally
 * before the server confirms it. Server answers come back through callbacks that look the store up
 * again, and the affairs replies are matched by a request number. Promotion readiness is rebuilt
 * from each reply by checks that can only lower it.
 */
#include "client/gameData/gameDataManager.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/common/frameTime.h"
#include "client/common/sharedQuery.h"
#include "client/gameData/StoreConfig.h"
#include "client/gameData/playerGlobals.h"
#include "client/gameData/storeRequests.h"
#include "client/message/records/RecordJson.h"
#include "platform/engine/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

// Several changes in one burst (twenty retainers pushed at once) ask for the readiness once.
struct LevelUpQuery {
    SharedQuery query;
};
constexpr engine::Singleton<LevelUpQuery> levelUpQuery{};

engine::Clock& clock() {
    return engine::Context::current().get<engine::Clock>();
}

// The device clock's whole seconds with their decimal digits reversed; trailing zeros of the
// clock become leading zeros and drop out.
std::uint32_t reversedDigits(std::int64_t seconds) {
    if (seconds < 0) seconds = -seconds;
    // For example 1700000120 gives 210000071. A reversed value can exceed 32 bits, so the sum is
    // built in 64: 1700000009 gives 9000000071, which the final cast wraps to 410065479.
    std::uint64_t out = 0;
    while (seconds > 0) {
        out = out * 10 + static_cast<std::uint64_t>(seconds % 10);
        seconds /= 10;
    }
    return static_cast<std::uint32_t>(out);
}

// All three are in seconds, the unit of the frame time they are counted down with.
constexpr double kAffairsInterval = 1800.0;
constexpr double kAffairsFirstRetry = 1.0;
constexpr double kAffairsLongestRetry = 60.0;

}  // namespace

// Until a login supplies the server's time, the device clock stands in for it. Setting
// lastUpdateTime here keeps the first tick from measuring its delta from zero. The hooks are
// collected once, so an installer has to be registered before the store is first made.
GameDataManager::GameDataManager() {
    const engine::Clock& c = clock();
    serverTime = c.wallClock();
    lastUpdateTime = c.wallClockSeconds();
    for (StoreHookInstaller install : storeHookInstallers()) install(hooks);
}

// Every call reseeds the generator, but the frame hook is added once; a second registration would
// run onUpdate twice per frame and make the countdowns go at double speed.
void GameDataManager::init() {
    random.seed(reversedDigits(clock().wallClockSeconds()));
    if (hooked_) return;
    hooked_ = true;
    gameTools::addUpdate([] { gameDataManager->onUpdate(); });
}

void GameDataManager::setPlayerInfo(p_player_bytesWriteFore snapshot) {
    isLoggedIn = true;
    resetAffairsRefresh();
    timeSinceLogin = 0;
    serverTime = static_cast<double>(snapshot.serverTime);

    // The snapshot becomes the record; everything the features had added to the old one is gone.
    playerInfo = PlayerInfo{};
    // Only the PlayerRecordFields part is moved out. The state lists are still read from the
    // snapshot further down, so they must stay outside that part.
    static_cast<PlayerRecordFields&>(playerInfo) = std::move(static_cast<PlayerRecordFields&>(snapshot));
    playerInfo.level = playerInfo.newLevel;
    playerInfo.grade = playerInfo.governmentLevel;

    // A hook that no feature has set is skipped, here and in the tick. The record's own fields and
    // its level and grade are in place before the first hook runs.
    if (hooks.setMenkeList) hooks.setMenkeList(playerInfo.guestList);
    if (hooks.initActivityData) hooks.initActivityData();
    setPlayerStates(snapshot.states);
    setPlayerDailyStates(snapshot.dailyStates);
    if (hooks.initChatMsgData) hooks.initChatMsgData();
    if (hooks.initMailListData) hooks.initMailListData();
    if (hooks.initYamenData) hooks.initYamenData();
    if (hooks.initKuaFuYamenData) hooks.initKuaFuYamenData();
    initAchievementData();
    if (hooks.initRechargeData) hooks.initRechargeData();
    initTradeData();
    initTaoFaData();
    initLevelUpData();
    // The guide reads the list form, before it becomes a map.
    if (hooks.guideLoadStatus) hooks.guideLoadStatus(snapshot.clientStates);
    setPlayerClientStates(snapshot.clientStates);
    if (hooks.xunfangInit) hooks.xunfangInit();
    if (hooks.qingjiaInit) hooks.qingjiaInit();
    if (hooks.initShiTuZhiLv) hooks.initShiTuZhiLv();
    if (hooks.fetterInit) hooks.fetterInit();
    if (hooks.dwzhengduoInit) hooks.dwzhengduoInit();
    if (hooks.juediInit) hooks.juediInit();
    if (hooks.initJinZhuData) hooks.initJinZhuData();
}

// Copies field by field instead of replacing the record, so feature data, the affairs state and
// other fields not named here survive a reconnect. A new snapshot field that should be refreshed
// has to be added to this list as well.
void GameDataManager::reconectInit(const p_player_bytesWriteFore& s) {
    reconectCount = 0;
    isLoggedIn = true;
    resetAffairsRefresh();

    PlayerInfo& p = playerInfo;
    p.name = s.name;
    p.userId = s.userId;
    p.userName = s.userName;
    p.head = s.head;
    p.money = s.money;
    p.gold = s.gold;
    p.vipLv = s.vipLv;
    p.vipExp = s.vipExp;
    p.level = s.newLevel;
    p.grade = s.governmentLevel;
    p.exp = s.exp;
    p.sex = s.sex;
    p.createTime = s.createTime;
    p.food = s.food;
    p.soldier = s.soldier;
    p.power = s.power;
    p.fight = s.fight;
    p.intelligence = s.intelligence;
    p.politics = s.politics;
    p.charm = s.charm;
    p.energy = s.energy;
    p.energycd = s.energycd;
    p.business = s.business;
    p.businesscd = s.businesscd;
    p.agriculture = s.agriculture;
    p.agriculturecd = s.agriculturecd;
    p.recruit = s.recruit;
    p.recruitcd = s.recruitcd;
    p.serverTime = s.serverTime;  // the record's field only; the store's clock runs on
    p.cdStates = s.cdStates;
    p.attributes = s.attributes;
    p.clothesList = s.clothesList;
    p.palaceList = s.palaceList;
    p.npcList = s.npcList;
    p.wifeList = s.wifeList;
    p.nocollectwifeList = s.nocollectwifeList;
    p.guestList = s.guestList;
    p.hanlinlevel = s.hanlinlevel;

    if (hooks.setMenkeList) hooks.setMenkeList(p.guestList);
    setPlayerStates(s.states);
    setPlayerDailyStates(s.dailyStates);
    if (hooks.guideResume) hooks.guideResume();
    setPlayerClientStates(s.clientStates);
    if (hooks.initJinZhuData) hooks.initJinZhuData();
    // The totals behind the promotion may have moved while the connection was down (the new
    // record's power, grade and retainers say so): the readiness is asked for again.
    initLevelUpData();
}

void GameDataManager::onUpdate() {
    engine::Clock& c = clock();
    const std::int64_t now = c.wallClockSeconds();
    // A device clock set back must not run the countdowns backwards.
    realDeltaTime = now > lastUpdateTime ? now - lastUpdateTime : 0;
    // Follows the clock even when it was set back. Going from 100 to 90 gives a delta of 0, and
    // the tick at 91 then gives 1; keeping 100 would hold the delta at 0 until the clock had
    // caught up.
    lastUpdateTime = now;

    // The time base above is kept up before login too, so the first tick after a login does not
    // see the whole wait as one delta.
    if (!isLoggedIn) return;
    timeSinceLogin += c.deltaTime();
    if (hooks.onConfidanteUpdate) hooks.onConfidanteUpdate();
    if (hooks.onChildrenDataUpdate) hooks.onChildrenDataUpdate();
    if (hooks.jingYingStaticUpdate) hooks.jingYingStaticUpdate();
    if (hooks.guideUpdate) hooks.guideUpdate();
    if (hooks.onActivityUpdate) hooks.onActivityUpdate();
    tickAffairs(RealDetalTime.get());
    tickLimitedPacks();
}

void GameDataManager::tickAffairs(double realFrameTime) {
    if (!playerInfo.zhengwuData || affairsInFlight_) return;
    // The cap is a table lookup by name: made again when the level changes and once a second,
    // not every frame.
    if (playerInfo.level != affairsCapLevel_ || realDeltaTime > 0) {
        affairsCapLevel_ = playerInfo.level;
        affairsCap_ = storeConfig->levelGovernmentCount(playerInfo.level);
    }
    const std::optional<std::int64_t> cap = affairsCap_;
    if (!cap) {
        // Logs once per level, since this branch is reached every frame while the row is absent.
        if (missingCapLevel_ != playerInfo.level) {
            missingCapLevel_ = playerInfo.level;
            gameTools::logError("affairs: player level " + std::to_string(playerInfo.level) +
                                " has no t_newLevel row; the affairs count stands still");
        }
        return;
    }
    auto& affairs = *playerInfo.zhengwuData;
    // At the cap neither the countdown nor the retry wait moves; both go on from where they stood
    // once the count drops.
    if (affairs.count >= *cap) return;
    // Both waits run side by side and both must be spent. With cd at 0 and a retry wait of 4, the
    // count is raised after 4 seconds, by which time cd is about -4.
    if (affairsRetryWait_ > 0) affairsRetryWait_ -= realFrameTime;
    affairs.cd -= realFrameTime;
    if (affairs.cd > 0 || affairsRetryWait_ > 0) return;
    affairs.count = static_cast<std::int16_t>(affairs.count + 1);
    affairs.cd = kAffairsInterval;
    // Both callbacks capture this number, which lets them tell whether a newer request or a login
    // has overtaken them.
    const std::uint64_t request = ++affairsRequest_;
    const int sent = storeSendMsg(
        cs_governmentGET_GOVERNMENT_INFO(2),
        [request](const MsgData& data) { gameDataManager->onGovernmentInfo(data, request); },
        [request](const MsgData& data) {
            // The locally raised count and its countdown stay.
            GameDataManager& store = *gameDataManager;
            // A late failure of an older request must not release the flag that now belongs to a
            // newer one.
            if (request == store.affairsRequest_) store.affairsInFlight_ = false;
            ProtocolManager::failedFuncCommon(data);
        });
    // A result of 0 leaves the flag down, so the countdown goes on and the next raise asks again.
    affairsInFlight_ = sent != 0;
}

void GameDataManager::onGovernmentInfo(const MsgData& data, std::uint64_t request) {
    if (request != affairsRequest_ || !affairsInFlight_) return;  // asked before a new login
    // Cleared before the reply is examined; otherwise an unusable reply would stop the affairs
    // tick until the next login or reconnect.
    affairsInFlight_ = false;
    const auto* reply = msgAs<sc_governmentGET_GOVERNMENT_INFO>(data);
    if (!reply) return;
    // The server's count and countdown overwrite the locally raised ones.
    playerInfo.zhengwuData = *reply;
    const auto cap = storeConfig->levelGovernmentCount(playerInfo.level);
    if (cap && reply->count < *cap && reply->cd <= 0) {
        // Successive replies of this kind wait 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is
        // cut to the longest wait.
        affairsRetryDelay_ = affairsRetryDelay_ > 0 ? std::min(affairsRetryDelay_ * 2, kAffairsLongestRetry)
                                                    : kAffairsFirstRetry;
        affairsRetryWait_ = affairsRetryDelay_;
        gameTools::logWarning(
            "affairs: the refresh left the count below the cap with no countdown; asking again in " +
            std::to_string(static_cast<int>(affairsRetryDelay_)) + " s");
    } else {
        affairsRetryDelay_ = 0;
        affairsRetryWait_ = 0;
    }
}

// Raising the number makes replies to earlier requests stale. The flag must be cleared with it,
// because those replies are ignored and would never clear it.
void GameDataManager::resetAffairsRefresh() {
    ++affairsRequest_;
    affairsInFlight_ = false;
    affairsRetryDelay_ = 0;
    affairsRetryWait_ = 0;
}

void GameDataManager::tickLimitedPacks() {
    if (!playerGlobals->isShowXianShiLiBaoIcon) return;
    for (const p_levelDirectWelfare& pack : playerInfo.levelDirectWelfare) {
        // overTime is in milliseconds and serverTime in seconds. One unbought pack that has not
        // run out is enough to return; with none left, or an empty list, the residence hook is
        // called on each tick while the icon flag stays set.
        if (!pack.isbuy && static_cast<double>(pack.overTime) / 1000.0 >= serverTime) return;
    }
    if (hooks.isResidenceOpen && hooks.isResidenceOpen() && hooks.residenceActivityCtrl)
        hooks.residenceActivityCtrl();
}

void GameDataManager::initLevelUpData(std::function<void()> callback) {
    // The reply to the request on its way was written after whatever prompted this ask, since the
    // server answers in order: it serves this ask too.
    levelUpQuery->query.ask(
        [] { return cs_GET_GOVERNMENT_LV_INFO(4); },
        [callback = std::move(callback)](const MsgData& data) {
            const auto* reply = msgAs<sc_GET_GOVERNMENT_LV_INFO>(data);
            if (!reply) return;
            GameDataManager& store = *gameDataManager;
            // The verdict is kept before it is rebuilt, for the comparison at the end.
            const std::optional<bool> remembered = store.levelUpValid;
            store.levelUpData = *reply;
            // Starts as true and the checks can only lower it, so one unmet requirement decides.
            // The row is chosen by the grade held when the reply arrives; without a row the
            // verdict stays true.
            store.levelUpValid = true;
            if (const auto row = storeConfig->government(store.playerInfo.grade)) {
                store.checkLevelUpData(reply->newLevel, row->newLevel);
                store.checkLevelUpData(reply->power, row->totalPower);
                store.checkLevelUpData(reply->wifeIntimacy, row->totalWifeIntimacy);
                // Taking one off both sides turns a required chapter of 1 into 0, which counts as
                // no requirement. A required 5 against a current 4 compares 3 with 4 and fails.
                store.checkLevelUpData(std::int64_t{reply->chapterSid} - 1, row->guanQiaChapterSid - 1);
                store.checkLevelUpData(reply->wifeCount, row->totalWifeCount);
                store.checkLevelUpData(reply->guestCount, row->totalGuestCount);
                // A title requirement is one (title sid, count) pair; anything else sets none.
                if (row->totalGuestTitleCount.size() == 2)
                    store.checkLevelUpData(reply->guestTitleCount, row->totalGuestTitleCount[1]);
                store.checkLevelUpData(reply->childrenCount, row->totalChildrenCount);
                store.checkLevelUpData(reply->marriageCount, row->totalMarriageCount);
                store.checkLevelUpData(reply->xunFangCount, row->totalXunFangCount);
                store.checkLevelUpData(reply->yaMenFightCount, row->totalYaMenFightCount);
            }
            // Runs after the verdict is settled and before the broadcast, so the callback already
            // reads the new values. An unset verdict differs from both true and false, so the
            // first usable reply broadcasts either way.
            if (callback) callback();
            if (store.levelUpValid != remembered) eventMgr->broadcastEvent(EventType::RefreshPlayerUpgrade);
        });
}

// A requirement of 0 or less is no requirement. Against 100, a current 99 fails and 100 passes. It
// never sets true, so the caller has to do that first.
void GameDataManager::checkLevelUpData(std::int64_t current, std::int64_t required) {
    if (required > 0 && current < required) levelUpValid = false;
}

// The base writes its fields first and the store's own are added to the same object. Optional
// parts that are unset leave their key out, while empty lists are still written.
void PlayerInfo::toJson(nlohmann::json& out) const {
    PlayerRecordFields::toJson(out);
    out["level"] = level;
    out["grade"] = grade;
    out["states"] = recordJson::keyed(states);
    out["dailyStates"] = recordJson::keyed(dailyStates);
    out["clientStates"] = recordJson::keyed(clientStates);
    out["signinToday"] = signinToday;
    out["chlidrenlist"] = recordJson::list(chlidrenlist);
    out["jiJinDataList"] = recordJson::list(jiJinDataList);
    if (zhengwuData) {
        nlohmann::json z = nlohmann::json::object();
        zhengwuData->toJson(z);
        // The kept value is a whole server reply; its result field is dropped from the output.
        z.erase("result");
        out["zhengwuData"] = std::move(z);
    }
    out["achievementData"] = recordJson::list(achievementData);
    if (gonggao) out["gonggao"] = recordJson::list(*gonggao);
    out["marriageRequest"] = recordJson::list(marriageRequest);
    if (laofangData) {
        nlohmann::json prison = recordJson::record(*laofangData);
        prison.erase("result");
        out["laofangData"] = std::move(prison);
    }
}

nlohmann::json GameDataManager::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json player = nlohmann::json::object();
    playerInfo.toJson(player);
    out["playerInfo"] = std::move(player);
    out["states"] = recordJson::keyed(playerInfo.states);
    out["dailyStates"] = recordJson::keyed(playerInfo.dailyStates);
    out["clientStates"] = recordJson::keyed(playerInfo.clientStates);
    out["serverTime"] = serverTime;
    out["isLoggedIn"] = isLoggedIn;
    out["isShopDanPinRedDotTips"] = isShopDanPinRedDotTips;
    out["isShopLiBaoRedDotTips"] = isShopLiBaoRedDotTips;
    // Feature writers run last and receive the whole object, so they can add to or replace what
    // was written above.
    for (const auto& write : hooks.stateJson) write(out);
    return out;
}

}  // namespace game
