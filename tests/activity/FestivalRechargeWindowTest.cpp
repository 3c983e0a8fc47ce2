// The festival recharge window on its shipped prefab: the tabs fixed at the opening, a refused
// tab click, the status and row countdowns by state, awards in lines of five, the single
// recharge's progress, a claim and the go-recharge button; and its two requests byte by byte.
#include "activity/ActivityWindowTestSupport.h"

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/ui/activity/UIJieRiRechargeActivity.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Builds a festival entry whose fields use two units. The times are in milliseconds, with
// accountTime four days after the start and endTime one day later, while countdown is in seconds:
// 345,600 is the same four days, shown as 96:00:00.
game::p_multiple_award_charge_activity festival(std::int32_t sid, std::int16_t state,
                                                double countdown = 345'600, bool flag = false) {
    game::p_multiple_award_charge_activity e;
    e.sid = sid;
    // The sid inside the text lets a test see which entry the description was taken from.
    e.describe = "节日说明" + std::to_string(sid);
    e.startTime = 1'700'000'000'000LL;
    e.accountTime = 1'700'345'600'000LL;
    e.endTime = 1'700'432'000'000LL;
    e.curState = state;
    e.countdown = countdown;
    e.cangetrankaward = flag;
    return e;
}

// One tier in short form, so that a test can list tiers in braces. An addprize left at 0 means no
// extra award, and the row then hides its extra part.
struct TierRow {
    std::int32_t awardid;
    std::int64_t need;
    std::int32_t prize;
    std::int16_t state;
    std::int32_t addprize = 0;
};

// Builds the tier details used both as the stored data before opening and as the body of a reply.
// Ids are given by the caller and not numbered, so a test can make them differ from the row index.
game::sc_Charge_MultipleAwardChargeInfo detailOf(std::int64_t now, std::vector<TierRow> tiers) {
    game::sc_Charge_MultipleAwardChargeInfo r;
    r.nowvalue = now;
    r.time = 345'600;
    for (const TierRow& t : tiers) {
        game::p_multipleawardchargeactivity_award a;
        a.awardid = t.awardid;
        a.needvalue = t.need;
        a.prizeid = t.prize;
        a.addprizeid = t.addprize;
        a.iscollect = t.state;
        r.awardlist.push_back(a);
    }
    return r;
}

// Writes the details in the order in which the reply is read: value, time, a 16-bit count, then
// the tiers. The count comes from the list itself, so it cannot disagree with the rows written.
void writeDetail(host::ByteBuffer& b, const game::sc_Charge_MultipleAwardChargeInfo& d) {
    b.WriteLong(d.nowvalue);
    b.WriteLong(d.time);
    b.WriteShort(static_cast<std::int16_t>(d.awardlist.size()));
    for (const auto& a : d.awardlist) game::wire::write(b, a);
}

