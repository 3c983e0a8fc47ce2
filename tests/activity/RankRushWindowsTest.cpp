// The rank rush list and the personal race window on their shipped prefabs: rows in every phase,
// the countdown by phase, the claim states, places and bands, the settlement countdown running
// out while the window is open, and a claim clearing the red dot of the open list.
#include "activity/ActivityWindowTestSupport.h"

#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/activity/UIChongBangGeRen.h"
#include "client/ui/activity/UIChongBangMain.h"
#include "client/ui/activity/chongBangCommon.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Fills the activity store with race entries, opens a window on them through the UI manager, and
// compares its texts, visibility and sent requests after frames or clock steps. Both windows read
// that shared store, so a test changes a phase, a time or the whole list in place and expects the
// open window to follow. Entering a race runs the other way: a tap sends a request, the test
// answers it in wire order, and the race window opens on the stored reply. Store data has to be in
// place before a window is opened on it.
game::p_rank_activity race(std::int32_t sid, std::int16_t phase, bool flag = false) {
    return raceEntry(sid, phase, flag, "冲榜说明" + std::to_string(sid));
}

// Each band gives start place, end place and prize id in that order, so {4, 10, 30403} pays places
// 4 to 10 with prize 30403. A rank of -1 means not placed, and the countdown is in seconds.
game::sc_Rank_RankAwardInfo awardInfo(std::int32_t rank, std::int16_t state, double countdown,
                                      std::vector<std::array<std::int32_t, 3>> bands) {
    game::sc_Rank_RankAwardInfo r;
    r.rank = rank;
    r.state = state;
    r.countdown = countdown;
    for (const auto& b : bands) {
        game::p_activity_rankaward a;
        a.startrank = b[0];
        a.endrank = b[1];
        a.prizeid = b[2];
        r.awardlist.push_back(a);
    }
    return r;
}

class RankRushWindowsTest : public ActivityWindowTest {
protected:
    // The flag picks the source: false lists ranklist, true lists allianceranklist. The result is
    // null when the opened window is not of this type, so callers assert on it before use.
    std::shared_ptr<game::UIChongBangMain> openList(bool isUnion) {
        auto w = std::dynamic_pointer_cast<game::UIChongBangMain>(
            game::uiMgr->openUIWith("UIChongBangMain", true, isUnion));
        frame();
        return w;
    }
    std::shared_ptr<game::UIChongBangGeRen> openRace(std::int32_t sid,
                                                     const game::sc_Rank_RankAwardInfo& info) {
        // The reply goes into the store first, because the opening call passes only the sid and
        // the window takes rank, state and bands from the stored reply.
        game::activityStore->details.setChongBangActivityRankAwardData(info);
        auto w = std::dynamic_pointer_cast<game::UIChongBangGeRen>(
            game::uiMgr->openUIWith("UIChongBangGeRen", true, static_cast<std::int64_t>(sid)));
        frame();
        return w;
    }
};

