// The cumulative-value windows on their shipped prefabs: the list's countdown to the end of
// counting, the tier window's progress colours, its first-fill scroll, the claims of the two
// families with their red dots, the phase countdown, and the ranking window.
#include "activity/ActivityWindowTestSupport.h"

#include "client/common/gameDef.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/UIHuodongXianshiDangci.h"
#include "client/ui/activity/UIHuodongXianshiMain.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeTap;
using test::probeText;

// The fixed present of these tests: deadlines are written as offsets from it, and an offset of
// 3,661,000 ms reading 01:01:01 holds only while the fixture's server clock stands at this
// instant.
constexpr std::int64_t kNowMs = 1'700'000'000'000LL;

// Builds a list entry that began a day before kNowMs. accountMs ends the counting and flag is the
// claimable mark behind the red dot, so a test picks a phase through state and accountMs together;
// nothing here checks that the two agree.
game::p_rank_activity cumulative(std::int32_t sid, std::int16_t state, std::int64_t accountMs,
                                 bool flag = true) {
    game::p_rank_activity e;
    e.sid = sid;
    e.startTime = kNowMs - 86'400'000LL;
    e.accountTime = accountMs;
    // Claiming stays open for two hours after the counting ends. With accountMs one second in the
    // past this leaves 7,199,000 ms, the 01:59:59 that the gold-spending test expects.
    e.endTime = accountMs + 7'200'000LL;
    e.curState = state;
    e.cangetrankaward = flag;
    return e;
}

// Turns triples of need, prize id and collect state into a tier reply. The states used below are 0
// for not reached, 1 for claimable and 2 for claimed.
game::sc_AwardTierInfo tiersOf(std::int64_t now, std::vector<std::array<std::int64_t, 3>> tiers) {
    game::sc_AwardTierInfo r;
    r.nowvalue = now;
    std::int32_t id = 0;
    for (const auto& t : tiers) {
        game::p_awardactivity_award a;
        // Ids count from 1 in the order given, so the tier in row 1 has id 2; the claim request is
        // checked against that id, not against the row index.
        a.awardid = ++id;
        a.needvalue = t[0];
        a.prizeid = static_cast<std::int32_t>(t[1]);
        a.iscollect = static_cast<std::int16_t>(t[2]);
        r.awardlist.push_back(a);
    }
    return r;
}

// Adds the opening of the tier window and a row lookup to the shared window fixture. The lookup
// also serves the main list and the ranking window, since their lists sit at the same path.
class CumulativeWindowsTest : public ActivityWindowTest {
protected:
    // The award queue is reached through a global pointer and the tests assert its exact size, so
    // entries left from elsewhere would upset the counts.
    CumulativeWindowsTest() { game::iconAwardQueue->cache.clear(); }
    // Hands the entry and its tiers straight to the window, with no request sent. The entry is not
    // put in the store here: a test that changes its state or flag later must list it there
    // itself. The cast gives null for a missing or different window, hence the ASSERT_TRUE in the
    // callers.
    std::shared_ptr<game::UIHuodongXianshiDangci> openTiers(const game::p_rank_activity& e,
                                                            const game::sc_AwardTierInfo& info) {
        auto w = std::dynamic_pointer_cast<game::UIHuodongXianshiDangci>(
            game::uiMgr->openUIWith("UIHuodongXianshiDangci", true, e, info));
        frame();
        return w;
    }
    // This name hides the base class's row, so the call inside has to be qualified.
    static engine::GameObject* row(game::UIBase& w, std::size_t i) {
        return ActivityWindowTest::row(w, "nodeWindow/list", i);
    }
};

