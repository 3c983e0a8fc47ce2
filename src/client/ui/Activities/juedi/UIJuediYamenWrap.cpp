/*
 * Adapts the shared cross-server arena to the contest by overriding its hooks for the data store,
 * requests, texts, mission costs and closing. The opening options in `extra` steer it: beforeStart
 * reads them, afterOpen picks the panel to serve, and the closing hooks use them to decide between
 * ending the window and returning to the main panel. A paid mission runs through dispatchMission,
 * the confirmation, the base's send and onMissionReply, with the day's count kept in a counter
 * field between the first and last step. Delayed callbacks compare `opening_`, so they act only on
 * the opening that started them.
 */
#include "client/ui/Activities/juedi/UIJuediYamenWrap.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/juedi/juediYamenMsgs.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"

#include <algorithm>
#include <any>

namespace game {

GAME_REGISTER_UI(UIJuediYamenWrap, .resName = "uiKuaFuYaMen");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiKuaFuYaMen", {{"nodeLinshishuxing/nodeWindow/nodeSkill1/btnGoumai/txtLabel", 15258},
                                    {"nodeLinshishuxing/nodeWindow/nodeSkill2/btnGoumai/txtLabel", 15258},
                                    {"nodeLinshishuxing/nodeWindow/nodeSkill3/btnGoumai/txtLabel", 15258},
                                    {"nodeQingzhan/btnChakangengduo/txtLabel", 94134},
                                    {"nodeQingzhan/btnLaifangxiaoxi/txtLabel", 30310}});

namespace {
constexpr int kPursuitToken = 5714;
constexpr int kRevengeToken = 5722;
constexpr double kOneKeyClosedSeconds = 1800;  // the round's last half hour

// The round's end time is compared with this clock, so both must count seconds on the same scale.
double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}
}  // namespace

// Counts 0, 1, 2 and 3 give 1, 2, 4 and 8, the last raised from 6, and everything above stays at
// 8. Testing n >= 4 before doubling also keeps a huge count from overflowing.
std::int32_t UIJuediYamenWrap::missionCost(std::int32_t n) {
    if (n <= 0) return 1;
    const std::int32_t cost = n >= 4 ? 8 : 2 * n;
    return cost == 6 ? 8 : cost;
}

// Key 0 makes dispatchMission and onMissionReply do nothing, so a type added here also needs its
// own field in counterField.
int UIJuediYamenWrap::dailyCounterKey(int missionType) {
    switch (missionType) {
        case juedi::kMissionRevenge:
            return 33;
        case juedi::kMissionPursuit:
            return 32;
        case juedi::kMissionChallenge:
            return 31;
        default:
            return 0;
    }
}

// Returns a reference so the same choice serves reading and writing. Every type other than revenge
// and pursuit falls to tiaozhan, which is why callers rule out key 0 first.
std::int32_t& UIJuediYamenWrap::counterField(int missionType) {
    if (missionType == juedi::kMissionRevenge) return fuchou;
    if (missionType == juedi::kMissionPursuit) return zhuisha;
    return tiaozhan;
}

YamenStore& UIJuediYamenWrap::store() const {
    return *juediYamenData;
}

void UIJuediYamenWrap::beforeStart(const OpenArgs& args) {
    UIKuaFuYaMen::beforeStart(args);
    // Reset before reading, so the options of an earlier opening cannot leak into one that brings
    // none.
    extra = {};
    if (args.size() > 2) {
        // any_cast matches the exact type, so the optional and the plain form each need a try. An
        // empty optional gives the defaults without an error; a third argument of another type is
        // logged and gives them too.
        if (const auto* p = std::any_cast<std::optional<JuediYamenParam>>(&args[2]))
            extra = p->value_or(JuediYamenParam{});
        else if (const auto* q = std::any_cast<JuediYamenParam>(&args[2]))
            extra = *q;
        else
            gameTools::logError("UIJuediYamenWrap 打开参数类型有误");
    }
}

void UIJuediYamenWrap::afterOpen() {
    // The main panel stays bound (its countdown included) but unseen, and takes no taps.
    if (engine::GameObject* main = node("nodeQingzhan")) {
        // The group is added when the prefab lacks one, and its values are written in both cases,
        // since an earlier opening may have left the panel hidden.
        auto* group = main->getComponent<engine::CanvasGroup>();
        if (!group) group = &main->addComponent<engine::CanvasGroup>();
        group->alpha = extra.hideMain ? 0.0f : 1.0f;
        group->interactable = !extra.hideMain;
        group->blocksRaycasts = !extra.hideMain;
    }
    // One panel is served at most: the logs go before a challenge and a challenge before a
    // pursuit. With no flag set, the window stays on the main panel.
    if (extra.fromAccessLog) {
        sendMyLog();
    } else if (extra.fromFight) {
        // The target is set before the panel opens, so nothing the panel reads can come from an
        // earlier selection.
        curSelectChallengeId = extra.playerID;
        curSelectChallengeServerId = extra.serverID;
        openMenkeList(juedi::kMissionChallenge);
    } else if (extra.fromTrace) {
        openMenkeList(juedi::kMissionPursuit);
    }
}

