#pragma once
// The publisher SDK bridges the adapters call, one class a bridge, each a thin set of the
// bridge's operation names over the scripted stand-in of SdkBridge.h. A build needs only the
// bridge of its channel; each is an object of the context, made on first use:
//     host::sdkBridge<host::CDataSDK>().Init(&DataSDK::onBridgeCallback, this);
// The frame loop calls pollSdkBridges() once a frame to deliver answers queued for a later poll.
//
// Every init operation takes the adapter's callback and the adapter, which comes back as the
// callback's first argument: fn(owner, type, uid, token), or for CQuickSDK fn(owner, msgType,
// data). fn may be a member function of the adapter.

#include "platform/engine/Context.h"
#include "platform/host/SdkBridge.h"

#include <string>
#include <string_view>
#include <variant>

namespace host {

// ---- the aggregator's bridge

// The user record of a login or an account switch.
struct QuickUserInfo {
    std::string uid;
    std::string token;
};
// The datum of a message: none, the channel type (onInitSuccess), a user record (login, switch)
// or a payment result text (the order id).
using QuickSdkData = std::variant<std::monostate, int, QuickUserInfo, std::string>;

// The role record the client fills for the aggregator (every field a text).
struct GameRoleInfo {
    std::string serverID, serverName, gameRoleName, gameRoleID, gameRoleBalance, vipLevel, gameRoleLevel,
        partyName, roleCreateTime, gameRoleGender, gameRolePower, partyId, professionId, profession,
        partyRoleId, partyRoleName, friendlist;
};

// The order record the client fills for the aggregator.
struct OrderInfo {
    std::string goodsID;
    std::string goodsName;
    std::string amount;  // the price text, unchanged
    int count = 0;       // the gold the product buys
    std::string cpOrderID;
    std::string extrasParams;
    double price = 0.0;
    std::string quantifier;
    std::string goodsDesc;
};

class CQuickSDK final : public SdkBridge {
public:
    using Callback = std::function<void(const std::string& msgType, const QuickSdkData& data)>;

    static constexpr const char* kInitSuccess = "onInitSuccess";
    static constexpr const char* kInitFailed = "onInitFailed";
    static constexpr const char* kLoginSuccess = "onLoginSuccess";
    static constexpr const char* kLoginFailed = "onLoginFailed";
    static constexpr const char* kLoginCancel = "onLoginCancel";
    static constexpr const char* kLogoutSuccess = "onLogoutSuccess";
    static constexpr const char* kLogoutFailed = "onLogoutFailed";
    static constexpr const char* kSwitchAccount = "onSwitchAccount";
    static constexpr const char* kPaySuccess = "onPaySuccess";
    static constexpr const char* kPayFailed = "onPayFailed";

    CQuickSDK() : SdkBridge("CQuickSDK") {}

    // Keeps the callback; Succeed answers onInitSuccess with the channel type, Fail onInitFailed.
    template <class Fn, class Owner>
    void Init(Fn fn, Owner* owner) {
        callback_ = [fn, owner](const std::string& msgType, const QuickSdkData& data) {
            std::invoke(fn, owner, msgType, data);
        };
        answerInit();
    }
    // Succeed: onLoginSuccess with the account; Fail onLoginFailed; Cancel onLoginCancel.
    void Login();
    // Succeed: onLogoutSuccess; Fail onLogoutFailed.
    void Logout();
    // Succeed: onPaySuccess with the order id; Fail and Cancel onPayFailed with it.
    void Pay(const OrderInfo& order, const GameRoleInfo& role);
    void CreateRole(const GameRoleInfo& role);
    void EnterGame(const GameRoleInfo& role);
    void RoleUpgrade(const GameRoleInfo& role);

