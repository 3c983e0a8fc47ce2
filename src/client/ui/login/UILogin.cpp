/*
 * Takes the player from the channel login to the main city. start fetches the server list and
 * begins or reuses a channel login; refresh turns the list and selectedServerId_ into the server
 * shown on the button. Pressing enter only opens the connection: the onConnectedServer hook then
 * sends the account check, whose success sends the login, whose success stores the player record
 * and changes the scene. loginGlobals keeps the channel login and server list outside the window,
 * which is how a later start can reuse them. Replies reach the window through weak pointers, as
 * they may outlive it.
 */
#include "client/ui/login/UILogin.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/textExcerpt.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/common/hooks.h"
#include "client/framework/levelManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/bandPlayerData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/login/serverListReply.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/login/loginFlows.h"
#include "client/ui/login/loginBackground.h"
#include "client/ui/login/loginUiState.h"
#include "client/ui/login/serverDeco.h"
#include "platform/engine/Assets.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CNetworkManager.h"
#include "platform/host/HttpClient.h"
#include "platform/host/LocalStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace game {

GAME_REGISTER_UI(UILogin, .resName = "uiDenglu");

namespace {

constexpr const char* kXieyiKey = "Xieyi";

std::string lastServerKey(const std::string& userId) {
    return userId + "_lastLoginServerId";
}

// Gives null for a window that exists but is closed, so a connection result is ignored unless the
// login window is on screen.
std::shared_ptr<UILogin> openLoginWindow() {
    auto window = uiMgr->getUIAs<UILogin>("UILogin");
    return window && window->isOpen() ? window : nullptr;
}

// A code without a description falls back to a general text with the number appended, so result 57
// still shows its 57.
std::string errorText(int result) {
    if (auto desc = dataConfigMgr::getErrorCodeDesc(result)) return std::string(*desc);
    return lang(30019) + std::to_string(result);
}

// A missing node is skipped silently, so a wrong path shows up only as a text that does not
// change.
void setText(UIBase& w, std::string_view path, const std::string& text) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = text;
}

}  // namespace

// The hooks look the window up at each call instead of capturing it, so they hold no pointer that
// could go stale. The two channel hooks also accept a closed window: its login fields are updated,
// and channelLoginSuccess leaves out the redraw.
void UILogin::installHooks() {
    frameworkHooks->onConnectedServer = [](int result) {
        if (auto window = openLoginWindow()) window->onConnectedServer(result);
    };
    loginHooks->loginWindowChannelLogin = [](const ChannelLoginInfo& info) {
        if (auto window = uiMgr->getUIAs<UILogin>("UILogin")) window->channelLoginSuccess(info);
    };
    loginHooks->clearLoginWindowToken = [] {
        if (auto window = uiMgr->getUIAs<UILogin>("UILogin")) window->channel_user_token_.reset();
    };
}

