// The practice window: the lamp stops on the box of the server's draw, the power push is held
// until the draw is collected (stop, continue, or at once when the run is over), a refused draw
// leaves neither the window stuck nor a push held, the close button waits for the draw, and the
// twelfth draw opens the summary.

#include "menke/MenkeWindowSupport.h"

#include "client/gameData/playerGlobals.h"
#include "client/ui/menke/UIMenkeXiulian.h"
#include "client/ui/popup/uiPopupTwoButtons.h"

namespace test {
namespace {

// Drives one practice window against the network double. Command 8 of block 3000 asks for a run's
// first draw and command 9 for each later one, while push 30020 carries the power that the window
// may hold back. Tests answer a draw by hand, then run frames until the lamp has stopped.
class PracticeWindowTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        // Retainer 1101 at level 151 can practise; 1102 at level 60 serves the refusal case.
        retainers({guest(1101, 151, 2202, {{3106, 120}, {3206, 80}, {3306, 60}, {3406, 55}}),
                   guest(1102, 60, 2200, {{3106, 30}})});
        // Item 5723, the coupon, is left out, so the first draw goes out without a question.
        bag({{5262, 1000000000}, {5263, 1000000000}, {5264, 1000000000}, {5265, 1000000000}});
        // A known starting power lets a test tell a held push (still 1000) from an applied one.
        game::gameDataManager->playerInfo.power = 1000;
    }
    std::shared_ptr<game::UIMenkeXiulian> openPractice(std::int32_t sid = 1101) {
        return open<game::UIMenkeXiulian>("UIMenkeXiulian", game::makeArgs(sid));
    }
    // Applying a power push asks for the power awards (7600, 7) behind the wait mask; the server
    // answers.
    void settle() {
        // The sent count is a running total, so awardsAnswered remembers how many requests already
        // had their reply. A second call with nothing new outstanding does nothing.
        while (net->sentCountOf(7600, 7) > awardsAnswered) {
            net->answerLast(7600, 7);
            ++awardsAnswered;
        }
    }
    std::size_t awardsAnswered = 0;
    void pushPower(std::int64_t power) {
        host::ByteBuffer b = FakeNetwork::pushHead(30020);
        // The power is the first of five longs; the tests never check the other four.
        for (std::int64_t v : {power, std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4}})
            b.WriteLong(v);
        net->deliverNow(b);
    }
    void answerDraw(int command, int type, int value, int grade, bool over) {
        // The type picks the kind (25 is kind 1, 28 is kind 4) and the grade counts down from
        // high. Type 26 with grade 0 is therefore the box of kind 2, grade 2. A failed assertion
        // here leaves only this helper, not the calling test.
        ASSERT_TRUE(net->answerLast(3000, command, [&](host::ByteBuffer& b) {
            b.WriteInt(type);
            b.WriteInt(value);
            b.WriteInt(grade);
            b.WriteBoolean(over);
        }));
    }
    // The board's place of a kind and grade (board numbering).
    static int placeOf(const game::UIMenkeXiulian& w, int kind, int grade) {
        // Tests look the place up instead of fixing a number, because the board's order is drawn
        // when it is made. Places start at 1, so 0 means that no box matches.
        for (const auto& b : w.board)
            if (b.kind == kind && b.grade == grade) return b.place;
        return 0;
    }
    // Runs frames until the window stops running or shows the continue dialog.
    void untilStopped(game::UIMenkeXiulian& w) {
        // Both exits are needed: a run that is over never shows the continue dialog and only
        // clears running. The limit of 1000 frames, 20 s of the manual clock, keeps a lamp that
        // never stops from hanging the test.
        for (int i = 0; i < 1000 && !probeShownQuiet(w, "nodeContinue") && w.running; ++i) frame();
    }
    // A missing root or node simply counts as not shown, which suits a check polled before every
    // frame.
    static bool probeShownQuiet(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = w.root() ? w.root()->find(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    static std::string box(int place, const char* child) {
        return "nodeWindow/nodeBoard/box" + std::to_string(place) + "/" + child;
    }
};

TEST_F(PracticeWindowTest, TheLampStopsOnTheDrawnBoxAndThePowerWaitsForIt) {
    auto w = openPractice();
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(probeText(*w, "nodeWindow/btnPractice/txtPractice"), "修炼");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnPractice"));
    ASSERT_EQ(net->sentCountOf(3000, 8), 1u) << "no coupon: the draw is sent at once";
    EXPECT_EQ(net->fields(*net->findSent(3000, 8)).ReadInt(), 1101);
    EXPECT_TRUE(game::playerGlobals->xiulianRunning);

    // The push comes before the draw's reply, so showing it now would give the result away before
    // the lamp stops.
    pushPower(5000);
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 1000) << "held while the draw runs";
    answerDraw(8, 26, 340, 0, false);  // intelligence, the server's grade 0 = high
    frame();
    const int target = placeOf(*w, 2, 2);
    ASSERT_NE(target, 0);
    probeTap(*w, "nodeWindow/btnClose");
    EXPECT_TRUE(w->isOpen()) << "the close button waits for the draw";
    untilStopped(*w);
    ASSERT_TRUE(probeShown(*w, "nodeContinue"));
    EXPECT_EQ(w->lamp, target) << "the lamp stops on the server's box";
    EXPECT_TRUE(probeShown(*w, box(target, "imgDrawn")));
    EXPECT_TRUE(probeShown(*w, box(target, "imgYellow")));
    EXPECT_EQ(probeText(*w, "nodeWindow/btnPractice/txtPractice"), "收取");
    EXPECT_EQ(probeText(*w, "nodeContinue/nodeWindow/txtResult"), "<color=#FFDD56>智力+340</color>");
    EXPECT_EQ(probeText(*w, "nodeContinue/nodeWindow/txtGrade"), "高级");
    EXPECT_EQ(probeText(*w, "nodeContinue/nodeWindow/txtCost"), "10元宝") << "entry 1 of the cost list";
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 1000) << "still held until collected";
    probeTap(*w, "nodeWindow/btnClose");
    EXPECT_TRUE(w->isOpen()) << "deciding still counts as running";

    ASSERT_TRUE(probeTap(*w, "nodeContinue/nodeWindow/btnStop"));
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 5000) << "stop releases the power push";
    EXPECT_FALSE(game::playerGlobals->xiulianRunning);
    EXPECT_TRUE(probeShown(*w, "nodeSummary"));
    EXPECT_EQ(probeText(*w, "nodeSummary/nodeWindow/txtLine1"),
              "<color=#FFDD56>武力</color> <color=#c3c3c3>+0</color>");
    EXPECT_EQ(probeText(*w, "nodeSummary/nodeWindow/txtLine2"), "<color=#FFDD56>智力 +340</color>");
    // Stopping resets the board and the draw count at once, yet the summary opened by the same tap
    // still shows the finished run's totals.
    EXPECT_FALSE(probeShown(*w, box(target, "imgDrawn"))) << "a new run clears the marks";
    EXPECT_EQ(w->draws, 0);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnPractice/txtPractice"), "修炼");
    // The released push asked for the power awards, and that wait mask has to be answered before
    // the window is used again.
    settle();
    probeTap(*w, "nodeSummary/nodeWindow/btnOk");
    probeTap(*w, "nodeWindow/btnClose");
    run(0.3);
    EXPECT_FALSE(w->isOpen());
}

