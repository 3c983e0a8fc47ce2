// The frame loop: start order, the heartbeat's timing and reply, the server clock between
// replies, and the five connection callbacks.

#include "message/ClientTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/framework/gameMain.h"
#include "client/common/hooks.h"
#include "client/framework/levelManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/UIConnecting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using test::FakeNetwork;
namespace pm = game::ProtocolManager;

class GameMainTest : public test::ClientTest {
protected:
    // Frames of dt seconds each; returns how many heartbeats went out.
    std::size_t frames(int count, double dt) {
        // Counted as a difference, so heartbeats from earlier calls in the same test are left out.
        const std::size_t before = heartbeats();
        for (int i = 0; i < count; ++i) {
            // The clock moves before the update, because the loop measures the frame as the time
            // passed since its last look at the clock.
            clock_.advance(dt);
            game::gameMain->update();
        }
        return heartbeats() - before;
    }
    std::size_t heartbeats() const {
        std::size_t n = 0;
        // Goes through everything sent so far and counts block 1003, the heartbeat's. The
        // fixture's own network is used, so this does not serve tests that make a CaseContext.
        for (std::size_t i = 0; i < net_.sentCount(); ++i)
            if (net_.header(i).blockId == 1003) ++n;
        return n;
    }
    // Sets the flag directly, without any login exchange, so no other request mixes with the
    // heartbeats.
    void login(bool on) { game::gameDataManager->isLoggedIn = on; }
    // A context of its own for one case of a table: manual clock, network double, quiet log.
    struct CaseContext {
        // The order of the members matters. The scope and the two doubles need the context to
        // exist first, and since members are destroyed in reverse, the scope ends before its
        // context does.
        engine::Context ctx;
        engine::ContextScope scope{ctx};
        // Time stands still in this context unless a test advances the clock, so no heartbeat can
        // come due on its own.
        engine::Clock& clock =
            ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        FakeNetwork& net = FakeNetwork::install(ctx);
        CaseContext() { ctx.get<engine::Logger>().setQuiet(true); }
    };
    double timer() { return game::gameMain->heartTimer; }
};

TEST_F(GameMainTest, StartRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    // Empty until a step is reported, so a start that reports nothing fails the comparison with
    // 5.0.
    std::optional<double> timerAtFirstStep;
    int initsBeforeStoreInit = -1;
    // Called as each step is reported. Reading the timer only while the list is empty shows that
    // it is set before the first step, and the init count is read just as the store's turn comes.
    game::frameworkHooks->onStartStep = [&](std::string_view step) {
        if (steps.empty()) timerAtFirstStep = timer();
        if (step == "gameDataManager.init") initsBeforeStoreInit = net_.initCount;
        steps.emplace_back(step);
    };
    // Uses up an id and leaves a listener behind, so that the checks after start can show both
    // being reset: the listeners are gone and the next id is 1 again.
    pm::getUniqueId();
    pm::addListener(1, {}, {});

    game::gameMain->start();

    EXPECT_EQ(steps, (std::vector<std::string>{"dataConfigMgr.init", "resMgr.init", "uiMgr.init",
                                               "audioMgr.init", "levelMgr.init", "NetworkMgr.Init",
                                               "gameDataManager.init", "levelMgr.changeScene"}));
    EXPECT_EQ(timerAtFirstStep, 5.0);
    EXPECT_EQ(initsBeforeStoreInit, 1) << "the network manager is initialised before the store";
    EXPECT_EQ(net_.initCount, 1);
    EXPECT_EQ(game::levelMgr->currentScene(), game::ESceneName::Login);
    EXPECT_TRUE(protocol().communiCallBack.empty()) << "entering the login scene drops the listeners";
    EXPECT_EQ(pm::getUniqueId(), 1);
    const host::NetworkCallbacks& cb = net_.callbacks();
    EXPECT_TRUE(cb.onConnectServer && cb.onDisconnectServer && cb.onUserDisconnectServer &&
                cb.OnReconnectServer && cb.OnConnectException && cb.recieve);
}

