// The two journey windows on their shipped prefab: what the opening shows (day strip, tabs, chest
// bar), the task rows as one table of states in their sort order, a claim and a purchase that keep
// the shown day and tab, the chests and their preview, the strip's arrows, and what round B does
// differently.
#include "career/CareerWindowTestSupport.h"
#include "career/JourneySamples.h"

#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/ui/career/UIShiTuZhiLv.h"

namespace careertest {
namespace {

using game::shiTu::Round;
using test::probeCells;
using test::probeCellText;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Paths below the window's prefab. The day cells stay seven in number, while the task cells change
// with the shown day and tab, so the tests fetch them again after each tap or reply.
constexpr const char* kDays = "nodeWindow/listDay";
constexpr const char* kTasks = "nodeWindow/listTask";

using journeySamples::task;

// Writes a round's info the way the client reads it: points, the claimed chests behind a short
// count, the tasks behind another. The chest sids are ints here, unlike the short that a chest
// claim sends and gets back.
void writeInfo(host::ByteBuffer& b, const game::sc_SevenSign_GET_INFO& info) {
    b.WriteInt(info.activePoint);
    b.WriteShort(static_cast<std::int16_t>(info.getActivePointList.size()));
    for (std::int32_t sid : info.getActivePointList) b.WriteInt(sid);
    b.WriteShort(static_cast<std::int16_t>(info.list.size()));
    for (const auto& t : info.list) game::wire::write(b, t);
}

// Serves both the claim's and the purchase's reply, as the two have the same body. The award holds
// one item and no silver or gold.
void writeTaskReply(host::ByteBuffer& b, std::int32_t points, const game::p_sevenSign_Task& t) {
    b.WriteInt(points);
    game::wire::write(b, t);
    itemSamples::AwardFields a;
    a.items = {5952, 1};
    itemSamples::writeAward(b, a);
}

// Which one of the row's marks and buttons shows.
std::string stateOf(engine::GameObject* cell) {
    // Names that show together are joined by a plus, so a row with two buttons gives
    // "btnGet+btnBuy" and fails the comparison, and a row that shows nothing gives an empty
    // string.
    std::string out;
    for (const char* n : {"imgClaimed", "btnGet", "btnGetGrey", "btnBuy", "btnBuyGrey"})
        if (shownIn(cell, n)) out += out.empty() ? n : std::string("+") + n;
    return out;
}

class CareerWindowTestA : public CareerWindowTest {
protected:
    // Round A at day 3 with 250 points and chest 1 claimed; round B at day 8 with 260 and chest 11.
    CareerWindowTestA() {
        game::sc_SevenSign_GET_INFO a;
        a.activePoint = 250;
        a.getActivePointList = {1};
        // One claimed task on day 1, one claimable on day 2, and day 3 with tab 1 in every state
        // plus the gift 42. The gift has to stay last: the purchase test replaces it through
        // list.back().
        a.list = {task(1, 1, true),    task(16, 60), task(29, 1, true), task(30, 60),      task(31, 100),
                  task(32, 800, true), task(33, 0),  task(34, 0),       task(42, 0, false)};
        // A copy is kept beside the model, so that a test can build the server's next info from
        // it.
        info[0] = a;
        game::shiTuZhiLvData->setShiTuActivityData(a);
        game::sc_SevenSign_GET_INFO b;
        b.activePoint = 260;
        b.getActivePointList = {11};
        b.list = {task(99, 1), task(100, 30)};
        info[1] = b;
        game::shiTuZhiLvData->setShiTuActivityData2(b);
    }
    // Each round has its own window name and activity id on the same class. A window that is not
    // opened, or is of another class, comes back as null, so every test asserts the result before
    // using it.
    std::shared_ptr<game::UIShiTuZhiLv> open(Round r) {
        const bool a = r == Round::A;
        auto w = std::dynamic_pointer_cast<game::UIShiTuZhiLv>(game::uiMgr->openUIWith(
            a ? "UIShiTuZhiLv" : "UIPingBuQingYun", true, std::int64_t{a ? 1401 : 1402}));
        frame(0);
        return w;
    }
    std::vector<std::string> titles(game::UIBase& w) {
        std::vector<std::string> out;
        for (engine::GameObject* c : probeCells(w, kTasks)) out.push_back(probeCellText(c, "txtTitle"));
        return out;
    }
    // One entry for each row, top to bottom, so a comparison checks the number of rows and their
    // order as well as their states.
    std::vector<std::string> states(game::UIBase& w) {
        std::vector<std::string> out;
        for (engine::GameObject* c : probeCells(w, kTasks)) out.push_back(stateOf(c));
        return out;
    }
    // The position counts from 0 along the strip and is not the day: position 3 is day 4 in round
    // A and day 11 in round B. A position beyond the strip throws.
    bool tapDay(game::UIBase& w, std::size_t position) {
        return probeTap(w, "imgIcon", probeCells(w, kDays).at(position));
    }
    game::sc_SevenSign_GET_INFO info[2];
};

TEST_F(CareerWindowTestA, TheOpeningShowsTheCurrentDayTabOneAndTheChestBar) {
    auto w = open(Round::A);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shownDay(), 3);
    EXPECT_EQ(w->selectedTab(), 1);
    const auto days = probeCells(*w, kDays);
    ASSERT_EQ(days.size(), 7u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probeCellText(days[i], "txtDay"), "第" + std::to_string(i + 1) + "天");
        // Only the shown day's cell has its full size; the other six are shrunk to 0.8.
        EXPECT_FLOAT_EQ(days[i]->scale().x, i == 2 ? 1.0f : 0.8f);
        // Day 2 has task 16 and day 3 has task 30, both reached and unclaimed. Day 1's only listed
        // task is claimed already.
        EXPECT_EQ(shownIn(days[i], "imgRed"), i == 1 || i == 2) << "days 2 and 3 hold a claimable task";
    }
    // The view index counts from 0, so 2 puts day 3 first in view.
    EXPECT_EQ(w->getCom<host::UIList>(kDays)->viewIndex(), 2) << "slid to the current day";
    EXPECT_EQ(probeCells(*w, kDays).at(6)->find("imgIcon")->size().x, 85.0f) << "day 7's large image";
    EXPECT_EQ(probeCells(*w, kDays).at(0)->find("imgIcon")->size().x, 100.0f);