TEST_F(PracticeWindowTest, ContinueCollectsThenDrawsAgainAndAnOverRunEndsAtOnce) {
    // The first continue costs 10, so 5 is too little; below, exactly 10 is enough.
    game::gameDataManager->playerInfo.gold = 5;
    auto w = openPractice();
    probeTap(*w, "nodeWindow/btnPractice");
    answerDraw(8, 25, 100, 2, false);  // force, low
    frame();
    untilStopped(*w);
    EXPECT_EQ(w->lamp, placeOf(*w, 1, 0));
    probeTap(*w, "nodeContinue/nodeWindow/btnContinue");
    frame();
    auto ask = top<game::uiPopupTwoButtons>("uiPopupTwoButtons");
    ASSERT_TRUE(ask) << "too little gold for 10";
    EXPECT_EQ(probeText(*ask, "imgBg/txtTiShi"), "元宝不足，是否前往充值？");
    EXPECT_EQ(net->sentCountOf(3000, 9), 0u);
    probeTap(*ask, "imgBg/nodeButton/btnOk");
    frame();
    EXPECT_EQ(opened->back(), "UIRecharge");

    game::gameDataManager->playerInfo.gold = 10;
    // Arrives while the player is still deciding, so it is held until the continue tap collects
    // the first draw.
    pushPower(7000);
    ASSERT_TRUE(probeTap(*w, "nodeContinue/nodeWindow/btnContinue"));
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 7000) << "continue collects the first draw";
    ASSERT_EQ(net->sentCountOf(3000, 9), 1u);
    EXPECT_TRUE(game::playerGlobals->xiulianRunning) << "and holds again for the next";
    pushPower(9000);
    // The last argument marks the run as over, which makes the window collect without a stop or
    // continue tap.
    answerDraw(9, 28, 55, 1, true);  // charm, middle, the run is over
    frame();
    untilStopped(*w);
    EXPECT_EQ(w->lamp, placeOf(*w, 4, 1));
    EXPECT_FALSE(probeShown(*w, "nodeContinue")) << "an over run asks nothing";
    EXPECT_FALSE(probeShown(*w, "nodeSummary")) << "no summary before the twelfth draw";
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 9000) << "collected at once";
    EXPECT_FALSE(probeTap(*w, "nodeWindow/btnPractice")) << "the button stays disabled after the run";

    settle();
    probeTap(*w, "nodeWindow/btnClose");
    run(0.3);
    auto again = openPractice();
    EXPECT_TRUE(probeTap(*again, "nodeWindow/btnPractice")) << "a new opening starts a new run";
    // The count covers both openings: one request from the first window and one from this one.
    // Command 9 here would mean the old run had carried over.
    EXPECT_EQ(net->sentCountOf(3000, 8), 2u) << "with the first draw's request";
}

