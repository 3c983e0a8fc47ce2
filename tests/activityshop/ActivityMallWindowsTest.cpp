// The activity mall and the unlimited-resources shop on their shipped prefabs: which goods are
// listed where, what a goods click does by its stock and balance, one reload per purchase, one
// gain toast per gain whatever the rebuilds, the unlock price texts, and a locked goods' payment
// by order id whose pending purchase the gold push completes.
#include "activityshop/ActivityShopTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/activityshop/activityShopRules.h"
#include "client/gameData/house/houseData.h"
#include "client/ui/activityshop/UIActivityShangCheng.h"
#include "client/ui/activityshop/uiActivityShop.h"
#include "platform/host/SdkBridges.h"

namespace activityshoptest {
namespace {

using test::probeTap;

// Both windows are opened from a prepared reply and then driven by taps, with the requests
// recorded: 8200 belongs to the mall, 8300 to the unlimited shop and 1900 to the top-up. In both
// shops command 1 fetches the goods and command 2 buys, so counting 1 counts reloads and counting
// 2 counts purchases. Sent requests are cleared before the step under test, so that a count
// belongs to that step alone. The unlimited shop draws its rows only once the product list is
// answered as well, after opening and again after a reload.
constexpr const char* kSkins = "nodeWindow/listSkins";
constexpr const char* kMall = "nodeWindow/listMall";
constexpr const char* kGoods = "nodeWindow/listGoods";

class MallTest : public ActivityShopTest {
protected:
    // Hands the goods to the window as if the server had just replied. A mall() entry reads: goods
    // sid, {item, count}, units left, sale start, sale end, then currency and price where a test
    // needs them; -1 as a time means no limit.
    std::shared_ptr<game::UIActivityShangCheng> openMall(const std::vector<game::p_zy_shopItem>& goods) {
        game::sc_zy_shop_GET_INFO reply;
        reply.shops = goods;
        return open<game::UIActivityShangCheng>("UIActivityShangCheng", {reply});
    }
    // The goods sids of a list, in row order.
    static std::vector<std::int32_t> sidsOf(const game::UIActivityShangCheng& w,
                                            const std::vector<std::size_t>& list) {
        std::vector<std::int32_t> out;
        // The window's lists hold indexes into shops, not sids, so they mean something only
        // together with the same shops vector.
        for (std::size_t i : list) out.push_back(w.shops[i].sid);
        return out;
    }
    bool tapBuy(game::UIBase& w, const char* list, std::size_t i) {
        return probeTap(w, "btnBuy", row(w, list, i));
    }
};

TEST_F(MallTest, SkinsAreListedWhateverTheirTimesOtherGoodsOnlyStrictlyWithinTheirSale) {
    const std::int32_t now = kNowS;
    // Skin items go to the skins list before any time is looked at. The others need start < now <
    // end with both bounds excluded, so goods 3 and 6, which touch now, drop out. A start of -1
    // lifts the end test too, which keeps goods 5. Of those left, currency 7402 sends 4 and 8 to
    // the mall list, and 5 and 7 go to the plain goods.
    auto w = openMall({
        mall(1, {7601, 1}, 1, now - 900, now - 100),  // skin, type 46, sale over
        mall(2, {7602, 1}, 1, now + 100, now + 900),  // skin, type 47, sale not begun
        mall(3, {5952, 1}, 5, now, now + 100, 7402),  // starts now: not yet
        mall(4, {5952, 1}, 5, now - 100, now + 100, 7402),
        mall(5, {5953, 2}, 5, -1, now - 100),   // no start limit: listed past its end
        mall(6, {5954, 1}, 5, now - 100, now),  // ends now: over
        mall(7, {5954, 1}, 5, now - 100, now + 100),
        mall(8, {5412, 1}, 5, now - 100, -1, 7402),
    });
    ASSERT_TRUE(w);
    EXPECT_EQ(sidsOf(*w, w->lists.skins), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(sidsOf(*w, w->lists.mallCurrency), (std::vector<std::int32_t>{4, 8}));
    EXPECT_EQ(sidsOf(*w, w->lists.goods), (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(rows(*w, kSkins), 2u);
    EXPECT_EQ(rows(*w, kMall), 2u);
    EXPECT_EQ(rows(*w, kGoods), 2u);
    EXPECT_FALSE(test::probeShown(*w, "nodeWindow/txtNoGoods"));
    EXPECT_EQ(textAt(row(*w, kGoods, 0), "txtRemain"), "剩余次数：5");
}

// The notice depends on whether the reply had goods, not on whether rows were drawn: one entry
// that starts in ten seconds gives no row and still no notice.
TEST_F(MallTest, NoGoodsShowTheNoticeAndGoodsAllOutOfSaleLeaveItHidden) {
    auto empty = openMall({});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(test::probeShown(*empty, "nodeWindow/txtNoGoods"));
    closeAndSettle("UIActivityShangCheng");
    auto outOfSale = openMall({mall(1, {5952, 1}, 5, kNowS + 10, kNowS + 20)});
    ASSERT_TRUE(outOfSale);
    EXPECT_EQ(rows(*outOfSale, kGoods), 0u);
    EXPECT_FALSE(test::probeShown(*outOfSale, "nodeWindow/txtNoGoods"));
}

// Goods without items are left open by the server's record: they are listed by their currency
// and sale time like any goods, with an empty item box, and the build logs them.
TEST_F(MallTest, GoodsWithoutItemsAreListedWithAnEmptyBoxAndLogged) {
    auto w = openMall({mall(9, {}, 3, -1, -1)});
    ASSERT_TRUE(w);
    ASSERT_EQ(rows(*w, kGoods), 1u);
    EXPECT_EQ(textAt(row(*w, kGoods, 0), "txtName"), "");
    EXPECT_EQ(row(*w, kGoods, 0)->find("nodeItem")->childCount(), 0u);
    EXPECT_TRUE(logged("activity mall: 1 goods without items; shown with an empty box"));
    forgetLog();
}

TEST_F(MallTest, AClickDecidesByStockAndBalance) {
    setGold(5'000'000'000LL);
    // Ten units left or more open the picker, one to nine buy a single unit at once, and zero or a
    // negative count is sold out. The last two rows sit on either side of the balance: a price
    // equal to the gold is paid, one more is refused. Both exceed 32 bits, so a narrowed
    // comparison would fail here.
    struct Case {
        std::int32_t remain;
        std::int64_t price;
        std::string toast;  // "" none
        std::string sent;   // the buy text, "" none
        bool picker;
    } cases[] = {
        {10, 100, "", "", true},     // the picker, no balance test
        {9, 100, "", "1,1", false},  // one unit
        {0, 100, "已售罄", "", false},
        {-1, 100, "已售罄", "", false},
        {3, 5'000'000'000LL, "", "1,1", false},  // 64-bit gold covers the price
        {3, 5'000'000'001LL, "元宝不足", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remain) + " " + std::to_string(c.price));
        auto w = openMall({mall(1, {5952, 1}, c.remain, -1, -1, 3, c.price)});
        ASSERT_TRUE(w);
        toasts.clear();
        net->clearSent();
        // The record of opened windows runs on through the cases, so the picker is checked as a
        // difference and not as a total.
        const std::size_t pickers = openedOf("uiPopupMultipleBuy").size();
        ASSERT_TRUE(tapBuy(*w, kGoods, 0));
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(openedOf("uiPopupMultipleBuy").size(), pickers + (c.picker ? 1 : 0));
        // A refused click must send nothing at all; a purchase sends one request whose text is
        // goods sid, comma, count.
        EXPECT_EQ(net->sentCountOf(8200, 2), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(lastBuyText(8200), c.sent);
        }
        closeAndSettle("UIActivityShangCheng");
    }
}

TEST_F(MallTest, TheBatchPickerBuysTheChosenCountInTheBagCurrency) {
    // A currency other than gold: the bag count (none here) is not tested on the batch road.
    auto w = openMall({mall(4, {5952, 1}, 25, -1, -1, 7402, 50)});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tapBuy(*w, kMall, 0));
    const auto pickers = openedOf("uiPopupMultipleBuy");
    ASSERT_EQ(pickers.size(), 1u);
    const auto goods = std::any_cast<game::PopupGoods>(pickers.back().args.at(0));
    EXPECT_EQ(goods.countRemain, 25);
    EXPECT_EQ(goods.items, (std::vector<std::int64_t>{5952, 1}));
    // Choosing 7 of goods 4 must send \"4,7\", with the picker's count and not the default of one.
    pickCount(7);
    EXPECT_EQ(lastBuyText(8200), "4,7");
    // One unit in the bag currency: short of item 7402.
    toasts.clear();
    net->clearSent();
    closeAndSettle("UIActivityShangCheng");
    // With 2 left the click takes the single-unit road, which does compare the bag with the price:
    // no 7402 against 50 is refused before anything is sent.
    auto few = openMall({mall(4, {5952, 1}, 2, -1, -1, 7402, 50)});
    ASSERT_TRUE(tapBuy(*few, kMall, 0));
    EXPECT_EQ(toasts, std::vector<std::string>{"活动币不足"});
    EXPECT_EQ(net->sentCountOf(8200, 2), 0u);
}

TEST_F(MallTest, APurchaseReloadsOnceAndAGainToastsOnceAfterThreeRebuilds) {
    setGold(10'000);
    auto w = openMall({mall(1, {5952, 1}, 9, -1, -1, 3, 100)});
    ASSERT_TRUE(w);
    // Every round buys, gets its reload and redraws the rows, with 8, 7 and 6 units left. A
    // listener added at each redraw would show up as a second reload in a later round.
    for (int k = 0; k < 3; ++k) {
        net->clearSent();
        ASSERT_TRUE(tapBuy(*w, kGoods, 0));
        ASSERT_TRUE(net->answerLast(8200, 2));
        EXPECT_EQ(net->sentCountOf(8200, 1), 1u) << "one reload per purchase";
        ASSERT_TRUE(net->answerLast(8200, 1, [k](host::ByteBuffer& b) {
            writeMall(b, {mall(1, {5952, 1}, 8 - k, -1, -1, 3, 100)});
        }));
        EXPECT_EQ(textAt(row(*w, kGoods, 0), "txtRemain"), "剩余次数：" + std::to_string(8 - k));
    }
    // The gain comes after three redraws, so a listener registered per redraw would queue several
    // toasts for this one event.
    game::eventMgr->broadcastEvent(game::EventType::Shop_GetNewWife, false, std::int64_t{201});
    ASSERT_EQ(awardToasts(), 1u);
    EXPECT_EQ(game::iconAwardQueue->cache.front().type, game::EAwardType::Wife);
    EXPECT_EQ(game::iconAwardQueue->cache.front().sid, 201);
}

TEST_F(MallTest, TheResidenceEntryOpensTheMallOnTheGoodsReply) {
    auto it = game::houseHooks->activityById.find(game::activityId::kActivityMall);
    ASSERT_NE(it, game::houseHooks->activityById.end());
    // The entry only sends the goods request; the window opens when the reply arrives, which is
    // why it is looked up after the answer and a frame.
    it->second(game::ActivityIconEntry{});
    ASSERT_EQ(net->sentCountOf(8200, 1), 1u);
    ASSERT_TRUE(net->answerLast(8200, 1, [](host::ByteBuffer& b) {
        writeMall(b, {mall(3, {5952, 2}, 4, -1, -1)});
    }));
    frame();
    auto w = game::uiMgr->getUIAs<game::UIActivityShangCheng>("UIActivityShangCheng");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(rows(*w, kGoods), 1u);
}

// ---- the unlimited-resources shop

class UnlimitedShopTest : public ActivityShopTest {
protected:
    // The channel has to reach the base fixture at construction, so a derived fixture picks
    // another one through this parameter.
    explicit UnlimitedShopTest(std::string channel = "tavrin") : ActivityShopTest(std::move(channel)) {}
    std::shared_ptr<game::uiActivityShop> openShop(const std::vector<game::p_zy_shopItem1>& goods) {
        game::sc_zy_shop_active reply;
        reply.shops = goods;
        return open<game::uiActivityShop>("uiActivityShop", {reply});
    }
    // Prices are in hundredths of a yuan, so \"600\" is 6 yuan. The 60 of product 101 is the gold
    // the top-up test later pushes.
    const std::vector<game::p_charge_item> products{product(101, 0, 60, "600"), product(103, 0, 980, "9800")};
};

TEST_F(UnlimitedShopTest, TheListIsDrawnAfterTheProductsWithTheUnlockPriceInYuan) {
    setGold(8888);
    // An unlimited() entry reads: goods sid, units left, 1 for open or 0 for locked, then unlock
    // price and product id for locked goods.
    auto w = openShop({unlimited(1, 12, 1), unlimited(2, 3, 0, 600, 101), unlimited(3, 3, 0, 650, 101),
                       unlimited(4, 1, 0, 5, 101)});
    ASSERT_TRUE(w);
    EXPECT_EQ(rows(*w, "nodeWindow/list"), 0u) << "nothing before the product list";
    answerProducts(products);
    ASSERT_EQ(rows(*w, "nodeWindow/list"), 4u);
    engine::GameObject* open = row(*w, "nodeWindow/list", 0);
    EXPECT_EQ(textAt(open, "txtRemain"), "限购:12");
    EXPECT_EQ(textAt(open, "btnBuy/txt"), "购买");
    EXPECT_EQ(textAt(open, "txtPrice"), "300");
    // The unlock price is the goods' own, divided by 100 without trailing zeros: 600 gives 6, 650
    // gives 6.5 and 5 gives 0.05. All three name product 101, so a text taken from the product
    // would read the same in each row.
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 1), "txtRemain"), "0.1折后6元开启(限购:3)");
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 1), "btnBuy/txt"), "充值");
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 2), "txtRemain"), "0.1折后6.5元开启(限购:3)");
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 3), "txtRemain"), "0.1折后0.05元开启(限购:1)");
    EXPECT_EQ(test::probeText(*w, "nodeWindow/nodeTop/txtGold"), "8888");
}