    EXPECT_EQ(probeText(*w, "nodeWindow/tab1/txt"), "每日福利");
    // An unselected tab shows its caption inside the grey image, hence the longer path than for
    // tab 1.
    EXPECT_EQ(probeText(*w, "nodeWindow/tab3/imgGrey/txt"), "特惠礼包");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab4")) << "no task of tab 4 on day 3";
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab2")) << "none listed of tab 2";
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab1/imgGrey"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab3/imgGrey"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1/imgRed"));
    // The gift on tab 3 can be bought but has no progress yet, and a gift that is merely for sale
    // lights no dot.
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab3/imgRed"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtExplain"),
              "完成仕途之旅任务可获得活跃度，活跃度达到要求即可开启宝箱");
    EXPECT_EQ(probeText(*w, "nodeWindow/btnRule/txt"), "规则");
    EXPECT_FALSE(probeShown(*w, "nodePreview"));

    auto* bar = w->getCom<engine::Slider>("nodeWindow/nodeChest/barPoints");
    ASSERT_TRUE(bar);
    // The slider runs in points and not in fractions: 250 of 600.
    EXPECT_FLOAT_EQ(bar->maxValue(), 600.0f);
    EXPECT_FLOAT_EQ(bar->value(), 250.0f);
    // Chest 1 is claimed, chest 2 is reached exactly at 250 and unclaimed, and the other two are
    // still out of reach.
    const char* shown[] = {"imgOpened", "imgFull", "imgClosed", "imgClosed"};
    const char* needs[] = {"60", "250", "420", "600"};
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::string path = "nodeWindow/nodeChest/chest" + std::to_string(slot);
        // Checks all three images of a chest, so that the right one shows and the other two are
        // hidden. One side is made a std::string because comparing two char pointers would compare
        // addresses.
        for (const char* img : {"imgClosed", "imgOpened", "imgFull"})
            EXPECT_EQ(probeShown(*w, path + "/" + img), std::string(img) == shown[slot - 1]) << img;
        EXPECT_EQ(probeText(*w, path + "/txtNeed"), needs[slot - 1]);
    }
}

