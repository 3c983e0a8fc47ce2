// The SDK manager's channel table, the own channel, and the adapters' login, logout, switch,
// payment and report roads against the scripted bridges.

#include "client/framework/levelManager.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginFlows.h"
#include "client/sdk/PublisherSDKs.h"
#include "client/sdk/QuickSDK.h"
#include "login/LoginTestSupport.h"
#include "platform/host/SdkBridges.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using host::SdkDelivery;
using host::SdkOutcome;

// Common fixture for the publisher tests. Derived fixtures only choose a channel and platform, so
// they all see the same server, player and item, and each adapter's output can be compared with
// the others' field by field.
class SdkTest : public test::LoginTest {
protected:
    // The channel has to reach the base fixture through its constructor, while the platform,
    // texts, server and player are filled in afterwards. Money (5000) and gold (200) differ on
    // purpose for the assertions below: a record that takes its balance from the wrong field
    // fails.
    explicit SdkTest(std::string channel = "aggregated", int platform = 3) : LoginTest(std::move(channel)) {
        expectNoErrors = false;
        host::gameUtil->setPlatform(platform);
        // Text 501 is the one the test item names, so an adapter that looks up the goods name
        // yields 一箱金子 and one that passes the id on yields "501".
        loadTexts(R"([7220,"元宝"],[501,"一箱金子"],[30019,"错误码："])");
        game::ServerRecord server;
        server.id = "7";
        server.sort = "3";
        server.name = "Sandbox";
        game::loginGlobals->selectedServer = server;
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.id = 100001;
        p.name = "Wang";
        p.level = 12;
        p.vipLv = 3;
        p.money = 5000;
        p.gold = 200;
        // Milliseconds. 1999 tells truncation from rounding: whole seconds cut down give 1,
        // rounded they would give 2.
        p.createTime = 1999;
    }

    // Makes the scripted answers arrive before the bridge call returns, so a test can assert
    // straight after the call without running frames. Set an outcome before the step that triggers
    // the call, because the answer is already used up when that step returns.
    template <class B>
    B& bridge() {
        B& b = host::sdkBridge<B>();
        b.setDelivery(SdkDelivery::DuringCall);
        return b;
    }
    // The sent messages are cleared last, so nothing sent on the way into the scene can be
    // mistaken for the exit message of the step under test.
    void toMainCity() {
        game::levelMgr->changeScene(game::ESceneName::MainCity);
        game::gameDataManager->isLoggedIn = true;
        net_.clearSent();
    }
    // Looks only at what was sent since the last clearSent, which is why tests go through
    // toMainCity first.
    bool exitSent() const { return net_.findSent(1004, 0).has_value(); }
    // The second field is a text id and the third a price held as text: the aggregator's order
    // turns them into 一箱金子 and 6.0, and takes its count from the 60.
    static game::RechargeItem item() { return {"gold_01", "501", "6", 60}; }
};