TEST_F(UnlimitedShopTest, OpenGoodsBuyByStockWithoutABalanceTest) {
    // With no gold at all the nine-unit case must still send its purchase: this client leaves the
    // balance to the server, unlike the mall.
    setGold(0);
    struct Case {
        std::int16_t remain;
        bool picker;
        std::string sent, toast;
    } cases[] = {{10, true, "", ""}, {9, false, "1,1", ""}, {0, false, "", "已售罄"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        auto w = openShop({unlimited(1, c.remain, 1)});
        // Without the product list there would be no row to tap.
        answerProducts(products);
        toasts.clear();
        net->clearSent();
        const std::size_t pickers = openedOf("uiPopupMultipleBuy").size();
        ASSERT_TRUE(probeTap(*w, "btnBuy", row(*w, "nodeWindow/list", 0)));
        EXPECT_EQ(openedOf("uiPopupMultipleBuy").size(), pickers + (c.picker ? 1 : 0));
        EXPECT_EQ(net->sentCountOf(8300, 2), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(lastBuyText(8300), c.sent);
        }
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        closeAndSettle("uiActivityShop");
    }
}

// The own channel: the order id, the direct charge, a reload; the gold push then completes this
// order (not an earlier purchase's) and reloads once more.
TEST_F(UnlimitedShopTest, ALockedGoodsPaysItsProductByOrderIdAndThePushCompletesThatOrder) {
    setGold(8888);
    auto w = openShop({unlimited(3, 5, 0, 600, 101)});
    answerProducts(products);
    // An earlier top-up still waits for its push.
    service().setCurrentRechargeItem(products[1]);
    service().getOrderID1(103);
    answerOrderId("SBX-1-103");
    // Drops the earlier top-up's order request, so the one counted below is this purchase's.
    net->clearSent();

    ASSERT_TRUE(probeTap(*w, "btnBuy", row(*w, "nodeWindow/list", 0)));
    ASSERT_EQ(net->sentCountOf(1900, 3), 1u);
    EXPECT_EQ(net->fields(*net->findSent(1900, 3)).ReadInt(), 101);
    answerOrderId("SBX-2-101");
    // The window keeps the new order id itself. The service still holds the earlier top-up's, so
    // taking the id from there would pay or complete the wrong order.
    EXPECT_EQ(w->orderId, std::optional<std::string>("SBX-2-101"));
    EXPECT_EQ(service().orderID, std::optional<std::string>("SBX-1-103"))
        << "the service keeps its own order";
    ASSERT_EQ(net->sentCountOf(1900, 2), 1u) << "the own channel's direct charge";
    EXPECT_EQ(net->fields(*net->findSent(1900, 2)).ReadInt(), 101);
    // Both orders wait for gold now: SBX-1-103 from before and SBX-2-101 from this tap.
    EXPECT_EQ(game::rechargeData->pendingPurchases().size(), 2u);
    ASSERT_TRUE(net->answerLast(1900, 2));
    EXPECT_EQ(net->sentCountOf(8300, 1), 1u) << "the charge reloads";

    // The reload caused by the charge reply is cleared away, so that the one counted after the
    // push comes from the push alone.
    net->clearSent();
    pushGold(37, 8888 + 60);
    ASSERT_TRUE(game::rechargeData->lastCompleted());
    // The newer order is completed and the older stays pending; simply closing the oldest one
    // would fail both this check and the next.
    EXPECT_EQ(game::rechargeData->lastCompleted()->orderId, "SBX-2-101");
    ASSERT_EQ(game::rechargeData->pendingPurchases().size(), 1u);
    EXPECT_EQ(game::rechargeData->pendingPurchases().front().orderId, "SBX-1-103");
    EXPECT_EQ(net->sentCountOf(8300, 1), 1u) << "Recharge_Success reloads once";
    // Only the reloaded record, now marked open, turns the button from top-up to buy, and the
    // redraw again waits for the products.
    ASSERT_TRUE(net->answerLast(
        8300, 1, [](host::ByteBuffer& b) { writeUnlimited(b, {unlimited(3, 5, 1, 600, 101)}); }));
    answerProducts(products);
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 0), "btnBuy/txt"), "购买");
}