void UIJuediYamenWrap::onClear() {
    UIKuaFuYaMen::onClear();
    // Sent after the base has cleared, so listeners meet a window that is already torn down.
    eventMgr->broadcastEvent(EventType::ReloadJuediMap);
}

// This and the senders below share one form: a fixed number for the request leads the tuple, its
// arguments follow in order, and the reply goes to a handler of the base window.
void UIJuediYamenWrap::sendInfo() {
    gameTools::sendMsg(cs_Juedi_YaMenGET_INFO, std::tuple{1}, onReply(&UIYamen::sendMsgGetYamenInfoSuccess));
}
void UIJuediYamenWrap::sendMission(std::int8_t missionType, std::int32_t server, std::int64_t pid,
                                   std::int32_t sid) {
    gameTools::sendMsg(cs_Juedi_YaMenmission, std::tuple{2, missionType, server, pid, sid},
                       onReply(&UIYamen::sendMsgMissonSuccess));
}
void UIJuediYamenWrap::sendFight(std::int32_t sid) {
    gameTools::sendMsg(cs_Juedi_YaMenFIGHT, std::tuple{3, sid}, onReply(&UIYamen::sendMsgFightSuccess));
}
void UIJuediYamenWrap::sendBuy(std::int8_t index) {
    gameTools::sendMsg(cs_Juedi_YaMenBUY_FIGHT_ADD, std::tuple{4, index},
                       onReply(&UIYamen::sendMsgBuyFightAddSuccess));
}
void UIJuediYamenWrap::sendServerLog() {
    gameTools::sendMsg(cs_Juedi_YaMenGET_SERVER_LOG, std::tuple{6}, onReply(&UIYamen::sendMsgGetLogSuccess));
}
void UIJuediYamenWrap::sendMyLog() {
    gameTools::sendMsg(cs_Juedi_YaMenGET_MY_Player_LOG, std::tuple{7},
                       onReply(&UIYamen::sendMsgGetMyLogSuccess));
}
// Unlike the other senders, this one also passes a failure handler, so a refused run is handled as
// well as a successful one.
void UIJuediYamenWrap::sendOneKey() {
    gameTools::sendMsg(cs_Juedi_YaMenONE_KEY_FIGHT, std::tuple{9}, oneKeySuccess(), &UIYamen::oneKeyFailure);
}
void UIJuediYamenWrap::sendLookup(std::int32_t server, std::int64_t id) {
    gameTools::sendMsg(cs_Juedi_YaMenGET_TARGET_YAMEN, std::tuple{8, server, id},
                       onReply(&UIYamen::sendMsgCheckPlayerSuccess));
}

bool UIJuediYamenWrap::isOneKeyRefused() const {
    // The limit itself is refused: 1800 seconds left is too late, 1801 is not. After the round's
    // end the difference is negative, so the refusal holds.
    return juediData->roundEndTime - realNow() <= kOneKeyClosedSeconds;
}

bool UIJuediYamenWrap::offersOneKey() const {
    return !isOneKeyRefused();
}

std::string UIJuediYamenWrap::oneKeyRefusalText() const {
    return lang(17947);
}

std::int64_t UIJuediYamenWrap::shownEnemyScore(std::int64_t score) const {
    return static_cast<std::int64_t>(getJuediScoreAdjust(score));
}

