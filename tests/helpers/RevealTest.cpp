// The reveal queue of gained retainers and confidantes, item use and the level-up check.

#include "client/common/reveal.h"

#include "client/common/EventType.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/playerGlobals.h"
#include "helpers/HelperTestSupport.h"
#include "items/ItemRecordSamples.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the reveal chain by hand: queue a gain, let the main city's check open the story, end the
// story, then look at the reveal window. The probe windows only keep their arguments, so the tests
// call the callbacks and finish functions that the real windows would.
class RevealTest : public test::HelperTest {
protected:
    RevealTest() {
        loadTexts(R"([10037,"道具不足"])");
        // Retainers 11 and 12 have the show flag and 13 does not. The story id is the retainer's
        // id followed by 01, which makes the expected stories easy to match.
        EXPECT_TRUE(
            game::dataConfigMgr::loadTableJson("t_menke", R"({"columns":["n_id","n_storyLine","n_isShow"],
            "rows":[[11,1101,1],[12,1201,1],[13,1301,0]]})"));
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_confidante",
                                                       R"({"columns":["n_id","n_storyLine","n_isShow"],
            "rows":[[8,801,1]]})"));
        // Reveals start only while the main city is the top window, so it is opened before any
        // test runs.
        game::uiMgr->openUI("UIMainCity", true);
        frames(2);
    }

    static game::p_guest guest(int sid) {
        game::p_guest g;
        g.sid = sid;
        return g;
    }
    static game::p_wife wife(int sid) {
        game::p_wife w;
        w.sid = sid;
        return w;
    }
    // The story id is the window's first argument; 0 means no story is open.
    std::int64_t storyShown() {
        auto story = window("UIJuqing");
        return story ? arg<std::int64_t>(story, 0) : 0;
    }
    // The story ends: its close callback runs (opening the reveal window), then it closes.
    void endStory() {
        auto story = window("UIJuqing");
        ASSERT_TRUE(story);
        // The two flags after the callback are the same for every story the queue opens.
        EXPECT_TRUE(arg<bool>(story, 2));
        EXPECT_FALSE(arg<bool>(story, 3));
        // The callback runs while the story is still open, and the reveal window it opens must
        // survive the close that follows.
        arg<std::function<void()>>(story, 1)();
        game::uiMgr->closeUIInstance(story);
        frames(2);
    }
    void close(const std::string& key) {
        game::uiMgr->closeUIInstance(game::uiMgr->findWindow(key));
        frames(2);
    }
};

TEST_F(RevealTest, AConfidanteGoesBeforeARetainerGainedInTheSameReply) {
    // The retainer is queued first on purpose, so her coming first is due to the rule and not to
    // the order of the calls.
    EXPECT_TRUE(game::queueNewGuest(guest(11)));
    EXPECT_TRUE(game::queueNewWife(wife(8)));
    game::gameTools::checkShowNewGuestOrWife();  // the main city's frame
    EXPECT_EQ(storyShown(), 801);
    endStory();
    auto her = window("UIHuoDeHongYan");
    ASSERT_TRUE(her);
    // Compares row pointers: her window receives the t_confidante row, while his receives the
    // p_guest record itself.
    EXPECT_EQ(arg<const game::config::Row*>(her, 0), game::t_confidante[8]);
    // A check while her window is open must not start the retainer's story.
    game::gameTools::checkShowNewGuestOrWife();
    EXPECT_EQ(storyShown(), 0) << "one reveal at a time";

    // Marks her reveal as done before the window closes. Closing then puts the main city on top,
    // and the next story starts without another call to the check.
    game::gameTools::finishWifeReveal();  // her reveal window's close
    close("UIHuoDeHongYan");
    EXPECT_EQ(storyShown(), 1101) << "the retainer follows once the main city is on top";
    endStory();
    auto him = window("UIHuoDeMenKe");
    ASSERT_TRUE(him);
    EXPECT_EQ(arg<game::p_guest>(him, 0).sid, 11);
}