TEST_F(CareerWindowTestA, TaskRowsShowOneStateEachInTheirSortOrder) {
    auto w = open(Round::A);
    ASSERT_TRUE(w);
    // Day 3, tab 1: claimable 30, running 31, 33, 34, claimed 29, claimed below its need 32.
    EXPECT_EQ(titles(*w), (std::vector<std::string>{"累计在线时长(分钟)(1/1)", "累计在线时长(分钟)(1/5)",
                                                    "累计在线时长(分钟)(0/30)", "累计在线时长(分钟)(0/60)",
                                                    "登录游戏(1/1)", "累计在线时长(分钟)(13/15)"}));
    // The last row, task 32, is flagged as claimed at 800 of 900 seconds. It shows the grey button
    // instead of the mark and sorts below the claimed task 29.
    EXPECT_EQ(states(*w), (std::vector<std::string>{"btnGet", "btnGetGrey", "btnGetGrey", "btnGetGrey",
                                                    "imgClaimed", "btnGetGrey"}));
    EXPECT_EQ(probeCellText(probeCells(*w, kTasks).at(0), "btnGet/txt"), "领取");

    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab3"));
    EXPECT_EQ(w->selectedTab(), 3);
    EXPECT_EQ(states(*w), (std::vector<std::string>{"btnBuy"})) << "day 3's gift, reached";
    EXPECT_EQ(probeCellText(probeCells(*w, kTasks).at(0), "btnBuy/txt"), "500");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1/imgGrey"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab3/imgGrey"));

    ASSERT_TRUE(tapDay(*w, 4));  // day 5: the configured tasks at 0
    EXPECT_EQ(w->shownDay(), 5);
    EXPECT_EQ(w->selectedTab(), 3) << "the tab stays";
    // Day 5 is past the current day 3, so its gift is visible but cannot be bought yet.
    EXPECT_EQ(states(*w), (std::vector<std::string>{"btnBuyGrey"}));
    EXPECT_FLOAT_EQ(probeCells(*w, kDays).at(4)->scale().x, 1.0f);
    EXPECT_FLOAT_EQ(probeCells(*w, kDays).at(2)->scale().x, 0.8f);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab1"));
    // Day 5 has six tasks on tab 1, all taken from the table without progress.
    EXPECT_EQ(states(*w), std::vector<std::string>(6, "btnGetGrey"));
    net->clearSent();
    // The result of the tap is left unchecked on purpose: whether or not the grey button takes the
    // tap, only the absence of a message counts.
    probeTap(*w, "btnGetGrey", probeCells(*w, kTasks).at(0));
    EXPECT_EQ(net->sentCount(), 0u) << "a grey button sends nothing";
}