TEST_F(UnlimitedShopTest, AGoodsWhoseProductIsMissingSendsNothing) {
    // Product 555 is not among the answered ones, 101 and 103. The tap itself succeeds, but it
    // must stop before the order request, so the count covers every kind of request.
    auto w = openShop({unlimited(3, 5, 0, 600, 555)});
    answerProducts(products);
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "btnBuy", row(*w, "nodeWindow/list", 0)));
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_TRUE(logged("unlimited shop: goods 3 unlocks with product 555, which the product list lacks"));
    forgetLog();
}

TEST_F(UnlimitedShopTest, ARechargeSuccessReloadsExactlyOnceWhateverTheReloadsBefore) {
    auto w = openShop({unlimited(1, 9, 1)});
    answerProducts(products);
    // Two purchases, each with its reload and redraw, come before the event; a listener added by
    // each redraw would send more than one reload for it.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(probeTap(*w, "btnBuy", row(*w, "nodeWindow/list", 0)));
        ASSERT_TRUE(net->answerLast(8300, 2));
        ASSERT_TRUE(
            net->answerLast(8300, 1, [](host::ByteBuffer& b) { writeUnlimited(b, {unlimited(1, 9, 1)}); }));
        answerProducts(products);
    }
    net->clearSent();
    game::eventMgr->broadcastEvent(game::EventType::Recharge_Success);
    EXPECT_EQ(net->sentCountOf(8300, 1), 1u);
}