TEST_F(RevealTest, RetainersGainedInsideAWindowWaitForItsCloseThenFollowInOrder) {
    game::uiMgr->openUI("UIFull", true);
    frames(2);
    // Both are queued while UIFull covers the main city, so the check below finds the wrong window
    // on top and leaves them waiting.
    game::queueNewGuest(guest(11));
    game::queueNewGuest(guest(12));
    game::gameTools::checkShowNewGuestOrWife();
    EXPECT_EQ(storyShown(), 0);
    // Closing the window is enough to start the first story; the test makes no further check.
    close("UIFull");
    EXPECT_EQ(storyShown(), 1101);
    endStory();
    ASSERT_TRUE(window("UIHuoDeMenKe"));
    // His reveal window closes: the next retainer of the same queue follows at once.
    game::gameTools::finishGuestReveal();
    EXPECT_EQ(storyShown(), 1201);
    close("UIHuoDeMenKe");
    endStory();
    EXPECT_EQ(arg<game::p_guest>(window("UIHuoDeMenKe"), 0).sid, 12);
    // After the last retainer nothing may stay in the queue, or he would be shown again.
    game::gameTools::finishGuestReveal();
    EXPECT_TRUE(game::revealQueues->newGuestList.empty());
}

// Two ways to be refused: 13 has a row with the flag 0, 404 has no row at all. Both return false,
// and the missing row is logged as well.
TEST_F(RevealTest, RetainerWithoutShowFlagIsNeverQueued) {
    EXPECT_FALSE(game::queueNewGuest(guest(13)));
    EXPECT_FALSE(game::queueNewGuest(guest(404)));
    game::gameTools::checkShowNewGuestOrWife();
    EXPECT_EQ(storyShown(), 0);
    EXPECT_TRUE(takeError("no t_menke row 404"));
}

TEST_F(RevealTest, UseItemCountsInTheItemModelSendsBlock4000AndShowsTheRewards) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_item",
        itemSamples::itemTable({{5952, 2, 1, "atlas_item", "i5952"}, {5953, 2, 1, "atlas_item", "i5953"}})));
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_global", R"({"columns":["n_sid","value"],"rows":[[16,"atlas_item,item_box001,item_box002"]]})"));
    // One piece of 5952 and none of 5953, so the two refused uses below fail for different
    // reasons: too few and none.
    const game::p_item held[] = {itemSamples::item(5952, 1)};
    game::itemData->loadAll(held, {});
    game::AwardList toasts;
    // Replaces the display of rewards and keeps the list; the completion callback it receives is
    // not run.
    game::revealHooks->showAsyncAwards = [&](const game::AwardList& list, std::function<void()>) {
        toasts = list;
    };
    int refreshes = 0;
    game::eventMgr->registerEvent(game::EventType::RefreshPlayerItems, [&](const auto&...) { ++refreshes; });
    // The server's answer to the last use sent: two reward records.
    auto answer = [&] {
        // Looks up the request by block 4000 and command 2, since the reply has to carry its
        // uniqueId.
        const auto sent = net_.findSent(4000, 2);
        ASSERT_TRUE(sent);
        host::ByteBuffer reply = test::FakeNetwork::replyHead(4000, net_.header(*sent).uniqueId, 2, 0);
        // The number of reward records comes first, followed by that many records.
        reply.WriteShort(2);
        itemSamples::writeAward(reply, {.gold = 5});
        itemSamples::writeAward(reply, {.items = {5952, 2}});
        feed(reply);
    };

    // Both amounts exceed what is held, so the client refuses them itself with an alert and sends
    // nothing.
    game::gameTools::useItem(5952, 2);
    game::gameTools::useItem(5953, 1);
    EXPECT_EQ(net_.sentCount(), 0u) << "one held, none of the other";
    EXPECT_EQ(shown().count(game::uiHookName::kAlert), 2u);
    EXPECT_TRUE(shown().has(game::uiHookName::kAlert, "道具不足"));

    int callbacks = 0;
    game::gameTools::useItem(5952, 1, [&](const game::MsgData&) { ++callbacks; });
    ASSERT_EQ(net_.sentCount(), 1u);
    host::ByteBuffer fields = net_.fields(0);
    // The message is the target as a long, then the item sid and the amount; the remaining() check
    // rules out further fields.
    EXPECT_EQ(fields.ReadLong(), -1) << "no target";
    EXPECT_EQ(fields.ReadInt(), 5952);
    EXPECT_EQ(fields.ReadInt(), 1);
    EXPECT_EQ(fields.remaining(), 0u);
    answer();
    EXPECT_EQ(refreshes, 1);
    // The two reward records are joined into one list, in the order they arrived.
    EXPECT_EQ(toasts, (game::AwardList{{game::EAwardType::Gold, std::nullopt, 5},
                                       {game::EAwardType::Item, 5952, 2}}));
    EXPECT_EQ(callbacks, 1);
    // The count is still 1 although one piece was used and two were rewarded. That is also why the
    // second use below passes the check for held items.
    EXPECT_EQ(game::itemData->getCount(5952), 1) << "counts change through the item push only";

    toasts.clear();
    net_.clearSent();
    // With the last argument true the reply neither shows the rewards nor raises the refresh
    // event, but the callback still runs.
    game::gameTools::useItem(
        5952, 1, [&](const game::MsgData&) { ++callbacks; }, true);
    answer();
    EXPECT_TRUE(toasts.empty()) << "the caller shows its own";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(RevealTest, LevelUpOpensTheFrameAfterOnceUntilItCloses) {
    int npcRefreshes = 0;
    game::revealHooks->refreshHouseNpc = [&] { ++npcRefreshes; };
    // A reference to the shared state, not a copy: the test sets the pending level-up here as the
    // server's push would, and sees when it is used up.
    auto& pending = game::playerGlobals.get();

    game::gameTools::CheckLevelUp();
    frames(60);
    EXPECT_FALSE(window("UILevelUp")) << "nothing waits";

    pending.levelUpActive = true;
    pending.levelUpOldLevel = 3;
    pending.levelUpNewLevel = 4;
    // Two checks before the next frame must still open only one window.
    game::gameTools::CheckLevelUp();
    game::gameTools::CheckLevelUp();
    EXPECT_FALSE(window("UILevelUp")) << "not inside the call";
    // The timer's first step comes with the next frame; it opens the window, clears the pending
    // flag and refreshes the house once.
    frame();
    auto w = window("UILevelUp");
    ASSERT_TRUE(w);
    EXPECT_EQ(openCount("UILevelUp"), 1);
    EXPECT_EQ(arg<std::int32_t>(w, 0), 3);
    EXPECT_EQ(arg<std::int32_t>(w, 1), 4);
    EXPECT_FALSE(pending.levelUpActive);
    EXPECT_TRUE(game::levelUpFlags->levelUpVisible);
    EXPECT_EQ(npcRefreshes, 1);
    EXPECT_TRUE(net_.findSent(7000, 4)) << "the level-up readiness is asked again";

    // Another level-up while the window is up is consumed without a second window.
    pending.levelUpActive = true;
    // levelUpVisible is still true from the first window, so this check opens nothing and does not
    // refresh the house again.
    game::gameTools::CheckLevelUp();
    frames(60);
    EXPECT_EQ(openCount("UILevelUp"), 1);
    EXPECT_EQ(npcRefreshes, 1);

    // The window closes; the next check opens a new one.
    game::uiMgr->closeUIInstance(w);
    // The probe does not reset this flag when it closes, so the test does. Left at true, it would
    // block the check below just as it did above.
    game::levelUpFlags->levelUpVisible = false;
    frames(2);
    pending.levelUpActive = true;
    game::gameTools::CheckLevelUp();
    frame();
    EXPECT_TRUE(window("UILevelUp"));
}