TEST_F(RankRushWindowsTest, TheListShowsEveryRaceOfItsKindWithTheCountdownOfItsPhase) {
    game::ActivityLists& lists = game::activityStore->activityData;
    // One race for each phase from 0 to 3. The alliance race sits in its own list, so a count of 4
    // also proves that the two kinds are not mixed.
    lists.ranklist = {race(107, 1), race(108, 2), race(109, 3), race(111, 0)};
    lists.allianceranklist = {race(110, 1, true)};
    auto w = openList(false);
    ASSERT_TRUE(w);
    ASSERT_EQ(listOf(*w, "nodeWindow/list")->getItemCount(), 4u);
    // Phase 1 counts to accountTime and phase 2 to endTime. The race starts at 05:13 and ends 26
    // hours later, with the settlement an hour before the end, so the rows read 25:00:00 and
    // 26:00:00. Phase 0 writes no text, which leaves a fresh row empty.
    struct Case {
        std::size_t row;
        std::string countdown;
    } cases[] = {{0, "距离结算：25:00:00"}, {1, "领奖剩余：26:00:00"}, {2, "该活动已结束"}, {3, ""}};
    for (const Case& c : cases) {
        engine::GameObject* cell = row(*w, "nodeWindow/list", c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(probeText(*w, "txtCountdown", cell), c.countdown) << c.row;
        EXPECT_EQ(probeText(*w, "txtStart", cell), "开始时间：2023-11-15 05:13");
        EXPECT_EQ(probeText(*w, "txtEnd", cell), "结束时间：2023-11-16 07:13");
        EXPECT_EQ(probeText(*w, "btnEnter/txt", cell), "进入");
        EXPECT_FALSE(probeNode(*w, "btnEnter/imgRed", cell)->activeSelf());
    }
    EXPECT_EQ(probeText(*w, "txtTitle", row(*w, "nodeWindow/list", 0)), "个人冲榜");
    EXPECT_EQ(probeText(*w, "txtTitle", row(*w, "nodeWindow/list", 1)), "个人冲榜");
    // A phase change reaches the row's line on the next frame; phase 0 leaves the line as it was.
    tick(1);
    EXPECT_EQ(probeText(*w, "txtCountdown", row(*w, "nodeWindow/list", 0)), "距离结算：24:59:59");
    // Row 0 drops from phase 1 to 0 and must keep 24:59:59 although another second passes. Row 3
    // goes from 0 to 3 and gets its first text.
    lists.ranklist[0].curState = 0;
    lists.ranklist[3].curState = 3;
    tick(1);
    EXPECT_EQ(probeText(*w, "txtCountdown", row(*w, "nodeWindow/list", 0)), "距离结算：24:59:59");
    EXPECT_EQ(probeText(*w, "txtCountdown", row(*w, "nodeWindow/list", 3)), "该活动已结束");

    closeAndSettle("UIChongBangMain");
    w = openList(true);
    ASSERT_EQ(listOf(*w, "nodeWindow/list")->getItemCount(), 1u) << "only the alliance races";
    engine::GameObject* cell = row(*w, "nodeWindow/list", 0);
    EXPECT_EQ(probeText(*w, "txtTitle", cell), "联盟冲榜");
    // The alliance race was built with its award flag set and the personal ones without, and the
    // flag is what lights the dot.
    EXPECT_TRUE(probeNode(*w, "btnEnter/imgRed", cell)->activeSelf());
}

// The list writes a row's line only when what it shows changes: every change of phase or of the
// moment counted to shows on the next frame, each whole second shows, and a race a re-list
// dropped counts on from what the row last held.
TEST_F(RankRushWindowsTest, ARowsCountdownFollowsEachChangeOfWhatItShows) {
    game::ActivityLists& lists = game::activityStore->activityData;
    lists.ranklist = {race(107, 1), race(108, 1), race(109, 2)};
    auto w = openList(false);
    ASSERT_TRUE(w);
    // Looks the row up again on each call, so no cell pointer is held across frames and re-lists.
    auto line = [&](std::size_t i) { return probeText(*w, "txtCountdown", row(*w, "nodeWindow/list", i)); };
    ASSERT_EQ(line(0), "距离结算：25:00:00");

    lists.ranklist[0].accountTime += 3'600'000;  // the server moved the settlement, same second
    lists.ranklist[1].curState = 2;
    // A frame without a clock step: these texts must change because the target or the phase did,
    // not because a second went by.
    frame();
    EXPECT_EQ(line(0), "距离结算：26:00:00");
    EXPECT_EQ(line(1), "领奖剩余：26:00:00");
    EXPECT_EQ(line(2), "领奖剩余：26:00:00");
    // After 0.4 seconds 25:59:59.6 remain and the fraction is dropped, so the line falls at once.
    // The next 0.6 bring the rest to exactly 25:59:59, and the text stays.
    tick(0.4);
    EXPECT_EQ(line(0), "距离结算：25:59:59");
    EXPECT_EQ(line(1), "领奖剩余：25:59:59");
    tick(0.6);
    EXPECT_EQ(line(0), "距离结算：25:59:59");

    // Race 108 returns in phase 1, settling 24 hours after the start instead of 25. Two seconds
    // have passed once the tick is done, hence 23:59:58 in row 1.
    game::p_rank_activity moved = race(108, 1);
    moved.accountTime -= 3'600'000;
    lists.ranklist = {moved};  // 107 and 109 are no longer listed
    tick(1);
    EXPECT_EQ(line(0), "距离结算：25:59:58");
    EXPECT_EQ(line(1), "距离结算：23:59:58");
    EXPECT_EQ(line(2), "领奖剩余：25:59:58");
    // Position 0 of the new list is race 108, which the window still shows in row 1. Rows
    // therefore have to find their entry by sid and not by position.
    lists.ranklist[0].curState = 3;
    frame();
    EXPECT_EQ(line(1), "该活动已结束");
}

TEST_F(RankRushWindowsTest, EnterTakesTheRowsOwnRaceAfterAReList) {
    game::activityStore->activityData.ranklist = {race(107, 1), race(108, 1)};
    auto w = openList(false);
    ASSERT_TRUE(w);
    // A re-list puts the other race at the first row's position.
    game::activityStore->activityData.ranklist = {race(108, 1)};
    // Row 0 was built for 107, while position 0 of the store now holds 108. The request must carry
    // 107, so the row has to keep its own race id.
    ASSERT_TRUE(probeTap(*w, "btnEnter", row(*w, "nodeWindow/list", 0)));
    ASSERT_EQ(net->sentCountOf(1800, 20), 1u);
    EXPECT_EQ(net->fields(*net->findSent(1800, 20)).ReadInt(), 107);
    // Reply fields in wire order: rank 4, state 2, countdown 0, then one band for places 1 to 10
    // with prize 30402.
    ASSERT_TRUE(net->answerLast(1800, 20, [](host::ByteBuffer& b) {
        b.WriteInt(4);
        b.WriteShort(2);
        b.WriteLong(0);
        b.WriteShort(1);
        for (std::int32_t v : {1, 10, 30402}) b.WriteInt(v);
    }));
    frame();
    auto race = game::uiMgr->getUIAs<game::UIChongBangGeRen>("UIChongBangGeRen");
    ASSERT_TRUE(race && race->isOpen());
    EXPECT_EQ(race->activityId(), 107);
    EXPECT_EQ(probeText(*race, "nodeWindow/txtRank"), "我的排名：4");
    EXPECT_EQ(probeText(*race, "nodeWindow/txtDesc"), "") << "the race left the list; nothing to show of it";
    // The second row enters its own race as well.
    ASSERT_TRUE(probeTap(*w, "btnEnter", row(*w, "nodeWindow/list", 1)));
    // The request for 107 is still recorded, so this check relies on findSent yielding the latest
    // match.
    EXPECT_EQ(net->fields(*net->findSent(1800, 20)).ReadInt(), 108);
}

TEST_F(RankRushWindowsTest, TheClaimStatesPlacesAndBands) {
    game::activityStore->activityData.ranklist = {race(107, 2)};
    // State 0 is before the settlement, 1 is without a prize place, 2 can be claimed and 3 has
    // been claimed. The button is lit only in state 2 and gives way to the tag in state 3.
    struct Case {
        std::int32_t rank;
        std::int16_t state;
        std::string tip, place;
        bool button, lit, tag;
    } cases[] = {
        {-1, 1, "未进入奖励名次，本次无奖励", "我的排名：未上榜", true, false, false},
        {12, 0, "冲榜结算后方可领取奖励", "我的排名：12", true, false, false},
        {3, 2, "", "我的排名：3", true, true, false},
        {3, 3, "", "我的排名：3", false, false, true},
    };
    for (const Case& c : cases) {
        // Rank 3 falls into neither band, yet it shows as claimable and then as claimed. The
        // window follows the state in the reply and does not work it out from rank and bands.
        auto w = openRace(107, awardInfo(c.rank, c.state, 0, {{1, 1, 30401}, {4, 10, 30403}}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/txtTip"), c.tip) << c.state;
        EXPECT_EQ(probeText(*w, "nodeWindow/txtRank"), c.place) << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnAward"), c.button) << c.state;
        auto* button = probeNode(*w, "nodeWindow/btnAward")->getComponent<engine::Button>();
        EXPECT_EQ(button->interactable, c.lit) << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/imgClaimed"), c.tag) << c.state;
        EXPECT_EQ(probeText(*w, "nodeWindow/txtTitle"), "个人冲榜");
        EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "冲榜说明107");
        // A band whose two ends are equal is titled as a single place, a wider one as a range.
        EXPECT_EQ(probeText(*w, "txtTitle", row(*w, "nodeWindow/listBand", 0)), "第1名");
        EXPECT_EQ(probeText(*w, "txtTitle", row(*w, "nodeWindow/listBand", 1)), "第4-10名");
        EXPECT_EQ(probeNode(*w, "nodeAwards", row(*w, "nodeWindow/listBand", 0))->childCount(), 3u)
            << "gold and two items";
        EXPECT_EQ(frames(probeNode(*w, "nodeAwards", row(*w, "nodeWindow/listBand", 0))), "FFF")
            << "each box with its glow";
        EXPECT_EQ(probeNode(*w, "nodeAwards", row(*w, "nodeWindow/listBand", 1))->childCount(), 16u)
            << "twenty items show sixteen";
        // Each case gets a new opening, so no text or button left from the previous state can
        // satisfy the checks.
        closeAndSettle("UIChongBangGeRen");
    }
}

TEST_F(RankRushWindowsTest, TheSettlementCountdownTurnsIntoTheAwardPeriodLine) {
    game::activityStore->activityData.ranklist = {race(107, 1)};
    // The reply's 2 seconds drive the settlement line, not the 25 hours of the stored race. After
    // 0.5 seconds 1.5 remain and read 00:00:01. After 2 seconds the line switches to the end of
    // the race, 26 hours less 2 seconds, although the entry is still in phase 1.
    auto w = openRace(107, awardInfo(-1, 0, 2, {}));
    ASSERT_TRUE(w);
    tick(0.5);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "距离结算：00:00:01");
    tick(0.5);
    tick(1.0);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "领奖剩余时间:25:59:58");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtTip"), "冲榜结算后方可领取奖励") << "nothing is fetched";
    // Calls the formatter directly with more than a day: 90,000 seconds are 25 hours and stay in
    // hours, with no day part.
    auto info = awardInfo(1, 0, 90'000, {});
    EXPECT_EQ(game::chongBang::settleCountdown(info.state, info.countdown, 0), "距离结算：25:00:00");
}

TEST_F(RankRushWindowsTest, AClaimClearsTheDotOfTheOpenListARefusalNothing) {
    // Two claimable races are listed, so the test can show that a claim clears the flag and the
    // dot of 107 alone.
    game::activityStore->activityData.ranklist = {race(107, 2, true), race(108, 2, true)};
    auto list = openList(false);
    ASSERT_TRUE(list);
    EXPECT_TRUE(probeNode(*list, "btnEnter/imgRed", row(*list, "nodeWindow/list", 0))->activeSelf());
    auto w = openRace(107, awardInfo(1, 2, 0, {{1, 1, 30401}}));
    ASSERT_TRUE(w);

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAward"));
    // Result 7 is a refusal. State, flag and button have to stay as they were, so that the same
    // button can be tapped again below.
    ASSERT_TRUE(net->answerLast(1800, 21, {}, 7));
    forgetLog();
    EXPECT_EQ(game::activityStore->details.getChongBangActivityRankAwardData()->state, 2);
    EXPECT_TRUE(game::activityStore->getChongBangActivityById(107)->cangetrankaward);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnAward"));

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAward"));
    EXPECT_EQ(net->fields(*net->findSent(1800, 21)).ReadInt(), 107);
    // The accepted reply moves the state from 2 to 3 and drops the flag of 107. The list was never
    // reopened, so its dot has to follow the store while it stays open.
    ASSERT_TRUE(
        net->answerLast(1800, 21, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 500}); }));
    EXPECT_EQ(game::activityStore->details.getChongBangActivityRankAwardData()->state, 3);
    EXPECT_FALSE(game::activityStore->getChongBangActivityById(107)->cangetrankaward);
    EXPECT_TRUE(game::activityStore->getChongBangActivityById(108)->cangetrankaward);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnAward"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/imgClaimed"));
    EXPECT_FALSE(probeNode(*list, "btnEnter/imgRed", row(*list, "nodeWindow/list", 0))->activeSelf());
    EXPECT_TRUE(probeNode(*list, "btnEnter/imgRed", row(*list, "nodeWindow/list", 1))->activeSelf());
}

