// The purchase road: the token offer, the order id, the own channel's direct charge, the pushes
// that alone credit a purchase, and the purchases kept apart while their pushes are on the way.
#include "recharge/RechargeTestSupport.h"

#include "client/gameData/recharge/rechargeData.h"
#include "platform/host/SdkBridges.h"

namespace rechargetest {
namespace {

using game::p_charge_item;

// Drives a purchase from the product list to the gold push, with the test playing the server.
// buy() selects a listed product and asks for its order id; answerOrderId() then leaves the order
// among rechargeData's pending purchases and, on the default channel, the direct charge 1900/2
// goes out. Replies leave the balance alone: pushGold() sets it, and a reason that fits a pending
// order's kind also completes that order. The publisher fixtures walk the same road on another
// channel, where a payment SDK takes the place of the direct charge.
class PurchaseRoadTest : public RechargeTest {
protected:
    explicit PurchaseRoadTest(std::string channel = "tavrin") : RechargeTest(std::move(channel)) {}
    // Starting from 1000 gold lets the pushed totals be read as changes: 1980 is 980 more, product
    // 103's gold. Product 101 gives 60 and, being flagged isBack, 60 back.
    void SetUp() override {
        game::gameDataManager->playerInfo.gold = 1000;
        game::rechargeData->addRechargeListDataToEnd(
            {product(101, 0, 60, "600", 60, true), product(103, 0, 980, "9800")});
    }
    // Pass only a listed sid: for another one the previous current item stays selected while the
    // order id is still asked for the new sid.
    void buy(std::int32_t sid) {
        for (const p_charge_item& p : game::rechargeData->getRechargeData())
            if (p.sid == sid) service().setCurrentRechargeItem(p);
        service().getOrderID(sid);
    }
};

// The offer compares the tokens held with the product's price string, "600", and not with its 60
// gold; equality is enough.
TEST_F(PurchaseRoadTest, TokensEqualToThePriceOfferTheTokenPopupOneFewerAskTheOrderId) {
    struct Case {
        std::int64_t tokens;
        bool popup;
    } cases[] = {{600, true}, {599, false}, {0, false}};
    for (const Case& c : cases) {
        // The cases share one fixture, so without clearing both records the popup of the 600 case
        // would be counted again at 599.
        opened->clear();
        net->clearSent();
        setTokens(c.tokens);
        buy(101);
        const auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_EQ(popups.size(), c.popup ? 1u : 0u) << c.tokens;
        EXPECT_EQ(net->sentCountOf(1900, 3), c.popup ? 0u : 1u) << c.tokens;
        if (c.popup) {
            EXPECT_EQ(std::any_cast<std::string>(popups[0].args.at(0)),
                      "当前玉如意余额:600，是否使用玉如意充值？");
        }
    }
}

TEST_F(PurchaseRoadTest, TheTokenPopupPaysWithTokensOrFallsBackToTheOrderId) {
    setTokens(600);
    buy(101);
    answerPopup(true);
    ASSERT_EQ(net->sentCountOf(4000, 9), 1u);
    host::ByteBuffer f = net->fields(*net->findSent(4000, 9));
    EXPECT_EQ(f.ReadInt(), 7500);
    EXPECT_EQ(f.ReadInt(), 101);
    ASSERT_TRUE(net->answerLast(4000, 9));
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 1000) << "a reply grants nothing";

    // The reply took no tokens from the bag either, so the 600 are still held and this second buy
    // opens the popup again.
    buy(101);
    answerPopup(false);
    EXPECT_EQ(net->sentCountOf(1900, 3), 1u) << "cancel goes on with money";
}

TEST_F(PurchaseRoadTest, OwnChannelChargesDirectlyAfterTheOrderIdAndOnlyThePushCredits) {
    int& success = countEvent(game::EventType::Recharge_Success);
    buy(103);
    answerOrderId("SBX-1-103");
    EXPECT_EQ(service().orderID, std::optional<std::string>("SBX-1-103"));
    ASSERT_EQ(net->sentCountOf(1900, 2), 1u) << "the server decides on the own channel";
    host::ByteBuffer f = net->fields(*net->findSent(1900, 2));
    EXPECT_EQ(f.ReadInt(), 103);
    ASSERT_TRUE(net->answerLast(1900, 2));
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 1000);
    EXPECT_EQ(success, 0);

