// The request wrapper and the request-wait mask on a manual clock: counting requests on and off,
// the spinner from the 2-second mark, the retry prompt of the first time-out and the forced
// logout of every later one.

#include "ui/ConnectingTestSupport.h"

#include "client/framework/UILayerType.h"
#include "client/framework/levelManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using game::uiHookName::kSingleConfirm;

class ConnectingTest : public test::MaskTest {};

TEST_F(ConnectingTest, BothMasksOpenFromTheShippedPrefabsAboveEveryWindowAndOutOfTheOpenList) {
    for (const char* key : {"UIConnecting", "UIGlobalMask"}) {
        // Open and visible are separate states here: each window is open from the start while its
        // root stays inactive, so showing a mask later only has to switch the root on.
        auto window = game::uiMgr->getUI(key);
        ASSERT_NE(window, nullptr) << key;
        ASSERT_TRUE(window->isOpen()) << key;
        EXPECT_EQ(window->root()->parent(), game::uiMgr->layerNode(game::UILayerType::Fixed)) << key;
        EXPECT_FALSE(window->root()->activeSelf()) << key << " starts hidden";
        EXPECT_TRUE(game::uiMgr->isInstanceExistOpenList(*window) == std::nullopt) << key;
        const auto* row = game::UIConfig->find(key);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->singleton && row->ignoreManage) << key;
    }
    ASSERT_TRUE(mask().imgRotate.alive()) << "the spinner node of the shipped prefab";
    // The text is entry 30591 of the fixture's language table, the message for a node that was
    // looked up and not found.
    EXPECT_FALSE(log().contains("节点不存在")) << "every node the masks look up is in the prefab";
    EXPECT_FALSE(inputBlocked());

    game::uiMgr->clear();  // leaving a scene
    // Clearing the manager leaves both masks open, in keeping with their absence from the open
    // list and their ignoreManage rows.
    EXPECT_TRUE(mask().isOpen());
    EXPECT_TRUE(blocker().isOpen());
}

TEST_F(ConnectingTest, MaskBlocksInputUntilTheLastPendingReply) {
    const int first = send();
    const int second = send();
    // The wrapper returns 0 when it sends nothing, so a real request must have another id.
    ASSERT_NE(first, 0);
    EXPECT_EQ(net_.sentCount(), 2u);
    EXPECT_TRUE(maskVisible());
    EXPECT_TRUE(inputBlocked());
    EXPECT_EQ(mask().pendingCount(), 2);

    // A heartbeat is sent without the mask: its reply is an id the mask does not hold.
    const game::BuiltRequest heart = game::cs_heart(0);
    // Calling send() on the request itself goes around gameTools::sendMsg, the path that counts a
    // request in the mask.
    heart.send();
    reply(heart.uniqueId);
    EXPECT_EQ(mask().pendingCount(), 2);

    reply(first);
    EXPECT_TRUE(maskVisible());
    reply(first);  // a second reply to one id counts nothing off
    // Still 1: if the repeated reply were counted, the mask would open up the input while the
    // second request is waiting.
    EXPECT_EQ(mask().pendingCount(), 1);
    reply(second, 7);  // a failure reply counts off as well
    EXPECT_FALSE(maskVisible());
    EXPECT_FALSE(mask().isShowing);
    EXPECT_EQ(mask().timer, 0);
    EXPECT_FALSE(inputBlocked());
}

TEST_F(ConnectingTest, WrapperHandsTheCallbacksToTheListener) {
    int ok = 0, failed = 0;
    // Both requests share the two counters, so 1 and 1 at the end show that each reply ran exactly
    // one of its callbacks.
    const int a = send([&](const game::MsgData&) { ++ok; }, [&](const game::MsgData&) { ++failed; });
    const int b = send([&](const game::MsgData&) { ++ok; }, [&](const game::MsgData&) { ++failed; });
    reply(a);
    reply(b, 5);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown().count(game::uiHookName::kAlert), 0u)
        << "a given failure callback replaces the common one";

    // A request that was never built gives id 0 and a log entry. The mask must stay out of it,
    // because no reply could ever take it down again.
    EXPECT_EQ(game::gameTools::sendMsg(game::BuiltRequest{}), 0);
    EXPECT_TRUE(log().contains("built no request"));
    EXPECT_FALSE(maskVisible()) << "nothing sent, so nothing to wait for";
}