TEST_F(RankRushWindowsTest, TheRankButtonOpensTheSharedRankListOnTheStoredRanking) {
    game::activityStore->activityData.ranklist = {race(107, 1)};
    auto w = openRace(107, awardInfo(-1, 0, 100, {}));
    ASSERT_TRUE(w);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnRank"));
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 8));
    EXPECT_EQ(sent.ReadInt(), 107);
    EXPECT_EQ(sent.ReadByte(), 1);
    // The reply opens with the player's own rank and score, -1 and 0, shown as unranked and 0.
    // Four rows follow, one more than there are medals. The first Long of a row starts at
    // 9,000,000,000, above the 32-bit range, so reading it in a narrower width would shift the
    // fields after it.
    ASSERT_TRUE(net->answerLast(1800, 8, [](host::ByteBuffer& b) {
        b.WriteInt(-1);
        b.WriteLong(0);
        b.WriteShort(4);
        const char* names[] = {"王侍郎", "李尚书", "赵御史", "孙主事"};
        for (std::int32_t i = 0; i < 4; ++i) {
            b.WriteLong(9'000'000'000LL + i);
            b.WriteUTF(names[i]);
            b.WriteInt(i + 1);
            b.WriteShort(0);
            b.WriteLong(4000 - i);
        }
        b.WriteUTF("");
        b.WriteShort(0);
    }));
    frame();
    auto list = game::uiMgr->getUI("UIChengFaRankList");
    ASSERT_TRUE(list && list->isOpen());
    for (std::size_t i = 0; i < 4; ++i) {
        engine::GameObject* cell = row(*list, "nodeWindow/list", i);
        ASSERT_TRUE(cell);
        // Places 1 to 3 show a medal and leave the rank text empty, and place 4 is the first with
        // a number.
        EXPECT_EQ(probeNode(*list, "imgMedal", cell)->activeSelf(), i < 3) << i;
        EXPECT_EQ(probeText(*list, "txtRank", cell), i < 3 ? "" : "4") << i;
    }
    EXPECT_EQ(probeText(*list, "txtName", row(*list, "nodeWindow/list", 3)), "孙主事");
    EXPECT_EQ(probeText(*list, "nodeWindow/txtOwnRank"), "我的排名：未上榜");
    EXPECT_EQ(probeText(*list, "nodeWindow/txtOwnScore"), "我的涨幅：0");
    EXPECT_EQ(probeText(*list, "nodeWindow/txtScoreTitle"), "势力涨幅");
    EXPECT_EQ(probeText(*list, "nodeWindow/txtNameTitle"), "玩家名称") << "personal mode";
}

}  // namespace
}  // namespace activitytest