// Opened for one panel over an unseen main panel: the arrest panel's close ends the window once
// the cities are reloaded (the close itself tells the map to reload).
void UIJuediYamenWrap::closeJibuPanel() {
    if (!extra.hideMain) {
        UIKuaFuYaMen::closeJibuPanel();
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // A window closed and opened again while the cities load has another number, so the late
    // answer does not close the new opening.
    const int opening = opening_;
    juediData->loadCities([weak, opening] {
        auto self = std::dynamic_pointer_cast<UIJuediYamenWrap>(weak.lock());
        if (self && self->isOpen() && self->opening_ == opening) uiMgr->closeUIConfig(self->uiName);
    });
}

std::string UIJuediYamenWrap::cooldownText(std::int32_t seconds) const {
    // A cooldown that has already run out is shown as zero, not as a negative time.
    return lang(17940, gameTools::transHMS(std::max(seconds, 0)));
}
// The shipped row holds no slot for the missions left and the limit: it is shown as it stands.
std::string UIJuediYamenWrap::missionsSpentText(int, int) const {
    return lang(36056);
}
std::string UIJuediYamenWrap::rulesText() const {
    return lang(17951);
}
std::string UIJuediYamenWrap::normalMissionText(const YamenPlayer* enemy) const {
    // Without an opponent the text's three slots are filled with empty strings.
    if (!enemy) return lang(17949, std::string(), std::string(), std::string());
    return lang(17949, lang(15413, enemy->serverSortId), JuediData::getServerName(enemy->serverId),
                enemy->name);
}

// Asks for confirmation before a paid mission and sends nothing itself: the send happens in the
// popup's callback. The count is read afresh each time and stored for onMissionReply; with 2 sends
// today the question names a cost of 4, and the reply then records 3.
void UIJuediYamenWrap::dispatchMission(int type) {
    const int key = dailyCounterKey(type);
    if (key == 0) return;
    const std::int32_t n = gameDataManager->getPlayerDailyStatesByKey(key, 0);
    counterField(type) = n;
    // A challenge uses the same token as a revenge; a pursuit alone has its own.
    const int token = type == juedi::kMissionPursuit ? kPursuitToken : kRevengeToken;
    const ItemRecord* item = itemData->get(token);
    // An item without a record leaves the name empty, and the question is still asked.
    const std::string name = item ? item->name : std::string();
    // The revenge question ends without the exclamation mark the other two carry.
    const std::string text =
        type == juedi::kMissionRevenge
            ? stringFormat("本次出战将消耗<color=#85CD69>%s×%s</color>个", name, missionCost(n))
            : stringFormat("本次出战将消耗<color=#85CD69>%s×%s</color>个!", name, missionCost(n));
    std::weak_ptr<UIBase> weak = weak_from_this();
    const int opening = opening_;
    // The popup can be answered after the window has closed or reopened, so the callback checks
    // for the same opening before it sends.
    uiPopupUse::show(token, itemData->getCount(token), text, [weak, opening, type] {
        auto self = std::dynamic_pointer_cast<UIJuediYamenWrap>(weak.lock());
        if (self && self->isOpen() && self->opening_ == opening) self->sendMissionTo(type);
    });
}

void UIJuediYamenWrap::onMissionReply(int missionType) {
    // Writes the stored count plus one, not a fresh reading plus one, so it relies on
    // dispatchMission having run for this type. Types without a key leave the daily states alone.
    if (const int key = dailyCounterKey(missionType))
        gameDataManager->setPlayerDailyStatesByKey(key, counterField(missionType) + 1);
}

// With the main panel in view the window stays and requests its state again, so the panel shows
// the result of the chain.
void UIJuediYamenWrap::finishChain() {
    if (extra.hideMain)
        uiMgr->closeUIConfig(uiName);
    else
        sendInfo();
}

// The window served one chain unseen: its end needs no summary.
void UIJuediYamenWrap::chainEnded() {
    if (extra.hideMain)
        uiMgr->closeUIConfig(uiName);
    else
        UIKuaFuYaMen::chainEnded();
}

void UIJuediYamenWrap::closeMenkeList() {
    // Tests the flags that opened this panel and not hideMain, so the list opened from the main
    // panel closes back to it.
    if (extra.fromFight || extra.fromTrace)
        uiMgr->closeUIConfig(uiName);
    else
        UIKuaFuYaMen::closeMenkeList();
}

void UIJuediYamenWrap::closeVisitPanel() {
    // When the logs were the reason for the opening, nothing is left to show behind them.
    if (extra.fromAccessLog)
        uiMgr->closeUIConfig(uiName);
    else
        UIKuaFuYaMen::closeVisitPanel();
}

// Outside the round, or for a player who takes no part; the challenge buttons stay usable and the
// server decides.
bool UIJuediYamenWrap::isActionLocked() const {
    return juediData->qualified == 0 || juediData->isRoundEnd() || JuediData::isRoundNotStart();
}

// Without the contest's entry in the cross-server list there is no state to refuse on: the
// server decides.
bool UIJuediYamenWrap::pursuitRefused(const sc_YaMenGET_TARGET_YAMEN* target) const {
    // The contest's own end is tested first, so its message wins over the other refusals. States 2
    // and 3 refuse; any other state goes on to the checks below.
    if (const p_rank_activity* entry = activityStore->getKuaFuSimpleDataById(juedi::kActivityId);
        entry && (entry->curState == 2 || entry->curState == 3)) {
        alert("活动已结束");
        return true;
    }
    // The base has already shown its own refusal when this returns true, so no second message
    // follows. The target's server is read only once the base has let the target pass.
    if (UIKuaFuYaMen::pursuitRefused(target)) return true;
    if (target->serverId == gameDataManager->playerInfo.serverId) {
        alert(lang(17952));
        return true;
    }
    return false;
}

}  // namespace game