TEST_F(ConnectingTest, SpinnerTurnsOnlyFromTheTwoSecondMark) {
    // One reply comes before the 2-second mark and one after it, each with half a second to spare.
    struct Case {
        double replyAfter;
        bool spinnerSeen;
    };
    for (const Case c : {Case{1.5, false}, Case{2.5, true}}) {
        const int id = send();
        bool seenBefore2 = false, seen = false;
        // Adding 0.1 repeatedly drifts a little, so the small margin keeps the last frame: 15
        // frames for 1.5 seconds and 25 for 2.5.
        for (double t = 0.1; t < c.replyAfter + 1e-9; t += 0.1) {
            frame(0.1);
            // The frame that lands on 2.0 is left out, so the spinner may appear on it or just
            // after, but not earlier.
            if (t < 2.0 - 1e-9 && spinnerVisible()) seenBefore2 = true;
            if (spinnerVisible()) seen = true;
        }
        EXPECT_FALSE(seenBefore2) << "reply after " << c.replyAfter;
        EXPECT_EQ(seen, c.spinnerSeen) << "reply after " << c.replyAfter;
        // Also clears the way for the next case, which has to start with nothing pending.
        reply(id);
        EXPECT_FALSE(spinnerVisible()) << "the last reply hides the spinner";
    }
}

TEST_F(ConnectingTest, SpinnerTurnsThirtyDegreesClockwiseOnEveryFifthFrame) {
    send();
    run(2.0);  // up to the 2-second mark
    std::vector<std::uint64_t> turnedAt;
    float last = mask().imgRotate->rotation().z;
    // Any 20 frames in a row contain exactly four whose number divides by five, so the count below
    // holds whatever frame the test starts on.
    for (int i = 0; i < 20; ++i) {
        frame(0.1);
        const float now = mask().imgRotate->rotation().z;
        if (now != last) {
            // Clockwise means a falling z. Adding 360 before the remainder covers the wrap: from 0
            // to 330 gives 0 - 330 + 360 = 30, and from 330 to 300 gives 390, again 30.
            EXPECT_NEAR(std::fmod(last - now + 360.0f, 360.0f), 30.0f, 1e-3) << "clockwise by 30";
            turnedAt.push_back(engine::frameLoop->frameCount());
        }
        last = now;
    }
    ASSERT_EQ(turnedAt.size(), 4u);
    for (auto f : turnedAt) EXPECT_EQ(f % 5, 0u) << "frame " << f;
}