    // The push carries the new total, not the change: 1980 less the 1000 held is the 980 of
    // product 103, and its order leaves the pending list.
    pushGold(37, 1980);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 1980);
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty());
}

TEST_F(PurchaseRoadTest, ARefusedOrderIdIsLoggedOnly) {
    buy(103);
    answerOrderId("", 17);
    // The fixture's destructor fails the test on a captured line that starts with "E ", so the
    // expected line is checked first and then dropped.
    EXPECT_TRUE(logged("order id for product 103 refused, result 17"));
    forgetLog();
    EXPECT_TRUE(toasts.empty()) << "nothing is shown";
    EXPECT_EQ(net->sentCountOf(1900, 2), 0u);
    EXPECT_FALSE(service().orderID.has_value());
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty());
}

// The order is pending before the charge is answered, so the refusal has to remove it; left there,
// it could be taken for the order behind a later gold push.
TEST_F(PurchaseRoadTest, ARefusedDirectChargeShowsTheErrorAndForgetsItsPurchase) {
    buy(103);
    answerOrderId("SBX-2-103");
    ASSERT_EQ(game::rechargeData->pendingPurchases().size(), 1u);
    ASSERT_TRUE(net->answerLast(1900, 2, {}, 9991));
    EXPECT_EQ(toasts, std::vector<std::string>{"数量不足或目标不存在"});
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty());
}

// A publisher's channel: the SDK takes the payment, its analytics report the credited one.
class PublisherPurchaseTest : public PurchaseRoadTest {
protected:
    // Any difference from the fixture's default channel is made by this string, which reaches the
    // client as its channelID.
    PublisherPurchaseTest() : PurchaseRoadTest("someStore") {}
};

// Two purchases started before the first push: a single current product would give both pushes
// the later product.
TEST_F(PublisherPurchaseTest, EachOrderKeepsItsProductUntilThePushOfItsKindCompletesIt) {
    game::sdkMgr->reyunEnable = true;
    game::sdkMgr->initSDK();
    host::sdkBridge<host::CQuickSDK>().poll();
    auto& analytics = host::sdkBridge<host::CReYunSDK>();
    auto tips = game::uiMgr->openUI("UIRecharge", true);
    ASSERT_TRUE(tips);
    frame();
    // Opening the window sent a product-list request. The reply replaces the list, so it is
    // answered with the products already held to keep 101 and 103 on sale.
    answerProducts(game::rechargeData->getRechargeData());
    buy(101);
    answerOrderId("SBX-1-101");
    buy(103);
    answerOrderId("SBX-2-103");
    ASSERT_EQ(game::rechargeData->pendingPurchases().size(), 2u);
    EXPECT_EQ(service().currentRechargeItem->sid, 103);

    auto shownAmount = [&] {
        auto* t = tips->root()->find("nodePayTips/nodeWindow/txtValue")->getComponent<engine::Text>();
        return t->text;
    };
    // The later order's push first: its change of 980 names product 103, not the older 101.
    pushGold(37, 1980);
    EXPECT_EQ(shownAmount(), "980");
    ASSERT_NE(analytics.lastCall("RechargeSuccess"), nullptr);
    // The report carries the order id first and the listed price string last, 9800, where the tip
    // shows the gold, 980.
    EXPECT_EQ(analytics.lastCall("RechargeSuccess")->args,
              (std::vector<std::string>{"SBX-2-103", "yourPaymentType", "CNY", "9800"}));
    // 60 and the first purchase's 60 more: product 101's order.
    pushGold(37, 2100);
    EXPECT_EQ(shownAmount(), "120");
    EXPECT_EQ(analytics.lastCall("RechargeSuccess")->args.at(0), "SBX-1-101");
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty());
    // A push whose change matches no order completes the oldest of its kind.
    buy(103);
    answerOrderId("SBX-3-103");
    buy(101);
    answerOrderId("SBX-4-101");
    pushGold(37, 2105);
    // The tip shows the 980 of the completed product, not the 5 by which the balance rose from
    // 2100 to 2105.
    EXPECT_EQ(shownAmount(), "980");
    EXPECT_EQ(analytics.lastCall("RechargeSuccess")->args.at(0), "SBX-3-103");
    ASSERT_EQ(game::rechargeData->pendingPurchases().size(), 1u);
    EXPECT_EQ(game::rechargeData->pendingPurchases().front().orderId, "SBX-4-101");
    // With nothing pending the push still credits and raises its event, without a report.
    analytics.clearRecords();
    // SBX-4-101 is the last open order, so removing it leaves the next push nothing to complete;
    // the records were cleared just before, so a count of 0 speaks for that push alone.
    game::rechargeData->dropPending("SBX-4-101", 101);
    pushGold(37, 2200);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 2200);
    EXPECT_EQ(analytics.callCount("RechargeSuccess"), 0u);
}

