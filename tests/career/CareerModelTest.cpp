// The career journey model and its task rows, over the shipped tables (fourteen days of tasks in
// the first day's form, chests of 60, 250, 420 and 600 points in both rounds).
#include "activity/ActivityTestSupport.h"

#include "client/gameData/activity/activityIcons.h"
#include "client/gameData/career/shiTuTaskRows.h"
#include "client/gameData/career/shiTuZhiLvData.h"

#include <algorithm>

namespace {

using game::p_sevenSign_Task;
using game::shiTu::ChestState;
using game::shiTu::Round;
using game::shiTu::RowState;

// By default a task that is listed but has no progress and is not claimed.
p_sevenSign_Task modelTask(std::int32_t sid, std::int64_t value = 0, bool claimed = false) {
    p_sevenSign_Task t;
    t.sid = sid;
    t.value = value;
    t.getAward = claimed;
    return t;
}

// Chests are given by sid, so round B's are passed as 11 to 14 and not as slots 1 to 4.
game::sc_SevenSign_GET_INFO info(std::vector<p_sevenSign_Task> list, std::int32_t points = 0,
                                 std::vector<std::int32_t> chests = {}) {
    game::sc_SevenSign_GET_INFO r;
    r.list = std::move(list);
    r.activePoint = points;
    r.getActivePointList = std::move(chests);
    return r;
}

// Keeps the order of the tasks, so a comparison checks the sorting too. A test that only cares
// which tasks are there sorts the result first.
std::vector<std::int32_t> sids(const std::vector<p_sevenSign_Task>& tasks) {
    std::vector<std::int32_t> out;
    for (const p_sevenSign_Task& t : tasks) out.push_back(t.sid);
    return out;
}

// Tells whether the activity's icon is in the list right now, reading the list anew on each call.
// The red flag is written only when the icon is found, so a caller has to assert the result before
// it looks at the flag.
bool iconShown(std::int64_t id, bool* red = nullptr) {
    for (const game::ActivityIconEntry& e : game::activityIcons::getAllActivityIconData())
        if (e.activityId == id) {
            if (red) *red = e.isRedTip;
            return true;
        }
    return false;
}

class CareerModel : public activitytest::ActivityTest {
protected:
    game::ShiTuZhiLvData& model() { return *game::shiTuZhiLvData; }
};

TEST_F(CareerModel, TheCurrentDayIsTheLatestListedDayAndLaterDaysArePreviews) {
    // Round A: day 1 (sid 1), day 2 (sid 20), day 3 (sid 30, tab 2).
    model().setShiTuActivityData(info({modelTask(1, 1), modelTask(20), modelTask(36, 4000)}));
    // The three sids belong to days 1, 2 and 3, and the latest of them counts, whatever progress
    // the tasks have.
    EXPECT_EQ(model().getShiTuActivityData().curDayNum, 3);
    // Day 4 lies after the current day 3, so its tasks come from the table, each with no progress
    // and unclaimed, although the stored list has none of them.
    const std::vector<p_sevenSign_Task> day4 = game::shiTu::tasksOf(Round::A, 4, 1);
    std::vector<std::int32_t> got = sids(day4);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::int32_t>{43, 44, 45, 46, 47, 48}));
    for (const p_sevenSign_Task& t : day4) {
        EXPECT_EQ(t.value, 0);
        EXPECT_FALSE(t.getAward);
    }
    // Day 3 is reached, so tab 2 holds sid 36 alone: the table's other tasks are not filled in.
    EXPECT_EQ(sids(game::shiTu::tasksOf(Round::A, 3, 2)), (std::vector<std::int32_t>{36}))
        << "a reached day lists the stored tasks only";

    // Round B: the highest row listed has day 9.
    model().setShiTuActivityData2(info({modelTask(99), modelTask(135), modelTask(140)}));
    // The latest day among the three sids is 10, and it becomes round B's current day.
    EXPECT_EQ(model().getShiTuActivityData2().curDayNum, 10);
    EXPECT_EQ(model().getShiTuActivityData().curDayNum, 3) << "the other round stays";

    // An empty list resets the round, with no current day, and hides its icon.
    EXPECT_TRUE(iconShown(1401));
    // The 99 points that come with the empty list are dropped as well: the reset wins over the
    // rest of the reply.
    model().setShiTuActivityData(info({}, 99, {2}));
    EXPECT_FALSE(model().getShiTuActivityData().curDayNum);
    EXPECT_EQ(model().getShiTuActivityData().reply.activePoint, 0);
    EXPECT_FALSE(iconShown(1401));
    EXPECT_TRUE(iconShown(1402));
}

