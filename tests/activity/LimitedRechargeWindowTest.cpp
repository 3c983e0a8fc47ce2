// The limited-time recharge window on its shipped prefab: what each tier shows by its counts, a
// claim counting up the first tier of its id, the header from the first listed entry (empty with
// none), and the go-recharge button.
#include "activity/ActivityWindowTestSupport.h"

#include "client/common/gameDef.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/UIXianShiChongZhi.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeTap;
using test::probeText;

// Builds a tier from its id, the number of claims allowed, the recharges made and the claims made.
// The prize is the same for each tier and gives seven awards, which fill a line of five and a line
// of two.
game::p_festivalcharge_award tier(std::int16_t id, std::int16_t max, std::int16_t value, std::int16_t count,
                                  std::string info = "单笔充值68元宝") {
    game::p_festivalcharge_award t;
    t.chargeid = id;
    t.maxcount = max;
    t.nowvalue = value;
    t.nowcount = count;
    t.prizeId = 30404;
    t.info = std::move(info);
    return t;
}

// A running entry without description or times, so a header that shows text cannot have taken it
// from here.
game::p_rank_activity listed(std::int32_t sid) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = 1;
    return e;
}

enum Shown { Go, Claim, Claimed };

// Opens the window with its tiers already held in the store. Claims are then checked in that held
// list as well as on the rows.
class LimitedRechargeWindowTest : public ActivityWindowTest {
protected:
    // The tiers go into the detail slot before the opening, since the window receives only the id.
    // That id need not be listed in the store; two tests open 1501 with no such entry.
    std::shared_ptr<game::UIXianShiChongZhi> open(std::int64_t aid,
                                                  std::vector<game::p_festivalcharge_award> tiers) {
        game::FestivalChargeAwards held;
        held.award = std::move(tiers);
        game::activityStore->details.set(game::DetailSlot::festivalChargeAwardData, held);
        auto w = std::dynamic_pointer_cast<game::UIXianShiChongZhi>(
            game::uiMgr->openUIWith("UIXianShiChongZhi", true, aid));
        frame();
        return w;
    }
    static engine::GameObject* row(game::UIBase& w, std::size_t i) {
        return ActivityWindowTest::row(w, "nodeWindow/list", i);
    }
};

TEST_F(LimitedRechargeWindowTest, EachTierShowsOneButtonOrTagByItsCounts) {
    // The cases fit one reading: the counter is the smaller of recharges and allowed claims, a
    // claim is open while the claims made are below it, and the tier is claimed once the claims
    // reach the limit. For 3 allowed, 5 recharges and 2 claims that is 3/3 with 2 < 3, so Claim;
    // with 1 recharge and 1 claim it is 1/3, so Go. A tier with a limit of 0 is treated like one
    // with a limit of 1.
    struct Case {
        const char* what;
        game::p_festivalcharge_award t;
        bool repeat;
        std::string counter;
        Shown shown;
    } cases[] = {
        {"repeat, more recharges than claims allow", tier(1, 3, 5, 2), true, "进度：3/3", Claim},
        {"repeat, every recharge claimed", tier(1, 3, 1, 1), true, "进度：1/3", Go},
        {"repeat, one recharge unclaimed", tier(1, 3, 2, 1), true, "进度：2/3", Claim},
        {"repeat, after that claim", tier(1, 3, 2, 2), true, "进度：2/3", Go},
        {"repeat, all claims made", tier(1, 3, 3, 3), true, "进度：3/3", Claimed},
        {"once, no recharge", tier(1, 1, 0, 0), false, "", Go},
        {"once, recharged", tier(1, 1, 2, 0), false, "", Claim},
        {"once, claimed", tier(1, 1, 2, 1), false, "", Claimed},
        {"maxcount 0 is a once tier", tier(1, 0, 1, 0), false, "", Claim},
    };
    for (const Case& c : cases) {
        // The view is computed from the tier alone, so the table needs no open window.
        const game::FestivalChargeRowView v = game::festivalChargeRowView(c.t);
        EXPECT_EQ(v.repeat, c.repeat) << c.what;
        EXPECT_EQ(v.counter, c.counter) << c.what;
        // Checking the three flags separately also proves that no two of them are set together.
        EXPECT_EQ(v.go, c.shown == Go) << c.what;
        EXPECT_EQ(v.claim, c.shown == Claim) << c.what;
        EXPECT_EQ(v.claimed, c.shown == Claimed) << c.what;
    }
}