// Reason 161 sets the balance as any gold push does, but product 103 is of the kind that reason 37
// completes, so its order has to wait.
TEST_F(PurchaseRoadTest, APushOfAnotherKindLeavesTheGoldOrderPending) {
    buy(103);
    answerOrderId("SBX-3-103");
    pushGold(161, 1280);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 1280);
    ASSERT_EQ(game::rechargeData->pendingPurchases().size(), 1u);
    EXPECT_EQ(game::rechargeData->pendingPurchases().front().orderId, "SBX-3-103");
}

// Reasons 37 to 39 raise named events, 40 and most from 160 to 172 raise the key of their own
// number, and 162, 5 and -1 fall back to key 37.
TEST_F(PurchaseRoadTest, GoldPushReasonsBroadcastTheirKeys) {
    struct Case {
        int reason;
        int key;
    } cases[] = {{37, game::EventType::Recharge_Success},
                 {38, game::EventType::Recharge_BuyYueKa_Success},
                 {39, game::EventType::Recharge_BuyNianKa_Success},
                 {40, 40},
                 {160, 160},
                 {161, 161},
                 {163, 163},
                 {164, 164},
                 {165, 165},
                 {166, 166},
                 {167, 167},
                 {168, 168},
                 {169, 169},
                 {170, 170},
                 {171, 171},
                 {172, 172},
                 {162, 37},
                 {5, 37},
                 {-1, 37}};
    // A key must stand here once: countEvent adds a handler at each call, so a repeated key would
    // count each broadcast twice.
    std::vector<int> keys{game::EventType::Recharge_Success, game::EventType::Recharge_BuyYueKa_Success,
                          game::EventType::Recharge_BuyNianKa_Success, game::EventType::RefreshPlayerInfo};
    for (int k : game::EventType::kRechargeKindKeys) keys.push_back(k);
    for (int k : keys) countEvent(k);
    // Five billion does not fit in 32 bits, so a narrowing anywhere between the push and
    // playerInfo would show. Adding 7 per case gives each push a balance of its own.
    std::int64_t gold = 5'000'000'000LL;
    for (const Case& c : cases) {
        // The counters run on through the whole loop; the copy taken before the push isolates what
        // this one reason raised.
        std::map<int, int> before = eventCounts;
        gold += 7;
        pushGold(c.reason, gold);
        EXPECT_EQ(game::gameDataManager->playerInfo.gold, gold) << c.reason;
        for (int k : keys) {
            // Keys that should stay silent are checked too, so a reason with its own key may not
            // raise the general success event as well.
            const int expected = (k == c.key || k == game::EventType::RefreshPlayerInfo) ? 1 : 0;
            EXPECT_EQ(eventCounts[k] - before[k], expected) << "reason " << c.reason << " key " << k;
        }
    }
    for (int k : game::EventType::kRechargeKindKeys) EXPECT_EQ(game::EventType::name(k), "") << k;
}

// The rise of 980 fits product 103 exactly, and reason 5 even raises key 37, yet the order stays
// open: the pushed reason decides the kind, not the event or the amount.
TEST_F(PublisherPurchaseTest, AnUnknownReasonMakesNoReport) {
    game::sdkMgr->reyunEnable = true;
    game::sdkMgr->initSDK();
    host::sdkBridge<host::CQuickSDK>().poll();
    buy(103);
    answerOrderId("SBX-4-103");
    pushGold(5, 1980);
    EXPECT_EQ(host::sdkBridge<host::CReYunSDK>().callCount("RechargeSuccess"), 0u);
    EXPECT_EQ(game::rechargeData->pendingPurchases().size(), 1u);
}

