// The awakening window: texts and costs at levels 0 and 9, the item check, the step the server
// grants, and the new level written into the retainer model exactly once however the window
// closes (its close button or a general close), with MenkeJuexing.

#include "menke/MenkeWindowSupport.h"

#include "client/ui/menke/UIJuexing.h"
#include "client/ui/menke/menkeWindowArgs.h"

namespace test {
namespace {

// Holds one retainer at level 0 and one at level 9, and counts MenkeJuexing events. The tests
// compare what the window shows with what the model holds, because the two differ until the window
// closes.
class AwakeningWindowTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        auto g = guest(1101, 151, 2202);
        g.star = 0;
        auto nine = guest(1102, 60, 2200);
        nine.star = 9;
        retainers({g, nine});
        // Registered after the retainers are loaded, so the count starts with what the test itself
        // does.
        game::eventMgr->registerEvent(game::EventType::MenkeJuexing,
                                      [this](const game::EventParams&) { ++awakened; });
    }
    // JuexingArgs takes the level first and the sid second, the reverse of this helper. The level
    // is passed on its own, so callers must give the one the model holds.
    std::shared_ptr<game::UIJuexing> openAwakening(std::int32_t sid, std::int32_t lv) {
        return open<game::UIJuexing>("UIJuexing", game::makeArgs(game::JuexingArgs{lv, sid}));
    }
    // Answers the last request with the new level, then runs a frame. A failed ASSERT here leaves
    // this helper, not the test that called it.
    void answerStar(std::int32_t star) {
        ASSERT_TRUE(net->answerLast(3000, 10, [&](host::ByteBuffer& b) { b.WriteInt(star); }));
        frame();
    }
    int awakened = 0;
};

TEST_F(AwakeningWindowTest, LevelZeroShowsTheFirstStep) {
    // Exactly the 10 needed of the first item, and 3 of 10 of the second: an equal amount counts
    // as enough and shows green.
    bag({{5170, 10}, {6101, 3}});
    auto w = openAwakening(1101, 0);
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStarLevel"), "觉醒等级：未觉醒");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "当前效果：无\n下级效果：门客四项属性提升2%");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeCost1/txtCount"), "<color=green>10/10</color>");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeCost2/txtCount"), "<color=red>3/10</color>");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeCost1/txtName"), "觉醒石");
    EXPECT_EQ(probeText(*w, "nodeWindow/btnAwaken/txtAwaken"), "觉醒");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeStars/star1"));
    probeTap(*w, "nodeWindow/btnAwaken");
    EXPECT_EQ(lastToast(), "合成材料不足") << "the second item falls short";
    EXPECT_EQ(net->sentCountOf(3000, 10), 0u);
}

// Two steps before one close: the window moves to level 2 while the model stays at 0, then the
// close writes 2 once, not once per step.
TEST_F(AwakeningWindowTest, StepsAreWrittenOnceWhenTheCloseButtonCloses) {
    bag({{5170, 1000}, {6101, 1000}});
    auto w = openAwakening(1101, 0);
    for (int step = 1; step <= 2; ++step) {
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAwaken")) << step;
        EXPECT_EQ(net->fields(*net->findSent(3000, 10)).ReadInt(), 1101);
        answerStar(step);
        EXPECT_FALSE(probeShown(*w, "nodeWindow/btnAwaken")) << "hidden while the effect plays";
        // Outlasts the effect. Without the wait, the button would still be hidden when the second
        // step taps it.
        run(1.6);
        EXPECT_TRUE(probeShown(*w, "nodeWindow/btnAwaken"));
    }
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStarLevel"), "觉醒等级：二");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeStars/star2"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeStars/star3"));
    EXPECT_EQ(game::menkeData->get(1101)->star, 0) << "the model learns it on close";
    EXPECT_EQ(awakened, 0);
    probeTap(*w, "nodeWindow/btnClose");
    frame();
    EXPECT_EQ(game::menkeData->get(1101)->star, 2);
    EXPECT_EQ(awakened, 1) << "one write, one event";
}

// Closes through the manager straight after the answer, with no wait for the effect, so the
// granted level must not depend on the effect having ended.
TEST_F(AwakeningWindowTest, AGeneralCloseWritesTheLevelToo) {
    bag({{5170, 1000}, {6101, 1000}});
    auto w = openAwakening(1101, 0);
    probeTap(*w, "nodeWindow/btnAwaken");
    answerStar(1);
    game::uiMgr->closeUIConfig("UIJuexing");
    // Gives the close time to finish before isOpen() is checked.
    run(0.3);
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(game::menkeData->get(1101)->star, 1);
    EXPECT_EQ(awakened, 1);
}

TEST_F(AwakeningWindowTest, ClosingWithoutAStepChangesNothing) {
    bag({{5170, 1000}, {6101, 1000}});
    auto w = openAwakening(1101, 0);
    probeTap(*w, "nodeWindow/btnAwaken");
    // A non-zero result with no fields: the window must keep its level, leaving nothing to write
    // on close.
    net->answerLast(3000, 10, {}, 12);  // refused
    frame();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStarLevel"), "觉醒等级：未觉醒");
    probeTap(*w, "nodeWindow/btnClose");
    frame();
    EXPECT_EQ(game::menkeData->get(1101)->star, 0);
    EXPECT_EQ(awakened, 0);
}

// Level 9 shows the costs of entry 10, that is, the level plus one. At level 10 no further entry
// exists, so the costs stay on entry 10 while the effect text reads ten times 2%, or 20%.
TEST_F(AwakeningWindowTest, TheTenthStepDisablesTheButton) {
    bag({{5170, 1000}, {6102, 1000}});
    auto w = openAwakening(1102, 9);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeCost1/txtCount"), "<color=green>1000/200</color>") << "entry 10";
    probeTap(*w, "nodeWindow/btnAwaken");
    answerStar(10);
    run(1.6);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStarLevel"), "觉醒等级：十");
    EXPECT_EQ(probeText(*w, "nodeWindow/btnAwaken/txtAwaken"), "已满级");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "当前效果：门客四项属性提升20%\n下级效果：无");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeCost2/txtCount"), "<color=green>1000/100</color>")
        << "still entry 10";
    // The disabled button takes no tap, so the count below is still the one request from the step
    // to 10.
    EXPECT_FALSE(probeTap(*w, "nodeWindow/btnAwaken"));
    EXPECT_EQ(net->sentCountOf(3000, 10), 1u);
}

}  // namespace
}  // namespace test