TEST_F(GameMainTest, HeartbeatCountsLoggedInFrameTimeOnly) {
    game::gameMain->start();
    // 200 frames of 0.5 s are 100 s, many times the first interval, so a timer running while
    // logged out would surely have sent.
    EXPECT_EQ(frames(200, 0.5), 0u) << "no heartbeat while logged out";
    EXPECT_EQ(timer(), 5.0) << "and the timer does not move";

    login(true);
    // Ten frames bring the timer from 5 to exactly 0, and sending needs it below 0. The eleventh
    // takes it to -0.5, sends, and sets it to a full 10 instead of 9.5.
    EXPECT_EQ(frames(10, 0.5), 0u) << "5 s counted: the timer is at 0, not below";
    EXPECT_EQ(frames(1, 0.5), 1u) << "the first frame past 5 s sends";
    EXPECT_EQ(timer(), 10.0);
    const FakeNetwork::Header h = net_.header(net_.sentCount() - 1);
    EXPECT_EQ(h.commandType, 0);
    EXPECT_EQ(net_.fields(net_.sentCount() - 1).remaining(), 0u) << "the heartbeat has no fields";
    // Sent without the request-wait mask: it holds no id, is not shown and takes no touch.
    const auto mask = game::uiMgr->getUIAs<game::UIConnecting>("UIConnecting");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->pendingCount(), 0);
    EXPECT_FALSE(mask->isShowing);
    EXPECT_FALSE(game::gameTools::isInputBlocked());
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kAlert), 0u) << "no popup";

    // The same limit again: twenty frames go from 10 to 0 without sending, and the next one sends.
    EXPECT_EQ(frames(20, 0.5), 0u);
    EXPECT_EQ(frames(1, 0.5), 1u) << "then every 10 s";

    // Eight frames take 4 s off the 10. After the pause the remaining 6 s last twelve frames, and
    // the thirteenth sends.
    EXPECT_EQ(frames(8, 0.5), 0u);  // 6 s left
    login(false);
    EXPECT_EQ(frames(100, 0.5), 0u);
    EXPECT_EQ(timer(), 6.0) << "the time left carries over a logout";
    login(true);
    EXPECT_EQ(frames(12, 0.5), 0u);
    EXPECT_EQ(frames(1, 0.5), 1u);
}