    // The store channel behind the aggregator, given with onInitSuccess (default 0).
    void setChannelType(int type) { channelType_ = type; }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // A message as the aggregator's own interface would send it.
    void emit(std::string msgType, QuickSdkData data = {});
    // The aggregator's switch to another account: setAccount, then onSwitchAccount.
    void switchAccount(std::string uid, std::string token);

private:
    void answerInit();
    Callback callback_;
    int channelType_ = 0;
};

// ---- publisher bridges: an event name and two texts (uid, token)

// Init, initSDK, Login, logout, pay, submitExtendData, QuiteGame.
class DataStyleBridge : public PublisherBridge {
public:
    template <class Fn, class Owner>
    void Init(Fn fn, Owner* owner) {
        registerCallback("Init", fn, owner);
    }
    void initSDK() { answerInit("initSDK"); }
    void Login() { answerLogin("Login"); }
    void logout() { answerLogout("logout"); }
    void submitExtendData(std::string_view data) { call("submitExtendData", {std::string(data)}); }
    void QuiteGame() {
        call("QuiteGame");
        requestQuit();
    }

protected:
    using PublisherBridge::PublisherBridge;
};

class CDataSDK final : public DataStyleBridge {
public:
    CDataSDK() : DataStyleBridge("CDataSDK", "onLoginSuccess") {}
};
class CDataIosSDK final : public DataStyleBridge {
public:
    CDataIosSDK() : DataStyleBridge("CDataIosSDK", "onLoginSuccess") {}
};
class CDovRelSDK final : public DataStyleBridge {
public:
    CDovRelSDK() : DataStyleBridge("CDovRelSDK", "onLoginSuccess") {}
};
class CFenWoSDK final : public DataStyleBridge {
public:
    CFenWoSDK() : DataStyleBridge("CFenWoSDK", "onLoginSuccess") {}
};

// Init, initSDK, login, loginout, pay, QuiteGame.
class CFenWoIOSSDK final : public PublisherBridge {
public:
    CFenWoIOSSDK() : PublisherBridge("CFenWoIOSSDK", "loginSuccess") {}
    template <class Fn, class Owner>
    void Init(Fn fn, Owner* owner) {
        registerCallback("Init", fn, owner);
    }
    void initSDK() { answerInit("initSDK"); }
    void login() { answerLogin("login"); }
    void loginout() { answerLogout("loginout"); }
    void QuiteGame() {
        call("QuiteGame");
        requestQuit();
    }
};

// init, initSDK, login, pay.
class CPeluSDK final : public PublisherBridge {
public:
    CPeluSDK() : PublisherBridge("CPeluSDK", "onLoginSuccess") {}
    template <class Fn, class Owner>
    void init(Fn fn, Owner* owner) {
        registerCallback("init", fn, owner);
    }
    void initSDK() { answerInit("initSDK"); }
    void login() { answerLogin("login"); }
};

// init, login, pay.
class QuorinStyleBridge : public PublisherBridge {
public:
    template <class Fn, class Owner>
    void init(Fn fn, Owner* owner) {
        registerCallback("init", fn, owner);
    }
    void login() { answerLogin("login"); }

protected:
    using PublisherBridge::PublisherBridge;
};

class CQuorinSDK final : public QuorinStyleBridge {
public:
    CQuorinSDK() : QuorinStyleBridge("CQuorinSDK", "loginSuccess") {}
};
class CQuorinHunSDK final : public QuorinStyleBridge {
public:
    CQuorinHunSDK() : QuorinStyleBridge("CQuorinHunSDK", "loginSuccess") {}
};
class CKirnavestaSDK final : public QuorinStyleBridge {
public:
    CKirnavestaSDK() : QuorinStyleBridge("CKirnavestaSDK", "loginSuccess") {}
};

// init, login, logout, pay, gamestart, antiaddictionQuery, realnamereg.
class CDroSekSDK final : public PublisherBridge {
public:
    static constexpr const char* kAntiResponse = "onAntiResponse";

    CDroSekSDK() : PublisherBridge("CDroSekSDK", "loginSuccess") {}
    template <class Fn, class Owner>
    void init(Fn fn, Owner* owner) {
        registerCallback("init", fn, owner);
    }
    void login() { answerLogin("login"); }
    void logout() { answerLogout("logout"); }
    template <class... A>
    void gamestart(const A&... values) {
        call("gamestart", {argText(values)...});
    }
    // Succeed answers onAntiResponse with the scripted result as its second argument (uid).
    void antiaddictionQuery();
    void realnamereg() { call("realnamereg"); }
    // The anti-addiction result: "0" (the default) requires nothing.
    void setAntiAddictionResult(std::string result) { antiResult_ = std::move(result); }

private:
    std::string antiResult_ = "0";
};

// ---- the analytics bridge: reports only, it never answers

class CReYunSDK final : public SdkBridge {
public:
    CReYunSDK() : SdkBridge("CReYunSDK") {}
    void Init() { call("Init"); }
    void Register(std::string_view userId) { call("Register", {std::string(userId)}); }
    void Login(std::string_view userId) { call("Login", {std::string(userId)}); }
    template <class... A>
    void StartRecharge(const A&... values) {
        call("StartRecharge", {argText(values)...});
    }
    template <class... A>
    void RechargeSuccess(const A&... values) {
        call("RechargeSuccess", {argText(values)...});
    }
};

// The bridge of type B in the current context (made on first use).
template <class B>
B& sdkBridge() {
    return engine::Context::current().get<B>();
}

// Delivers the answers every bridge made so far in this context has queued for a later poll.
void pollSdkBridges();

}  // namespace host
