// The recharge activity window on its shipped prefab: the tabs fixed at the opening, a refused
// tab click, the status and row countdowns by state, the rebate tab's value and gold, awards in
// lines of five, a claim with its rebate toast, and the go-recharge button.
#include "activity/ActivityWindowTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/gameDef.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/UIRechargeActivity.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Takes the recharge window through opening, tab changes, claiming and leaving, on a store filled
// beforehand. The fixture lays out three activities, and each opening stores the detail of one,
// from which the window builds its rows. A tab tap sends command 26 and a claim sends 27; the
// tests answer by hand and then check the store, the texts and the queue of award toasts. That
// queue and the recorded requests would carry over from one round to the next, so the claim test
// clears both.
game::p_rank_activity recharge(std::int32_t sid, std::int16_t state, bool flag = false) {
    game::p_rank_activity e;
    e.sid = sid;
    e.describe = "充值说明" + std::to_string(sid);
    e.startTime = 1'700'000'000'000LL;
    e.accountTime = 1'700'345'600'000LL;
    e.endTime = 1'700'432'000'000LL;
    e.curState = state;
    // 345,600 seconds are four days, the same span as accountTime minus startTime in milliseconds,
    // and read 96:00:00.
    e.countdown = 345'600;
    e.cangetrankaward = flag;
    return e;
}

// A tier in short form for brace lists. Gold comes last with a default, so a tier without a rebate
// can leave it out. State 0 gives the row its go button and state 1 its claim button.
struct Tier {
    std::int32_t awardid;
    std::int64_t need;
    std::int32_t prize;
    std::int16_t state;
    std::int32_t gold = 0;
};

// Keeps the tiers in the given order, which is the row order the tests index by.
game::sc_Charge_ChargeInfo detailOf(std::int64_t now, std::vector<Tier> tiers) {
    game::sc_Charge_ChargeInfo r;
    r.nowvalue = now;
    r.time = 345'600;
    for (const Tier& t : tiers) {
        game::p_chargeactivity_award a;
        a.awardid = t.awardid;
        a.needvalue = t.need;
        a.prizeid = t.prize;
        a.gold = t.gold;
        a.iscollect = t.state;
        r.awardlist.push_back(a);
    }
    return r;
}

class RechargeActivityWindowTest : public ActivityWindowTest {
protected:
    RechargeActivityWindowTest() {
        // Sids 400, 401 and 402 belong to tabs 1, 2 and 3. The flag on 400 lights its tab's dot,
        // and state 3 on 402 means ended, which keeps its tab hidden.
        game::activityStore->activityData.chargelist = {recharge(400, 1, true), recharge(401, 1),
                                                        recharge(402, 3)};
        // The queue is global and outlives a single test, so leftovers would distort the toast
        // counts.
        game::iconAwardQueue->cache.clear();
    }
    std::shared_ptr<game::UIRechargeActivity> open(std::int64_t sid, const game::sc_Charge_ChargeInfo& d) {
        // The detail must be stored before the opening, which passes nothing but the sid.
        game::activityStore->details.set(game::DetailSlot::rechargeData, d);
        auto w = std::dynamic_pointer_cast<game::UIRechargeActivity>(
            game::uiMgr->openUIWith("UIRechargeActivity", true, sid));
        frame();
        return w;
    }
    void tick401(double dt) {
        tick(dt, [](double t) { game::activityStore->getRechargeActivityById(401)->countdown -= t; });
    }
    // Hides the row helper of the base class and fills in the list path. The panel number equals
    // the tab number, so 401 is read from panel 2.
    static engine::GameObject* row(game::UIBase& w, int panel, std::size_t i) {
        return ActivityWindowTest::row(w, "nodeWindow/panel" + std::to_string(panel) + "/list", i);
    }
    // An absent cell or line counts as 0 boxes, so a test can compare the number without a null
    // check.
    static std::size_t lineBoxes(engine::GameObject* cell, const std::string& line) {
        engine::GameObject* o = cell ? cell->find("nodeAwards/" + line) : nullptr;
        return o ? o->childCount() : 0;
    }
};