// Channel names match by exact case: "Fenwo" has its own adapter, while "fenwo" and "FENWO" fall
// back to QuickSDK, as do unknown and empty names. A channel that is known but has no adapter for
// the platform, such as "Trostel" on 5, gets an empty name instead of the fallback.
TEST(SdkChannelTable, EachChannelAndPlatformGetsItsAdapter) {
    struct Case {
        const char* channel;
        int platform;
        const char* adapter;
    };
    const Case cases[] = {
        {"quorin_ios", 2, "QuorinSDK"},
        {"quorin_ios", 3, "QuorinHunSDK"},
        {"quorin_ios", 1, ""},
        {"belsat", 2, "QuorinSDK"},
        {"belsat", 3, "QuorinSDK"},
        {"kirnavesta", 3, "KirnavestaSDK"},
        {"Fenwo", 3, "FenWoSDK"},
        {"fenwo", 3, "QuickSDK"},
        {"FENWO", 3, "QuickSDK"},
        {"Brumvale", 3, "DroSekSDK"},
        {"Corvath", 3, "CorvathSDK"},
        {"Fenwoios", 2, "FenWoiosSDK"},
        {"Pelu", 3, "PeluSDK"},
        {"Trostel", 2, "DataIosSDK"},
        {"Trostel", 3, "DataSDK"},
        {"Trostel", 5, ""},
        {"Dovrel", 3, "DovRelSDK"},
        {"tavrin", 3, "QuickSDK"},
        {"", 3, "QuickSDK"},
        {"someStore", 2, "QuickSDK"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh context, so no service or setting carries over from the row
        // before. Channel and platform must be in place before the manager is built, since its
        // adapter is checked right after construction with no init call between.
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        ctx.get<engine::Logger>().setQuiet(true);
        host::gameUtil->setMetaData({{"channelID", c.channel}});
        host::gameUtil->setPlatform(c.platform);
        game::SDKManager manager;
        EXPECT_EQ(manager.adapterName(), c.adapter) << c.channel << " on " << c.platform;
        // The own channel shares the QuickSDK adapter name with unknown channels, so this flag is
        // what tells them apart.
        EXPECT_EQ(manager.isTavrin, std::string(c.channel) == "tavrin");
        EXPECT_FALSE(manager.isSwitchAccount);
        EXPECT_FALSE(manager.reyunEnable);
    }
}

class OwnChannelTest : public SdkTest {
protected:
    OwnChannelTest() : SdkTest("tavrin") {}
};

TEST_F(OwnChannelTest, PayIsRefusedLogoutPostsTheLeaveEventAndSwitchOpensTheOwnAccountWindow) {
    EXPECT_FALSE(game::sdkMgr->pay(item(), "order-1"));
    game::sdkMgr->initSDK();
    game::sdkMgr->login();
    game::sdkMgr->createRole();
    game::sdkMgr->enterGame();
    game::sdkMgr->roleUpgrade();
    game::sdkMgr->startRecharge("order-1", "yourPaymentType", "CNY", "6");
    // Checked before the logouts, so it covers start, login, role reports and recharge together.
    // The adapter's name is QuickSDK here too, yet its bridge must stay untouched.
    EXPECT_TRUE(host::sdkBridge<host::CQuickSDK>().calls().empty()) << "no bridge is reached";
    EXPECT_TRUE(host::sdkBridge<host::CReYunSDK>().calls().empty());

    game::sdkMgr->logout(false);
    game::sdkMgr->logout(true);
    // The forced and the unforced logout post the same event, one each.
    EXPECT_EQ(net_.events, (std::vector<int>{105, 105}));

    game::sdkMgr->switchAccount();
    EXPECT_EQ(openCount("UICPChannelLogin"), 1);
}

TEST_F(SdkTest, AggregatorInitialisesUntilReadyThenLogsInAndHandsTheAccountOver) {
    auto& quick = bridge<host::CQuickSDK>();
    // Leaves Init unanswered, which holds the adapter in its not-ready state for the second
    // initSDK.
    quick.setOutcome("Init", SdkOutcome::Silent);
    game::sdkMgr->initSDK();
    game::sdkMgr->initSDK();
    EXPECT_EQ(quick.callCount("Init"), 2u) << "not ready yet: Init again";
    EXPECT_EQ(quick.callCount("Login"), 0u);

    quick.setAccount("u-77", "tok-77");
    // Must be set before the ready event: that event starts a login by itself, and its answer
    // arrives while emit is still running.
    quick.setOutcome("Login", SdkOutcome::Cancel);
    quick.emit("onInitSuccess", 1957);
    EXPECT_EQ(quick.callCount("Login"), 1u);
    EXPECT_FALSE(game::loginGlobals->channelLoginInfo) << "a cancelled login hands nothing over";

    quick.setOutcome("Login", SdkOutcome::Fail);
    game::sdkMgr->login();
    EXPECT_FALSE(game::loginGlobals->channelLoginInfo);

    std::vector<std::string> windowSaw;
    // Records each hand-over to the login window. The final check expects exactly one entry, so a
    // successful login that notified the window twice would fail.
    game::loginHooks->loginWindowChannelLogin = [&](const game::ChannelLoginInfo& i) {
        windowSaw.push_back(i.channel_user_id);
    };
    quick.setOutcome("Login", SdkOutcome::Succeed);
    game::sdkMgr->initSDK();
    EXPECT_EQ(quick.callCount("Init"), 2u) << "ready: login, not Init";
    ASSERT_TRUE(game::loginGlobals->channelLoginInfo);
    const game::ChannelLoginInfo& info = *game::loginGlobals->channelLoginInfo;
    EXPECT_EQ(info.channel_user_id, "u-77");
    EXPECT_EQ(info.channel_user_token, "tok-77");
    EXPECT_EQ(info.channel_code, "aggregated");
    EXPECT_EQ(info.sub_channel_code, "sub9");
    EXPECT_EQ(windowSaw, std::vector<std::string>{"u-77"});
}

TEST_F(SdkTest, AggregatorLogoutInTheMainCityExitsAndLogsInAgainUnlessItsStoreDoesSoItself) {
    auto& quick = bridge<host::CQuickSDK>();
    game::sdkMgr->initSDK();
    // A login answered at once would fill channelLoginInfo again before the check that the logout
    // has cleared it.
    quick.setOutcome("Login", SdkOutcome::Silent);  // the new login has not arrived yet
    for (int channelType : {1957, 102, 531, 0}) {
        SCOPED_TRACE(channelType);
        auto* adapter = dynamic_cast<game::QuickSDK*>(game::sdkMgr->curSDK.get());
        ASSERT_TRUE(adapter);
        // Written straight into the adapter so that one start serves all four values. With 1957,
        // 102 and 531 the logout adds no Login call; with 0 it adds one.
        adapter->channelType = channelType;
        toMainCity();
        game::loginGlobals->channelLoginInfo = game::makeChannelLogin("u", std::string("t"));
        // The bridge's call count runs on through the loop, so each pass compares against its own
        // starting value.
        const std::size_t logins = quick.callCount("Login");
        game::sdkMgr->logout(false);
        EXPECT_TRUE(exitSent());
        EXPECT_FALSE(game::loginGlobals->channelLoginInfo);
        EXPECT_EQ(quick.callCount("Login") - logins, channelType == 0 ? 1u : 0u);
    }
}

TEST_F(SdkTest, AForcedLogoutEndsTheStayAtOnceAndStaysForcedForALaterPublisherLogout) {
    auto& quick = bridge<host::CQuickSDK>();
    game::sdkMgr->initSDK();
    toMainCity();
    // A forced logout changes the scene and the login flag without sending the exit message,
    // unlike the unforced one in the test above.
    game::sdkMgr->logout(true);
    EXPECT_FALSE(exitSent());
    EXPECT_EQ(game::levelMgr->getCurSceneName(), "Login");
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);

    toMainCity();
    // No new logout(true) is made here: the missing exit message shows that the earlier force
    // still counts when the publisher reports a logout on its own.
    quick.emit("onLogoutSuccess");  // made in the aggregator's own window
    EXPECT_FALSE(exitSent());
    EXPECT_EQ(game::levelMgr->getCurSceneName(), "Login");
}