TEST_F(CumulativeWindowsTest, TheListCountsDownToTheEndOfCountingAndEntersARow) {
    // The second entry's accountTime equals the present exactly, which pins the boundary: zero
    // time left already counts as ended.
    game::activityStore->activityData.awardlist = {cumulative(201, 1, kNowMs + 3'661'000LL),
                                                   cumulative(202, 2, kNowMs, false)};
    auto w = std::dynamic_pointer_cast<game::UIHuodongXianshiMain>(
        game::uiMgr->openUI("UIHuodongXianshiMain", true));
    frame();
    ASSERT_TRUE(w);
    ASSERT_EQ(listOf(*w, "nodeWindow/list")->getItemCount(), 2u);
    // 3,661 seconds are one hour, one minute and one second.
    EXPECT_EQ(probeText(*w, "txtCountdown", row(*w, 0)), "<color=Green>统计剩余：01:01:01</color>");
    EXPECT_EQ(probeText(*w, "txtCountdown", row(*w, 1)), "活动已结束") << "accountTime at the server time";
    EXPECT_TRUE(probeNode(*w, "btnEnter/imgRed", row(*w, 0))->activeSelf());
    EXPECT_FALSE(probeNode(*w, "btnEnter/imgRed", row(*w, 1))->activeSelf());
    ASSERT_TRUE(probeTap(*w, "btnEnter", row(*w, 0)));
    EXPECT_EQ(net->fields(*net->findSent(1800, 22)).ReadInt(), 201);
    // The reply holds the current value, a 16-bit tier count and then the tiers. The count must
    // match what follows, here the one tier borrowed from tiersOf.
    ASSERT_TRUE(net->answerLast(1800, 22, [](host::ByteBuffer& b) {
        b.WriteLong(100);
        b.WriteShort(1);
        game::wire::write(b, tiersOf(0, {{{100, 30401, 1}}}).awardlist[0]);
    }));
    frame();
    auto tiers = game::uiMgr->getUIAs<game::UIHuodongXianshiDangci>("UIHuodongXianshiDangci");
    ASSERT_TRUE(tiers && tiers->isOpen());
    EXPECT_EQ(tiers->tiers().size(), 1u);
}

TEST_F(CumulativeWindowsTest, ProgressIsGreenAtTheNeedAndTheFirstFillAloneScrolls) {
    const game::p_rank_activity e = cumulative(201, 1, kNowMs + 3'600'000LL);
    // The store gets its own copy of the entry. The state change further down is made on that copy
    // and the open window follows it, so its countdown does not depend on the local e.
    game::activityStore->activityData.awardlist = {e};
    // One claimed tier, one whose need equals the current value and one whose need is a single
    // unit above it.
    auto w =
        openTiers(e, tiersOf(100'000, {{{50'000, 30401, 2}}, {{100'000, 30403, 1}}, {{100'001, 30402, 0}}}));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "txtTitle", row(*w, 0)), "第1档");
    EXPECT_EQ(probeText(*w, "txtProgress", row(*w, 1)), "累计活动<color=Green>（10万/10万）</color>");
    // 100,001 is shortened to the same 10万 as the value, yet the line is red: the colour compares
    // the raw numbers, not the printed ones.
    EXPECT_EQ(probeText(*w, "txtProgress", row(*w, 2)), "累计活动<color=Red>（10万/10万）</color>");
    EXPECT_EQ(probeNode(*w, "nodeAwards", row(*w, 1))->childCount(), 4u) << "twenty items show four";
    EXPECT_EQ(listOf(*w, "nodeWindow/list")->viewIndex(), 1) << "the first reached tier not claimed";
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "距离结算：01:00:00");
    game::activityStore->activityData.awardlist[0].curState = 3;
    tick(0.5);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "该活动已结束");

    // A claim fills the list again without scrolling; the dot stays while a tier is claimable.
    listOf(*w, "nodeWindow/list")->slideToEnd();
    probeNode(*w, "btnGet", row(*w, 1))->setPosition({120, -40, 0});  // off the centre
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 1)));
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 23));
    EXPECT_EQ(sent.ReadInt(), 201);
    EXPECT_EQ(sent.ReadInt(), 2);
    // The reply carries an award but no tier id, so the row marked below has to come from the
    // claim that was sent.
    ASSERT_TRUE(
        net->answerLast(1800, 23, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 50}); }));
    EXPECT_TRUE(probeNode(*w, "imgGot", row(*w, 1))->activeSelf());
    // Still the place where slideToEnd left the list; a scroll on refilling could have moved it.
    EXPECT_EQ(listOf(*w, "nodeWindow/list")->viewIndex(), 2);
    // The tiers now stand at 2, 2 and 0. With none left at 1 the entry's claimable flag drops in
    // the store too.
    EXPECT_FALSE(game::activityStore->activityData.awardlist[0].cangetrankaward);
    ASSERT_EQ(game::iconAwardQueue->cache.size(), 1u);
    EXPECT_EQ(game::iconAwardQueue->cache.front().pos, std::optional(engine::Vec3{0, 0, 0}))
        << "the granted gold shows at the screen centre, not at the claim button";
}