TEST_F(RechargeActivityWindowTest, TheTabsAreFixedAtTheOpeningAndAnEndedTabIsRefused) {
    auto w = open(401, detailOf(6480, {{1, 6480, 30404, 1, 500}, {2, 9980, 30401, 0}}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab2"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab3")) << "402 has ended";
    EXPECT_EQ(probeText(*w, "nodeWindow/tab1/txt"), "每日充值");
    EXPECT_EQ(probeText(*w, "nodeWindow/tab3/txt"), "累计天数");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1/imgRed"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab2/imgRed"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/panel2"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/panel1"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "充值说明401");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "活动剩余时间：96:00:00");

    // The rebate rows: the value against the need, the gold, no award boxes.
    engine::GameObject* first = row(*w, 2, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(probeText(*w, "txtTitle", first), "累计充值6480元宝");
    // The value meets the need exactly, and equality has to read as reached.
    EXPECT_EQ(probeText(*w, "txtValue", first), "<color=Green>累计充值：6480/6480</color>");
    EXPECT_EQ(probeText(*w, "txtValue", row(*w, 2, 1)), "<color=Red>累计充值：6480/9980</color>");
    EXPECT_EQ(probeText(*w, "txtRebate", first), "×500");
    EXPECT_EQ(lineBoxes(first, "line1"), 0u) << "a rebate tier shows no award boxes";
    EXPECT_TRUE(probeNode(*w, "btnGet", first)->activeSelf());
    EXPECT_TRUE(probeNode(*w, "btnGo", row(*w, 2, 1))->activeSelf());

    // The daily recharge ends while the window is open: its tab stays, its click is refused.
    game::activityStore->getRechargeActivityById(400)->curState = 3;
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab1"));
    EXPECT_EQ(toasts, std::vector<std::string>{"该活动已结束，无法查看"});
    EXPECT_EQ(net->sentCountOf(1800, 26), 0u);
    EXPECT_EQ(w->selectedActivity(), 401);
    // A re-list without the total recharge: its tab click is refused the same way, nothing fails.
    game::activityStore->activityData.chargelist.erase(game::activityStore->activityData.chargelist.begin() +
                                                       1);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab2"));
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(net->sentCountOf(1800, 26), 0u);
    tick(1);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "活动剩余时间：96:00:00") << "kept as it was";
}

TEST_F(RechargeActivityWindowTest, ARunningTabIsFetchedAndItsRowsCountDown) {
    auto w = open(401, detailOf(0, {}));
    ASSERT_TRUE(w);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab1"));
    EXPECT_EQ(net->fields(*net->findSent(1800, 26)).ReadInt(), 400);
    // Reply fields in wire order: value 980, time 7200, then one tier. The tier goes through the
    // message's own writer, and detailOf serves only to build that record.
    ASSERT_TRUE(net->answerLast(1800, 26, [](host::ByteBuffer& b) {
        b.WriteLong(980);
        b.WriteLong(7200);
        b.WriteShort(1);
        game::wire::write(b, detailOf(0, {{1, 600, 30404, 1}}).awardlist[0]);
    }));
    EXPECT_EQ(w->selectedActivity(), 400);
    // The time in the reply replaces the 345,600 the entry started with, and the row reads it as
    // 02:00:00.
    EXPECT_EQ(game::activityStore->getRechargeActivityById(400)->countdown, 7200);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "今日已充值：980元宝");
    engine::GameObject* cell = row(*w, 1, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(probeText(*w, "txtTitle", cell), "单日充值600元宝");
    // The progress is not capped at the need: 980 of 600 shows as it is.
    EXPECT_EQ(probeText(*w, "txtProgress", cell), "980/600");
    EXPECT_EQ(probeText(*w, "txtCountdown", cell), "剩余时间：02:00:00");
    EXPECT_EQ(lineBoxes(cell, "line1"), 5u) << "seven awards: a line of five";
    EXPECT_EQ(lineBoxes(cell, "line2"), 2u) << "and a line of two";
    EXPECT_EQ(frames(cell->find("nodeAwards")), "|FFFFF|FF") << "each used slot with its effect frame";
    game::activityStore->getRechargeActivityById(400)->curState = 2;
    tick(1);
    EXPECT_EQ(probeText(*w, "txtCountdown", cell), "该活动已结束") << "state 2 already reads ended";
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "今日已充值：980元宝")
        << "the daily line has no countdown";
}

