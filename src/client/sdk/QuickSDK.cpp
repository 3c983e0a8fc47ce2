/*
 * Drives the aggregator's login, logout and account switch through messages from its bridge.
 * initSDK registers listenCallBack, and the init message then starts the login; login and switch
 * messages are turned into an account for channelLoginSuccess. What a logout or switch does next
 * depends on the scene: on the login scene the client goes on in place, elsewhere it leaves the
 * game first. A switch made outside the login scene is finished by a later initSDK call, which
 * finds the account in loginGlobals->sdkUserInfo.
 */
#include "client/sdk/QuickSDK.h"

#include "client/common/gameTools.h"
#include "client/framework/gameMain.h"
#include "client/framework/reconnect.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginFlows.h"

namespace game {

namespace {
host::CQuickSDK& bridge() {
    return host::sdkBridge<host::CQuickSDK>();
}
// Store channels on which the aggregator logs in again by itself after an in-game logout.
bool loginsByItself(std::optional<int> type) {
    return type && (*type == 1957 || *type == 102 || *type == 531);
}
}  // namespace

void QuickSDK::initSDK() {
    // The first call only starts the bridge; isInited turns true, and login runs, when the init
    // message reaches listenCallBack. Later calls either finish a pending account switch or ask
    // for a login.
    if (!isInited) {
        bridge().Init(&QuickSDK::listenCallBack, this);
        return;
    }
    SDKManager& manager = sdkMgr.get();
    if (manager.isSwitchAccount) {
        // Cleared before the account is looked up, so the switch is used up even when no account
        // is found and the code falls through to login.
        manager.isSwitchAccount = false;
        if (const auto& user = loginGlobals->sdkUserInfo) {
            onLoginSuccess(host::QuickUserInfo{user->uid, user->token});
            return;
        }
        gameTools::logError("QuickSDK: an account switch left no account; logging in again");
    }
    login();
}

void QuickSDK::login() {
    bridge().Login();
}

void QuickSDK::logout(bool bIsForce) {
    // Kept because Logout answers by message; it is set first so that onLogoutSuccess reads the
    // value of this request even if the answer comes at once.
    isForceLogout = bIsForce;
    bridge().Logout();
}

void QuickSDK::pay(const RechargeItem& rechargeItem, const std::string& orderID) {
    const host::GameRoleInfo role = sdkMgr->getGameRoleInfo();
    const host::OrderInfo order = sdkMgr->getOrderInfo(rechargeItem, orderID);
    bridge().Pay(order, role);
}

void QuickSDK::createRole() {
    bridge().CreateRole(sdkMgr->getGameRoleInfo());
}
void QuickSDK::enterGame() {
    bridge().EnterGame(sdkMgr->getGameRoleInfo());
}
void QuickSDK::roleUpgrade() {
    bridge().RoleUpgrade(sdkMgr->getGameRoleInfo());
}

void QuickSDK::listenCallBack(const std::string& msgType, const host::QuickSdkData& data) {
    if (msgType == MsgType::InitSuccess) {
        isInited = true;
        login();
        if (const int* type = std::get_if<int>(&data)) channelType = *type;
    } else if (msgType == MsgType::LoginSuccess || msgType == MsgType::SwitchAccount) {
        const auto* user = std::get_if<host::QuickUserInfo>(&data);
        if (!user) {
            gameTools::logError("QuickSDK: " + msgType + " without a user record; ignored");
            return;
        }
        if (msgType == MsgType::LoginSuccess) {
            onLoginSuccess(*user);
        } else {
            onSwitchAccount(*user);
        }
    } else if (msgType == MsgType::LogoutSuccess) {
        onLogoutSuccess();
    }
    // onPaySuccess, onPayFailed and anything else change nothing: the gold comes with the push.
}

void QuickSDK::onLoginSuccess(const host::QuickUserInfo& user) {
    loginGlobals->sdkUserInfo = SdkUserInfo{user.uid, user.token};
    channelLoginSuccess(makeChannelLogin(user.uid, user.token));
}

void QuickSDK::onLogoutSuccess() {
    if (sdkShared::onLoginScene()) {
        sdkShared::closeCreateRoleIfOpen();
        login();
        return;
    }
    loginGlobals->channelLoginInfo.reset();
    if (isForceLogout) {
        gameMain->onUserDisconnectServer();
        return;
    }
    gameTools::exitGame();
    // An unknown channel type counts as one that does not log in by itself, so login is asked for.
    if (!loginsByItself(channelType)) login();
}

void QuickSDK::onSwitchAccount(const host::QuickUserInfo& user) {
    loginGlobals->sdkUserInfo = SdkUserInfo{user.uid, user.token};
    gameDataManager->isLoggedIn = false;
    const ChannelLoginInfo info = makeChannelLogin(user.uid, user.token);
    loginGlobals->channelLoginInfo = info;
    if (sdkShared::onLoginScene()) {
        sdkShared::closeCreateRoleIfOpen();
        channelLoginSuccess(info);
        return;
    }
    sdkMgr->isSwitchAccount = true;
    gameTools::exitGame();
}

}  // namespace game
