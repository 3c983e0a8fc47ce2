// The login window: the server-list reply (review switch, remembered server, clock, failures),
// the enter button's checks and the account check and login replies.

#include "LoginUiTestSupport.h"

#include "client/ui/login/loginBackground.h"

#include <filesystem>

#include "client/gameData/bandPlayerData.h"
#include "client/ui/login/serverDeco.h"
#include "platform/host/LocalStore.h"

namespace test {
namespace {

// Plays the player's way into the game against a test network: channelLogin brings in an account
// and, by default, a server list, taps and toggles act on the window, and replies are built by
// hand and delivered one at a time. The order matters: the list picks a server, the agreement lets
// the enter button through, connect result 101 sends the account check 1000, and its reply sends
// the login 1001. Results are read back from the sent requests, the stored keys, the shared game
// data and the log of popups and toasts. The lost-connection cases run the same path from a table
// and break it at one of its two waits.
class LoginWindowTest : public LoginUiTest {};

TEST_F(LoginWindowTest, OpensWithTheOwnAccountFormAndNoList) {
    EXPECT_TRUE(isOpen("UILogin"));
    EXPECT_TRUE(isOpen("UICPChannelLogin"));
    EXPECT_EQ(text("UILogin", "btnServer/txtName"), game::lang(30272));
    EXPECT_EQ(text("UILogin", "txtVersion"), game::lang(30271) + "2.5.13.907");
    EXPECT_FALSE(node("UILogin", "nodeLimit").activeSelf());
    EXPECT_FALSE(node("UILogin", "btnKefu").activeSelf());
}

TEST_F(LoginWindowTest, TheListUrlCarriesTheFirstThreeVersionPartsEncoded) {
    EXPECT_EQ(game::UILogin::serverListUrl(),
              "http://127.0.0.1:8701/server?channel=tavrin&bundle=com.example.game&version=2.5.13");
}

TEST_F(LoginWindowTest, ReviewSwitchDecidesWhichServersAreOffered) {
    channelLogin("alice");
    // A reference to the shared map, so the checks after the second reply below see the new
    // content without fetching it again.
    auto& list = game::loginGlobals->t_serverList;
    EXPECT_EQ(list.size(), 2u);
    // Server 9 is in the same reply but is kept for reviews: with isreviewing "0" it is filtered
    // out and the other two stay.
    EXPECT_FALSE(list.count("9"));
    // No remembered server: the recommended one is the default.
    EXPECT_EQ(login()->selectedServerId(), "2");
    EXPECT_EQ(text("UILogin", "btnServer/txtName"), "【2" + game::lang(30499) + "Two");
    EXPECT_EQ(text("UILogin", "btnServer/txtState"), "<color=#33ff33>" + game::lang(30496) + "</color>");
    EXPECT_TRUE(game::gameDataManager->isShieldWifeStrip);
    EXPECT_TRUE(game::gameDataManager->isShielRecharge);
    // The clock comes from the reply's serverTime in whole seconds.
    EXPECT_DOUBLE_EQ(game::gameDataManager->serverTime, 1700000000.0);

    std::string reviewing = kTwoServers;
    // 17 is the length of the searched text, quotes and colon included, so only the digit changes.
    // Were the text missing, replace would throw instead of quietly testing the old reply.
    reviewing.replace(reviewing.find("\"isreviewing\":\"0\""), 17, "\"isreviewing\":\"1\"");
    ASSERT_TRUE(login()->applyServerListReply(reviewing, ""));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.count("9"));
    // The earlier choice, 2, is no longer on offer, so the selection must move with the new list.
    EXPECT_EQ(login()->selectedServerId(), "9");
}

TEST_F(LoginWindowTest, TheRememberedServerIsChosenAndARemovedOneFallsBack) {
    // The key begins with the account's name and has to be stored before channelLogin, because the
    // choice is already made when that returns. Without it the default would be 2, as in the test
    // above.
    host::localStore->SetString("alice_lastLoginServerId", "1");
    channelLogin("alice");
    EXPECT_EQ(login()->selectedServerId(), "1");
    // A remembered review server is not offered while no review runs: the recommended one.
    host::localStore->SetString("bob_lastLoginServerId", "9");
    game::channelLoginSuccess(game::makeChannelLogin("bob", std::string()));
    // Neither alice's stored 1 nor bob's own 9 may win here: the first belongs to another account,
    // the second is not in the list.
    EXPECT_EQ(login()->selectedServerId(), "2");
}

TEST_F(LoginWindowTest, AFailedOrMalformedReplyLeavesNoListThatClaimsToBeLoaded) {
    struct Case {
        const char* name;
        std::string body;
        std::string error;
    };
    // The first case fails by its error text, the others by their body alone. The last two parse
    // well but leave nothing to offer: server 9 is dropped because no review is announced, and of
    // the two entries without ids one is a bare 7 and the other has just a name. A list that ends
    // up empty counts as failed.
    const Case cases[] = {
        {"http error", "", "HTTP status 500"},
        {"not json", "{servers: nope", ""},
        {"not an object", "[1,2]", ""},
        {"no servers", R"({"isreviewing":"0"})", ""},
        {"servers not a list", R"({"servers":{"id":"1"}})", ""},
        {"empty list", R"({"servers":[],"serverTime":1})", ""},
        {"only review servers", R"({"servers":[{"id":"9","sort":"9","showState":"3","address":"h:1"}]})", ""},
        {"entries without ids", R"({"servers":[7,{"name":"x"}]})", ""},
    };
    channelLogin("alice");
    for (const Case& c : cases) {
        // A good list is loaded before each case, so an empty map afterwards proves that the
        // failed reply cleared it.
        ASSERT_TRUE(login()->applyServerListReply(kTwoServers, "")) << c.name;
        // Dropping the earlier calls keeps the toast of the previous case from passing for this
        // one's.
        game::uiHookLog->clear();
        EXPECT_FALSE(login()->applyServerListReply(c.body, c.error)) << c.name;
        EXPECT_FALSE(login()->serverListGot()) << c.name;
        EXPECT_TRUE(game::loginGlobals->t_serverList.empty()) << c.name;
        EXPECT_TRUE(toasted(game::lang(30624))) << c.name;
        EXPECT_EQ(text("UILogin", "btnServer/txtName"), game::lang(30272)) << c.name;
        // Enter refuses with 30272 and connects nowhere.
        host::toggle(*login()->root(), "toggleXieyi", true);
        const auto connects = net_.connects.size();
        // The agreement was switched on first, so the refusal comes from the missing server and
        // not from the agreement check. The connects are compared by count because the record is
        // never emptied between cases.
        EXPECT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
        EXPECT_TRUE(toasted(game::lang(30272))) << c.name;
        EXPECT_EQ(net_.connects.size(), connects) << c.name;
    }
}

TEST_F(LoginWindowTest, EnterWithTheAgreementOffOnlyShowsItsToast) {
    channelLogin("alice");
    // Done tells that the button took the tap, not that a login began: the same result comes back
    // here, where the press is refused.
    ASSERT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
    EXPECT_TRUE(toasted("请阅读并同意用户协议和隐私政策！"));
    EXPECT_TRUE(net_.connects.empty());
    // The record under loginPlayer is written by an enter that goes through, so a refused press
    // must leave none behind.
    EXPECT_FALSE(host::localStore->HasKey("loginPlayer"));
}

TEST_F(LoginWindowTest, EnterConnectsThenTheAccountCheckAndLoginFollow) {
    channelLogin("alice");
    ASSERT_EQ(host::toggle(*login()->root(), "toggleXieyi", true), host::InputResult::Done);
    // The consent is stored as soon as the toggle moves, before enter is pressed.
    EXPECT_EQ(host::localStore->GetInt("Xieyi", 0), 1);
    ASSERT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
    ASSERT_EQ(net_.connects.size(), 1u);
    // Nothing was remembered for alice, so the recommended server 2 is used, its address split at
    // the colon into host and port, both as text.
    EXPECT_EQ(net_.connects[0], std::make_pair(std::string("127.0.0.1"), std::string("9002")));
    EXPECT_TRUE(host::localStore->HasKey("loginPlayer"));

    // Nothing is sent to the server before this result arrives; the account check follows from it
    // without another tap.
    net_.connectResult(101);
    auto check = net_.findSent(1000, 0);
    ASSERT_TRUE(check);
    // The fields are read in the order they were written, so a field added or moved in the request
    // shifts the ones after it.
    host::ByteBuffer fields = net_.fields(*check);
    EXPECT_EQ(fields.ReadInt(), 2);        // serverId
    EXPECT_EQ(fields.ReadUTF(), "alice");  // sdkId
    EXPECT_EQ(fields.ReadUTF(), "");       // the own channel's empty token

    // The reply holds two texts, the game token and one left empty here; both are written so that
    // the reader finds its full layout.
    host::ByteBuffer ok = replyTo(1000, 0);
    ok.WriteUTF("token-1");
    ok.WriteUTF("");
    net_.deliverNow(ok);
    // The server is remembered once the account check succeeds, under the key that the next
    // channelLogin reads. The fallback "-1" tells a missing key from a stored server.
    EXPECT_EQ(host::localStore->GetString("alice_lastLoginServerId", "-1"), "2");
    EXPECT_EQ(game::gameDataManager->gameToken.value_or(""), "token-1");
    // The login request goes out by itself on the check's success.
    ASSERT_TRUE(net_.findSent(1001, 0));

    // 11: role creation opens above the login window.
    net_.deliverNow(replyTo(1001, 11));
    EXPECT_TRUE(isOpen("UICreateRole"));
    EXPECT_TRUE(isOpen("UILogin"));
}

TEST_F(LoginWindowTest, ABannedLoginClosesTheConnectionAndShowsTheBan) {
    channelLogin("alice");
    host::toggle(*login()->root(), "toggleXieyi", true);
    host::tap(*login()->root(), "btnEnter");
    net_.connectResult(101);
    host::ByteBuffer ok = replyTo(1000, 0);
    ok.WriteUTF("t");
    ok.WriteUTF("");
    net_.deliverNow(ok);
    // Counted after the login request is out, so closes made while connecting do not blur the one
    // the ban causes.
    const int closes = net_.closeCount;
    // Result 118 brings a reason and a time in seconds, here one hour past the list's clock:
    // 1700003600 - 1700000000 = 3600.
    host::ByteBuffer ban = replyTo(1001, 118);
    ban.WriteUTF("cheating");
    ban.WriteInt(1700003600);
    net_.deliverNow(ban);
    EXPECT_EQ(net_.closeCount, closes + 1);
    const auto* popup = game::uiHookLog->last(game::uiHookName::kSingleConfirm);
    ASSERT_NE(popup, nullptr);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test;
    // the text after the reason and 30273 is left open.
    EXPECT_EQ(popup->text.rfind("cheating" + game::lang(30273), 0), 0u);
    EXPECT_FALSE(isOpen("UILoading"));
}

TEST_F(LoginWindowTest, LoginSuccessClosesTheWindowAndRunsTheLoading) {
    channelLogin("alice");
    host::toggle(*login()->root(), "toggleXieyi", true);
    host::tap(*login()->root(), "btnEnter");
    net_.connectResult(101);
    host::ByteBuffer ok = replyTo(1000, 0);
    ok.WriteUTF("t");
    ok.WriteUTF("");
    net_.deliverNow(ok);
    // Result 0 ends the login window, where result 11 keeps it open beneath the role creation.
    net_.deliverNow(replyTo(1001, 0));
    frames(1);
    EXPECT_FALSE(isOpen("UILogin"));
    EXPECT_TRUE(isOpen("UILoading"));
    EXPECT_TRUE(game::gameDataManager->isLoggedIn);
}

TEST_F(LoginWindowTest, TheDailyLimitPromptCountsDownAndHidesItself) {
    channelLogin("alice");
    host::toggle(*login()->root(), "toggleXieyi", true);
    game::BandPlayerData& band = game::bandPlayerData.get();
    band.maxLoginNum = 0;  // every new account waits
    // 3725 s is 3600 + 2 * 60 + 5, shown as 01:02:05.
    band.loginIntervalTime = 3725.0;
    band.loginPlayer.clear();
    // The one record belongs to another account, so alice counts as new, and it is stamped with
    // the present clock, so the whole interval is still to wait.
    band.loginPlayer.push_back({"other", game::gameDataManager->serverTime, "2"});
    host::tap(*login()->root(), "btnEnter");
    // A frame of zero length refreshes the prompt without using up any of the 3725 s.
    frames(1, 0.0);
    EXPECT_TRUE(node("UILogin", "nodeLimit").activeSelf());
    EXPECT_EQ(game::gameTools::transHMS(login()->limitTime()), "01:02:05");
    EXPECT_EQ(text("UILogin", "nodeLimit/txtLimit"), game::lang(17962, std::string("01:02:05")));
    EXPECT_TRUE(net_.connects.empty());
    // One second more than the interval, so the wait is over and the next frame hides the prompt.
    game::gameDataManager->serverTime += 3726.0;
    frames(1, 0.0);
    EXPECT_FALSE(node("UILogin", "nodeLimit").activeSelf());
}

TEST(ServerDecoTest, DownGoesBeforeRecommended) {
    // This test has no fixture, so it sets up its own engine context, which the scope keeps
    // current until the end.
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    // The record starts both down and recommended. Grey wins, and green appears once online is
    // "1", which fixes the order of the two checks.
    game::ServerRecord s{"1", "1", "x", "h:1", "0", "1", "1"};
    EXPECT_EQ(game::getServerDeco(s).format, "<color=grey>%s</color>");
    s.online = "1";
    EXPECT_EQ(game::getServerDeco(s).format, "<color=#33ff33>%s</color>");
    // With the recommendation gone, showState decides: 2 is red, 3 is purple, and a value without
    // a colour, 7, leaves the name plain.
    s.recommend = "0";
    s.showState = "2";
    EXPECT_EQ(game::getServerDeco(s).format, "<color=red>%s</color>");
    s.showState = "3";
    EXPECT_EQ(game::getServerDeco(s).format, "<color=purple>%s</color>");
    s.showState = "7";
    EXPECT_EQ(game::getServerDeco(s).format, "%s");
    // The inserted text is not read as a format itself, so a percent sign in it comes through
    // unchanged.
    EXPECT_EQ(game::applyDeco("<b>%s</b>", "%d"), "<b>%d</b>");
}

// One way to lose the connection while a request is out: the two flags choose the waiting request
// and the callback that reports the loss, and the code goes to that callback as text.
struct LostCase {
    const char* name;
    bool atLogin;      // the login waits, else the account check
    bool byException;  // OnConnectException, else onDisconnectServer
    const char* code;
    const char* shown;  // what the player reads, at once
};

class LostLoginConnectionTest : public LoginUiTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostLoginConnectionTest, EndsTheWaitAtOnceWithTheConnectionLostText) {
    const LostCase& c = GetParam();
    channelLogin("alice");
    host::toggle(*login()->root(), "toggleXieyi", true);
    ASSERT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
    net_.connectResult(101);
    // Answering the account check moves the wait on to the login; otherwise the check itself is
    // still unanswered when the connection goes.
    if (c.atLogin) {
        host::ByteBuffer ok = replyTo(1000, 0);
        ok.WriteUTF("t");
        ok.WriteUTF("");
        net_.deliverNow(ok);
        ASSERT_TRUE(net_.findSent(1001, 0));
    }
    // Input has to be blocked here, or finding it free after the loss would prove nothing.
    ASSERT_TRUE(host::inputGate->blocked()) << "the request waits behind the mask";
    const game::UiHookCall* before =
        game::uiHookLog->calls().empty() ? nullptr : &game::uiHookLog->calls().back();
    if (c.byException)
        net_.lose(c.code);
    else
        net_.disconnect(c.code);
    frames(1);
    EXPECT_FALSE(host::inputGate->blocked());
    // The log is read from its end and the first match is kept, so the newest prompt's text
    // counts.
    std::string shown;
    for (auto it = game::uiHookLog->calls().rbegin(); it != game::uiHookLog->calls().rend() && &*it != before;
         ++it)
        if (shown.empty() &&
            (it->hook == game::uiHookName::kReconectWindow || it->hook == game::uiHookName::kSingleConfirm))
            shown = it->text;
    EXPECT_EQ(shown, c.shown);
    // The prompt takes the player's touch at once.
    frames(20);
    // Either kind of prompt will do, but one must be open and its button must take the tap, which
    // it could not do behind a mask left over from the request.
    if (auto prompt = game::uiMgr->findWindow("uiPopupTwoButtons"))
        EXPECT_EQ(host::tap(*prompt->root(), "imgBg/nodeButton/btnCancel"), host::InputResult::Done);
    else if (auto single = game::uiMgr->findWindow("uiPopupSingleConfirm"))
        EXPECT_EQ(host::tap(*single->root(), "nodeWindow/btnOk/imgOk"), host::InputResult::Done);
    else
        ADD_FAILURE() << "no prompt open";
}

