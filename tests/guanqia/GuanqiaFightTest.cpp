// The wave fight window: the one-key gate, a won wave that sets up the next and a won stage that
// closes back to the map, the win panel's first second, the level-up check 0.7 s after it opens
// and the experience bar over a level-up, a lost fight that drains the enemy only to its new
// strength with the guide mark on the early waves, and no soldiers leading to the estate.

#include "GuanqiaTestSupport.h"

#include "client/ui/guanqia/UIGuanqia.h"
#include "client/ui/guanqia/UIGuanqiaFight.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using game::UIGuanqiaFight;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Plays whole wave battles in the fight window with scripted replies and checks what follows them:
// the next wave, the map, the level-up popup, the experience bar or the way to the estate. A test
// sets the player and the stage first, opens the window, then calls fight, which taps, answers and
// steps frames until the battle is over. Time in the checks after it therefore counts from the end
// of the battle. Tests that need a refused or a still running fight send the reply themselves.
class GuanqiaFightTest : public guanqiatest::WindowTest {
protected:
    std::shared_ptr<UIGuanqiaFight> openFight() {
        auto w = open<UIGuanqiaFight>("UIGuanqiaFight");
        // EXPECT, because an ASSERT cannot be used in a function that returns a value. Callers get
        // a null pointer if the window did not open.
        EXPECT_TRUE(w);
        return w;
    }
    // Taps fight and answers with a fight reply; then runs the battle until it has ended.
    void fight(UIGuanqiaFight& w, bool win, std::int32_t fought, std::int32_t next, std::int64_t maxLife,
               std::int64_t life, std::int64_t loss, std::int32_t exp = 5) {
        ASSERT_TRUE(probeTap(w, "btnFight"));
        reply(7500, 2, [&](host::ByteBuffer& b) {
            guanqiatest::writeFight(b, win, fought, exp, next, maxLife, life, loss);
        });
        // At most 1200 frames, 20 s of game time, so a battle that never ends fails below instead
        // of hanging. Short frames stop the loop within a sixtieth of a second of the end, which
        // the timed checks on the win panel rely on.
        for (int i = 0; i < 60 * 20 && w.isFighting(); ++i) frame(1.0 / 60.0);
        ASSERT_FALSE(w.isFighting()) << "the battle ends";
    }
};

TEST_F(GuanqiaFightTest, TheOneKeyFightOpensFromVipOneAtTheFirstBossWave) {
    struct Case {
        std::int32_t vip, wave;
        bool unlocked;
    };
    // The first two cases each miss one condition, the third just meets the VIP level, the fourth
    // lies above it. Together they place the wave limit after 10122 and no later than 10211.
    const Case cases[] = {{0, 10211, false}, {1, 10122, false}, {1, 10211, true}, {3, 10212, true}};
    for (const Case& c : cases) {
        game::gameDataManager->playerInfo.vipLv = c.vip;
        stageAt(c.wave, 2000, 2000);
        auto w = openFight();
        EXPECT_EQ(probeShown(*w, "nodeOneKey/toggleOneKey"), c.unlocked) << c.vip << " " << c.wave;
        EXPECT_EQ(probeShown(*w, "nodeOneKey/txtLocked"), !c.unlocked) << c.vip << " " << c.wave;
        if (c.unlocked) {
            ASSERT_TRUE(probeTap(*w, "nodeOneKey/toggleOneKey"));
            net->clearSent();
            ASSERT_TRUE(probeTap(*w, "btnFight"));
            // The switch changes the request: command 5 goes out in place of the plain fight's 2.
            EXPECT_EQ(net->sentCountOf(7500, 5), 1u) << "one-key fight with the switch on";
            // No reply is scripted here, so the pending fight is ended by hand and the switch put
            // back. The next case taps the toggle again and would turn it off if it were still on.
            w->sendMsgFightFailed(game::MsgData{});
            w->oneKeyFightState = false;
        }
        game::uiMgr->closeUIConfig("UIGuanqiaFight");
        frame();
    }
}