TEST_F(CareerWindowTestA, AClaimAndAPurchaseKeepTheShownDayAndTab) {
    auto w = open(Round::A);
    ASSERT_TRUE(w);
    ASSERT_TRUE(tapDay(*w, 1));  // day 2: task 16 is claimable
    net->clearSent();
    // Claimable tasks sort first, so the row to claim is at the top.
    ASSERT_TRUE(probeTap(*w, "btnGet", probeCells(*w, kTasks).at(0)));
    ASSERT_EQ(net->sentCountOf(2700, 2), 1u);
    // The only field is the sid as a short, high byte first.
    EXPECT_EQ(sentFields(*net), (activitytest::Bytes{0, 16}));
    ASSERT_TRUE(
        net->answerLast(2700, 2, [](host::ByteBuffer& b) { writeTaskReply(b, 260, task(16, 60, true)); }));
    EXPECT_EQ(w->shownDay(), 2);
    EXPECT_EQ(w->selectedTab(), 1);
    // Task 16 is the only stored task of day 2's tab 1, so the last row is the same row that was
    // tapped.
    EXPECT_EQ(states(*w).back(), "imgClaimed");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeChest/txtPoints"), "260");
    EXPECT_FALSE(shownIn(probeCells(*w, kDays).at(1), "imgRed")) << "the strip is rebuilt from the model";

    ASSERT_TRUE(tapDay(*w, 2));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab3"));
    ASSERT_TRUE(probeTap(*w, "btnBuy", probeCells(*w, kTasks).at(0)));
    EXPECT_EQ(sentFields(*net), (activitytest::Bytes{0, 42}));
    ASSERT_TRUE(
        net->answerLast(2700, 4, [](host::ByteBuffer& b) { writeTaskReply(b, 270, task(42, 1, true)); }));
    // The purchase's reply already carries task 42 as bought, yet the row still offers it: for a
    // gift the redraw waits for the answer to the info request that follows.
    EXPECT_EQ(states(*w), (std::vector<std::string>{"btnBuy"})) << "nothing changes before the round's info";
    ASSERT_EQ(net->sentCountOf(2700, 1), 1u);
    game::sc_SevenSign_GET_INFO again = info[0];
    again.activePoint = 270;
    // Replaces the last task of the fixture's list, which is gift 42.
    again.list.back() = task(42, 1, true);
    again.list.push_back(task(43, 1));  // day 4 has come
    ASSERT_TRUE(net->answerLast(2700, 1, [&](host::ByteBuffer& b) { writeInfo(b, again); }));
    // Task 43 moves the current day to 4. The redraw must not jump there, or the player would lose
    // sight of the gift just bought.
    EXPECT_EQ(w->shownDay(), 3) << "the shown day stays although the current day moved on";
    EXPECT_EQ(w->selectedTab(), 3);
    EXPECT_EQ(states(*w), (std::vector<std::string>{"imgClaimed"}));
}

TEST_F(CareerWindowTestA, AnEmptyInfoAfterAPurchaseLeavesEveryTaskClosed) {
    auto w = open(Round::A);
    ASSERT_TRUE(w);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab3"));
    ASSERT_TRUE(probeTap(*w, "btnBuy", probeCells(*w, kTasks).at(0)));
    ASSERT_TRUE(
        net->answerLast(2700, 4, [](host::ByteBuffer& b) { writeTaskReply(b, 270, task(42, 1, true)); }));
    // An info without tasks resets the round, so from here on it has no current day.
    ASSERT_TRUE(
        net->answerLast(2700, 1, [](host::ByteBuffer& b) { writeInfo(b, game::sc_SevenSign_GET_INFO{}); }));
    // The window keeps its own shown day, which is why day 3 stays although the model no longer
    // has one.
    EXPECT_EQ(w->shownDay(), 3);
    EXPECT_EQ(states(*w), (std::vector<std::string>{"btnBuyGrey"})) << "no current day: the preview";
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab1"));
    // Day 3's six tasks are still listed, now from the table at 0, so the claimable and claimed
    // rows seen before are gone.
    EXPECT_EQ(states(*w), std::vector<std::string>(6, "btnGetGrey"));
}

