/*
 * Brings a broken connection back or returns the player to the login scene. The connection
 * callbacks of GameMain enter through the gameTools hook slots, which installReconnectHooks()
 * points at reconnectFlow. The prompt's confirm button asks the host to reconnect; the reconnected
 * socket leads to sendMsgReconnect(), whose reply ends in reconnectSuccess() or reconnectFailed().
 * reconectCount in the store links the rounds and decides when prompting stops.
 */
#include "client/framework/reconnect.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/framework/levelManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/login/loginMsgs.h"
#include "platform/host/CNetworkManager.h"

#include <any>

namespace game {

namespace {

constexpr int kBannedResult = 118;

void callSlot(const std::function<void()>& slot, std::string_view what) {
    if (slot)
        slot();
    else
        gameTools::logInfo(std::string(what) + ": nothing to call yet");
}

// Giving up: back to the login scene, keeping the channel login for the next attempt.
void giveUpToLogin() {
    // Clearing the flag also stops the heartbeat, which GameMain::update() sends only while logged
    // in.
    gameDataManager->isLoggedIn = false;
    levelMgr->changeScene(ESceneName::Login);
}

}  // namespace

namespace reconnectFlow {

void openReconectWindow(const std::string& str) {
    callSlot(reconnectHooks->pauseGuide, "pauseGuide");
    GameDataManager& store = gameDataManager.get();
    store.reconectCount += 1;
    // The showing is counted before the test, so with a maximum of 10 the tenth call still prompts
    // and the eleventh, at count 11, gets the give-up popup.
    if (store.reconectCount <= gameDef->ReconectMaxCount) {
        // Both buttons are stored as std::function<void()>, the type the prompt expects in its
        // arguments; a bare lambda would have a type of its own.
        std::function<void()> confirm = [] { host::NetworkMgr->SendReconnect(); };
        std::function<void()> cancel = [] { giveUpToLogin(); };
        if (!uiMgr->openUI(
                kReconnectPromptKey, true,
                makeArgs(str, std::move(confirm), std::any{}, std::move(cancel), std::any{}, std::any{})))
            gameTools::logError("openReconectWindow: the reconnect prompt did not open: " + str);
    } else {
        gameTools::showSingleConfirm(lang(30001), [] { giveUpToLogin(); });
    }
}

void sendMsgReconnect() {
    const LoginGlobals& login = loginGlobals.get();
    // Both values are dereferenced below to build the account-check fields, so this test has to
    // stay ahead of them.
    if (!login.channelLoginInfo || !login.selectedServer) {
        gameTools::logError("sendMsgReconnect: no channel login or server to reconnect with");
        giveUpToLogin();
        return;
    }
    const CerifyFields fields = makeCerifyFields(*login.channelLoginInfo, *login.selectedServer);
    gameTools::sendMsg(
        cs_reconnect, std::tuple{0, fields}, [](const MsgData& data) { gameTools::reconnectSuccess(data); },
        [](const MsgData& data) { gameTools::reconnectFailed(data); });
}

void switchToLoginScene(const std::string& str) {
    gameTools::showSingleConfirm(str, [] {
        gameDataManager->isLoggedIn = false;
        if (reconnectHooks->sdkLogout)
            reconnectHooks->sdkLogout(false);
        else
            sdkMgr->logout(false);
        // Unlike giveUpToLogin(), this path forgets the channel login, so a later
        // sendMsgReconnect() finds nothing to authenticate with and goes to the login scene.
        loginGlobals->channelLoginInfo.reset();
        levelMgr->changeScene(ESceneName::Login);
    });
}

}  // namespace reconnectFlow

namespace gameTools {

void reconnectSuccess(const MsgData& data) {
    const auto* reply = msgAs<LoginReply>(data);
    if (!reply || !reply->player_bytesWriteFore) {
        logError("reconnectSuccess: the reply carries no player record");
        return;
    }
    gameDataManager->reconectInit(*reply->player_bytesWriteFore);
}

void reconnectFailed(const MsgData& data) {
    // The socket went again before the reply: the host's callback shows the prompt for that.
    if (data.result == ProtocolManager::kResultConnectionLost) return;
    // The count is only read here; openReconectWindow() raises it. A refusal at count 10 with a
    // maximum of 10 therefore passes this test, and the call below then counts 11 and shows the
    // give-up popup.
    if (gameDataManager->reconectCount <= gameDef->ReconectMaxCount) {
        if (data.result == kBannedResult) {
            const auto* reply = msgAs<LoginReply>(data);
            const std::string reason = reply ? reply->reason : std::string();
            // The cast comes before the multiplication so that the product is formed in 64 bits:
            // 1700000000 becomes 1700000000000, which no 32-bit integer holds. A reply of another
            // kind gives 0 and an empty reason.
            const std::int64_t endMs = reply ? static_cast<std::int64_t>(reply->time) * 1000 : 0;
            host::NetworkMgr->CloseConnect();
            gameTools::switchToLoginScene(reason + lang(30002) + transDateFormat(endMs, lang(30531)));
        } else {
            gameTools::openReconectWindow(lang(30003));
        }
    } else {
        showSingleConfirm(lang(30001), [] { giveUpToLogin(); });
    }
}

void exitGame() {
    sendMsg(cs_exit, std::tuple{0}, [](const MsgData&) {
        callSlot(reconnectHooks->clearGuide, "clearGuide");
        gameDataManager->isLoggedIn = false;
        host::NetworkMgr->AddEvent(105);
    });
}

}  // namespace gameTools

void installReconnectHooks() {
    UiHooks& hooks = uiHooks.get();
    hooks.openReconectWindow = [](const std::string& text) { reconnectFlow::openReconectWindow(text); };
    hooks.switchToLoginScene = [](const std::string& text) { reconnectFlow::switchToLoginScene(text); };
    hooks.sendMsgReconnect = [] { reconnectFlow::sendMsgReconnect(); };
}

void installHelperHooks() {
    installReconnectHooks();
    installAwardHooks();
    installRevealHooks();
}

}  // namespace game