TEST_F(SdkTest, LogoutOnTheLoginSceneClosesRoleCreationAndLogsInAgain) {
    auto& quick = bridge<host::CQuickSDK>();
    // With the login left unanswered nothing follows from it, so the count shows only the
    // requests: the start makes the first, and the answered logout makes the second.
    quick.setOutcome("Login", SdkOutcome::Silent);
    game::sdkMgr->initSDK();
    game::levelMgr->changeScene(game::ESceneName::Login);
    game::uiMgr->openUI("UICreateRole", true);
    // Gives the window two frames to open, so that the closing is tested on a window that was
    // there.
    frames(2);
    game::sdkMgr->switchAccount();
    EXPECT_EQ(quick.callCount("Logout"), 1u);
    EXPECT_EQ(quick.callCount("Login"), 2u) << "once at init, once after the logout";
    EXPECT_EQ(openCount("UICreateRole"), 0);
}

TEST_F(SdkTest, ASwitchInTheMainCityExitsAndTheNextInitHandsTheNewAccountOverWithoutTheBridge) {
    auto& quick = bridge<host::CQuickSDK>();
    game::sdkMgr->initSDK();  // ready, logged in
    toMainCity();
    quick.switchAccount("u-new", "tok-new");
    EXPECT_TRUE(game::sdkMgr->isSwitchAccount);
    EXPECT_TRUE(exitSent());
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    ASSERT_TRUE(game::loginGlobals->channelLoginInfo);
    EXPECT_EQ(game::loginGlobals->channelLoginInfo->channel_user_id, "u-new");

    // Emptied so that the later check proves the next initSDK filled it again from the stored
    // account.
    game::loginGlobals->channelLoginInfo.reset();
    const std::size_t calls = quick.calls().size();
    game::sdkMgr->initSDK();
    EXPECT_EQ(quick.calls().size(), calls) << "the stored account, no bridge call";
    EXPECT_FALSE(game::sdkMgr->isSwitchAccount);
    EXPECT_EQ(game::loginGlobals->channelLoginInfo->channel_user_id, "u-new");
    // The stored account is used once. With the flag down, this start goes to the bridge again:
    // one Login from the first start and one from here make two, so the switch itself made none.
    game::sdkMgr->initSDK();
    EXPECT_EQ(quick.callCount("Login"), 2u);
}