void UILogin::start(const OpenArgs& /*args*/) {
    installHooks();
    host::CGameUtil& util = host::gameUtil.get();

    // 1. texts and controls
    setText(*this, "txtNotice",
            "本游戏由沙盒出版单位出版，著作权人：沙盒工作室\n网络游戏出版物号：沙盒-0000\n"
            "审批文号：沙盒审字0000号 ISBN "
            "000-0-0000-0000-0\n本游戏适合16岁以上用户，请实名注册，合理安排游戏时间\n"
            "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时"
            "间，享受健康生活。\n"
            "请勿相信任何折扣充值信息\n如发现此类信息请向客服举报");
    addClickByPath("txtNotice",
                   [](engine::GameObject&) { host::gameUtil->OpenURL("https://beian.example.invalid/"); });
    addClickByPath("btnYinsi", [](engine::GameObject&) {
        uiMgr->openUIWith("UIXieYi", true, std::string("隐私政策"), lang(40131));
    });
    addClickByPath("btnXieyi", [](engine::GameObject&) {
        uiMgr->openUIWith("UIXieYi", true, std::string("用户协议"), lang(40130));
    });
    addClickByPath("btnShiling", [](engine::GameObject&) {
        uiMgr->openUIWith("UIXieYi", true, std::string("适龄提示"), lang(40129));
    });
    if (auto* toggle = getCom<engine::Toggle>("toggleXieyi")) {
        // Set without notifying, so restoring the stored choice does not run the handler below and
        // write it back. With nothing stored the box starts unticked.
        toggle->setIsOnWithoutNotify(host::localStore->GetInt(kXieyiKey, 0) == 1);
        addToggleValueChange(getObj("toggleXieyi"), [](engine::GameObject&, bool isOn) {
            host::localStore->SetInt(kXieyiKey, isOn ? 1 : 0);
        });
    }
    setText(*this, "btnEnter/txt", lang(30540));
    addClickByPath("btnEnter", &UILogin::onEnterGameBtnClick);
    setText(*this, "btnSwitch/txt", lang(30270));
    addClickByPath("btnSwitch", [](engine::GameObject&) { sdkMgr->switchAccount(); });
    setText(*this, "btnKefu/txt", lang(6079));
    if (auto* kefu =
            addClickByPath("btnKefu", [](engine::GameObject&) { uiMgr->openUI("UICustomerService", true); }))
        kefu->setActive(false);
    setText(*this, "txtVersion", lang(30271) + util.getStringFromMetaData("version"));
    addClickByPath("btnServer", &UILogin::onServerListClicked);
    if (auto* limit = getObj("nodeLimit")) limit->setActive(false);
    limitShown_ = false;
    addClickByPath("nodeLimit/btnOk", [this](engine::GameObject&) {
        // The flag must be cleared along with hiding the node; otherwise tick would go on updating
        // a prompt that the player has dismissed.
        limitShown_ = false;
        if (auto* limit = getObj("nodeLimit")) limit->setActive(false);
    });
    audioMgr->playMusic("login", true);

    // 2. background
    setBackground();

    // 3.
    serverListGot_ = false;
    // "-1" stands for no choice yet. refresh replaces it with a default once a list is there, and
    // until then shows the placeholder text.
    selectedServerId_ = "-1";
    refresh();

    // 4. channel login
    if (!loginGlobals->channelLoginInfo) {
        if (util.getStringFromMetaData("channelID") == "tavrin") {
            uiMgr->openUI("UICPChannelLogin", true);
        } else {
            sdkMgr->initSDK();
        }
    } else {
        // A copy is taken because channelLoginSuccess assigns its argument to the very global this
        // is read from.
        const ChannelLoginInfo kept = *loginGlobals->channelLoginInfo;
        channelLoginSuccess(kept);
        // The list of the earlier fetch stays in use until a fresh one arrives; with none left
        // (a failed fetch) there is nothing to offer yet.
        serverListGot_ = !loginGlobals->t_serverList.empty();
        // Goes the same way as a press on the server button: a new fetch, then the server list
        // window if the reply is usable. The argument is unused, so the root object serves.
        onServerListClicked(*root());
    }

    // 5. - 7.
    getServerList();
    bandPlayerData->init();
    limitTime_ = 0.0;
    startTick(&UILogin::tick);
}

void UILogin::onClear() {
    // Makes tick return early, so the countdown does not carry on after the window is cleared.
    limitShown_ = false;
}

void UILogin::setBackground() {
    if (auto* bg = getCom<engine::Image>("imgBg")) setLoginBackground(*this, *bg);
}

void UILogin::channelLoginSuccess(const ChannelLoginInfo& info) {
    loginGlobals->channelLoginInfo = info;
    channel_user_id_ = info.channel_user_id;
    channel_user_token_ = info.channel_user_token;
    channel_code_ = info.channel_code;
    sub_channel_code_ = info.sub_channel_code;
    // The last server is remembered per channel user: user "42" reads the key
    // "42_lastLoginServerId". The stored id may no longer be offered; refresh checks it against
    // the list.
    selectedServerId_ = host::localStore->GetString(lastServerKey(channel_user_id_), "-1");
    if (isOpen()) refresh();
}