TEST_F(RechargeActivityWindowTest, ARebateClaimToastsTheGoldAfterTheAwards) {
    // The item in the reply gives one toast, and the tier's gold adds a second unless it is 0. The
    // reply itself carries gold 0, so the 500 has to come from the stored tier.
    struct Case {
        std::int32_t gold;
        std::size_t toasts;
    } cases[] = {{500, 2}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        game::iconAwardQueue->cache.clear();
        auto w = open(401, detailOf(6480, {{7, 6480, 30404, 1, c.gold}}));
        ASSERT_TRUE(w);
        probeNode(*w, "btnGet", row(*w, 2, 0))->setPosition({120, -40, 0});  // off the centre
        ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 2, 0)));
        // The effect flag is down between the tap and the reply and has to be raised again by the
        // reply, or it would stay off after the claim.
        EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
        host::ByteBuffer sent = net->fields(*net->findSent(1800, 27));
        EXPECT_EQ(sent.ReadInt(), 401);
        EXPECT_EQ(sent.ReadInt(), 7);
        ASSERT_TRUE(net->answerLast(1800, 27, [](host::ByteBuffer& b) {
            itemSamples::writeAward(b, {.gold = 0, .items = {5101, 2}});
        }));
        EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
        // The row turns to claimed from the claim reply alone, which is why no new info request is
        // expected below.
        EXPECT_TRUE(probeNode(*w, "imgGot", row(*w, 2, 0))->activeSelf());
        const auto& queue = game::iconAwardQueue->cache;
        ASSERT_EQ(queue.size(), c.toasts);
        EXPECT_NE(queue.front().type, game::EAwardType::Gold) << "the reply's awards first";
        EXPECT_EQ(queue.front().pos, std::optional(engine::Vec3{0, 0, 0})) << "at the screen centre";
        if (c.toasts == 2) {
            EXPECT_EQ(queue.back().type, game::EAwardType::Gold);
            EXPECT_EQ(queue.back().num, 500);
            EXPECT_NE(queue.back().pos, std::optional(engine::Vec3{0, 0, 0}))
                << "the gold rises from the button";
        }
        EXPECT_EQ(net->sentCountOf(1800, 26), 0u) << "no info request follows a claim";
        closeAndSettle("UIRechargeActivity");
        // Forgetting the requests lets the lookups and counts of the next round see only their
        // own.
        net->clearSent();
    }
}

TEST_F(RechargeActivityWindowTest, GoRechargeClosesTheWindowAlsoWhenRechargeIsOff) {
    // Both settings must close the activity window. They differ in what follows: the recharge
    // window opens, or a toast says the function is not available.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off);
        game::gameDataManager->isShielRecharge = off;
        auto w = open(400, detailOf(0, {{1, 600, 30404, 0}}));
        ASSERT_TRUE(w);
        ASSERT_TRUE(probeTap(*w, "btnGo", row(*w, 1, 0)));
        settle();
        EXPECT_FALSE(w->isOpen());
        auto top = game::uiMgr->getUI("UIRecharge");
        // The window may not exist at all, so the pointer is tested before isOpen.
        EXPECT_EQ(top && top->isOpen(), !off);
        if (off) {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), "功能暂未开启");
        }
        // A recharge window left open would break the next round, which expects none.
        if (top && top->isOpen()) closeAndSettle("UIRecharge");
    }
}

}  // namespace
}  // namespace activitytest