TEST_F(CareerModel, TasksWithoutARowAreSkippedAndTellNoDay) {
    // Sid 9000 has no row in the table, so only sid 2 can tell the day, which is day 1.
    model().setShiTuActivityData(info({modelTask(2), modelTask(9000, 5)}));
    EXPECT_EQ(model().getShiTuActivityData().curDayNum, 1);
    EXPECT_EQ(sids(model().getShiTuTaskDataByTabIndex(1, 1)), (std::vector<std::int32_t>{2}));
    // The sorted list is one shorter than its input: 9000 is dropped, and 2 and 3, both running,
    // are ordered by sid.
    EXPECT_EQ(sids(game::shiTu::sortedTasks({modelTask(9000), modelTask(3), modelTask(2)})),
              (std::vector<std::int32_t>{2, 3}));
    // Sid 2 stands at 0 of 60, and the progress of 5 on the unknown task does not light the day.
    EXPECT_FALSE(model().getShiTuRedDotStateByDay(1));
}

TEST_F(CareerModel, ChestsFillToSixHundredAndRoundBClaimsItsOwnSids) {
    // The bar ends at the need of the last chest, 600.
    EXPECT_EQ(model().getShiTuBoxMaxScore(), 600);
    EXPECT_EQ(model().getShiTuBoxMaxScore2(), 600);
    // The second argument is a slot. Round A's sid equals the slot, while round B's is ten higher,
    // so slot 2 is chest 12.
    EXPECT_EQ(game::shiTu::chestSid(Round::A, 2), 2);
    EXPECT_EQ(game::shiTu::chestSid(Round::B, 2), 12);

    // With 250 points and chest 11 claimed, slot 1 is opened, slot 2 is full because its need of
    // 250 is met exactly, and slot 3 is closed at 250 of 420.
    model().setShiTuActivityData2(info({modelTask(99)}, 250, {11}));
    EXPECT_EQ(model().chestState(Round::B, 1), ChestState::Opened);
    EXPECT_EQ(model().chestState(Round::B, 2), ChestState::Full);
    EXPECT_EQ(model().chestState(Round::B, 3), ChestState::Closed);
    bool red = false;
    ASSERT_TRUE(iconShown(1402, &red));
    EXPECT_TRUE(red) << "chest 12 is reached and not claimed";

    // Takes the chest's sid, as the server's reply carries it, while chestState takes the slot.
    model().addActivePointAward(Round::B, 12);
    EXPECT_EQ(model().getShiTuActivityData2().reply.getActivePointList, (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(model().chestState(Round::B, 2), ChestState::Opened);
    ASSERT_TRUE(iconShown(1402, &red));
    // With chest 12 claimed nothing else keeps the icon red: task 99 has no progress and chest 13
    // is not reached.
    EXPECT_FALSE(red);
}

TEST_F(CareerModel, AClaimReplacesTheTaskWithTheSameSidAndSetsThePoints) {
    // Both tasks have reached their needs and are unclaimed, so each of them alone is enough for
    // the day's red dot.
    model().setShiTuActivityData(info({modelTask(1, 1), modelTask(2, 60)}, 0));
    EXPECT_TRUE(model().getShiTuRedDotStateByDay(1));
    model().setShiTuActivePoint(20);
    model().setShiTuTaskData(modelTask(1, 1, true));
    model().setShiTuTaskData(modelTask(77, 1, true));  // not listed: nothing changes
    EXPECT_EQ(model().getShiTuActivityData().reply.activePoint, 20);
    // The claimed task takes the place of the old one, so the list keeps its order, and sid 77 is
    // not added.
    EXPECT_EQ(sids(model().getShiTuActivityData().reply.list), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(model().getShiTuActivityData().reply.list[0].getAward);
    EXPECT_TRUE(model().getShiTuRedDotStateByDay(1)) << "sid 2 has reached 60 seconds";
    model().setShiTuTaskData(modelTask(2, 60, true));
    EXPECT_FALSE(model().getShiTuRedDotStateByDay(1));
}

// sid 2 is a plain task of day 1 (need 60), sid 14 a gift of day 1 (need 1), sid 28 a gift of day 2.
TEST_F(CareerModel, ARowShowsOneMarkOrButtonByKindClaimProgressAndDay) {
    // A claimed mark needs both the claimed flag and the full progress, for plain tasks and gifts
    // alike. Short of that, a plain task goes by its progress alone: 59 of 60 is grey even when
    // flagged as claimed. A gift goes by its day and the flag: at 0 of 1 it can be bought once its
    // day is reached, as sid 28 shows between current day 1 and 2.
    struct Case {
        const char* name;
        p_sevenSign_Task task;
        int curDay;
        RowState shown;
    } cases[] = {
        {"plain, claimed, reached", modelTask(2, 60, true), 1, RowState::ClaimedMark},
        {"plain, reached", modelTask(2, 60), 1, RowState::Claim},
        {"plain, running", modelTask(2, 59), 1, RowState::GreyClaim},
        {"plain, claimed below need", modelTask(2, 59, true), 1, RowState::GreyClaim},
        {"gift, bought, reached", modelTask(14, 1, true), 1, RowState::ClaimedMark},
        {"gift below need, day reached", modelTask(14, 0), 1, RowState::Buy},
        {"gift, bought below need", modelTask(14, 0, true), 1, RowState::GreyBuy},
        {"gift of a later day", modelTask(28, 0), 1, RowState::GreyBuy},
        {"gift of a later day, now reached", modelTask(28, 0), 2, RowState::Buy},
    };
    for (const Case& c : cases) {
        const game::config::Row* row = game::dataConfigMgr::getShiTuConfig(c.task.sid);
        // The row is dereferenced below, so a sid that has left the table must end the test here.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(game::shiTu::rowState(c.task, *row, c.curDay), c.shown) << c.name;
    }
    // Not checked for null again: the loop above has already asserted that row 28 exists.
    const game::config::Row* later = game::dataConfigMgr::getShiTuConfig(28);
    EXPECT_EQ(game::shiTu::rowState(modelTask(28), *later, std::nullopt), RowState::GreyBuy)
        << "without a current day nothing can be bought";
}

TEST_F(CareerModel, RowsSortClaimableRunningClaimedThenClaimedBelowNeedAndBySid) {
    // states: 5 claimed -1, 4 running 0, 3 claimable 1, 6 claimed below need -2, 2 claimable 1
    const auto sorted = game::shiTu::sortedTasks(
        {modelTask(5, 1800, true), modelTask(4, 10), modelTask(3, 900), modelTask(6, 10, true), modelTask(2, 60)});
    // The sort key falls from 1 to -2. Sids 2 and 3 share the key 1 and come in ascending order,
    // although the input has 3 before 2.
    EXPECT_EQ(sids(sorted), (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
}

TEST_F(CareerModel, ProgressShowsMinutesLargeNumbersInRoundAAndPlainNumbersOtherwise) {
    // Kind 2 counts seconds and is shown in whole minutes, rounded down, in both rounds: 1799 / 60
    // gives 29, not 30. In round A each number is shortened by itself, so 12 stays as it is beside
    // a need of 1亿, while round B writes all the digits of the same kind 7 task.
    struct Case {
        Round round;
        std::int64_t kind, value, need;
        const char* text;
    } cases[] = {
        {Round::A, 2, 1799, 1800, "(29/30)"},
        {Round::B, 2, 1799, 1800, "(29/30)"},
        {Round::A, 7, 250'000'000, 500'000'000, "(2.5亿/5亿)"},
        {Round::A, 20, 12, 100'000'000, "(12/1亿)"},
        {Round::B, 7, 250'000'000, 500'000'000, "(250000000/500000000)"},
        {Round::A, 3, 2500, 12500, "(2500/12500)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::shiTu::progressText(c.round, c.kind, c.value, c.need), c.text) << c.text;
}

TEST_F(CareerModel, RoundBStripRunsFromDayEightToFourteen) {
    std::vector<int> a, b;
    // Strip items count from 1, and round B's day is the item plus 7: item 1 is day 8 and item 7
    // is day 14.
    for (int item = 1; item <= 7; ++item) {
        a.push_back(game::shiTu::stripDay(Round::A, item));
        b.push_back(game::shiTu::stripDay(Round::B, item));
    }
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(b, (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
}

}  // namespace