// Lists the four festival recharges and opens the window on one of them. Sids 1800 to 1803 belong
// to tabs 1 to 4, and each tab has a panel and a list of its own.
class FestivalRechargeWindowTest : public ActivityWindowTest {
protected:
    // 1800 carries the claimable flag for the red dot check and 1802 is in state 3 for the hidden
    // tab. 1803 must stay last, since a test removes it with pop_back.
    FestivalRechargeWindowTest() {
        game::activityStore->activityData.multipleawardchargelist = {
            festival(1800, 1, 345'600, true), festival(1801, 1), festival(1802, 3), festival(1803, 1)};
    }
    // The window is given the sid alone, so the tiers must be in the detail slot before it opens.
    std::shared_ptr<game::UIJieRiRechargeActivity> open(std::int64_t sid,
                                                        const game::sc_Charge_MultipleAwardChargeInfo& d) {
        game::activityStore->details.set(game::DetailSlot::jieriRechargeData, d);
        auto w = std::dynamic_pointer_cast<game::UIJieRiRechargeActivity>(
            game::uiMgr->openUIWith("UIJieRiRechargeActivity", true, sid));
        frame();
        return w;
    }
    // A frame of dt with the total recharge's countdown lowered as the store's tick does.
    void tick1801(double dt) {
        // The entry is looked up by id on each step and used without a null check, so 1801 must be
        // listed whenever this runs.
        tick(dt, [](double t) { game::activityStore->getJieRiRechargeActivityById(1801)->countdown -= t; });
    }
    static engine::GameObject* row(game::UIBase& w, int panel, std::size_t i) {
        return ActivityWindowTest::row(w, "nodeWindow/panel" + std::to_string(panel) + "/list", i);
    }
    // A missing cell or line counts as 0 boxes, so a layout change shows as a failed count and not
    // as a null access.
    static std::size_t lineBoxes(engine::GameObject* cell, const std::string& line) {
        engine::GameObject* o = cell ? cell->find("nodeAwards/" + line) : nullptr;
        return o ? o->childCount() : 0;
    }
};

TEST_F(FestivalRechargeWindowTest, TheTabsAreFixedAtTheOpeningAndAnEndedTabIsRefused) {
    // The first tier is claimable and has an extra prize; the second is not reached and has none.
    // One binding thus covers both button states and both forms of the extra part.
    auto w = open(1801, detailOf(6480, {{1, 6480, 30404, 1, 30502}, {2, 9980, 30401, 0}}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab2"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab3")) << "1802 has ended";
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab4"));
    EXPECT_EQ(probeText(*w, "nodeWindow/tab1/txt"), "每日充值");
    EXPECT_EQ(probeText(*w, "nodeWindow/tab4/txt"), "单笔充值");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/tab1/imgRed"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/tab2/imgRed"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/panel2"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/panel1"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDesc"), "节日说明1801");
    // 345,600 / 3,600 = 96: the hours run past 24 and are not folded into days.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "活动剩余时间：96:00:00");

    engine::GameObject* first = row(*w, 2, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(probeText(*w, "txtTitle", first), "累计充值6480元宝(6480/6480)");
    EXPECT_EQ(lineBoxes(first, "line1"), 5u) << "seven awards: a line of five";
    EXPECT_EQ(lineBoxes(first, "line2"), 2u) << "and a line of two";
    EXPECT_EQ(frames(first->find("nodeAwards")), "|FFFFF|FF") << "each used slot with its effect frame";
    EXPECT_TRUE(probeNode(*w, "nodeExtra", first)->activeSelf());
    EXPECT_EQ(probeText(*w, "nodeExtra/txtTitle", first), "额外奖励");
    EXPECT_FALSE(probeNode(*w, "nodeExtra", row(*w, 2, 1))->activeSelf()) << "extra prize 0 has no row";
    EXPECT_TRUE(probeNode(*w, "btnGet", first)->activeSelf());
    EXPECT_FALSE(probeNode(*w, "btnGo", first)->activeSelf());
    EXPECT_TRUE(probeNode(*w, "btnGo", row(*w, 2, 1))->activeSelf());

    // The daily recharge ends while the window is open: its tab stays, its click is refused.
    game::activityStore->getJieRiRechargeActivityById(1800)->curState = 3;
    // The tap itself succeeds because the tab is still shown. The refusal comes from the click
    // handling, which toasts, sends no request and leaves the selection at 1801.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab1"));
    EXPECT_EQ(toasts, std::vector<std::string>{"该活动已结束，无法查看"});
    EXPECT_EQ(net->sentCountOf(1800, 54), 0u);
    EXPECT_EQ(w->selectedActivity(), 1801);
    // A re-list without the single recharge: its tab click is refused the same way.
    game::activityStore->activityData.multipleawardchargelist.pop_back();
    // The removed entry was 1803, so this lookup finds nothing where the previous one found an
    // ended entry. Both must end in a toast and no request.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab4"));
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(net->sentCountOf(1800, 54), 0u);

    // A running tab fetches its tiers and binds them.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/tab2"));
    // 1801 is already the selected tab, and tapping it still asks for fresh tiers.
    EXPECT_EQ(net->fields(*net->findSent(1800, 54)).ReadInt(), 1801);
    ASSERT_TRUE(net->answerLast(1800, 54, [](host::ByteBuffer& b) { writeDetail(b, detailOf(100, {})); }));
    // The reply has no tiers, so the two rows bound at the opening must be gone.
    EXPECT_EQ(probeNode(*w, "nodeWindow/panel2/list")->getComponent<host::UIList>()->getItemCount(), 0u);
}

TEST_F(FestivalRechargeWindowTest, StatusAndRowCountdownsFollowTheState) {
    auto w = open(1801, detailOf(0, {{1, 600, 30401, 0}}));
    ASSERT_TRUE(w);
    // 345,600 - 1.5 leaves 345,598.5 seconds; the half second is dropped and 345,598 reads
    // 95:59:58.
    tick1801(1.5);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "活动剩余时间：95:59:58");
    // State 2 is enough to end the status line, before the entry reaches the state 3 that hides a
    // tab.
    game::activityStore->getJieRiRechargeActivityById(1801)->curState = 2;
    tick1801(1);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "该活动已结束");
    // The entry runs again with about 96 hours left, so the ended text below cannot come from the
    // state or the countdown; it shows that a tick alone does not restart the line.
    game::activityStore->getJieRiRechargeActivityById(1801)->curState = 1;
    tick1801(1);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "该活动已结束")
        << "the flag stays cleared until a binding";
}