TEST_F(PracticeWindowTest, ARefusedDrawLeavesNothingStuckOrHeld) {
    auto w = openPractice();
    probeTap(*w, "nodeWindow/btnPractice");
    pushPower(4000);
    // An empty body with the non-zero code 77 stands for the server's refusal.
    ASSERT_TRUE(net->answerLast(3000, 8, {}, 77));
    frame();
    EXPECT_FALSE(toasts().empty()) << "the refusal is shown";
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 4000) << "the held power push is applied";
    EXPECT_FALSE(game::playerGlobals->xiulianRunning);
    EXPECT_FALSE(game::playerGlobals->xiulianRunning2);
    settle();
    EXPECT_TRUE(probeTap(*w, "nodeWindow/btnPractice")) << "the player may try again";
    // A refused draw does not count, so the retry uses command 8 again instead of the continue
    // command.
    EXPECT_EQ(net->sentCountOf(3000, 8), 2u) << "still the first draw of the run";
    net->answerLast(3000, 8, {}, 77);
    frame();
    settle();
    probeTap(*w, "nodeWindow/btnClose");
    run(0.3);
    EXPECT_FALSE(w->isOpen()) << "nor is the window stuck";
}

TEST_F(PracticeWindowTest, ClosingReleasesAPushHeldByADrawStillOut) {
    auto w = openPractice();
    probeTap(*w, "nodeWindow/btnPractice");
    pushPower(6000);
    // Closes through the manager, because the window's own close button is ignored while a draw is
    // out.
    game::uiMgr->closeUIConfig("UIMenkeXiulian");
    run(0.3);
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 6000);
    EXPECT_FALSE(game::playerGlobals->xiulianRunning);
    // With the flag cleared, a push no longer waits for a window that is gone.
    pushPower(6500);
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 6500) << "later pushes apply at once";
}

