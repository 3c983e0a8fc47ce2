/*
 * Carries out the steps that publisher adapters share once their bridge reports something. A login
 * or switch is recorded in loginGlobals and handed to channelLoginSuccess; logout and switch also
 * branch on the scene, going on in place at login and leaving through exitGame elsewhere. The role
 * values are read from the store and the selected server afresh at each call, so nothing is cached
 * here.
 */
#include "client/sdk/SdkAdapter.h"

#include "client/common/gameTools.h"
#include "client/framework/gameMain.h"
#include "client/common/hooks.h"
#include "client/framework/levelManager.h"
#include "client/framework/reconnect.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginFlows.h"

#include <any>
#include <charconv>

namespace game::sdkShared {

RoleValues roleValues() {
    const GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    RoleValues v;
    // Without a selected server, both server fields stay empty texts.
    if (const auto& server = loginGlobals->selectedServer) {
        v.serverId = server->id;
        v.serverName = server->name;
    }
    v.roleName = p.name;
    v.roleId = std::to_string(p.id);
    v.level = std::to_string(p.level);
    v.vipLevel = std::to_string(p.vipLv);
    v.money = std::to_string(p.money);
    v.gold = std::to_string(p.gold);
    v.createTimeMs = std::to_string(p.createTime);
    return v;
}

std::string productName(const RechargeItem& item) {
    std::int64_t id = 0;
    // The whole name has to be a number: "1203" gives lang(1203), while "12a" stops at the a, so
    // end falls short and the raw name is returned. An empty name is returned as it is too.
    const auto [end, ec] = std::from_chars(item.name.data(), item.name.data() + item.name.size(), id);
    if (ec != std::errc() || end != item.name.data() + item.name.size() || item.name.empty()) {
        gameTools::logError("recharge row name \"" + item.name + "\" is not a text id");
        return item.name;
    }
    return lang(id);
}

bool onLoginScene() {
    return levelMgr->getCurSceneName() == ESceneName::Login;
}

void closeCreateRoleIfOpen() {
    const std::shared_ptr<UIBase> window = uiMgr->getUI("UICreateRole");
    if (window && window->uiState == EUIState::Open) uiMgr->closeUIConfig("UICreateRole");
}

void loginSuccess(const std::string& uid, const std::string& token) {
    loginGlobals->sdkUserInfo = SdkUserInfo{uid, token};
    channelLoginSuccess(makeChannelLogin(uid, token));
}

void logoutSuccess(const std::function<void()>& login, bool clearToken, bool loginAfterExit) {
    if (clearToken) callHook(loginHooks->clearLoginWindowToken);
    if (onLoginScene()) {
        closeCreateRoleIfOpen();
        login();
        return;
    }
    // channelLoginInfo is dropped before the exit, so a login asked for afterwards does not find
    // the old one.
    loginGlobals->channelLoginInfo.reset();
    gameTools::exitGame();
    if (loginAfterExit) login();
}

void switchAccount(const std::string& uid, const std::string& token) {
    loginGlobals->sdkUserInfo = SdkUserInfo{uid, token};
    gameDataManager->isLoggedIn = false;
    channelLoginSuccess(makeChannelLogin(uid, token));
    if (onLoginScene()) {
        closeCreateRoleIfOpen();
        return;
    }
    // Set before exitGame, so the flag is already there for whatever the exit sets off;
    // QuickSDK::initSDK is one reader of it.
    sdkMgr->isSwitchAccount = true;
    gameTools::exitGame();
}

void payFailed() {
    alert("支付失败");
}

void quitPrompt(std::function<void()> quit) {
    const std::string text = "确定退出游戏吗？";
    std::function<void()> cancel = [] {};
    if (!uiMgr->openUI(
            kReconnectPromptKey, true,
            makeArgs(text, std::move(quit), std::any{}, std::move(cancel), std::any{}, std::any{})))
        gameTools::logError("the quit prompt did not open");
}

void endStayAfterForcedLogout(bool bIsForce) {
    if (bIsForce && !onLoginScene()) gameMain->onUserDisconnectServer();
}

std::string joinFields(std::initializer_list<std::string> fields) {
    std::string out;
    // A flag, not a test for an empty out, decides the comma, so an empty first field keeps its
    // place: "" and "a" give ",a".
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += ',';
        first = false;
        out += f;
    }
    return out;
}

}  // namespace game::sdkShared
