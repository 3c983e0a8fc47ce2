#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/SdkBridges.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What an adapter sees: every callback with its arguments, token included.
struct Adapter {
    struct Event {
        std::string type, uid, token;
    };
    std::vector<Event> events;
    std::function<void(const std::string&)> onEvent;  // reacts like an adapter would

    void onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token) {
        events.push_back({type, uid, token});
        if (onEvent) onEvent(type);
    }
    std::vector<std::string> types() const {
        std::vector<std::string> t;
        for (const auto& e : events) t.push_back(e.type);
        return t;
    }
};

struct QuickAdapter {
    std::vector<std::string> types;
    std::vector<host::QuickSdkData> data;
    void listenCallBack(const std::string& msgType, const host::QuickSdkData& d) {
        types.push_back(msgType);
        data.push_back(d);
    }
};

class SdkBridgesTest : public ::testing::Test {
protected:
    SdkBridgesTest() {
        log().setCapture(true);
        log().setQuiet(true);
    }
    engine::Logger& log() { return ctx.get<engine::Logger>(); }
    bool logged(const std::string& fragment) { return log().contains(fragment); }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(SdkBridgesTest, ScriptedOutcomesGiveThePublishersEvents) {
    struct Case {
        const char* op;
        host::SdkOutcome outcome;
        std::vector<std::string> events;
    };
    using O = host::SdkOutcome;
    const std::vector<Case> cases = {
        {"initSDK", O::Succeed, {"onInitSuccess"}},
        {"initSDK", O::Fail, {"onInitFail"}},
        {"initSDK", O::Silent, {}},
        {"Login", O::Succeed, {"onLoginSuccess"}},
        {"Login", O::Fail, {"onLoginFail"}},
        {"Login", O::Cancel, {"onLoginCancel"}},
        {"Login", O::Silent, {}},
        {"logout", O::Succeed, {"onLogoutSuccess"}},
        {"logout", O::Fail, {"onLogoutFail"}},
        {"pay", O::Succeed, {"paySuccess"}},
        {"pay", O::Fail, {"payFail"}},
        {"pay", O::Cancel, {"payFail"}},
        {"pay", O::Silent, {}},
        {"submitExtendData", O::Succeed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " outcome " + std::to_string(static_cast<int>(c.outcome)));
        host::CDataSDK bridge;
        bridge.setDelivery(host::SdkDelivery::DuringCall);
        Adapter adapter;
        bridge.Init(&Adapter::onBridgeCallback, &adapter);
        EXPECT_TRUE(adapter.events.empty()) << "registering the callback answers nothing";
        bridge.setOutcome(c.op, c.outcome);
        const std::string op = c.op;
        if (op == "initSDK") bridge.initSDK();
        if (op == "Login") bridge.Login();
        if (op == "logout") bridge.logout();
        if (op == "pay") bridge.pay(R"({"orderID":"o-1"})");
        if (op == "submitExtendData") bridge.submitExtendData(R"({"type":3})");
        EXPECT_EQ(adapter.types(), c.events);
        EXPECT_EQ(bridge.callNames(), (std::vector<std::string>{"Init", op}));
    }
}

TEST_F(SdkBridgesTest, ALoginHandsTheAccountToTheAdapterButNeverToARecordOrTheLog) {
    host::CFenWoIOSSDK bridge;
    bridge.setDelivery(host::SdkDelivery::DuringCall);
    bridge.setAccount("u-77", "TOKEN-abc123");
    Adapter adapter;
    bridge.Init(&Adapter::onBridgeCallback, &adapter);
    bridge.login();
    ASSERT_EQ(adapter.events.size(), 1u);
    EXPECT_EQ(adapter.events[0].type, "loginSuccess");
    EXPECT_EQ(adapter.events[0].uid, "u-77");
    EXPECT_EQ(adapter.events[0].token, "TOKEN-abc123") << "the adapter gets the token whole";

    // An adapter that passes a token or a signature on to the bridge: recorded as "<secret>".
    bridge.pay("o-9,6.00,TOKEN-abc123,x");
    bridge.pay(R"({"orderID":"o-10","sign":"f00dfeed","nested":{"sdkToken":"t-2"}})");
    bridge.switchAccount("u-78", "TOKEN-next");
    EXPECT_EQ(adapter.events.back().type, "onSwitchAccount");
    EXPECT_EQ(adapter.events.back().token, "TOKEN-next");
    bridge.pay("TOKEN-next");
    // The token with a letter written as a JSON escape: the parser decodes it, so the written
    // document must not carry it whole (nor as a member's name, whose value goes too: the name
    // holds "token").
    bridge.pay(R"({"sign":"x","note":"TOKEN-\u0061bc123","TOKEN-n\u0065xt":1})");

    EXPECT_EQ(nlohmann::json::parse(bridge.calls()[5].args.at(0)),
              nlohmann::json::parse(R"({"sign":"<secret>","note":"<secret>","<secret>":"<secret>"})"));
    EXPECT_EQ(bridge.calls()[2].args, std::vector<std::string>{"o-9,6.00,<secret>,x"});
    const std::string& json = bridge.calls()[3].args.at(0);
    EXPECT_NE(json.find("\"orderID\":\"o-10\""), std::string::npos) << json;
    EXPECT_EQ(bridge.calls()[4].args, std::vector<std::string>{"<secret>"});
    for (const char* secret : {"TOKEN-abc123", "TOKEN-next", "f00dfeed", "t-2"}) {
        SCOPED_TRACE(secret);
        for (const auto& c : bridge.calls())
            for (const auto& a : c.args) EXPECT_EQ(a.find(secret), std::string::npos) << a;
        for (const auto& a : bridge.answers()) EXPECT_EQ(a.detail.find(secret), std::string::npos);
        for (const auto& line : log().captured()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(logged("uid u-77")) << "the account id itself may be shown";
}

TEST_F(SdkBridgesTest, LaterAnswersWaitForAPollAndKeepTheirOrder) {
    auto& bridge = host::sdkBridge<host::CPeluSDK>();  // NextPoll is the default
    Adapter adapter;
    // Like an adapter that asks for the login when the bridge reports ready.
    adapter.onEvent = [&](const std::string& type) {
        if (type == "onInitSuccess") bridge.login();
    };
    bridge.init(&Adapter::onBridgeCallback, &adapter);
    bridge.initSDK();
    bridge.pay("6.00,o-1,p-1,r-1,s-1");
    EXPECT_TRUE(adapter.events.empty()) << "nothing during the calls";
    EXPECT_EQ(bridge.pendingAnswers(), 2u);

    host::pollSdkBridges();
    EXPECT_EQ(adapter.types(), (std::vector<std::string>{"onInitSuccess", "paySuccess"}));
    EXPECT_EQ(bridge.pendingAnswers(), 1u) << "the login asked for during delivery waits";
    host::pollSdkBridges();
    EXPECT_EQ(adapter.types(), (std::vector<std::string>{"onInitSuccess", "paySuccess", "onLoginSuccess"}));

    // Events from the publisher's own window arrive the same way.
    bridge.emit("onLogoutSuccess");
    bridge.emit("onGameLogout");
    host::pollSdkBridges();
    EXPECT_EQ(adapter.types().back(), "onGameLogout");
    EXPECT_FALSE(ctx.has<host::CQuickSDK>()) << "polling makes no bridge that was not used";
}

TEST_F(SdkBridgesTest, QueuedOutcomesComeFirstThenTheStandingOne) {
    host::CQuorinSDK bridge;
    bridge.setDelivery(host::SdkDelivery::DuringCall);
    Adapter adapter;
    bridge.init(&Adapter::onBridgeCallback, &adapter);
    bridge.queueOutcome("login", host::SdkOutcome::Cancel);
    bridge.queueOutcome("login", host::SdkOutcome::Fail);
    for (int i = 0; i < 3; ++i) bridge.login();
    bridge.setOutcome("login", host::SdkOutcome::Silent);
    bridge.login();
    EXPECT_EQ(adapter.types(), (std::vector<std::string>{"onLoginCancel", "onLoginFail", "loginSuccess"}));
    EXPECT_EQ(bridge.callCount("login"), 4u);
}

TEST_F(SdkBridgesTest, EachPublisherNamesItsOwnLoginEvent) {
    auto check = [](auto& bridge, auto login, const char* event) {
        SCOPED_TRACE(bridge.name());
        bridge.setDelivery(host::SdkDelivery::DuringCall);
        Adapter adapter;
        if constexpr (requires { bridge.Init(&Adapter::onBridgeCallback, &adapter); })
            bridge.Init(&Adapter::onBridgeCallback, &adapter);
        else
            bridge.init(&Adapter::onBridgeCallback, &adapter);
        login(bridge);
        EXPECT_EQ(adapter.types(), std::vector<std::string>{event});
        EXPECT_EQ(bridge.loginEvent(), event);
    };
    auto Login = [](auto& b) { b.Login(); };
    auto login = [](auto& b) { b.login(); };
    check(host::sdkBridge<host::CDataSDK>(), Login, "onLoginSuccess");
    check(host::sdkBridge<host::CDataIosSDK>(), Login, "onLoginSuccess");
    check(host::sdkBridge<host::CDovRelSDK>(), Login, "onLoginSuccess");
    check(host::sdkBridge<host::CFenWoSDK>(), Login, "onLoginSuccess");
    check(host::sdkBridge<host::CFenWoIOSSDK>(), login, "loginSuccess");
    check(host::sdkBridge<host::CPeluSDK>(), login, "onLoginSuccess");
    check(host::sdkBridge<host::CQuorinSDK>(), login, "loginSuccess");
    check(host::sdkBridge<host::CQuorinHunSDK>(), login, "loginSuccess");
    check(host::sdkBridge<host::CKirnavestaSDK>(), login, "loginSuccess");
    check(host::sdkBridge<host::CDroSekSDK>(), login, "loginSuccess");
}

TEST_F(SdkBridgesTest, OperationsOfSingleBridges) {
    // Values of several types are recorded one by one, as the adapter gave them.
    host::CKirnavestaSDK kirnavesta;
    kirnavesta.pay("o-1", "s-1", "Server 1", "p-1", "", "6.00", "r-1", "Role", "30001", "", "元宝");
    ASSERT_EQ(kirnavesta.lastCall("pay")->args.size(), 11u);
    EXPECT_EQ(kirnavesta.lastCall("pay")->args[8], "30001");
    host::CQuorinSDK quorin;
    quorin.pay("o-1", "Role", 12, "r-1", "p-1", "6.00", "NO", "", "s-1");
    EXPECT_EQ(quorin.lastCall("pay")->args[2], "12");

    // Anti-addiction: the scripted result comes back as the second argument.
    host::CDroSekSDK drosek;
    drosek.setDelivery(host::SdkDelivery::DuringCall);
    Adapter adapter;
    drosek.init(&Adapter::onBridgeCallback, &adapter);
    drosek.antiaddictionQuery();
    drosek.setAntiAddictionResult("1");
    drosek.antiaddictionQuery();
    drosek.gamestart("r-1", "12", "Server 1", "Role", "s-1");
    drosek.realnamereg();
    ASSERT_EQ(adapter.events.size(), 2u);
    EXPECT_EQ(adapter.events[0].type, "onAntiResponse");
    EXPECT_EQ(adapter.events[0].uid, "0");
    EXPECT_EQ(adapter.events[1].uid, "1");
    EXPECT_EQ(drosek.lastCall("gamestart")->args.size(), 5u);

    // QuiteGame asks the app to end.
    host::CDataSDK data;
    int quits = 0;
    data.setQuitHook([&] { ++quits; });
    data.QuiteGame();
    EXPECT_TRUE(data.quitRequested());
    EXPECT_EQ(quits, 1);

    // The analytics bridge only records.
    host::CReYunSDK reyun;
    reyun.Init();
    reyun.Register("user-1");
    reyun.StartRecharge("o-1", "yourPaymentType", "CNY", "6.00");
    reyun.RechargeSuccess("o-1", "yourPaymentType", "CNY", 6.5);
    EXPECT_EQ(reyun.callNames(),
              (std::vector<std::string>{"Init", "Register", "StartRecharge", "RechargeSuccess"}));
    EXPECT_EQ(reyun.lastCall("RechargeSuccess")->args.back(), "6.5");
    EXPECT_EQ(reyun.pendingAnswers(), 0u);
}

TEST_F(SdkBridgesTest, AnAnswerWithoutACallbackOrACallbackThatThrowsGoesNoFurther) {
    host::CFenWoSDK bridge;
    bridge.setDelivery(host::SdkDelivery::DuringCall);
    bridge.initSDK();  // Init was never called
    EXPECT_TRUE(logged("onInitSuccess dropped, no callback was registered"));

    bridge.setCallback([](const std::string&, const std::string&, const std::string&) {
        throw std::runtime_error("adapter bug");
    });
    EXPECT_NO_THROW(bridge.Login());
    EXPECT_TRUE(logged("adapter bug"));
}

TEST_F(SdkBridgesTest, TheAggregatorAnswersWithRecords) {
    auto& quick = host::sdkBridge<host::CQuickSDK>();
    quick.setDelivery(host::SdkDelivery::DuringCall);
    quick.setChannelType(1957);
    quick.setAccount("agg-1", "agg-token");
    QuickAdapter adapter;
    quick.Init(&QuickAdapter::listenCallBack, &adapter);
    quick.Login();

    host::OrderInfo order;
    order.goodsID = "gold_60";
    order.cpOrderID = "order-42";
    order.count = 60;
    order.price = 6.0;
    host::GameRoleInfo role;
    role.serverID = "3";
    role.gameRoleID = "123456789012";
    quick.Pay(order, role);
    quick.setOutcome("Pay", host::SdkOutcome::Cancel);
    quick.Pay(order, role);
    quick.EnterGame(role);
    quick.switchAccount("agg-2", "agg-token-2");
    quick.Logout();

    EXPECT_EQ(adapter.types, (std::vector<std::string>{"onInitSuccess", "onLoginSuccess", "onPaySuccess",
                                                       "onPayFailed", "onSwitchAccount", "onLogoutSuccess"}));
    EXPECT_EQ(std::get<int>(adapter.data[0]), 1957);
    EXPECT_EQ(std::get<host::QuickUserInfo>(adapter.data[1]).uid, "agg-1");
    EXPECT_EQ(std::get<host::QuickUserInfo>(adapter.data[1]).token, "agg-token");
    EXPECT_EQ(std::get<std::string>(adapter.data[2]), "order-42");
    EXPECT_EQ(std::get<host::QuickUserInfo>(adapter.data[4]).token, "agg-token-2");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(adapter.data[5]));

    const auto* pay = quick.lastCall("Pay");
    ASSERT_TRUE(pay);
    ASSERT_EQ(pay->args.size(), 2u) << "the order record first, the role record second";
    EXPECT_NE(pay->args[0].find("\"cpOrderID\":\"order-42\""), std::string::npos) << pay->args[0];
    EXPECT_NE(pay->args[1].find("\"gameRoleID\":\"123456789012\""), std::string::npos) << pay->args[1];
    EXPECT_EQ(quick.callCount("EnterGame"), 1u);
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("agg-token"), std::string::npos) << line;
}

}  // namespace