// The aggregator's role record takes gold as its balance and seconds as the creation time; the
// DataSDK reports further down take money and milliseconds from the same player. The extras join
// server id and role id as "7_100001".
TEST_F(SdkTest, AggregatorRecordsCarryTheRoleAndTheOrder) {
    const host::GameRoleInfo role = game::sdkMgr->getGameRoleInfo();
    EXPECT_EQ(role.serverID, "7");
    EXPECT_EQ(role.gameRoleID, "100001");
    EXPECT_EQ(role.gameRoleBalance, "200");
    EXPECT_EQ(role.gameRoleLevel, "12");
    EXPECT_EQ(role.roleCreateTime, "1") << "1,999 ms is 1 s";
    EXPECT_EQ(role.gameRolePower, "1");
    const host::OrderInfo order = game::sdkMgr->getOrderInfo(item(), "order-9");
    EXPECT_EQ(order.goodsName, "一箱金子");
    EXPECT_EQ(order.goodsDesc, "一箱金子");
    EXPECT_EQ(order.amount, "6");
    EXPECT_DOUBLE_EQ(order.price, 6.0);
    EXPECT_EQ(order.count, 60);
    EXPECT_EQ(order.extrasParams, "7_100001");
    EXPECT_EQ(order.quantifier, "个");

    auto& quick = bridge<host::CQuickSDK>();
    for (SdkOutcome outcome : {SdkOutcome::Succeed, SdkOutcome::Fail, SdkOutcome::Cancel}) {
        quick.setOutcome("Pay", outcome);
        // True means that the request was handed over, not that it was paid: a failed and a
        // cancelled payment return it as well.
        EXPECT_TRUE(game::sdkMgr->pay(item(), "order-9"));
    }
    EXPECT_EQ(quick.callCount("Pay"), 3u);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 200) << "payment answers credit nothing";
}

class DataSdkTest : public SdkTest {
protected:
    DataSdkTest() : SdkTest("Trostel", 3) {}
};