TEST_F(CareerWindowTestA, RoundBShowsItsDaysTextsAndChestsTenHigher) {
    auto w = open(Round::B);
    ASSERT_TRUE(w);
    // Tasks 99 and 100 both belong to day 8, the first day of this strip.
    EXPECT_EQ(w->shownDay(), 8);
    const auto days = probeCells(*w, kDays);
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(probeCellText(days[0], "txtDay"), "第8天");
    EXPECT_EQ(probeCellText(days[6], "txtDay"), "第14天");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtExplain"),
              "完成平步青云任务可获得活跃度，活跃度达到要求即可开启宝箱");
    EXPECT_EQ(w->getCom<engine::Image>("nodeWindow/imgTitle")->sprite, "huodong_shitu_title002_bdh");
    ASSERT_TRUE(tapDay(*w, 3));
    // A day that has not come can still be opened for a look: position 3 counted from day 8 is day
    // 11.
    EXPECT_EQ(w->shownDay(), 11);

    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeChest/chest2/imgFull"));  // 260 of 250, not claimed
    ASSERT_EQ(net->sentCountOf(2700, 13), 1u);
    // The window turns the tapped slot 2 into chest sid 12 before sending.
    EXPECT_EQ(sentFields(*net), (activitytest::Bytes{0, 12}));
    ASSERT_TRUE(net->answerLast(2700, 13, [](host::ByteBuffer& b) {
        b.WriteShort(12);
        itemSamples::writeAward(b, itemSamples::AwardFields{});
    }));
    // The chest changes its image on its own reply, without asking for the round's info again.
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeChest/chest2/imgOpened"));
    EXPECT_EQ(game::shiTuZhiLvData->getShiTuActivityData2().reply.getActivePointList,
              (std::vector<std::int32_t>{11, 12}));

    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeChest/chest3/imgClosed"));  // chest 13: a preview
    EXPECT_EQ(net->sentCountOf(2700, 13), 1u) << "a closed chest is only previewed";
    EXPECT_TRUE(probeShown(*w, "nodePreview"));
    // The condition names the need of the tapped chest, 420 for slot 3, and not the points still
    // missing.
    EXPECT_EQ(probeText(*w, "nodePreview/nodePanel/txtCondition"), "活跃度达到420可领取");
    EXPECT_EQ(probeText(*w, "nodePreview/nodePanel/txtCaption"), "宝箱奖励");
    // Counts the lit slots among the five of the panel; the slots the award does not fill must
    // stay dark.
    int lit = 0;
    for (int i = 1; i <= 5; ++i)
        lit += probeShown(*w, "nodePreview/nodePanel/slot" + std::to_string(i) + "/effHighlight");
    EXPECT_EQ(lit, 3) << "gold, silver and two invitations";
    ASSERT_TRUE(probeTap(*w, "nodePreview/nodePanel/btnClose"));
    // Closing takes some time to finish, so the panel is checked only after it has settled.
    settle();
    EXPECT_FALSE(probeShown(*w, "nodePreview"));
    // The highlight is switched off along with the panel, so the next preview does not start with
    // slots lit by this one.
    EXPECT_FALSE(probeShown(*w, "nodePreview/nodePanel/slot1/effHighlight"));

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnRule"));
    const auto tips = openedOf("UIMenkeTips");
    // Asserted before the first entry is read: without an opened tip there would be nothing to
    // index.
    ASSERT_EQ(tips.size(), 1u);
    // The rule text is the tip window's first argument. It must be stored as a std::string,
    // because any_cast throws on any other type.
    EXPECT_EQ(std::any_cast<std::string>(tips[0].args.at(0)),
              "1.平步青云共七天，每天开放新的任务\n2.完成任务可领取奖励并获得活跃度\n3."
              "活跃度达到要求可开启对应宝箱");
}

TEST_F(CareerWindowTestA, TheArrowsStopAtEitherEndOfTheStrip) {
    auto w = open(Round::A);
    ASSERT_TRUE(w);
    auto* strip = w->getCom<host::UIList>(kDays);
    // The opening has slid the strip to index 2, so the first tap forward gives 3. Three of the
    // seven days fit in view, which makes 7 - 3 = 4 the last index.
    std::vector<int> views;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnRight"));
        views.push_back(strip->viewIndex());
    }
    EXPECT_EQ(views, (std::vector<int>{3, 4, 4, 4})) << "days 5 to 7 in view: forward does nothing";
    views.clear();
    // Six taps from index 4: four of them reach 0, and the last two show that it stays there.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnLeft"));
        views.push_back(strip->viewIndex());
    }
    EXPECT_EQ(views, (std::vector<int>{3, 2, 1, 0, 0, 0})) << "days 1 to 3 in view: back does nothing";
}

}  // namespace
}  // namespace careertest