TEST_F(FestivalRechargeWindowTest, SingleRechargeRowsAreEmptyOrFullAndTheDailyLineShowsTheValue) {
    // The value 5,000 lies above the first need of 680, yet that row must read 0/680: a single
    // recharge takes its progress from the tier's state, not from the running value.
    auto w = open(1803, detailOf(5000, {{1, 680, 30401, 0}, {2, 6480, 30401, 1}, {3, 100, 30401, 2}}));
    ASSERT_TRUE(w);
    // State 0 shows nothing of the need and offers the go button, state 1 shows the full need with
    // the claim button, and state 2 shows the full need with the claimed tag.
    struct Case {
        std::size_t row;
        std::string progress;
        bool go, get, got;
    } cases[] = {{0, "0/680", true, false, false},
                 {1, "6480/6480", false, true, false},
                 {2, "100/100", false, false, true}};
    for (const Case& c : cases) {
        engine::GameObject* cell = row(*w, 4, c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(probeText(*w, "txtProgress", cell), c.progress) << c.row;
        EXPECT_EQ(probeNode(*w, "btnGo", cell)->activeSelf(), c.go) << c.row;
        EXPECT_EQ(probeNode(*w, "btnGet", cell)->activeSelf(), c.get) << c.row;
        EXPECT_EQ(probeNode(*w, "imgGot", cell)->activeSelf(), c.got) << c.row;
        EXPECT_EQ(probeText(*w, "txtCountdown", cell), "剩余时间：96:00:00");
    }
    EXPECT_EQ(probeText(*w, "txtTitle", row(*w, 4, 0)), "单笔充值680元宝");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "活动剩余时间：96:00:00");
    // The first window has to be fully closed before the same window is opened for another sid.
    closeAndSettle("UIJieRiRechargeActivity");
    w = open(1800, detailOf(980, {{1, 600, 30401, 1}}));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStatus"), "今日已充值：980元宝");
    // The daily tab prints the value as it is, even above the need, unlike the single recharge
    // rows above.
    EXPECT_EQ(probeText(*w, "txtProgress", row(*w, 1, 0)), "980/600");
}