std::string UILogin::serverListUrl() {
    host::CGameUtil& util = host::gameUtil.get();
    std::string domain = util.getStringFromMetaData("GMCDomainName");
    // rfind with position 0 can match only at the very start, which makes it a prefix test. A
    // domain that already carries a scheme is kept as it is.
    if (domain.rfind("http://", 0) != 0 && domain.rfind("https://", 0) != 0) domain = "http://" + domain;
    const std::string base = domain + ":" + util.getStringFromMetaData("GMCPort") + "/server";
    return host::buildUrl(base, {{"channel", util.getStringFromMetaData("subChannelID")},
                                 {"bundle", util.getStringFromMetaData("bundleid")},
                                 {"version", versionFirstThree(util.getStringFromMetaData("version"))}});
}

// followUp runs only after a usable reply and while the window is still open. The reply itself is
// applied even to a closed window, so the shared list stays current.
void UILogin::getServerList(std::function<void()> followUp) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    ++fetchesInFlight_;
    host::httpClient->get(serverListUrl(),
                          [weak, followUp = std::move(followUp)](int /*status*/, const std::string& body,
                                                                 const std::string& error) {
                              auto self = std::static_pointer_cast<UILogin>(weak.lock());
                              if (!self) return;
                              // Lowered before the reply is applied, so failed fetches leave the
                              // count too.
                              if (self->fetchesInFlight_ > 0) --self->fetchesInFlight_;
                              if (self->applyServerListReply(body, error) && followUp && self->isOpen())
                                  followUp();
                          });
}

bool UILogin::applyServerListReply(const std::string& body, const std::string& error) {
    // A reply may be large and hold any bytes: its head, escaped, is enough to tell what came.
    gameTools::logInfo("server list reply: " + textExcerpt(body, kLoggedReplyBytes));
    auto& servers = loginGlobals->t_serverList;
    // Cleared before anything is checked, so a failed fetch leaves no servers behind rather than
    // the earlier ones. Pointers from selectedServer() do not survive this call.
    servers.clear();
    // The shared way out for a failure: it marks the list as missing, shows the placeholder and an
    // alert if the window is open, and returns false so that the caller's follow-up is skipped.
    const auto fail = [this](const std::string& why) {
        gameTools::logError("server list: " + why);
        serverListGot_ = false;
        if (isOpen()) {
            refresh();
            alert(lang(30624));
        }
        return false;
    };
    if (!error.empty()) return fail(error);

    std::string why;
    const std::optional<ServerListReply> reply = parseServerListReply(body, why);
    if (!reply) return fail(why);

    GameDataManager& store = gameDataManager.get();
    store.isShieldWifeStrip = reply->clothesClosed;
    store.isShielRecharge = reply->payJump;
    // The button and the default choice work from the offered servers, while loginUiState receives
    // the reply's whole list below.
    servers = reply->offered();
    if (reply->serverTimeMs)
        bandPlayerData->setServerTime(*reply->serverTimeMs);
    else
        gameTools::logWarning("server list: no usable serverTime; the server clock is kept");
    loginUiState->serverData = reply->servers;

    // A reply with nothing to offer counts as a failure, though its switches and server time have
    // already been taken over.
    if (servers.empty()) return fail("no server to offer");
    serverListGot_ = true;
    if (isOpen()) refresh();
    return true;
}

// The pointer refers into the shared list, so it is looked up anew at each step of the login
// instead of being kept across replies. It is null when the chosen id is not in the list.
const ServerRecord* UILogin::selectedServer() const {
    auto it = loginGlobals->t_serverList.find(selectedServerId_);
    return it == loginGlobals->t_serverList.end() ? nullptr : &it->second;
}