// A publisher's channel: the order id goes to the publisher's payment with the one payment type
// every road reports; no direct charge follows.
class PublisherShopTest : public UnlimitedShopTest {
protected:
    // The channel is the only difference from the parent fixture, and it alone decides where an
    // order id goes.
    PublisherShopTest() : UnlimitedShopTest("someStore") {}
};

TEST_F(PublisherShopTest, TheOrderGoesToThePublisherWithTheSharedPaymentType) {
    // The flag is set before initSDK, so it is already in force when the SDKs start; the bridge
    // read below is the one it concerns.
    game::sdkMgr->reyunEnable = true;
    game::sdkMgr->initSDK();
    host::sdkBridge<host::CQuickSDK>().poll();
    auto w = openShop({unlimited(3, 5, 0, 600, 101)});
    answerProducts(products);
    ASSERT_TRUE(probeTap(*w, "btnBuy", row(*w, "nodeWindow/list", 0)));
    answerOrderId("SBX-7-101");
    const auto* start = host::sdkBridge<host::CReYunSDK>().lastCall("StartRecharge");
    ASSERT_NE(start, nullptr);
    // The order id from the server comes first, then the payment type, the currency and the price,
    // still in hundredths of a yuan.
    EXPECT_EQ(start->args, (std::vector<std::string>{"SBX-7-101", "yourPaymentType", "CNY", "600"}));
    // On the own channel the order id is followed by 1900/2; here the publisher takes the payment,
    // so a direct charge would be a second one.
    EXPECT_EQ(net->sentCountOf(1900, 2), 0u);
}

}  // namespace
}  // namespace activityshoptest