// The push names a pack and its new buyCount; a count of 0 marks the pack bought. Pack 501 goes
// from 3 to 1 and stays open, 502 goes to 0. The unlisted 999 changes neither pack, but
// packWindowUpdate is still told.
TEST_F(PurchaseRoadTest, TheLevelPackPushChangesThePackItNames) {
    game::p_levelDirectWelfare a, b;
    a.chargeItemSid = 501;
    a.buyCount = 3;
    b.chargeItemSid = 502;
    b.buyCount = 2;
    game::gameDataManager->setXianShiLiBaoData({a, b});
    std::vector<std::tuple<std::int32_t, bool, std::int32_t>> told;
    game::rechargeData->packWindowUpdate = [&](std::int32_t sid, bool bought, std::int32_t n) {
        told.emplace_back(sid, bought, n);
    };
    auto push = [&](std::int32_t sid, std::int32_t count) {
        host::ByteBuffer p = test::FakeNetwork::pushHead(30012);
        p.WriteInt(sid);
        p.WriteInt(count);
        net->deliverNow(p);
    };
    push(502, 0);
    push(501, 1);
    push(999, 0);
    const auto& packs = game::gameDataManager->getXianShiLiBaoData();
    EXPECT_EQ(packs[0].buyCount, 1);
    EXPECT_FALSE(packs[0].isbuy);
    EXPECT_EQ(packs[1].buyCount, 0);
    EXPECT_TRUE(packs[1].isbuy);
    EXPECT_EQ(told, (std::vector<std::tuple<std::int32_t, bool, std::int32_t>>{
                        {502, true, 0}, {501, false, 1}, {999, true, 0}}));
}

TEST_F(PurchaseRoadTest, TheProductListReadsBackSortedAndAnEmptyReplyEmptiesIt) {
    service().getRechargeInfo();
    host::ByteBuffer sent = net->fields(*net->findSent(1900, 1));
    // The request's field is the rechargeChannelID that the fixture put into the metadata, not the
    // channelID.
    EXPECT_EQ(sent.ReadUTF(), "sandbox");
    answerProducts({product(105, 0, 1, "1"), product(102, 14, 1, "1"), product(104, 2, 1, "1")});
    std::vector<std::int32_t> sids;
    for (const auto& p : game::rechargeData->getRechargeData()) sids.push_back(p.sid);
    EXPECT_EQ(sids, (std::vector<std::int32_t>{102, 104, 105}));
    service().getRechargeInfo();
    answerProducts({});
    EXPECT_TRUE(game::rechargeData->getRechargeData().empty());
}

// A publisher's payment screen that fails or is left raises nothing.
class PublisherRoadTest : public RechargeTest {
protected:
    // Derived from RechargeTest directly, so PurchaseRoadTest's 1000 gold and two products are
    // absent: the test lists product 103 itself and expects a balance of 0.
    PublisherRoadTest() : RechargeTest("someStore") {}
};

TEST_F(PublisherRoadTest, AFailedOrCancelledPaymentRaisesNoEvent) {
    int& success = countEvent(game::EventType::Recharge_Success);
    auto& quick = host::sdkBridge<host::CQuickSDK>();
    game::sdkMgr->initSDK();
    quick.poll();
    game::rechargeData->addRechargeListDataToEnd({product(103, 0, 980, "9800")});
    for (auto outcome : {host::SdkOutcome::Fail, host::SdkOutcome::Cancel}) {
        // The outcome is set before the order id is answered, since that answer leads on to the
        // SDK's payment; poll() then runs before the checks.
        quick.setOutcome("Pay", outcome);
        service().setCurrentRechargeItem(game::rechargeData->getRechargeData().front());
        service().getOrderID(103);
        answerOrderId("Q-1");
        quick.poll();
        EXPECT_EQ(net->sentCountOf(1900, 2), 0u) << "a publisher takes the payment";
    }
    EXPECT_EQ(quick.callCount("Pay"), 2u);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 0);
    toasts.clear();
}

}  // namespace
}  // namespace rechargetest