TEST_F(GuanqiaFightTest, WinningAWaveSetsUpTheNextAndTheStagesLastClosesToTheMap) {
    stageAt(10111, 800, 800);
    // The map is opened first and stays beneath the fight, so that the end of the test can see it
    // move on to the next stage.
    auto map = open<game::UIGuanqia>("UIGuanqia");
    auto w = openFight();
    EXPECT_EQ(probeText(*w, "nodeEnemy/txtName"), "街头流氓");
    EXPECT_EQ(probeText(*w, "nodeEnemy/txtBlood"), "800");
    fight(*w, true, 10111, 10112, 930, 930, 1'200);
    EXPECT_TRUE(probeShown(*w, "panelWin"));
    EXPECT_EQ(probeText(*w, "nodeEnemy/txtBlood"), "全军覆没");
    EXPECT_EQ(probeText(*w, "nodeSelf/txtBlood"), "剩余：1亿");

    // The tap itself goes through; the window ignores it while the panel is younger than a second.
    // The 1.05 s run then passes that limit.
    ASSERT_TRUE(probeTap(*w, "panelWin/mask"));
    EXPECT_TRUE(probeShown(*w, "panelWin")) << "the win panel holds for its first second";
    run(1.05);
    ASSERT_TRUE(probeTap(*w, "panelWin/mask"));
    EXPECT_FALSE(probeShown(*w, "panelWin"));
    EXPECT_EQ(probeText(*w, "nodeEnemy/txtName"), "山寨喽啰") << "the next wave of the stage";
    // The points count the waves of this stage: 10111 is done, 10112 is the one now set up.
    EXPECT_TRUE(probeShown(*w, "nodeWave/point1/imgDone"));
    EXPECT_FALSE(probeShown(*w, "nodeWave/point2/imgDone"));

    // The next wave, 10121, lies in another stage, so dismissing the panel closes the window
    // instead of setting up a wave.
    fight(*w, true, 10112, 10121, 1060, 1060, 1'300);
    run(1.05);
    ASSERT_TRUE(probeTap(*w, "panelWin/mask"));
    frame();
    EXPECT_FALSE(isOpen("UIGuanqiaFight")) << "the stage is done";
    EXPECT_TRUE(probeShown(*map, "imgMap/point2/look1")) << "the map shows the next stage as current";
    EXPECT_TRUE(probeShown(*map, "imgMap/point1/look2"));
}

TEST_F(GuanqiaFightTest, TheLevelUpCheckRunsAtSevenTenthsAndTheBarFillsOverTheLevel) {
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    // The player already stands on the new level when the fight reply comes; the pending record
    // keeps the old level and experience for the bar. Level 1 needs 10: 8 + 5 = 13, which leaves 3
    // on level 2.
    p.level = 2;
    p.exp = 3;
    game::PlayerGlobals& pending = game::playerGlobals.get();
    pending.levelUpActive = true;
    pending.levelUpOldLevel = 1;
    pending.levelUpNewLevel = 2;
    pending.levelUpOldExp = 8;
    stageAt(10111, 800, 800);
    open<game::UIGuanqia>("UIGuanqia");
    auto w = openFight();
    fight(*w, true, 10111, 10112, 930, 930, 1'200, /*exp=*/5);
    EXPECT_EQ(probeText(*w, "panelWin/nodeWindow/nodeExp/txtExp"), "8/10") << "from the old experience";
    EXPECT_EQ(probeText(*w, "panelWin/nodeWindow/nodeExp/txtGain"), "+5");
    // 0.6 s is short of the check and 0.8 s is past it, so the popup must come in between.
    run(0.6);
    EXPECT_EQ(openedCount("UILevelUp"), 0);
    run(0.2);
    EXPECT_EQ(openedCount("UILevelUp"), 1) << "0.7 s after the win panel opened";
    run(1.0);
    EXPECT_EQ(probeText(*w, "panelWin/nodeWindow/nodeExp/txtExp"), "3/20") << "the overflow on the new level";
}

// Where the bar ends: on the level reached with what it holds, never above that level's
// maximum, whether the gain crossed one level or several (levels 3, 4 and 5 need 35, 50, 70).
TEST_F(GuanqiaFightTest, TheBarEndsOnTheLevelReachedWithinItsMaximum) {
    // The bar adds the gain to the old experience and takes off each level's need. One level: 30 +
    // 20 - 35 = 15. Two levels: 0 + 105 - 35 - 50 = 20. In the last case 40 + 120 - 50 = 110 is
    // more than the 70 of level 5, and the bar stops at 70/70, although the push says 30.
    struct Case {
        const char* name;
        std::int32_t oldLevel, oldExp, newLevel, newExp, gained;
        const char* start;
        const char* end;
    } cases[] = {
        {"one level", 3, 30, 4, 15, 20, "30/35", "15/50"},
        {"two levels from nothing", 3, 0, 5, 20, 105, "0/35", "20/70"},
        {"two levels, the boss's gain", 4, 40, 6, 40, 120, "40/50", "40/80"},
        {"two levels to an empty bar", 3, 0, 5, 0, 85, "0/35", "0/70"},
        {"one level by a gain the push does not match", 4, 40, 5, 30, 120, "40/50", "70/70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Player and pending record must agree on the new level and be in place before the fight,
        // since the win panel takes its start from the old values.
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.level = c.newLevel;
        p.exp = c.newExp;
        game::PlayerGlobals& pending = game::playerGlobals.get();
        pending.levelUpActive = true;
        pending.levelUpOldLevel = c.oldLevel;
        pending.levelUpNewLevel = c.newLevel;
        pending.levelUpOldExp = c.oldExp;
        pending.levelUpNewExp = c.newExp;
        stageAt(10111, 800, 800);
        auto w = openFight();
        fight(*w, true, 10111, 10112, 930, 930, 1'200, c.gained);
        EXPECT_EQ(probeText(*w, "panelWin/nodeWindow/nodeExp/txtExp"), c.start);
        // Long enough for the bar to fill across two levels; the text is read only at rest.
        run(2.0);
        EXPECT_EQ(probeText(*w, "panelWin/nodeWindow/nodeExp/txtExp"), c.end);
        close("UIGuanqiaFight");
    }
}

TEST_F(GuanqiaFightTest, ALostFightDrainsTheEnemyToItsNewStrength) {
    stageAt(10122, 1500, 1500);
    auto w = openFight();
    // The next wave equals the one fought, because a lost wave stays current with the life that is
    // left, here 1000 of 1500.
    fight(*w, false, 10122, 10122, 1500, 1000, 40'000'003);
    // An exact comparison: the drain has to land on the reply's value and not run on towards zero.
    EXPECT_EQ(w->battle()->curEnemyBloodCache, 1000.0);
    EXPECT_EQ(probeText(*w, "nodeEnemy/txtBlood"), "1000");
    EXPECT_EQ(probeText(*w, "nodeSelf/txtBlood"), "全军覆没");
    EXPECT_TRUE(probeShown(*w, "panelFail"));
    const game::OpenArgs* entry = lastOpened("UIPopupEntry");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(game::popupArgs::text(*entry, 0), "士兵不足，是否前往经营？");
    // The argument is absent altogether, not zero.
    EXPECT_FALSE(game::popupArgs::integer(*entry, 2)) << "no guide mark after wave 10116";
}

TEST_F(GuanqiaFightTest, TheGuideMarksTheEstateWayOnlyFromWave10112To10116) {
    // 10111 lies just below the marked range and 10112 is its first wave; 10121 lies beyond its
    // end.
    const std::pair<std::int32_t, bool> cases[] = {{10111, false}, {10112, true}, {10121, false}};
    for (const auto& [wave, marked] : cases) {
        stageAt(wave, 900, 900);
        auto w = openFight();
        fight(*w, false, wave, wave, 900, 600, 3);
        const game::OpenArgs* entry = lastOpened("UIPopupEntry");
        ASSERT_NE(entry, nullptr) << wave;
        // A missing mark counts as 0 here, so unmarked waves pass whether the argument is absent
        // or zero.
        EXPECT_EQ(game::popupArgs::integer(*entry, 2).value_or(0), marked ? 1 : 0) << wave;
        ASSERT_TRUE(probeTap(*w, "panelFail/mask"));
        run(0.5);
        EXPECT_FALSE(isOpen("UIGuanqiaFight")) << wave << ": the loss panel closes the window";
    }
}

TEST_F(GuanqiaFightTest, NoSoldiersLeadToTheEstate) {
    // With no soldiers the window answers on its own: a toast and the estate popup, but no
    // request.
    game::gameDataManager->playerInfo.soldier = 0;
    stageAt(10111, 800, 800);
    open<game::UIGuanqia>("UIGuanqia");
    auto w = openFight();
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "btnFight"));
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"士兵不足"});
    const game::OpenArgs* entry = lastOpened("UIPopupEntry");
    ASSERT_NE(entry, nullptr);
    const std::function<void()> go = game::popupArgs::action(*entry, 1);
    // Calling an empty std::function throws, so the action is checked before it is run.
    ASSERT_TRUE(go);
    // Runs what the popup's button would do: it opens the estate and closes both the fight and the
    // map beneath it.
    go();
    frame();
    EXPECT_EQ(openedCount("UIJingYing"), 1);
    EXPECT_FALSE(isOpen("UIGuanqia"));
    EXPECT_FALSE(isOpen("UIGuanqiaFight"));
}

// A refused fight, plain or one-key, shows the fight button again, and the next tap sends again.
TEST_F(GuanqiaFightTest, ARefusedFightShowsTheButtonAgainForTheNextTap) {
    struct Case {
        bool oneKey;
        int command;
    };
    // The plain and the one-key fight use different commands, and the refusal must be handled for
    // both.
    for (const Case c : {Case{false, 2}, Case{true, 5}}) {
        SCOPED_TRACE(c.command);
        // VIP 1 on wave 10211 is enough to unlock the one-key switch that the second case needs.
        game::gameDataManager->playerInfo.vipLv = 1;
        stageAt(10211, 2000, 2000);
        auto w = openFight();
        if (c.oneKey) {
            ASSERT_TRUE(probeTap(*w, "nodeOneKey/toggleOneKey"));
        }
        net->clearSent();
        ASSERT_TRUE(probeTap(*w, "btnFight"));
        // The button is hidden while a request waits for its answer, which prevents a second one.
        EXPECT_FALSE(probeShown(*w, "btnFight"));
        // Must come before the reply, which is what raises this error.
        allowError("103");
        reply(7500, c.command, {}, 103);
        EXPECT_TRUE(probeShown(*w, "btnFight"));
        EXPECT_FALSE(w->isFighting());
        ASSERT_TRUE(probeTap(*w, "btnFight"));
        // Two since clearSent: the refused request and the new one.
        EXPECT_EQ(net->sentCountOf(7500, c.command), 2u);
        EXPECT_FALSE(probeShown(*w, "btnFight"));
        // The second request is answered too, so that none is left waiting when the window closes
        // for the next case.
        reply(7500, c.command, {}, 103);
        w->oneKeyFightState = false;
        game::uiMgr->closeUIConfig("UIGuanqiaFight");
        frame();
    }
}

TEST_F(GuanqiaFightTest, TheCloseButtonWaitsForTheBattle) {
    stageAt(10111, 800, 800);
    auto w = openFight();
    ASSERT_TRUE(probeTap(*w, "btnFight"));
    // The reply is sent here directly because fight would run the battle to its end, and the close
    // button has to be tried in the middle of it.
    reply(7500, 2,
          [](host::ByteBuffer& b) { guanqiatest::writeFight(b, true, 10111, 5, 10112, 930, 930, 1'200); });
    ASSERT_TRUE(w->isFighting());
    ASSERT_TRUE(probeTap(*w, "btnClose"));
    // A close would have taken effect by the end of this frame, so finding the window still open
    // means that the tap was ignored.
    frame();
    EXPECT_TRUE(isOpen("UIGuanqiaFight"));
}

}  // namespace