TEST_F(GameMainTest, HeartbeatReplySetsServerTimeAndRedDots) {
    game::gameMain->start();
    login(true);
    // One long frame is enough: 5 - 5.5 is below 0. A frame longer than the interval still sends a
    // single heartbeat.
    ASSERT_EQ(frames(1, 5.5), 1u);
    // The reply must carry the id of the request it answers, so it is read before anything else is
    // sent.
    const int uid = net_.lastUniqueId();

    host::ByteBuffer reply = FakeNetwork::replyHead(1003, uid, 0, 0);
    // Milliseconds on the wire, whole seconds in the store. The last 999 ms are cut off and not
    // rounded, which gives 1,700,000,123.
    reply.WriteLong(1'700'000'123'999);
    // Written in the order in which the fields are listed in the comparison below.
    const bool dots[7] = {true, false, true, true, false, false, true};
    for (bool d : dots) reply.WriteBoolean(d);
    net_.deliverNow(reply);

    const game::GameDataManager& store = *game::gameDataManager;
    EXPECT_EQ(store.serverTime, 1'700'000'123.0);
    const game::BuildRedDot& r = store.buildRedDot;
    EXPECT_EQ(
        (std::vector<bool>{r.shuyuan, r.xuanfang, r.yamen, r.huanggong, r.paihangbang, r.jiulou, r.laofang}),
        std::vector<bool>(std::begin(dots), std::end(dots)));

    // A failed heartbeat goes to the common handler; the timer was already set for the next one.
    ASSERT_EQ(frames(1, 10.5), 1u);
    // Result 5 and no fields after the head. A failed reply is complete as it is and must not be
    // reported as cut short.
    net_.deliverNow(FakeNetwork::replyHead(1003, net_.lastUniqueId(), 0, 5));
    EXPECT_EQ(game::uiHookLog->last(game::uiHookName::kAlert)->text, "错误码：5");
    EXPECT_EQ(timer(), 10.0);
    // 21 frames are 10.5 s, just past one interval, so the failure neither stopped the heartbeats
    // nor added an early one.
    EXPECT_EQ(frames(21, 0.5), 1u);
}

TEST_F(GameMainTest, ServerClockAdvancesByRealTimeLoggedInOrNot) {
    game::gameMain->start();
    // This first frame settles the loop's last clock reading, so that the next one measures
    // exactly 0.5 s.
    frames(1, 0.25);
    const double before = game::gameDataManager->serverTime;
    frames(1, 0.5);
    EXPECT_DOUBLE_EQ(game::gameDataManager->serverTime, before + 0.5);
    // Holds the length of the last frame only, not the 0.75 s run in all.
    EXPECT_DOUBLE_EQ(game::RealDetalTime, 0.5);
    EXPECT_DOUBLE_EQ(game::gameMain->lastRealtimeSinceStartup, clock_.realtimeSinceStartup());
}

// The five connection callbacks, driven through the network double as the host drives them.
TEST_F(GameMainTest, ConnectionCallbacks) {
    using game::uiHookName::kAlert;
    using game::uiHookName::kReconectWindow;
    using game::uiHookName::kSendMsgReconnect;
    using game::uiHookName::kSingleConfirm;
    using game::uiHookName::kSwitchToLoginScene;
    struct Case {
        const char* name;
        std::function<void(FakeNetwork&)> act;
        // Whether the account was already marked as logged in elsewhere when the connection event
        // comes.
        bool collisionBefore;
        std::vector<std::pair<std::string_view, std::string>> shown;  // hook, text
        bool loggedInAfter;
    };
    // The same code can lead to different results. 10051 as a disconnect reports a closed server,
    // while as an exception it offers a reconnect even with the collision mark set. 10101 goes to
    // the login scene only with that mark. The connect results leave the login flag alone; the
    // disconnects and exceptions clear it.
    const Case cases[] = {
        {"connect 102", [](FakeNetwork& n) { n.connectResult(102); }, false, {{kAlert, "连接失败"}}, true},
        {"connect 103", [](FakeNetwork& n) { n.connectResult(103); }, false, {{kAlert, "网络异常"}}, true},
        {"connect 104", [](FakeNetwork& n) { n.connectResult(104); }, false, {}, true},
        {"disconnect 10051",
         [](FakeNetwork& n) { n.disconnect("10051"); },
         false,
         {{kSingleConfirm, "服务器已关闭"}},
         false},
        {"disconnect other",
         [](FakeNetwork& n) { n.disconnect("10050"); },
         false,
         {{kSingleConfirm, "网络异常"}},
         false},
        {"reconnected",
         [](FakeNetwork& n) { n.reconnected(); },
         false,
         {{kAlert, "正在重连"}, {kSendMsgReconnect, ""}},
         true},
        {"exception 10051",
         [](FakeNetwork& n) { n.lose("10051"); },
         true,
         {{kReconectWindow, "网络异常"}},
         false},
        {"exception 10101 after collision",
         [](FakeNetwork& n) { n.lose("10101"); },
         true,
         {{kSwitchToLoginScene, "账号在别处登录"}},
         false},
        {"exception 10101",
         [](FakeNetwork& n) { n.lose("10101"); },
         false,
         {{kReconectWindow, "连接已断开"}},
         false},
        {"exception other text after collision",
         [](FakeNetwork& n) { n.lose("socket closed"); },
         true,
         {{kSwitchToLoginScene, "账号在别处登录"}},
         false},
        {"exception null reference",
         [](FakeNetwork& n) { n.lose("Object reference not set to an instance of an object"); },
         true,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseContext fresh;
        FakeNetwork& net = fresh.net;
        // Loads the six popup texts into this case's context, so the expected strings come from
        // this table and not from the shipped wording.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_language", R"({"columns":["n_id","content"],"rows":[
            [30012,"连接失败"],[30013,"网络异常"],[30014,"服务器已关闭"],[30015,"正在重连"],
            [30016,"账号在别处登录"],[30017,"连接已断开"]]})"));
        game::gameMain->start();
        recordUiFlowsOnly();
        // Cleared after start, so that only what the callback itself shows is compared.
        game::uiHookLog->clear();
        // Set to true before the event, so that a callback which clears the flag can be told from
        // one that leaves it alone.
        login(true);
        game::gameDataManager->isLoginOtherPlace = c.collisionBefore;

        c.act(net);

        std::vector<std::pair<std::string_view, std::string>> shown;
        for (const game::UiHookCall& call : game::uiHookLog->calls())
            shown.emplace_back(call.hook, call.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(game::gameDataManager->isLoggedIn, c.loggedInAfter);
        // Two cases show nothing, so the list is tested for being empty before its first entry is
        // read.
        if (!shown.empty() && shown[0].first == kSwitchToLoginScene) {
            EXPECT_FALSE(game::gameDataManager->isLoginOtherPlace) << "the collision mark is cleared";
        }
    }
}