void UILogin::refresh() {
    auto& servers = loginGlobals->t_serverList;
    if (!serverListGot_ || servers.empty()) {
        setText(*this, "btnServer/txtState", "");
        setText(*this, "btnServer/txtName", lang(30272));
        return;
    }
    // An id that the current list lacks, such as a remembered server that is no longer offered,
    // falls back to the default choice.
    if (!servers.count(selectedServerId_)) selectedServerId_ = "-1";
    if (selectedServerId_ == "-1") {
        // The recommended server with the highest number; else the highest number.
        const ServerRecord* pick = nullptr;
        // With servers 3 and 5 recommended and 7 not, the pick is 5; with none recommended it is
        // 7. The strict comparison keeps the first one met when numbers are equal.
        for (const auto& [id, r] : servers)
            if (r.recommend == "1" && (!pick || serverSortNumber(r) > serverSortNumber(*pick))) pick = &r;
        if (!pick)
            for (const auto& [id, r] : servers)
                if (!pick || serverSortNumber(r) > serverSortNumber(*pick)) pick = &r;
        // pick cannot be null here, since an empty list returned above. The at() below throws on
        // an unknown key, so each record must be filed under its own id.
        selectedServerId_ = pick->id;
    }
    const ServerRecord& server = servers.at(selectedServerId_);
    const ServerDeco deco = getServerDeco(server);
    setText(*this, "btnServer/txtState", applyDeco(deco.format, deco.status));
    setText(*this, "btnServer/txtName", serverLabel(server));
}

void UILogin::onServerListClicked(engine::GameObject& /*object*/) {
    // Without a channel login there is no user id to hand to the server list window, so the press
    // does nothing.
    if (!loginGlobals->channelLoginInfo) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    getServerList([weak] {
        auto self = std::static_pointer_cast<UILogin>(weak.lock());
        if (self) uiMgr->openUIWith("UIServerList", true, self->channel_user_id_);
    });
}

void UILogin::onServerListSelected(const std::string& serverId) {
    // An id that is not in the list does not stay: refresh replaces it with the default server.
    selectedServerId_ = serverId;
    refresh();
}

void UILogin::onEnterGameBtnClick(engine::GameObject& /*object*/) {
    // A second press while the first one's connection is being made would drop it and open
    // another (and take another daily login).
    if (host::NetworkMgr->isConnecting()) return;
    auto* toggle = getCom<engine::Toggle>("toggleXieyi");
    if (!toggle || !toggle->isOn()) {
        alert("请阅读并同意用户协议和隐私政策！");
        return;
    }
    if (!bandPlayerData->checkCanLogin(channel_user_id_, selectedServerId_)) {
        showLimitPrompt();
        return;
    }
    const ServerRecord* server = serverListGot_ ? selectedServer() : nullptr;
    if (!server) {
        alert(lang(30272));
        return;
    }
    // The last colon splits host from port, and both parts must be non-empty. "host:9000" has its
    // colon at 4 and gives "host" and "9000"; ":9000" fails on colon == 0, and "host:" fails
    // because 4 + 1 reaches the size 5.
    const auto colon = server->address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= server->address.size()) {
        gameTools::logError("server " + server->id + " has no usable address \"" + server->address + "\"");
        alert(lang(30012));
        return;
    }
    // An earlier connection is closed before the new one is asked for. The login continues in
    // onConnectedServer, not here.
    host::NetworkMgr->CloseConnect();
    host::NetworkMgr->SendConect(server->address.substr(0, colon), server->address.substr(colon + 1));
}

void UILogin::showLimitPrompt() {
    // The flag must be set before the tick() call, which returns at once without it. Calling tick
    // here fills in the remaining time without waiting for the next frame.
    limitShown_ = true;
    if (auto* limit = getObj("nodeLimit")) limit->setActive(true);
    tick();
}

void UILogin::tick() {
    if (!limitShown_) return;
    BandPlayerData& band = bandPlayerData.get();
    // What is left of the interval since the last login. With an interval of 60, a last login at
    // 1000 and server time 1045, 15 remain; at 1061 the result is -1 and the prompt hides itself.
    // Exactly 0 is still shown.
    limitTime_ = band.loginIntervalTime - (gameDataManager->serverTime - band.lastLoginTime);
    if (limitTime_ >= 0) {
        setText(*this, "nodeLimit/txtLimit", lang(17962, gameTools::transHMS(limitTime_)));
    } else {
        limitShown_ = false;
        if (auto* limit = getObj("nodeLimit")) limit->setActive(false);
    }
}