// The case names become test names, so they must be unique and hold letters and digits without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Causes, LostLoginConnectionTest,
    ::testing::Values(LostCase{"CheckClosedByTheServer", false, true, "10101", "网络异常，请重新连接"},
                      LostCase{"LoginTimedOut", true, true, "10051", "与服务器的连接已断开，请重新连接"},
                      LostCase{"LoginDisconnected", true, false, "10052",
                               "与服务器的连接已断开，请重新连接"}),
    [](const ::testing::TestParamInfo<LostCase>& info) { return std::string(info.param.name); });

TEST_F(LoginWindowTest, TwoPressesOfEnterWhileConnectingOpenOneConnection) {
    channelLogin("alice");
    host::toggle(*login()->root(), "toggleXieyi", true);
    ASSERT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
    // Set by hand, since this flag is what the second press has to notice.
    net_.connecting = true;  // the first connection is being made
    const int closes = net_.closeCount;
    ASSERT_EQ(host::tap(*login()->root(), "btnEnter"), host::InputResult::Done);
    EXPECT_EQ(net_.connects.size(), 1u);
    EXPECT_EQ(net_.closeCount, closes) << "the first connection is kept";
    net_.connecting = false;
    // The first connection's result still leads to the account check, so the second press has not
    // disturbed the wait.
    net_.connectResult(101);
    EXPECT_TRUE(net_.findSent(1000, 0));
}

