// The rules the task windows draw by: the activity bar, the chests, the daily order, the
// achievement popup's order and progress texts.

#include "task/TaskTestSupport.h"

namespace tasktest {
namespace {

// Checks how the task windows turn store records into what is drawn: bar position, chest state,
// row order, labels and where the go buttons lead. Some tests call the rule functions directly
// with tables of input and expected result, others seed the store and read the opened window, and
// the chest test does both. The expected rows follow from the seeded records, so changing a seed
// can reorder the cells that the later indexes refer to.
class TaskRules : public TaskTest {};

// The bar is not proportional to the points. It runs straight between the chest marks, where 10,
// 30, 60, 100 and 140 points sit at 20, 49, 77, 106 and 140. For 80 points that is 77 + 20 * 29 /
// 40 = 91.5. Points above 140 stay at 140 and negative points at 0.
TEST_F(TaskRules, ActivityBarPutsTheChestsOnTheirMarks) {
    const std::vector<std::pair<std::int64_t, double>> cases = {{0, 0},
                                                                {5, 10},
                                                                {10, 20},
                                                                {30, 49},
                                                                {35, 49 + 5 * 28.0 / 30},
                                                                {60, 77},
                                                                {80, 77 + 20 * 29.0 / 40},
                                                                {100, 106},
                                                                {120, 123},
                                                                {140, 140},
                                                                {200, 140},
                                                                {-3, 0}};
    for (auto [points, bar] : cases)
        EXPECT_NEAR(game::taskStore::activeBarValue(points), bar, 1e-9) << points;
}

TEST_F(TaskRules, ChestsAreClosedReachedOrOpened) {
    using S = game::taskStore::ChestState;
    struct Case {
        std::int32_t points;
        std::vector<std::int32_t> taken;
        std::vector<S> states;
    };
    // Taken wins over reached: with 200 points every need is met, yet the chests show as opened
    // because their sids are in the taken list. With 35 points and 10 taken, the first is opened,
    // the second reached and the chest at 60 still closed.
    const std::vector<Case> cases = {
        {0, {}, {S::Closed, S::Closed, S::Closed, S::Closed, S::Closed}},
        {10, {}, {S::Reached, S::Closed, S::Closed, S::Closed, S::Closed}},
        {35, {10}, {S::Opened, S::Reached, S::Closed, S::Closed, S::Closed}},
        {200, {10, 30, 60, 100, 140}, {S::Opened, S::Opened, S::Opened, S::Opened, S::Opened}},
    };
    const std::int32_t sids[] = {10, 30, 60, 100, 140};
    for (const Case& c : cases) {
        game::sc_DayTask_GET_INFO d;
        d.activePoint = c.points;
        d.getActivePointList = c.taken;
        // The five chests have a sid equal to the points they need, so the same number is passed
        // for both.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(game::taskStore::chestState(d, sids[i], sids[i]), c.states[i])
                << c.points << " chest " << i;
    }
    // The same rule seen in the window: exactly 10 points already reach chest1, which shows full
    // and glowing, while chest2 stays closed and the bar stands on the first mark, 20.
    setDay(10, {});
    auto w = open<game::UIRenwu>("UIRenwu");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeChest/chest1/imgFull"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeChest/chest1/fxGlow"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeChest/chest2/imgClose"));
    EXPECT_FLOAT_EQ(w->getCom<engine::Slider>("nodeWindow/sliderActive")->value(), 20.0f);
}

TEST_F(TaskRules, DailyRowsShowTheirProgressAndOneButton) {
    setDay();
    // Seeded before the window opens, because the order is fixed then. With 13 of 12 task 1 joins
    // the claimable tasks 8 and 10 and comes first among them, as it does in the store; claimed
    // task 5 stays last.
    game::taskStore::state().taskData->list[0].value = 13;  // above its need counts as done
    auto w = open<game::UIRenwu>("UIRenwu");
    EXPECT_EQ(w->order, (std::vector<std::int32_t>{1, 8, 10, 5}));
    auto rows = cells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(cellText(rows[0], "txtTitle"), "经商12次");
    // The label shows the real 13 and is not capped at the need.
    EXPECT_EQ(cellText(rows[0], "txtProgress"), "进度：13/12");
    EXPECT_EQ(cellText(rows[0], "txtReward"), "活跃度+10");
    EXPECT_TRUE(cellShown(rows[0], "btnGet"));
    EXPECT_FALSE(cellShown(rows[0], "btnGo"));
    // Row 3 is task 5, already claimed: the mark takes the place of both buttons.
    EXPECT_TRUE(cellShown(rows[3], "imgGot"));
    EXPECT_FALSE(cellShown(rows[3], "btnGet"));
    EXPECT_FALSE(cellShown(rows[3], "btnGo"));
}

// The current step comes first, then the steps after it, then the earlier ones: for 1003, at index
// 2 of four, that gives 2, 3, 0, 1. The last step stays in front while unclaimed (3, 0, 1, 2), but
// once it is claimed no step is current and the natural order returns.
TEST_F(TaskRules, StepsPopupStartsAtTheCurrentStep) {
    const auto& rows = game::gameDataManager->getAchievementKind(1);
    struct Case {
        game::p_achievement record;
        std::vector<std::size_t> order;
    };
    const std::vector<Case> cases = {
        {ach(1003, 1, 2), {2, 3, 0, 1}},
        {ach(1001, 1, 0), {0, 1, 2, 3}},
        {ach(1004, 1, 9, false), {3, 0, 1, 2}},
        {ach(1004, 1, 9, true), {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::UIChengjiu::stepOrder(rows, c.record), c.order) << c.record.sid << c.record.getAward;
}

TEST_F(TaskRules, CategoryEntriesShowBarTextsAndGradeNames) {
    // Entries follow the records one for one, so category 1 appears twice here, once under way and
    // once finished. Category 7 has no rows in the table.
    game::gameDataManager->playerInfo.achievementData = {ach(1003, 1, 2), ach(2001, 2, 1),
                                                         ach(1004, 1, 9, true), ach(7001, 7, 1)};
    game::gameDataManager->playerInfo.achievementData[2].kind = 1;
    auto w = open<game::UIChengjiu>("UIChengjiu");
    auto e = cells(*w, "list");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(cellText(e[0], "btnItem/txtTitle"), "百战之功");
    EXPECT_EQ(cellText(e[0], "btnItem/txtItemName"), "累计关卡胜利");
    EXPECT_EQ(cellText(e[0], "btnItem/txtProgress"), "<color=#FF4B4B>2/3</color>");
    EXPECT_FLOAT_EQ(w->getCom<engine::Slider>("btnItem/slider", e[0])->value(), 2.0f);
    EXPECT_FALSE(cellShown(e[0], "btnItem/imgTips"));
    // Category 2 counts in grades, so its progress is written with their names instead of numbers.
    EXPECT_EQ(cellText(e[1], "btnItem/txtProgress"), "<color=#FF4B4B>县令/知府</color>");
    // The value 9 is held to the last step's need of 4 on the slider, while the text below still
    // says 9/4.
    EXPECT_FLOAT_EQ(w->getCom<engine::Slider>("btnItem/slider", e[2])->value(), 4.0f) << "finished: full";
    EXPECT_EQ(cellText(e[2], "btnItem/txtProgress"), "9/4");
    EXPECT_EQ(cellText(e[3], "btnItem/txtTitle"), "") << "a category without rows stays blank";
    EXPECT_FALSE(cellShown(e[3], "btnItem/imgTips"));

    // Opens the steps of record 1003, so the popup lists steps 3, 4, 1 and 2. The record's one
    // value is set against each step's own need, which is why step 1 reads 2/1. The background
    // marks the current step alone.
    tapIn(e[0], "btnItem");
    auto steps = cells(*w, "nodePopup/nodeWindow/list");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(cellText(steps[0], "txtName"), "3.关卡胜利次数(<color=#3C301E>2/3</color>)");
    EXPECT_EQ(cellText(steps[1], "nodeStatus/txtStatus"), "未达成");
    EXPECT_EQ(cellText(steps[2], "txtName"), "1.关卡胜利次数(<color=#C3C3C3>2/1</color>)");
    EXPECT_TRUE(cellShown(steps[2], "nodeStatus/imgIcon"));
    EXPECT_TRUE(cellShown(steps[0], "imgBg"));
    EXPECT_FALSE(cellShown(steps[1], "imgBg"));
}

TEST_F(TaskRules, AchievementTitlesAndStepMarksCarryTheirWords) {
    game::gameDataManager->playerInfo.achievementData = {ach(1003, 1, 3)};
    auto w = open<game::UIChengjiu>("UIChengjiu");
    EXPECT_EQ(w->getCom<engine::Text>("nodeBg/imgTitleBg/txtTitle")->text, "成就");
    tapIn(cells(*w, "list").front(), "btnItem");
    EXPECT_EQ(w->getCom<engine::Text>("nodePopup/nodeWindow/imgTitleBg/txtTitle")->text, "成就奖励");
    // The current step is claimable (3 of 3), the two before it are claimed.
    auto steps = cells(*w, "nodePopup/nodeWindow/list");
    ASSERT_EQ(steps.size(), 4u);
    // The first cell is step 3, where the button stands in for the claimed mark. steps[2] is step
    // 1, where it is the other way round.
    EXPECT_TRUE(cellShown(steps[0], "nodeStatus/btnGet"));
    EXPECT_EQ(cellText(steps[0], "nodeStatus/btnGet/txt"), "领取");
    EXPECT_FALSE(cellShown(steps[0], "nodeStatus/imgIcon"));
    EXPECT_TRUE(cellShown(steps[2], "nodeStatus/imgIcon"));
    EXPECT_EQ(cellText(steps[2], "nodeStatus/imgIcon/txt"), "已领取");
    EXPECT_FALSE(cellShown(steps[2], "nodeStatus/btnGet"));
}

TEST_F(TaskRules, GoButtonsLeadWhereTheTaskIsDone) {
    // closes is the value jump must return, whether the panel is to close; opens is the key of the
    // window expected, or null where no window is checked.
    struct Case {
        int kind;
        bool closes;
        const char* opens;
    };
    // Main-line kinds (the retainer list, the profile, the stage map after leaving, the bag).
    const std::vector<Case> mains = {{1, false, "UIMenke"},
                                     {2, false, "UIPlayerInfo"},
                                     {28, false, "UIShangcheng"},
                                     {6, true, "UIFuli"},
                                     {99, true, nullptr}};
    for (const Case& c : mains) {
        // Both records are emptied for each case, since the comparison below asks for exactly one
        // opened window.
        opened->clear();
        net->clearSent();
        EXPECT_EQ(game::UIZhuxianrenwu::jump(c.kind, 0), c.closes) << c.kind;
        frames(2);
        if (c.opens) {
            // Kind 28 asks the server first and its window opens on the answer, so the reply goes
            // in after the first frames and before the second.
            if (c.kind == 28) reply(7800, 1, [](host::ByteBuffer& b) { b.WriteShort(0); });
            frames(2);
            EXPECT_EQ(openedKeys(), std::vector<std::string>{c.opens}) << c.kind;
        }
    }
    opened->clear();
    EXPECT_TRUE(game::UIZhuxianrenwu::jump(9, 5202)) << "an ordinary item opens the bag and closes the panel";
    frames(2);
    ASSERT_EQ(openedOf("UIItem").size(), 1u);
    // The bag gets the item's sid as its first argument. The any_cast throws unless the argument
    // was stored as exactly a 32-bit integer, so passing it as another integer type would fail
    // here.
    EXPECT_EQ(std::any_cast<std::int32_t>(openedOf("UIItem")[0].args.at(0)), 5202);

    // Daily kinds 10 to 19 keep the window open when their gate refuses (gate 120: level 6).
    EXPECT_FALSE(game::UIRenwu::jump(12));
    // Kind 6 lies outside that range and lets the window close.
    EXPECT_TRUE(game::UIRenwu::jump(6));
}

}  // namespace
}  // namespace tasktest