TEST_F(DataSdkTest, StartLogoutAndQuitFollowThePublisher) {
    auto& data = bridge<host::CDataSDK>();
    data.setOutcome("initSDK", SdkOutcome::Silent);
    game::sdkMgr->initSDK();
    game::sdkMgr->initSDK();
    // Two starts give one Init, one initSDK and one Login. Unlike the aggregator, this adapter
    // does not repeat its initialisation while the answer is outstanding, and it sends a login
    // before the ready event.
    EXPECT_EQ(data.callNames(), (std::vector<std::string>{"Init", "initSDK", "Login"}));
    data.emit("onInitSuccess");
    EXPECT_EQ(data.callCount("Login"), 2u);
    ASSERT_TRUE(game::loginGlobals->channelLoginInfo);
    EXPECT_EQ(game::loginGlobals->channelLoginInfo->channel_code, "Trostel");

    // The switch-account button on the login scene: the empty account first, then the logout,
    // whose success clears the window's token and logs in again.
    game::levelMgr->changeScene(game::ESceneName::Login);
    int cleared = 0;
    game::loginHooks->clearLoginWindowToken = [&] { ++cleared; };
    std::vector<std::string> handed;
    game::loginHooks->loginWindowChannelLogin = [&](const game::ChannelLoginInfo& i) {
        // The suffix makes an absent token visible: an empty account without one is recorded as
        // "", with one as "+token".
        handed.push_back(i.channel_user_id + (i.channel_user_token ? "+token" : ""));
    };
    game::sdkMgr->switchAccount();
    // Only the first entry is compared, because the login that follows the logout may hand over an
    // account of its own.
    EXPECT_EQ(handed.front(), "") << "the empty account, without a token";
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(data.callCount("Login"), 3u);

    // In the main city: channel login cleared, exit, and a new login at once.
    toMainCity();
    data.emit("onLogoutSuccess");
    EXPECT_TRUE(exitSent());
    EXPECT_EQ(data.callCount("Login"), 4u);

    data.emit("payFail");
    EXPECT_TRUE(shown().has(game::uiHookName::kAlert, "支付失败"));

    data.emit("onGameLogout");
    auto prompt = window("uiPopupTwoButtons");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(std::any_cast<std::string>(prompt->args.at(0)), "确定退出游戏吗？");
    // Presses the confirm button by calling the prompt's second argument. The any_cast needs
    // exactly std::function<void()>; a callback stored under another type would throw here.
    std::any_cast<std::function<void()>>(prompt->args.at(1))();
    EXPECT_TRUE(data.quitRequested());
}

TEST_F(DataSdkTest, ReportsAndPaymentsAreJsonThatKeepsWhatThePlayerTyped) {
    // Quotes, a backslash, braces and a comma would break or alter JSON put together by joining
    // strings, so parsing the reports and getting the same name back proves the escaping.
    game::gameDataManager->playerInfo.name = R"(A"b\c{d}",)";
    auto& data = bridge<host::CDataSDK>();
    game::sdkMgr->createRole();
    game::sdkMgr->enterGame();
    game::sdkMgr->roleUpgrade();
    game::sdkMgr->selectServer();
    ASSERT_EQ(data.callCount("submitExtendData"), 4u);
    std::vector<int> types;
    for (const host::SdkCall& call : data.calls()) {
        if (call.op != "submitExtendData") continue;
        const nlohmann::json j = nlohmann::json::parse(call.args.at(0));
        types.push_back(j.at("type").get<int>());
        EXPECT_EQ(j.at("roleName"), R"(A"b\c{d}",)");
        EXPECT_EQ(j.at("balance"), "5000") << "money, not gold";
        EXPECT_EQ(j.at("roleCreateTime"), "1999") << "milliseconds";
        EXPECT_EQ(j.at("partyName"), "无帮派");
    }
    // In call order: creation 2, entry 3, upgrade 4, server choice 1.
    EXPECT_EQ(types, (std::vector<int>{2, 3, 4, 1}));

    EXPECT_TRUE(game::sdkMgr->pay(item(), "order-5"));
    const nlohmann::json pay = nlohmann::json::parse(data.lastCall("pay")->args.at(0));
    EXPECT_FALSE(pay.contains("type"));
    EXPECT_EQ(pay.at("roleName"), R"(A"b\c{d}",)");
    EXPECT_EQ(pay.at("orderID"), "order-5");
    EXPECT_EQ(pay.at("productName"), "一箱金子");
    EXPECT_EQ(pay.at("productPrice"), "6");
    EXPECT_EQ(pay.at("productId"), "gold_01");
    // The count is one purchase, not the 60 that the item carries.
    EXPECT_EQ(pay.at("count"), "1");
    EXPECT_EQ(pay.at("extrasParams"), "");
}