// The check starts its timer even when nothing is pending and looks at the flag only when the
// timer steps. The push arriving between the call and the frame is therefore still shown.
TEST_F(RevealTest, ALevelPushJustAfterTheCheckingReplyStillOpensTheLevelUp) {
    auto& pending = game::playerGlobals.get();
    game::gameTools::CheckLevelUp();  // the reply's callback, before its level push is read
    pending.levelUpActive = true;
    pending.levelUpOldLevel = 7;
    pending.levelUpNewLevel = 9;
    frame();
    auto w = window("UILevelUp");
    ASSERT_TRUE(w) << "pending at the timer's first step";
    // A jump over several levels opens one window with the first and last level, here 7 and 9.
    EXPECT_EQ(arg<std::int32_t>(w, 0), 7);
    EXPECT_EQ(arg<std::int32_t>(w, 1), 9);
    EXPECT_FALSE(pending.levelUpActive);
}

TEST_F(RevealTest, DuringAStageFightTheLevelUpWaitsForTheVictoryPanel) {
    auto& pending = game::playerGlobals.get();
    pending.levelUpActive = true;
    game::uiMgr->openUI("UIGuanqia", true);
    frames(2);
    // With UIGuanqia open and no victory panel the check gives up, but unlike a check under an
    // open level-up window it must leave the level-up pending for later.
    game::gameTools::CheckLevelUp();
    frames(60);
    EXPECT_FALSE(window("UILevelUp"));
    EXPECT_TRUE(pending.levelUpActive);

    // The panel flag is true only during the call and false again before the frame. The window
    // opens all the same, so the flag has to count at the moment of the check and not when the
    // timer steps.
    game::levelUpFlags->winPanelVisible = true;
    game::gameTools::CheckLevelUp();
    game::levelUpFlags->winPanelVisible = false;
    frame();
    EXPECT_TRUE(window("UILevelUp"));
}

}  // namespace