TEST_F(LimitedRechargeWindowTest, AClaimCountsUpTheFirstTierOfItsIdAndTheHeaderIsTheFirstEntry) {
    game::p_rank_activity first = listed(1501);
    first.describe = "限时充值说明";
    first.startTime = 1'700'000'000'000LL;
    first.accountTime = 1'700'345'600'000LL;
    game::activityStore->activityData.festivalchargelist = {first, listed(1502)};
    // The second entry is opened while the first holds the texts, and both tiers share id 4 but
    // differ in title. This separates the opened id from the header's source and the first match
    // from a later one.
    auto w = open(1502, {tier(4, 3, 2, 1, "每日首充"), tier(4, 3, 2, 1, "重复的档位")});
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "限时充值说明");
    // The start is 22:13:20 UTC on 14 November, shown in UTC+8 with the seconds dropped; the end
    // lies four days later.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtPeriod"), "活动时间：2023-11-15 06:13至2023-11-19 06:13");
    engine::GameObject* cell = row(*w, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(probeText(*w, "txtTitle", cell), "每日首充");
    EXPECT_EQ(probeText(*w, "nodeRepeat/txtCount", cell), "进度：2/3");
    EXPECT_FALSE(probeNode(*w, "nodeOnce", cell)->activeSelf());
    EXPECT_EQ(probeText(*w, "nodeRepeat/btnGet/txt", cell), "领取");
    game::iconAwardQueue->cache.clear();
    probeNode(*w, "nodeRepeat/btnGet", cell)->setPosition({120, -40, 0});  // off the centre
    ASSERT_TRUE(probeTap(*w, "nodeRepeat/btnGet", cell));
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 49));
    EXPECT_EQ(sent.ReadInt(), 1502) << "claims name the opened entry's id";
    EXPECT_EQ(sent.ReadShort(), 4);
    // The award comes first and the 16-bit tier id after it. The reply's id decides which tier
    // counts up.
    ASSERT_TRUE(net->answerLast(1800, 49, [](host::ByteBuffer& b) {
        itemSamples::writeAward(b, {.gold = 100});
        b.WriteShort(4);
    }));
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    ASSERT_EQ(game::iconAwardQueue->cache.size(), 1u);
    EXPECT_EQ(game::iconAwardQueue->cache.front().pos, std::optional(engine::Vec3{0, 0, 0}))
        << "the granted gold shows at the screen centre, not at the claim button";
    // This pointer leads into the store and is read again after the second claim, so it also
    // relies on the held list being changed in place and not replaced.
    const auto* held = game::activityStore->details.get<game::FestivalChargeAwards>(
        game::DetailSlot::festivalChargeAwardData);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->award[0].nowcount, 2) << "the store's list is the held one";
    EXPECT_EQ(held->award[1].nowcount, 1) << "only the first tier of the id counts up";
    cell = row(*w, 0);
    // Claims made now equal the 2 recharges but not the limit of 3, so the row goes back to the
    // recharge button instead of the claimed tag.
    EXPECT_TRUE(probeNode(*w, "nodeRepeat/btnGo", cell)->activeSelf());
    EXPECT_FALSE(probeNode(*w, "nodeRepeat/btnGet", cell)->activeSelf());

    // A reply naming no held tier counts nothing up.
    ASSERT_TRUE(probeTap(*w, "nodeRepeat/btnGet", row(*w, 1)));
    // The second row is still claimable, with 1 claim for 2 recharges, and id 9 matches neither
    // tier. The count must stay put even though the tapped row is known.
    ASSERT_TRUE(net->answerLast(1800, 49, [](host::ByteBuffer& b) {
        itemSamples::writeAward(b, {.gold = 100});
        b.WriteShort(9);
    }));
    EXPECT_EQ(held->award[1].nowcount, 1);
}

// The effect frames of every used slot show until the tier's claimed tag does; a claim binds the
// same rows, lines and boxes again.
TEST_F(LimitedRechargeWindowTest, UsedSlotsShowTheirEffectFramesUntilTheTierIsClaimedAndRowsAreReused) {
    // Both tiers have the same prize and differ only in the claims made, so any difference in
    // their frames comes from the claimed state.
    auto w = open(1501, {tier(1, 1, 2, 0), tier(2, 1, 2, 1)});
    ASSERT_TRUE(w);
    // What a row shows: per visible line, one mark per visible box: 'F' with its frame, 'b' without.
    auto look = [](engine::GameObject* cell) {
        std::string out;
        for (const auto& line : cell->find("nodeAwards")->children()) {
            // Hidden lines and boxes are skipped, so the string tells what a player sees and not
            // how many objects the row holds.
            if (!line->activeSelf()) continue;
            out += "|";
            for (const auto& box : line->children()) {
                if (!box->activeSelf()) continue;
                engine::GameObject* fx = box->find("shouchongfl_fx");
                // A box without the effect node is marked like one whose effect is hidden.
                out += fx && fx->activeSelf() ? "F" : "b";
            }
        }
        return out;
    };
    engine::GameObject* first = row(*w, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(look(first), "|FFFFF|FF") << "seven awards, each with its frame";
    EXPECT_EQ(look(row(*w, 1)), "|bbbbb|bb") << "a claimed tier shows no frames";
    // The address is kept so that the box can be compared by identity after the claim; equal looks
    // would not reveal a rebuilt box.
    const engine::GameObject* box = first->find("nodeAwards/line1")->children().front().get();

    ASSERT_TRUE(probeTap(*w, "nodeOnce/btnGet", first));
    ASSERT_TRUE(net->answerLast(1800, 49, [](host::ByteBuffer& b) {
        itemSamples::writeAward(b, {.gold = 100});
        b.WriteShort(1);
    }));
    EXPECT_EQ(row(*w, 0), first) << "the row is reused";
    EXPECT_EQ(first->find("nodeAwards/line1")->children().front().get(), box)
        << "the box is updated in place";
    EXPECT_EQ(look(first), "|bbbbb|bb") << "claimed now: the frames hide";
    EXPECT_TRUE(probeNode(*w, "nodeOnce/imgGot", first)->activeSelf());
    EXPECT_EQ(first->find("nodeAwards")->childCount(), 2u) << "no line added";
}

TEST_F(LimitedRechargeWindowTest, WithNoEntryListedTheHeaderIsEmptyAndGoRechargeCloses) {
    // No recharge has been made, so the tier offers the go button, and the test lists no entry for
    // the header to use.
    auto w = open(1501, {tier(1, 1, 0, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtPeriod"), "");
    ASSERT_TRUE(probeTap(*w, "nodeOnce/btnGo", row(*w, 0)));
    settle();
    EXPECT_FALSE(w->isOpen());
    auto top = game::uiMgr->getUI("UIRecharge");
    EXPECT_TRUE(top && top->isOpen());
}

}  // namespace
}  // namespace activitytest