TEST_F(CumulativeWindowsTest, GoldSpendingClaimsBy53AndLightsItsOwnList) {
    const game::p_rank_activity gold = cumulative(1701, 2, kNowMs - 1000);
    game::activityStore->activityData.festivalgolduselist = {gold};
    // The other family lists the same sid with its flag down, so a lookup by sid alone would not
    // tell which list the window belongs to.
    game::activityStore->activityData.awardlist = {cumulative(1701, 1, kNowMs, false)};
    // Both needs lie below 3,280, so two claims can follow one another and the flag can be checked
    // between them.
    auto w = openTiers(gold, tiersOf(3'280, {{{1'000, 30401, 1}}, {{3'000, 30402, 1}}}));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "领奖剩余：01:59:59");
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 0)));
    EXPECT_EQ(net->sentCountOf(1800, 23), 0u);
    // The reply names prize 30402 although the tapped tier lists 30401. The awards shown follow
    // the reply, which is why both claims queue the same two entries and the total is 2 + 2.
    ASSERT_TRUE(net->answerLast(1800, 53, [](host::ByteBuffer& b) { b.WriteInt(30402); }));
    EXPECT_TRUE(game::activityStore->activityData.festivalgolduselist[0].cangetrankaward)
        << "the second tier is still claimable";
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 1)));
    ASSERT_TRUE(net->answerLast(1800, 53, [](host::ByteBuffer& b) { b.WriteInt(30402); }));
    EXPECT_FALSE(game::activityStore->activityData.festivalgolduselist[0].cangetrankaward);
    EXPECT_FALSE(game::activityStore->activityData.awardlist[0].cangetrankaward) << "left as it was";
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 4u) << "prize 30402: gold and an item, each claim";
}

TEST_F(CumulativeWindowsTest, TheRankingShowsMedalsAndTheOwnLines) {
    const game::p_rank_activity e = cumulative(201, 1, kNowMs + 3'600'000LL);
    auto w = openTiers(e, tiersOf(0, {}));
    ASSERT_TRUE(w);
    // Neither list takes a drag while its window pops open.
    EXPECT_FALSE(listOf(*w, "nodeWindow/list")->scrollable);
    settle();
    EXPECT_TRUE(listOf(*w, "nodeWindow/list")->scrollable);
    // Set before the ranking opens, because the player's own name line is taken from here and not
    // from the reply.
    game::gameDataManager->playerInfo.name = "李大人";
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnRank"));
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 8));
    EXPECT_EQ(sent.ReadInt(), 201);
    EXPECT_EQ(sent.ReadByte(), 1);
    // Own rank, own total and a 16-bit row count come first, then four rows of five fields and two
    // closing fields. The fields carry no names on the wire, so a changed width or order shifts
    // whatever is read after it.
    ASSERT_TRUE(net->answerLast(1800, 8, [](host::ByteBuffer& b) {
        // A rank of -1 stands for a player outside the ranking and shows as 未上榜 instead of a
        // number.
        b.WriteInt(-1);
        b.WriteLong(12'345);
        b.WriteShort(4);
        const char* names[] = {"甲", "乙", "丙", "丁"};
        for (int i = 0; i < 4; ++i) {
            b.WriteLong(i + 1);
            b.WriteUTF(names[i]);
            b.WriteInt(i + 1);
            b.WriteShort(0);
            // This value does not fit in 32 bits, so the row must be read with a 64-bit field
            // here.
            b.WriteLong(2'000'000'000'000LL);
        }
        b.WriteUTF("");
        b.WriteShort(0);
    }));
    frame();
    auto rank = game::uiMgr->getUI("UIHuodongXianshiPaihang");
    ASSERT_TRUE(rank && rank->isOpen());
    EXPECT_FALSE(listOf(*rank, "nodeWindow/list")->scrollable);
    settle();
    EXPECT_TRUE(listOf(*rank, "nodeWindow/list")->scrollable);
    EXPECT_EQ(probeText(*rank, "nodeWindow/txtScoreHead"), "累计消耗");
    EXPECT_EQ(probeText(*rank, "nodeWindow/txtName"), "玩家：李大人");
    EXPECT_EQ(probeText(*rank, "nodeWindow/txtRank"), "我的排名：未上榜");
    EXPECT_EQ(probeText(*rank, "nodeWindow/txtScore"), "我的累计：12345");
    // Rows count from 0: index 2 is rank 3, the last with a medal in this test, and index 3 is
    // rank 4, the first shown as a number.
    engine::GameObject* third = row(*rank, 2);
    engine::GameObject* fourth = row(*rank, 3);
    ASSERT_TRUE(third && fourth);
    EXPECT_TRUE(probeNode(*rank, "imgMedal", third)->activeSelf());
    EXPECT_EQ(probeNode(*rank, "imgMedal", third)->getComponent<engine::Image>()->sprite, "com_paihang003");
    EXPECT_EQ(probeText(*rank, "txtRank", third), "");
    EXPECT_FALSE(probeNode(*rank, "imgMedal", fourth)->activeSelf());
    EXPECT_EQ(probeText(*rank, "txtRank", fourth), "4");
}

}  // namespace
}  // namespace activitytest