// One channel's payment hand-over: the arguments the bridge's pay received.
struct PayCase {
    const char* channel;
    int platform;
    // Compared whole and in order. A bridge that takes one comma-joined string has a single
    // element here, one that takes separate parameters has an element for each.
    std::vector<std::string> args;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in PayCase's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.channel << " on " << c.platform;
}

class PublisherPayTest : public SdkTest, public ::testing::WithParamInterface<PayCase> {
protected:
    // GetParam can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    PublisherPayTest() : SdkTest(GetParam().channel, GetParam().platform) {}
    // Returns the first pay call found on any listed bridge, so the test need not know which
    // adapter the channel chose, or null when there is none. A new publisher added to the cases
    // needs its bridge in this list, or its payment is not found.
    const host::SdkCall* lastPay() {
        for (host::SdkBridge* b : std::initializer_list<host::SdkBridge*>{
                 &host::sdkBridge<host::CQuorinSDK>(), &host::sdkBridge<host::CQuorinHunSDK>(),
                 &host::sdkBridge<host::CPeluSDK>(), &host::sdkBridge<host::CKirnavestaSDK>(),
                 &host::sdkBridge<host::CFenWoSDK>(), &host::sdkBridge<host::CFenWoIOSSDK>(),
                 &host::sdkBridge<host::CDroSekSDK>()})
            if (const host::SdkCall* c = b->lastCall("pay")) return c;
        return nullptr;
    }
};

TEST_P(PublisherPayTest, HandsTheBridgeItsOwnLayout) {
    EXPECT_TRUE(game::sdkMgr->pay(item(), "o1"));
    const host::SdkCall* call = lastPay();
    // Stops the test before a null call is dereferenced.
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args, GetParam().args);
}

// The layouts differ in more than order. Kirnavesta receives the raw text id "501" where others
// get the looked-up name, Fenwo sends a fixed 描述 as description while Fenwoios repeats the goods
// name, and quorin_ios on platform 3 ends its string with a comma and a space.
INSTANTIATE_TEST_SUITE_P(
    Channels, PublisherPayTest,
    ::testing::Values(
        PayCase{"belsat", 3, {"o1", "Wang", "12", "100001", "gold_01", "6", "NO", "", "7"}},
        PayCase{"quorin_ios", 3, {"gold_01,6,o1,Wang,12,100001, "}},
        PayCase{"Pelu", 3, {"6,o1,gold_01,100001,7"}},
        PayCase{
            "kirnavesta", 3, {"o1", "7", "Sandbox", "gold_01", "", "6", "100001", "Wang", "501", "", "元宝"}},
        PayCase{"Fenwo", 3, {"o1,6,gold_01,一箱金子,描述,100001,12,Wang,7,Sandbox,3"}},
        PayCase{"Fenwoios", 2, {"o1,6,7,Sandbox,Wang,100001,gold_01,一箱金子,一箱金子"}},
        PayCase{"Brumvale",
                3,
                {"o1", "一箱金子", "6", "1", "http://127.0.0.1:9701/brumvalepayback", "7", "gold_01"}}),
    [](const ::testing::TestParamInfo<PayCase>& info) {
        // Renames the quorin_ios case because it runs on platform 3. The channel is a C string, so
        // one side is wrapped in std::string to compare text, not pointers. The names must be
        // unique and hold only letters, digits and underscores.
        return std::string(info.param.channel == std::string("quorin_ios") ? "quorin_android"
                                                                           : info.param.channel);
    });

