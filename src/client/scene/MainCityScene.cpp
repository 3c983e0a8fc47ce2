/*
 * Turns server replies into game state before the city is shown, then runs the one-time opening
 * and the SDK report on entry. Each preload entry pairs an already built request with a typed
 * function that stores the reply, and the loading window sends and applies the entries later. The
 * storing functions therefore capture nothing from getPreLoadRes and reach the shared stores
 * through their global accessors. On the way out the guide is cleared first and then the windows.
 */
#include "client/scene/MainCityScene.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/reconnect.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/welfare/shopRules.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mail/mailData.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/player/playerMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "platform/host/LocalStore.h"

#include <array>
#include <cmath>
#include <functional>

namespace game {

namespace {

// Sends without the wait mask and without a failure callback: a refused reply goes to the common
// failure handler and its entry's callBack does not run.
void sendPreload(const BuiltRequest& request, MsgCallback success) {
    request.send(std::move(success));
}

// The chat history request's command: the own server's messages.
constexpr int kOwnServerChat = 2;

// An entry whose reply is handed to `apply` as type T (a reply of another type is logged).
template <class T>
PreLoadInfo message(std::string name, BuiltRequest request, std::function<void(const T&)> apply) {
    // The list holds entries of one type whatever their reply, so T survives only inside callBack,
    // where msgAs checks it before apply sees the data.
    PreLoadInfo info(EPreLoadResType::Message, std::move(name));
    info.doFunc = &sendPreload;
    info.doFuncArgs = request;
    const std::string what = info.assetName;
    // The callback runs long after this function has returned, so it owns both apply and its own
    // copy of the name. The name is read back from info because the parameter was moved into it
    // above.
    info.callBack = [apply = std::move(apply), what](const MsgData& data) {
        const T* reply = msgAs<T>(data);
        if (!reply) {
            gameTools::logError("preload " + what + " answered with a reply of another kind");
            // Only the storing is skipped here: PreLoadInfo::send still runs its onDone after
            // callBack returns, so a wrong reply does not hold up the loading count.
            return;
        }
        apply(*reply);
    };
    return info;
}

}  // namespace

PreLoadList MainCityScene::getPreLoadRes() {
    ensurePreloadDecoders();
    GameDataManager& store = gameDataManager.get();
    PreLoadList list;
    // Seventeen requests and three windows.
    list.reserve(20);

    list.push_back(message<sc_Children_List>(
        "cs_Children_List", cs_Children_List(0),
        [](const sc_Children_List& r) { gameDataManager->setChidrenlist(r.chlidrenlist); }));
    list.push_back(message<GuanqiaInfo>("cs_guanqiaGET_INFO", cs_guanqiaGET_INFO(1),
                                        [](const GuanqiaInfo& r) { gameDataManager->setGuanqiaData(r); }));
    list.push_back(message<sc_mailGET_ALL_MAILS>(
        "cs_mailGET_ALL_MAILS", cs_mailGET_ALL_MAILS(1),
        [](const sc_mailGET_ALL_MAILS& r) { mailData->setMailListData(r.mail); }));
    list.push_back(message<sc_GET_ITEMS>("cs_GET_ITEMS", cs_GET_ITEMS(1),
                                         [](const sc_GET_ITEMS& r) { itemData->loadAll(r); }));
    list.push_back(message<sc_Achievement_GET_INFO>(
        "cs_Achievement_GET_INFO", cs_Achievement_GET_INFO(1), [](const sc_Achievement_GET_INFO& r) {
            std::vector<p_achievement>& mine = gameDataManager->playerInfo.achievementData;
            mine.insert(mine.end(), r.list.begin(), r.list.end());
        }));
    list.push_back(message<sc_MainTask_GET_INFO>(
        "cs_MainTask_GET_INFO", cs_MainTask_GET_INFO(1), [](const sc_MainTask_GET_INFO& r) {
            TaskState& tasks = gameDataManager->playerInfo.feature<TaskState>();
            // The old task must be saved before it is overwritten, and the event comes last so
            // that listeners find both values already updated.
            tasks.mainTask_last = tasks.mainTask;
            tasks.mainTask = r.mainTask;
            eventMgr->broadcastEvent(EventType::MainTask_Refresh, false);
        }));
    list.push_back(message<sc_DayTask_GET_INFO>(
        "cs_DayTask_GET_INFO", cs_DayTask_GET_INFO(1), [](const sc_DayTask_GET_INFO& r) {
            gameDataManager->playerInfo.feature<TaskState>().taskData = r;  // its own copy of the list
        }));
    list.push_back(message<sc_governmentGET_GOVERNMENT_INFO>(
        "cs_governmentGET_GOVERNMENT_INFO", cs_governmentGET_GOVERNMENT_INFO(2),
        [](const sc_governmentGET_GOVERNMENT_INFO& r) { gameDataManager->playerInfo.zhengwuData = r; }));
    list.push_back(message<sc_marriage_requestMyList>(
        "cs_marriage_requestMyList", cs_marriage_requestMyList(1), [](const sc_marriage_requestMyList& r) {
            gameDataManager->playerInfo.marriageRequest = r.infolist;
        }));
    list.push_back(message<sc_playerGET_ALL_NOTICE>(
        "cs_playerGET_ALL_NOTICE", cs_playerGET_ALL_NOTICE(5),
        [](const sc_playerGET_ALL_NOTICE& r) { gameDataManager->playerInfo.gonggao = r.notices; }));
    list.push_back(message<sc_Activity_GetInfoList>(
        "cs_Activity_GetInfoList", cs_Activity_GetInfoList(1),
        [](const sc_Activity_GetInfoList& r) { activityStore->setActivityData(r); }));
    list.push_back(message<sc_Prison_GetList>(
        "cs_Prison_GetList", cs_Prison_GetList(1),
        [](const sc_Prison_GetList& r) { gameDataManager->playerInfo.laofangData = r; }));

    // A reference into chatData, so a time set here stays for later preloads. It is filled only
    // when empty, with the server time times 1000 and rounded down: 12.3456 becomes 12345. A time
    // that is already there is sent unchanged, and the messages that come back go to the head of
    // the chat list.
    std::optional<std::int64_t>& historyTime = chatData->chatMsgData.benfuHistoryTime;
    if (!historyTime) historyTime = static_cast<std::int64_t>(std::floor(store.serverTime * 1000.0));
    list.push_back(message<sc_GET_OFFLINE_MESSAGE>(
        "cs_GET_OFFLINE_MESSAGE", cs_GET_OFFLINE_MESSAGE(kOwnServerChat, *historyTime),
        [](const sc_GET_OFFLINE_MESSAGE& r) { chatData->addChatMsgDataListToHead(r.list); }));

    list.push_back(message<sc_GET_FUND_LIST>(
        "cs_GET_FUND_LIST", cs_GET_FUND_LIST(4),
        [](const sc_GET_FUND_LIST& r) { gameDataManager->playerInfo.jiJinDataList = r.fundList; }));
    list.push_back(message<sc_GET_INFO>("cs_GET_INFO", cs_GET_INFO(1),
                                        [](const sc_GET_INFO& r) { applyShopRedDots(r.shops); }));
    list.push_back(message<sc_SevenSign_GET_INFO>(
        "cs_SevenSign_GET_INFO", cs_SevenSign_GET_INFO(1),
        [](const sc_SevenSign_GET_INFO& r) { shiTuZhiLvData->setShiTuActivityData(r); }));
    // Has the same reply type as the entry before it, so the type check cannot tell the two apart.
    // Only the setter keeps the two rounds' data separate, and only the entry name separates them
    // in the log.
    list.push_back(message<sc_SevenSign_GET_INFO>(
        "cs_SevenSign_GET_INFO_ROUND_B", cs_SevenSign_GET_INFO_ROUND_B(11),
        [](const sc_SevenSign_GET_INFO& r) { shiTuZhiLvData->setShiTuActivityData2(r); }));

    // These entries get no doFunc and no callBack, and PreLoadInfo::send does nothing for them.
    for (const char* window : {"UIMainCity", "UIHouse", "UIGonggao"})
        list.emplace_back(EPreLoadResType::UI, window);
    return list;
}

// A dot is lit when the text computed from the current goods differs from the one in local
// storage, and it is put out here when the two are equal. The second argument of redDotText, 1 or
// 2, selects the goods and must stay matched to its key. The keys contain the player's id, so
// players on one device do not share a seen mark.
void MainCityScene::applyShopRedDots(const std::vector<p_shopItem>& shops) {
    GameDataManager& store = gameDataManager.get();
    // The same texts the shop window stores when it marks the goods as seen.
    store.isShopDanPinRedDotTips =
        shopRules::redDotText(shops, 1) != host::localStore->GetString(shopRules::danPinKey(store.getId()));
    store.isShopLiBaoRedDotTips =
        shopRules::redDotText(shops, 2) != host::localStore->GetString(shopRules::liBaoKey(store.getId()));
}

void MainCityScene::handlePreLoad() {
    // The list is kept as a member and passed on without a move, so preLoadList() still returns
    // the full entries after the window has opened.
    preLoadList_ = getPreLoadRes();
    uiMgr->openUIWith("UILoading", true, preLoadList_);
}

void MainCityScene::exitScene() {
    // The guide overlay stays open across scenes: a step left on it (a reconnect given up, a
    // forced logout) would dim and block the login screen, and its lifted controls must go back
    // to their windows before those close.
    if (reconnectHooks->clearGuide) reconnectHooks->clearGuide();
    uiMgr->clear();
}

void MainCityScene::enterScene() {
    engine::Context::current().get<SceneSettings>().targetFrameRate = kTargetFrameRate;

    GameDataManager& store = gameDataManager.get();
    if (!store.getPlayerClientStateByKey(EClientStates::KaiChangDongHua)) {
        // Only the value 2 selects story 3002; every other value, an unset one included, gets
        // 3001.
        const int story = store.playerInfo.sex == 2 ? kStoryFemale : kStoryMale;
        // The home music is handed to the story window as its close action, so it does not play
        // over the story.
        std::function<void()> onClose = [] { audioMgr->playMusic("home", true); };
        uiMgr->openUIWith("UIJuqing", true, story, std::move(onClose));

        // Recorded at once, not on the reply: entering the scene again before the reply (a
        // reconnect, a second login) must not play the opening twice.
        store.playerInfo.clientStates[EClientStates::KaiChangDongHua] = 1;
        // A state id followed by its value, the same two written to clientStates above, so client
        // and server record the same thing.
        const std::array<std::int32_t, 2> pair{EClientStates::KaiChangDongHua, 1};
        // The reply needs no handling because the local state is already set.
        gameTools::sendMsg(cs_playerSET_CLIENT_STATES(6, pair), [](const MsgData&) {});
    }
    // Stands outside the condition, so the report goes out on every entry, with or without the
    // story.
    sdkMgr->enterGame();
}

}  // namespace game