void UILogin::onConnectedServer(int /*result*/) {
    // The token can be cleared through a hook while the rest of the channel login stays, so its
    // absence leads back to the SDK login instead of the account check.
    if (!channel_user_token_) {
        sdkMgr->login();
        return;
    }
    const ServerRecord* server = selectedServer();
    if (!server || !loginGlobals->channelLoginInfo) {
        gameTools::logError("connected without a chosen server or channel login");
        host::NetworkMgr->CloseConnect();
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_cerify(0, makeCerifyFields(*loginGlobals->channelLoginInfo, *server)),
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UILogin>(weak.lock())) self->onCerifySuccess(d);
        },
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UILogin>(weak.lock())) self->onCerifyFailed(d);
        });
}

void UILogin::onCerifySuccess(const MsgData& data) {
    const auto* reply = msgAs<sc_cerify>(data);
    // Looked up again because a list reply may have replaced the servers since the check was sent.
    const ServerRecord* server = selectedServer();
    if (!reply || !server) {
        gameTools::logError("account check answered without its record or chosen server");
        return;
    }
    GameDataManager& store = gameDataManager.get();
    loginGlobals->selectedServer = *server;
    // Saved only once the account check has passed, so the remembered server is one that accepted
    // this user. channelLoginSuccess reads the same key.
    host::localStore->SetString(lastServerKey(channel_user_id_), server->id);
    // Taken from the label that refresh has drawn, so the stored name matches what the player saw
    // on the button.
    if (auto* name = getCom<engine::Text>("btnServer/txtName"))
        loginGlobals->loggedInServerDisplayName = name->text;
    // The token from the check is kept in the store and also sent as the login request's
    // credential, so this request can only follow a successful check.
    store.gameToken = reply->gameToken;
    loginGlobals->extraParameter = reply->extraParameter;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_login(0, reply->gameToken),
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UILogin>(weak.lock())) self->onLoginSuccess(d);
        },
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UILogin>(weak.lock())) self->onLoginFailed(d);
        });
}

void UILogin::onCerifyFailed(const MsgData& data) {
    host::NetworkMgr->CloseConnect();
    if (data.result == ProtocolManager::kResultConnectionLost) return;  // the lost connection's text shows
    alert(errorText(data.result));
}

void UILogin::onLoginSuccess(const MsgData& data) {
    const auto* reply = msgAs<LoginReply>(data);
    if (!reply || !reply->player_bytesWriteFore) {
        gameTools::logError("login answered 0 without a player record");
        return;
    }
    // Copied because the reply is const; the copy can then be moved into the store. After
    // closeSelf only this local and the global managers are used, and the player data is in place
    // before the scene change begins.
    p_player_bytesWriteFore record = *reply->player_bytesWriteFore;
    closeSelf();
    gameDataManager->setPlayerInfo(std::move(record));
    levelMgr->changeScene(ESceneName::MainCity);
}

void UILogin::onLoginFailed(const MsgData& data) {
    // The account has no role yet. The connection is left open here, unlike for 118.
    if (data.result == 11) {
        uiMgr->openUI("UICreateRole", true);
        return;
    }
    if (data.result == 118) {
        host::NetworkMgr->CloseConnect();
        const auto* reply = msgAs<LoginReply>(data);
        const std::string reason = reply ? reply->reason : std::string();
        // Widened to 64 bits before multiplying, since 3000000 * 1000 already exceeds a signed
        // 32-bit value. A reply without its record gives an empty reason and time 0.
        const std::int64_t until = reply ? static_cast<std::int64_t>(reply->time) * 1000 : 0;
        gameTools::showSingleConfirm(reason + lang(30273) + gameTools::transDateFormat(until, lang(30531)));
    }
    // 7 and every other result: nothing is shown; enter may be pressed again.
}

}  // namespace game