TEST_F(LoginWindowTest, TheServerListReplyIsLoggedAsItsFirstKibibyteEscaped) {
    const std::string prefix = R"({"servers":[],"pad":")";
    // 21 bytes of prefix, 2 raw bytes, 4194304 of padding and 2 to close make 4194329.
    const std::string body = prefix + "\x01\xff" + std::string(4 * 1024 * 1024, 'x') + "\"}";
    ctx_.get<engine::Logger>().clearCaptured();
    // The outcome does not matter here: a reply without servers is refused, yet it has to be
    // logged all the same.
    login()->applyServerListReply(body, "");
    std::string logged;
    for (const auto& line : ctx_.get<engine::Logger>().captured())
        if (line.find("server list reply: ") != std::string::npos) logged = line;
    // 1024 bytes of the reply: the two raw bytes written out, the rest cut with its length.
    const std::string expected = "server list reply: " + prefix + "\\x01\\xff" +
                                 std::string(1024 - prefix.size() - 2, 'x') + "... (4194329 bytes)";
    ASSERT_EQ(body.size(), 4194329u);
    EXPECT_NE(logged.find(expected), std::string::npos) << logged.substr(0, 300);
    // The cut counts bytes of the reply, not of the log: the two raw bytes grow to eight
    // characters, giving 21 + 8 + 1001 = 1030, and the rest is room for the label and the length.
    EXPECT_LT(logged.size(), 1200u);
}

TEST_F(LoginWindowTest, AnotherProductShowsTheAppsOwnBackgroundAndWithoutItThePrefabs) {
    // "Tavrin" is none of the three products with a large image of their own.
    EXPECT_EQ(node("UILogin", "imgBg").getComponent<engine::Image>()->sprite, "bg");
    const std::string tmp = ::testing::TempDir() + "/no-bg-assets";
    // The app folder exists but is empty, so the directory is found and the background is not.
    std::filesystem::create_directories(tmp + "/app");
    engine::bundles->setAssetsDir(tmp);
    engine::Image image;
    image.sprite = "prefab_bg";
    game::setLoginBackground(*login(), image);
    // The real assets come back right after the call, so that nothing later runs against the empty
    // folder.
    engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
    EXPECT_EQ(image.sprite, "prefab_bg");
}

}  // namespace
}  // namespace test