// Both ways the host reports a lost connection end the requests still waiting: their failure
// paths run before the player sees the connection's popup, so no window waits for a reply.
TEST_F(GameMainTest, ALostConnectionRunsTheFailurePathOfEveryPendingRequest) {
    struct Case {
        const char* name;
        std::function<void(FakeNetwork&)> act;
    };
    const Case cases[] = {
        {"exception", [](FakeNetwork& n) { n.lose("10051"); }},
        {"disconnect", [](FakeNetwork& n) { n.disconnect("10101"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseContext fresh;
        FakeNetwork& net = fresh.net;
        game::gameMain->start();
        recordUiFlowsOnly();
        login(true);
        std::vector<std::string> seen;
        // Registered directly under id 7 without sending anything, which stands for a request
        // whose reply has not come.
        pm::addListener(
            7, [&](const game::MsgData&) { seen.push_back("success"); },
            [&](const game::MsgData& d) {
                // Records the result together with the number of connection popups at that moment.
                // The expected "shown 0" is what proves that the failure path ran before the
                // popup.
                seen.push_back("failed " + std::to_string(d.result) + " shown " +
                               std::to_string(game::uiHookLog->count(game::uiHookName::kReconectWindow) +
                                              game::uiHookLog->count(game::uiHookName::kSingleConfirm)));
            },
            3002);
        game::uiHookLog->clear();

        c.act(net);

        EXPECT_EQ(seen, std::vector<std::string>{"failed 65536 shown 0"});
        // The listener is removed as well as called, so a late reply could not run it a second
        // time.
        EXPECT_TRUE(pm::state().communiCallBack.empty());
        // Adds both kinds of popup because each way of losing the connection uses its own. The sum
        // of 1 means that one appeared and was not doubled.
        EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kReconectWindow) +
                      game::uiHookLog->count(game::uiHookName::kSingleConfirm),
                  1u)
            << "the connection's own popup follows";
    }
}

TEST_F(GameMainTest, SecondExceptionAfterCollisionOffersReconnect) {
    game::gameMain->start();
    recordUiFlowsOnly();
    game::gameDataManager->isLoginOtherPlace = true;
    // The first loss finds the mark, sends the player to login and clears it. The second, with the
    // same code, therefore falls back to the ordinary reconnect window.
    net_.lose("10101");
    net_.lose("10101");
    const auto& calls = game::uiHookLog->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].hook, game::uiHookName::kSwitchToLoginScene);
    EXPECT_EQ(calls[0].text, "账号在别处登录");
    EXPECT_EQ(calls[1].hook, game::uiHookName::kReconectWindow);
    EXPECT_EQ(calls[1].text, "连接已断开");
}

TEST_F(GameMainTest, ConnectedHandsOverToTheLoginWindow) {
    std::vector<int> seen;
    // Collects the results handed to the login window. Of the two connects below only 101 gets
    // through; 104 must not reach it.
    game::frameworkHooks->onConnectedServer = [&](int r) { seen.push_back(r); };
    game::gameMain->start();
    net_.connectResult(101);
    net_.connectResult(104);
    EXPECT_EQ(seen, std::vector<int>{101});
}

TEST_F(GameMainTest, UserDisconnectReturnsToLogin) {
    game::gameMain->start();
    login(true);
    int finished = 0;
    game::eventMgr->registerEvent(game::EventType::UserDisconnectFinished,
                                  [&](const game::EventParams&) { ++finished; });
    // Leaves a listener waiting, so that the empty list checked after the disconnect shows that
    // the login scene was really entered again.
    pm::addListener(pm::getUniqueId(), {}, {});
    net_.userDisconnected();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_TRUE(protocol().communiCallBack.empty()) << "back in the login scene";
    // Broadcast once more by hand: were the handler still registered, the count would rise to 2.
    game::eventMgr->broadcastEvent(game::EventType::UserDisconnectFinished);
    EXPECT_EQ(finished, 1) << "its handlers were removed";
}

}  // namespace