class FenWoTest : public SdkTest {
protected:
    FenWoTest() : SdkTest("Fenwo") {}
};

TEST_F(FenWoTest, CreationAndEntrySendTheSameReportType) {
    auto& fenwo = bridge<host::CFenWoSDK>();
    game::sdkMgr->createRole();
    game::sdkMgr->enterGame();
    game::sdkMgr->roleUpgrade();
    game::sdkMgr->selectServer();
    std::vector<std::string> texts;
    for (const host::SdkCall& c : fenwo.calls())
        if (c.op == "submitExtendData") texts.push_back(c.args.at(0));
    // Each report has seven comma-separated fields. The server choice leaves the role's fields
    // empty but keeps their commas, so the positions do not shift. Creation and entry both send 2,
    // where DataSDK sends 2 and 3.
    EXPECT_EQ(texts, (std::vector<std::string>{"2,7,Sandbox,Wang,12,100001,", "2,7,Sandbox,Wang,12,100001,",
                                               "4,7,Sandbox,Wang,12,100001,", "1,7,Sandbox,,,,"}));
}

class DroSekTest : public SdkTest {
protected:
    DroSekTest() : SdkTest("Brumvale") {}
};

TEST_F(DroSekTest, OnlyANonZeroAntiAddictionResultAsksForRealNameRegistration) {
    auto& drosek = bridge<host::CDroSekSDK>();
    // Set before the start, because the query is made and answered inside initSDK. With "0" the
    // login still goes through and no registration is asked for; the second start, with "1", asks
    // once.
    drosek.setAntiAddictionResult("0");
    game::sdkMgr->initSDK();
    EXPECT_TRUE(game::loginGlobals->channelLoginInfo);
    EXPECT_EQ(drosek.callCount("antiaddictionQuery"), 1u);
    EXPECT_EQ(drosek.callCount("realnamereg"), 0u);
    drosek.setAntiAddictionResult("1");
    game::sdkMgr->initSDK();
    EXPECT_EQ(drosek.callCount("realnamereg"), 1u);

    game::sdkMgr->enterGame();
    ASSERT_TRUE(drosek.lastCall("gamestart"));
    // Role id, level, server name, role name, server id: the two server fields are not next to
    // each other.
    EXPECT_EQ(drosek.lastCall("gamestart")->args,
              (std::vector<std::string>{"100001", "12", "Sandbox", "Wang", "7"}));
}

}  // namespace

namespace {

TEST_F(SdkTest, TheLevelPushReportsThroughTheManagerAndAnalyticsStayOff) {
    auto& quick = bridge<host::CQuickSDK>();
    // Guards the direct call below against an empty hook. No initSDK has run yet, so the report
    // must reach the bridge without one.
    ASSERT_TRUE(game::gameDataManager->hooks.roleUpgrade);
    game::gameDataManager->hooks.roleUpgrade();
    EXPECT_EQ(quick.callCount("RoleUpgrade"), 1u);

    game::sdkMgr->initSDK();
    game::sdkMgr->createRole();
    game::sdkMgr->enterGame();
    game::sdkMgr->startRecharge("o1", "yourPaymentType", "CNY", "6");
    game::sdkMgr->rechargeSuccess("o1", "yourPaymentType", "CNY", "6");
    // The start, both role reports and both recharge calls have run with reyunEnable still at its
    // initial false; raising it below is enough for the same startRecharge to get through.
    EXPECT_TRUE(host::sdkBridge<host::CReYunSDK>().calls().empty());

    game::sdkMgr->reyunEnable = true;  // on Android only
    game::sdkMgr->startRecharge("o1", "yourPaymentType", "CNY", "6");
    EXPECT_EQ(host::sdkBridge<host::CReYunSDK>().callCount("StartRecharge"), 1u);
}

}  // namespace
