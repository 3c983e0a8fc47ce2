// The fund's days and countdown, its list order, and the lucky wheel's turn, on the manual clock.
#include "recharge/RechargeTestSupport.h"

#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityMsgs.h"
#include "client/ui/recharge/UIFuliChouKa.h"
#include "client/ui/recharge/UIJiJin.h"
#include "platform/host/UIList.h"

#include <cmath>

namespace rechargetest {
namespace {

using game::UIFuliChouKa;
using game::UIJiJin;

// In parameter, pairs of fund id and price follow one another, separated by commas:
// "2,300000,7,600000" offers fund 2 and fund 7.
game::p_jijin_activity fundActivity(std::int16_t state, std::int64_t countdown, std::string parameter) {
    game::p_jijin_activity a;
    a.curState = state;
    a.countdown = countdown;
    a.parameter = std::move(parameter);
    return a;
}

class FundAndWheelTest : public RechargeTest {};

TEST_F(FundAndWheelTest, FundDaysAreRoundedUpAndCappedAtTheRun) {
    const double now = 1'700'000'000.0;
    const std::int64_t nowMs = 1'700'000'000'000LL;
    // The end is in milliseconds and the clock in seconds. A day and a half left counts as 2 days,
    // exactly one day as 1, and 100 days are cut to the run of 15.
    EXPECT_EQ(UIJiJin::daysLeft(nowMs + 86'400'000LL * 3 / 2, now, 15), 2);
    EXPECT_EQ(UIJiJin::daysLeft(nowMs + 86'400'000LL, now, 15), 1);
    EXPECT_EQ(UIJiJin::daysLeft(nowMs + 86'400'000LL * 100, now, 15), 15);
    // The end is cut to whole seconds before the rounding up. Otherwise 999 ms would count as a
    // started day and give 1.
    EXPECT_EQ(UIJiJin::daysLeft(nowMs + 999, now, 15), 0) << "whole seconds of the end";
}

TEST_F(FundAndWheelTest, TheFundCountdownHidesFromAWeekOnAndEndsWithTheActivity) {
    struct Case {
        std::int16_t state;
        std::int64_t countdown;
        std::string text;
    } cases[] = {{1, 604'800, ""},
                 {1, 604'799, "167:59:59"},
                 {1, 61, "00:01:01"},
                 {1, 0, "该活动已结束"},
                 {2, 5000, "该活动已结束"}};
    for (const Case& c : cases) {
        const auto a = fundActivity(c.state, c.countdown, "");
        EXPECT_EQ(UIJiJin::countdownText(&a), c.text) << c.countdown;
    }
    EXPECT_EQ(UIJiJin::countdownText(nullptr), "该活动已结束");
}

TEST_F(FundAndWheelTest, FundsAreListedTakeableOfferedTakenThenTheRest) {
    const double now = game::gameDataManager->serverTime;
    game::p_fund taken, due;
    taken.sid = 3;
    // An award time equal to the present marks fund 3 as taken today, while the zero of fund 5
    // leaves it due.
    taken.getAwardTime = static_cast<std::int64_t>(now) * 1000;
    due.sid = 5;
    due.getAwardTime = 0;
    const auto offer = UIJiJin::makeOffer({fundActivity(1, 100, "2,300000,7,600000,5,1")});
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer.at(7).gold, 600000);
    std::vector<std::int64_t> order;
    for (const auto& r : UIJiJin::sortedRows({taken, due}, offer, now)) order.push_back(r.sid);
    // Fund 5 is both owned and offered, and being takeable wins. Then come the offers 7 and 2, the
    // taken 3, and the rest from 8 down to 1.
    EXPECT_EQ(order, (std::vector<std::int64_t>{5, 7, 2, 3, 8, 6, 4, 1}));
    EXPECT_TRUE(UIJiJin::makeOffer({fundActivity(2, 100, "2,300000")}).empty())
        << "offers only while running";
}

TEST_F(FundAndWheelTest, TheFundWindowBuysAndTakesThroughTheServer) {
    game::ActivityLists lists;
    lists.jijinList = {fundActivity(1, 604'799, "2,300000")};
    // The store has to be filled before the window opens, since its rows take price and countdown
    // from there.
    game::activityStore->activityData = lists;
    auto w = std::dynamic_pointer_cast<UIJiJin>(game::uiMgr->openUI("UIJiJin", true));
    ASSERT_TRUE(w);
    frame();
    auto* list = w->root()->find("nodeWindow/list")->getComponent<host::UIList>();
    ASSERT_EQ(list->getItemCount(), 8u);
    engine::GameObject* first = list->getItem(0)->go.get();
    EXPECT_EQ(first->find("txtPrice")->getComponent<engine::Text>()->text,
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>300000</outline></gradient>");
    EXPECT_EQ(first->find("txtCountdown")->getComponent<engine::Text>()->text, "167:59:59");
    // The reference follows the event counter, so it is taken before the purchase and read after
    // the answer.
    int& red = countEvent(game::EventType::Red_DayTask);
    ASSERT_TRUE(first->find("btnBuy")->getComponent<engine::Button>()->click());
    EXPECT_EQ(net->fields(*net->findSent(8000, 5)).ReadShort(), 2);
    // 36 hours after second 1'700'000'000, in milliseconds. Rounded up, that day and a half gives
    // the 2 days in the label below.
    const std::int64_t end = (1'700'000'000LL + 36 * 3600) * 1000;
    ASSERT_TRUE(net->answerLast(8000, 5, [&](host::ByteBuffer& b) { b.WriteLong(end); }));
    EXPECT_EQ(red, 1);
    ASSERT_EQ(game::gameDataManager->playerInfo.jiJinDataList.size(), 1u);
    // The row is looked up again, as the answer refreshes the list and the earlier pointer need
    // not be the row now shown.
    first = list->getItem(0)->go.get();
    EXPECT_TRUE(first->find("btnGet")->activeSelf()) << "a fund just bought can be taken the same day";
    EXPECT_EQ(first->find("txtDate")->getComponent<engine::Text>()->text, "有效期：2天");
}

TEST_F(FundAndWheelTest, TheWheelTurnsMoreThanFiveTimesToTheSlot) {
    // The result is the turn to add to the arrow's present angle. From 0 to slot 3 it is 7 x 360 +
    // 90. From 90 to slot 1, 90 + 2070 = 6 x 360, so that slot lies at 0.
    EXPECT_DOUBLE_EQ(UIFuliChouKa::turnTo(0, 3), 2610);
    EXPECT_DOUBLE_EQ(UIFuliChouKa::turnTo(90, 1), 2070);
    EXPECT_DOUBLE_EQ(UIFuliChouKa::turnTo(90, 3), 2160);
    // Takes the seconds since the start and gives the share of the turn done. Halfway through the
    // three seconds it is below one half, and past the end it stays at 1.
    EXPECT_NEAR(UIFuliChouKa::turnDone(1.5), 0.41667, 1e-5);
    EXPECT_DOUBLE_EQ(UIFuliChouKa::turnDone(3.0), 1.0);
    EXPECT_DOUBLE_EQ(UIFuliChouKa::turnDone(3.2), 1.0);
}

TEST_F(FundAndWheelTest, ADrawSpinsTheArrowToTheFirstPrizeThenListsThePrizes) {
    game::p_item draws;
    draws.sid = UIFuliChouKa::kDrawItem;
    // 99 is enough for one draw but not for ten, so the same bag serves the refusal and the draw.
    draws.count = 99;
    const std::vector<game::p_item> bag{draws};
    game::itemData->loadAll(bag, {});
    auto w = std::dynamic_pointer_cast<UIFuliChouKa>(game::uiMgr->openUI("UIFuliChouKa", true));
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->canGetItemIds.size(), 8u);
    ASSERT_TRUE(w->root()->find("nodeWindow/btnTen")->getComponent<engine::Button>()->click());
    EXPECT_EQ(toasts, std::vector<std::string>{"转盘券不足"});
    EXPECT_EQ(net->sentCountOf(4500, 2), 0u);

    ASSERT_TRUE(w->root()->find("nodeWindow/btnOne")->getComponent<engine::Button>()->click());
    EXPECT_EQ(net->fields(*net->findSent(4500, 1)).ReadInt(), 10);
    // The prize is read from the window's own list, so the reply names something on the wheel.
    // Index 2 is slot 3, as slots count from 1.
    const auto target = w->canGetItemIds[2];  // slot 3
    ASSERT_TRUE(net->answerLast(4500, 1, [&](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteInt(static_cast<std::int32_t>(target.first));
        b.WriteInt(static_cast<std::int32_t>(target.second));
    }));
    EXPECT_TRUE(w->playMoveEffect);
    for (int i = 0; i < 75; ++i) frame(0.02);  // 1.5 s
    engine::GameObject* arrow = w->root()->find("nodeWindow/nodeWheel/imgArrow");
    EXPECT_NEAR(arrow->rotation().z, 2610 * 0.41667, 0.5);
    // 80 more frames bring the time to 3.1 s, past the turn but within the pause.
    for (int i = 0; i < 80; ++i) frame(0.02);  // the end of the turn
    EXPECT_NEAR(arrow->rotation().z, 2610, 1e-3);
    EXPECT_FALSE(w->root()->find("nodePrizeList")->activeSelf()) << "a second's pause first";
    // The click itself is accepted, but the request count must stay at 1 until the prizes are
    // shown.
    ASSERT_TRUE(w->root()->find("nodeWindow/btnOne")->getComponent<engine::Button>()->click());
    EXPECT_EQ(net->sentCountOf(4500, 1), 1u) << "no draw while the wheel turns";
    // Another 1.2 s makes 4.3 s, beyond the three seconds of turning and the one of pause.
    for (int i = 0; i < 60; ++i) frame(0.02);
    EXPECT_TRUE(w->root()->find("nodePrizeList")->activeSelf());
    EXPECT_FALSE(w->playMoveEffect);
}

}  // namespace
}  // namespace rechargetest