TEST_F(FestivalRechargeWindowTest, AClaimMarksTheTierAndGoRechargeClosesTheWindow) {
    // Ids 3 and 4 sit in rows 0 and 1, so a request that sent the row index instead of the tier id
    // would fail below.
    auto w = open(1803, detailOf(6480, {{3, 680, 30401, 1}, {4, 19800, 30401, 0}}));
    ASSERT_TRUE(w);
    game::iconAwardQueue->cache.clear();
    probeNode(*w, "btnGet", row(*w, 4, 0))->setPosition({120, -40, 0});  // off the centre
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 4, 0)));
    // The flag is lowered by the tap and raised again by the reply, so a claim that got no answer
    // would leave it down.
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 55));
    EXPECT_EQ(sent.ReadInt(), 1803);
    EXPECT_EQ(sent.ReadInt(), 3);
    ASSERT_TRUE(
        net->answerLast(1800, 55, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 500}); }));
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    ASSERT_EQ(game::iconAwardQueue->cache.size(), 1u);
    EXPECT_EQ(game::iconAwardQueue->cache.front().pos, std::optional(engine::Vec3{0, 0, 0}))
        << "the granted gold shows at the screen centre, not at the claim button";
    EXPECT_TRUE(probeNode(*w, "imgGot", row(*w, 4, 0))->activeSelf());
    EXPECT_FALSE(probeNode(*w, "btnGet", row(*w, 4, 0))->activeSelf());
    // The claim must reach the stored details as well as the row, because the window is filled
    // from that slot when it opens.
    EXPECT_EQ(game::activityStore->details
                  .get<game::sc_Charge_MultipleAwardChargeInfo>(game::DetailSlot::jieriRechargeData)
                  ->awardlist[0]
                  .iscollect,
              2);
    EXPECT_EQ(net->sentCountOf(1800, 54), 0u) << "no info request follows a claim";

    ASSERT_TRUE(probeTap(*w, "btnGo", row(*w, 4, 1)));
    // The closing takes some time to finish. The shared pointer keeps the window object alive, so
    // isOpen can still be asked afterwards.
    settle();
    EXPECT_FALSE(w->isOpen());
    auto recharge = game::uiMgr->getUI("UIRecharge");
    EXPECT_TRUE(recharge && recharge->isOpen());
}

// Pins the wire form of both requests, big-endian, from the messages' constructors to the bytes
// sent. No window is involved.
TEST_F(FestivalRechargeWindowTest, TheTwoRequestsByteByByte) {
    // Messages sent during the set-up would otherwise take the places read by index below.
    net->clearSent();
    game::gameTools::sendMsg(game::cs_Charge_MultipleAwardChargeGet(55, 1801, 3));
    game::gameTools::sendMsg(game::cs_Charge_MultipleAwardChargeInfo(54, 1802));
    ASSERT_EQ(net->sentCount(), 2u);
    const std::vector<std::uint8_t>& claim = net->sent()[0];
    const std::vector<std::uint8_t>& info = net->sent()[1];
    // Block 1800 twice, the unique id, then the command type and the fields.
    const std::vector<std::uint8_t> claimTail{0x00, 0x37, 0x00, 0x00, 0x07, 0x09, 0x00, 0x00, 0x00, 0x03};
    // 0x36 is command 54 and 0x070A is sid 1802. In the claim above, 0x37 is 55 and 0x0709 is
    // 1801, followed by tier id 3.
    const std::vector<std::uint8_t> infoTail{0x00, 0x36, 0x00, 0x00, 0x07, 0x0A};
    // 4 bytes of block numbers, 4 of unique id, 2 of command and two 4-byte fields make 18; the
    // info request has one field and so 14.
    ASSERT_EQ(claim.size(), 18u);
    ASSERT_EQ(info.size(), 14u);
    EXPECT_EQ(std::vector<std::uint8_t>(claim.begin(), claim.begin() + 4),
              (std::vector<std::uint8_t>{0x07, 0x08, 0x07, 0x08}));
    // Bytes 4 to 7 hold the unique id and are left out of the comparison.
    EXPECT_EQ(std::vector<std::uint8_t>(claim.begin() + 8, claim.end()), claimTail);
    EXPECT_EQ(std::vector<std::uint8_t>(info.begin() + 8, info.end()), infoTail);
}

}  // namespace
}  // namespace activitytest