TEST_F(PracticeWindowTest, WithoutThePracticeItemsNothingIsSent) {
    auto w = openPractice(1102);  // level 60: no practice
    probeTap(*w, "nodeWindow/btnPractice");
    EXPECT_EQ(lastToast(), "修炼条件不足，无法修炼");
    EXPECT_EQ(net->sentCountOf(3000, 8), 0u);
}

TEST_F(PracticeWindowTest, ACouponAsksFirst) {
    bag({{5262, 1000000000}, {5263, 1000000000}, {5264, 1000000000}, {5265, 1000000000}, {5723, 2}});
    auto w = openPractice();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCoupon"), "2");
    probeTap(*w, "nodeWindow/btnPractice");
    // Nothing may go out until the question is answered; the request follows the OK tap.
    EXPECT_EQ(net->sentCountOf(3000, 8), 0u);
    frame();
    auto ask = top<game::uiPopupTwoButtons>("uiPopupTwoButtons");
    ASSERT_TRUE(ask);
    EXPECT_EQ(probeText(*ask, "imgBg/txtTiShi"), "是否使用修炼券进行修炼？");
    probeTap(*ask, "imgBg/nodeButton/btnOk");
    frame();
    EXPECT_EQ(net->sentCountOf(3000, 8), 1u);
}

TEST_F(PracticeWindowTest, ADrawMatchingNoBoxEndsWithoutAnimation) {
    auto w = openPractice();
    probeTap(*w, "nodeWindow/btnPractice");
    pushPower(3000);
    // The board's kinds answer to types 25 to 28, so 31 finds no box. The window then ends the
    // draw without moving the lamp, releases the held push and lets the player try again.
    answerDraw(8, 31, 10, 0, false);
    frame();
    EXPECT_EQ(lastToast(), "修炼结果有误，请重新修炼");
    EXPECT_FALSE(w->running);
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 3000);
    settle();
    EXPECT_TRUE(probeTap(*w, "nodeWindow/btnPractice"));
}

TEST_F(PracticeWindowTest, TheTwelfthDrawOpensTheSummary) {
    auto w = openPractice();
    probeTap(*w, "nodeWindow/btnPractice");
    for (int draw = 1; draw <= 12; ++draw) {
        const int command = draw == 1 ? 8 : 9;
        // Three draws per type with the grade cycling 0, 1, 2 reach each box once: draw 5 is type
        // 26, grade 1. The over flag stays false even on draw 12, so it is the number of draws
        // that opens the summary.
        answerDraw(command, 25 + (draw - 1) / 3, draw, (draw - 1) % 3, false);
        frame();
        untilStopped(*w);
        ASSERT_TRUE(probeShown(*w, "nodeContinue")) << draw;
        EXPECT_EQ(probeShown(*w, "nodeSummary"), draw == 12) << draw;
        // No continue after the twelfth draw, which leaves its dialog and the summary open for the
        // checks below.
        if (draw < 12) probeTap(*w, "nodeContinue/nodeWindow/btnContinue");
    }
    EXPECT_EQ(probeText(*w, "nodeContinue/nodeWindow/txtCost"), "100元宝") << "past the list: its last entry";
    // Each draw's value is its own number, so the three force draws add up to 1 + 2 + 3 = 6.
    EXPECT_EQ(probeText(*w, "nodeSummary/nodeWindow/txtLine1"), "<color=#FFDD56>武力 +6</color>");
    int drawn = 0;
    // Twelve marks after twelve draws prove that no box was hit twice.
    for (int place = 1; place <= 12; ++place) drawn += probeShown(*w, box(place, "imgDrawn"));
    EXPECT_EQ(drawn, 12) << "every box drawn once";
}

}  // namespace
}  // namespace test