// The wait runs from the oldest request still unanswered: a window that polls with the mask every
// few seconds must not keep a lost reply from ever timing out.
TEST_F(ConnectingTest, TheTimeOutComesTenSecondsAfterTheOldestRequestStillUnanswered) {
    struct Case {
        const char* name;
        bool answerFirst;   // the first request's reply comes at 4 s
        bool answerPolls;   // each poll (one every 3 s) is answered 0.1 s after it is sent
        double promptAt;    // seconds after the first request
    };
    const Case cases[] = {
        {"a lost reply under an answered poll every 3 s", false, true, 10.0},
        {"a lost reply under polls that are lost too", false, false, 10.0},
        {"the first answered: the oldest poll still unanswered sets the wait", true, false, 13.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each begins by dropping the requests the previous one
        // left and clearing the mark of a used retry. Without the second step the next case would
        // get the logout prompt.
        mask().connectionLost();
        mask().isPopuped = false;
        const std::size_t before = prompts();

        const int first = send();
        std::vector<int> polls;
        int tick = 0;  // 0.1 s a tick
        // The limit of 300 ticks is 30 seconds. A wait that every poll restarts would never end,
        // and the limit turns that into a failed check instead of a hang.
        while (prompts() == before && tick < 300) {
            ++tick;
            // Polls go out at 3, 6, 9 seconds and so on. In the answered cases the reply comes one
            // tick later, at ticks 31, 61 and 91; the test for an empty list covers tick 1, before
            // any poll exists.
            if (tick % 30 == 0) polls.push_back(send());
            if (c.answerPolls && tick % 30 == 1 && !polls.empty()) reply(polls.back());
            // With the first request answered at 4 seconds, the oldest one left is the poll sent
            // at 3 seconds, so the prompt is due at 3 + 10 = 13.
            if (c.answerFirst && tick == 40) reply(first);
            frame();
        }
        ASSERT_EQ(prompts(), before + 1);
        EXPECT_EQ(lastPrompt()->text, "网络连接超时，请重试");
        EXPECT_NEAR(tick * 0.1, c.promptAt, 0.25);
    }
}

TEST_F(ConnectingTest, RetryGrantsTenMoreSecondsThenTheNextTimeOutLogsOut) {
    game::gameDataManager->isLoggedIn = true;
    int late = 0;
    const int id = send([&](const game::MsgData&) { ++late; });
    // One frame more than ten seconds, so that rounding in the countdown cannot leave the time-out
    // a frame away.
    run(10.1);
    ASSERT_EQ(prompts(), 1u);
    EXPECT_EQ(lastPrompt()->text, "网络连接超时，请重试");
    EXPECT_FALSE(maskVisible());
    EXPECT_FALSE(inputBlocked()) << "the prompt must be reachable";
    EXPECT_TRUE(mask().isPopuped);
    EXPECT_EQ(mask().pendingCount(), 1) << "the first time-out keeps the ids";

    pressPrompt();
    EXPECT_TRUE(maskVisible());
    // The button gives the kept request a full new wait. The 9.9 seconds below must pass quietly,
    // and 0.2 more takes it over the limit.
    EXPECT_DOUBLE_EQ(mask().timer, 10.0);
    run(9.9);
    EXPECT_EQ(prompts(), 1u);
    run(0.2);
    ASSERT_EQ(prompts(), 2u);
    EXPECT_EQ(lastPrompt()->text, "网络异常，请重新登录");
    EXPECT_FALSE(maskVisible());
    EXPECT_TRUE(mask().mapUniqueIds.empty()) << "the logout time-out drops every pending id";
    EXPECT_TRUE(game::gameDataManager->isLoggedIn) << "only the button logs out";

    pressPrompt();
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_TRUE(log().contains("the publisher SDK logs out (forced)"));

    // The reply after the drop: the mask ignores it, the dispatcher still delivers it.
    reply(id);
    // The mask's ids and the dispatcher's listeners are separate: dropping the id ended the
    // waiting but did not unregister the callback.
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(maskVisible());
}

TEST_F(ConnectingTest, APollWhileTheRetryPromptIsUpLeavesThePromptReachable) {
    const int lost = send();
    run(10.1);
    ASSERT_EQ(prompts(), 1u);
    // This request is counted like any other, but the mask stays down as long as the prompt is up.
    const int poll = send();
    EXPECT_FALSE(maskVisible());
    EXPECT_FALSE(inputBlocked()) << "the mask must not cover the prompt";
    reply(poll);
    // Longer than a full wait, so a countdown still running behind the prompt would have produced
    // a second one.
    run(12.0);
    EXPECT_EQ(prompts(), 1u) << "no time-out runs while the prompt waits for its button";

    pressPrompt();
    EXPECT_TRUE(maskVisible()) << "the lost reply is still pending";
    EXPECT_DOUBLE_EQ(mask().timer, 10.0);
    reply(lost);
    EXPECT_FALSE(maskVisible());
}

TEST_F(ConnectingTest, ReplyDuringTheRetryPromptLeavesTheMaskHidden) {
    const int id = send();
    run(10.1);
    ASSERT_EQ(prompts(), 1u);
    reply(id);
    // The button shows the mask again only if something is still pending. Here the reply has
    // already emptied the list, and a mask shown now would have no reply to hide it.
    pressPrompt();
    EXPECT_FALSE(maskVisible());
    EXPECT_FALSE(mask().isShowing);
    run(12.0);
    EXPECT_EQ(prompts(), 1u) << "nothing pending, no further time-out";
}

TEST_F(ConnectingTest, FirstTimeOutIsOncePerRunNotPerLogin) {
    game::gameDataManager->isLoggedIn = true;
    const int id = send();
    run(10.1);
    pressPrompt();
    // Answering the request leaves nothing pending, so the next time-out belongs to the new
    // request alone.
    reply(id);
    game::gameDataManager->isLoggedIn = false;  // logged out and in again
    // Logging out clears the listeners but not the mask's mark that the retry was used, which is
    // why the next time-out goes to the logout prompt.
    game::ProtocolManager::clearCommuniCallBack();
    game::gameDataManager->isLoggedIn = true;

    send();
    run(10.1);
    ASSERT_EQ(prompts(), 2u);
    EXPECT_EQ(lastPrompt()->text, "网络异常，请重新登录") << "straight to the logout prompt";
}

TEST_F(ConnectingTest, ReturningToLoginDropsTheRequestsStillCounted) {
    send();
    send();
    ASSERT_EQ(mask().pendingCount(), 2);
    game::levelMgr->init();
    // Entering the login scene is what empties the mask, with no reply and no time-out involved.
    game::levelMgr->getSceneByName("Login")->enterScene();
    EXPECT_EQ(mask().pendingCount(), 0) << "their listeners are gone: no reply can count them off";
    EXPECT_FALSE(maskVisible());
    EXPECT_FALSE(inputBlocked());
    run(12.0);
    EXPECT_EQ(prompts(), 0u) << "no time-out over the login screen";
}

TEST_F(ConnectingTest, AFreshRunStartsWithTheRetryPromptAgain) {
    send();
    run(10.1);
    ASSERT_EQ(prompts(), 1u);
    EXPECT_EQ(lastPrompt()->text, "网络连接超时，请重试");
    pressPrompt();
    // Unlike a new login, this resets the mark of the used retry too. It also drops the request
    // that the button had just put back under the mask.
    mask().startRunAgain();
    EXPECT_EQ(mask().pendingCount(), 0);
    EXPECT_FALSE(maskVisible());

    send();
    run(10.1);
    ASSERT_EQ(prompts(), 2u);
    EXPECT_EQ(lastPrompt()->text, "网络连接超时，请重试") << "not the logout prompt of a second time-out";
}

}  // namespace
