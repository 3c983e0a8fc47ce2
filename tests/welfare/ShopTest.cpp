// The shop: the rules over the server's goods (listing at a server time, category order, quick
// buy rows and their buy text, red-dot texts, the gold check in double) and the window's
// purchases, red dots and one-key buy.

#include "welfare/WelfareTestSupport.h"

#include "client/gameData/itemData.h"
#include "client/gameData/welfare/shopRules.h"
#include "client/ui/popup/uiPopupMultipleBuy.h"
#include "platform/host/LocalStore.h"

namespace welfaretest {
namespace {

namespace S = game::shopRules;

// Builds a plain entry: one unit of one item at 10 gold instead of 20, open-ended in time. Type 1
// is the single goods and type 2 the special offers; fields not set here keep their defaults, so a
// test overrides just what it checks.
game::p_shopItem goods(std::int32_t sid, std::int32_t item, std::int32_t remain, std::string bigType = "商城",
                       std::int16_t minVip = 0, std::int8_t type = 1) {
    game::p_shopItem g;
    g.sid = sid;
    // Items are a flat list of item and count pairs, so five kinds of item take ten numbers.
    g.items = {item, 1};
    g.countRemain = remain;
    g.startTime = -1;
    g.endTime = -1;
    g.price = 10.0F;
    g.originalPrice = 20.0F;
    g.type = type;
    g.minVipLevel = minVip;
    g.bigType = std::move(bigType);
    return g;
}

TEST(ShopRulesTest, AnEntryIsListedInsideItsWindowNotAtItsEnds) {
    constexpr double kNow = 1'000'000.0;
    struct Case {
        std::int32_t start, end;
        bool listed;
    };
    // Both ends are exclusive: at 1,000,000 an entry that starts or ends at 1,000,000 is not
    // listed. An end of -1 means no end. A start of -1 lists the entry whatever its end, which is
    // why an end of 5, long past, still passes.
    const Case cases[] = {{-1, 5, true},
                          {-1, -1, true},
                          {1'000'000, -1, false},
                          {999'999, 1'000'000, false},
                          {999'999, 1'000'001, true},
                          {999'999, -1, true},
                          {1'000'001, -1, false}};
    for (const Case& c : cases) {
        game::p_shopItem g = goods(1, 101, 1);
        g.startTime = c.start;
        g.endTime = c.end;
        EXPECT_EQ(S::isListed(g, kNow), c.listed) << c.start << ".." << c.end;
    }
}

TEST(ShopRulesTest, CategoriesQuickBuyRowsAndTheBuyText) {
    // The input order differs on purpose from the expected category order, and GM3 appears twice,
    // so the test covers both the ordering and the merging of entries into one category.
    const std::vector<game::p_shopItem> shops{goods(1, 101, 2, "GM3"), goods(2, 102, 4, "其它"),
                                              goods(3, 101, 5, "商城"), goods(4, 201, 6, "商城", 2),
                                              goods(5, 102, 7, "GM3")};
    const auto cats = S::categories(shops);
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[0].bigType, "商城");
    EXPECT_EQ(cats[1].bigType, "GM3");
    EXPECT_EQ(cats[2].bigType, "其它");
    // VIP 0: the first category only; its entry for VIP 2 is listed with nothing left to buy.
    auto rows = S::quickBuyRows(cats, 0);
    // Entry 4 needs VIP 2, so item 201 keeps its row but adds 0 to the total instead of 6.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].itemSid, 101);
    EXPECT_EQ(rows[0].total, 5);
    EXPECT_EQ(rows[1].itemSid, 201);
    EXPECT_EQ(rows[1].total, 0);
    // VIP 1: the second category joins; one item across both sums.
    rows = S::quickBuyRows(cats, 1);
    // Item 101 now sums 5 from the first category and 2 from GM3, which makes 7. Item 102 gets its
    // row from GM3; the third category is still out at VIP 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].total, 7);
    EXPECT_EQ(rows[2].itemSid, 102);

    // The text is a run of entry sid and count pairs. Entry 5 is used up first although it comes
    // second in the list: a count of 5 takes its 3, then 2 of entry 9. A count of 7 takes all of
    // both.
    const std::vector<game::p_shopItem> entries{goods(9, 101, 4), goods(5, 101, 3)};
    EXPECT_EQ(S::quickBuyText(entries, 5, 0), "5,3,9,2");
    EXPECT_EQ(S::quickBuyText(entries, 3, 0), "5,3");
    EXPECT_EQ(S::quickBuyText(entries, 7, 0), "5,3,9,4");
    EXPECT_EQ(S::quickBuyText(entries, 0, 0), "") << "no count, no text";
    const std::vector<game::p_shopItem> gated{goods(5, 101, 3, "商城", 3), goods(9, 101, 4)};
    EXPECT_EQ(S::quickBuyText(gated, 2, 0), "9,2") << "an entry above the VIP level is passed over";
}

TEST(ShopRulesTest, RedDotTextsPricesAndTheGoldCheck) {
    const std::vector<game::p_shopItem> shops{goods(101, 1, 1), goods(201, 1, 1, "GM1", 0, 2),
                                              goods(102, 1, 1)};
    // Each sid is followed by a comma, the last one too, and the sids keep the order of the list.
    // The text is compared with a stored one, so its exact form matters.
    EXPECT_EQ(S::redDotText(shops, 1), "101,102,");
    EXPECT_EQ(S::redDotText(shops, 2), "201,");
    EXPECT_EQ(S::redDotText({}, 1), "");
    EXPECT_EQ(S::strikeWidth(S::priceText(100.0)), 45.0f);
    EXPECT_EQ(S::priceText(60.0 / 100.0 * 10.0), "6");
    EXPECT_EQ(S::priceText(88.5), "88.5");
    // 64-bit gold against float prices: compared in double, not truncated to 32 bits.
    EXPECT_FALSE(S::lacksGold(9'000'000'000, 1.5e9, 6));
    EXPECT_TRUE(S::lacksGold(9'000'000'000, 1.5e9, 7));
    // Eleven at 9.9 cost about 108.9. A price cut down to 9 would give 99 and wrongly let the
    // purchase through.
    EXPECT_TRUE(S::lacksGold(99, 9.9F, 11));
    EXPECT_FALSE(S::lacksGold(100, 10.0F, 10));
}

class ShopWindowTest : public WelfareTest {
protected:
    // Opens the window straight from a made-up reply, so no list request goes out. Gold and server
    // time must be set before the call, because the window is filled from them. The result is null
    // if another class was opened, so tests assert it first.
    std::shared_ptr<game::UIShangcheng> openShop(std::vector<game::p_shopItem> shops) {
        game::sc_GET_INFO reply;
        reply.shops = std::move(shops);
        auto w = std::dynamic_pointer_cast<game::UIShangcheng>(
            game::uiMgr->openUIWith("UIShangcheng", true, reply));
        frames(2);
        return w;
    }
    // The index counts the rows shown, not the entries passed in. The pointer is borrowed from the
    // list and is null when the list or the row is missing.
    engine::GameObject* goodsRow(game::UIShangcheng& w, std::size_t i) {
        host::UIList* l = list(w, "nodeWindow/pageDanPin/listDanPin");
        return l && l->getItem(i) ? l->getItem(i)->go.get() : nullptr;
    }
    // Reads the newest purchase request: after a second purchase it returns the second text. The
    // result of the search is dereferenced, so a request must have been sent before this is
    // called.
    std::string sentBuyText() {
        host::ByteBuffer f = net->fields(*net->findSent(7800, 2));
        return f.ReadUTF();
    }
};

TEST_F(ShopWindowTest, TenLeftOpensThePickerNineBuysOneAndTheSelectedCategoryLists) {
    game::gameDataManager->playerInfo.gold = 1000;
    game::gameDataManager->serverTime = 1'000'000;
    game::p_shopItem starting = goods(14, 101, 3);
    starting.startTime = 1'000'000;
    // Of the four entries, 12 and 13 fill the list; 14 starts exactly now, and 20 belongs to the
    // second category, which adds a button but no row.
    auto shop = openShop({goods(12, 101, 10), goods(13, 102, 9), starting, goods(20, 101, 1, "GM1")});
    ASSERT_TRUE(shop);
    EXPECT_EQ(list(*shop, "nodeWindow/pageDanPin/listDanPin")->getItemCount(), 2u)
        << "starting now: not listed";
    EXPECT_EQ(list(*shop, "nodeWindow/listBtn")->getItemCount(), 2u);
    ASSERT_TRUE(tapIn(goodsRow(*shop, 0), "btnBuy"));
    const auto pickers = openedOf("uiPopupMultipleBuy");
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(sentOf(7800, 2), 0u);
    // Calling the picker's callback stands for the player choosing 3. Until then nothing may be
    // sent.
    std::any_cast<game::PopupCountCallback>(pickers[0].args.at(1))({}, 3);
    ASSERT_EQ(sentOf(7800, 2), 1u);
    EXPECT_EQ(sentBuyText(), "12,3");
    ASSERT_TRUE(tapIn(goodsRow(*shop, 1), "btnBuy"));
    EXPECT_EQ(openedOf("uiPopupMultipleBuy").size(), 1u) << "9 left: no picker";
    ASSERT_EQ(sentOf(7800, 2), 2u);
    EXPECT_EQ(sentBuyText(), "13,1");
    // Too little gold: a toast, nothing sent.
    game::gameDataManager->playerInfo.gold = 5;
    ASSERT_TRUE(tapIn(goodsRow(*shop, 1), "btnBuy"));
    EXPECT_EQ(sentOf(7800, 2), 2u);
    EXPECT_EQ(lastWarning(), "元宝不足");
    // After a purchase the list is asked again and the window rebuilt from the reply.
    reply(7800, 2);
    // The window was opened from a ready reply, so this one list request can come only from the
    // purchase.
    ASSERT_EQ(sentOf(7800, 1), 1u);
    // A count of zero is an empty shop.
    reply(7800, 1, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_TRUE(shown(*shop, "nodeWindow/pageDanPin/txtNoGoods"));
    EXPECT_EQ(list(*shop, "nodeWindow/pageDanPin/listDanPin")->getItemCount(), 0u);
}

TEST_F(ShopWindowTest, TheHeadersGoldFollowsAGoldPushWhileOpen) {
    game::gameDataManager->playerInfo.gold = 7993;
    auto shop = openShop({goods(12, 101, 10)});
    ASSERT_TRUE(shop);
    EXPECT_EQ(text(*shop, "nodeWindow/nodeTop/txtGold"), "7993");
    host::ByteBuffer push = test::FakeNetwork::pushHead(30004);
    push.WriteShort(0);
    push.WriteLong(7994);
    // The test runs no frame between the push and the check, so the header has to be updated by
    // the delivery itself.
    net->deliverNow(push);
    EXPECT_EQ(text(*shop, "nodeWindow/nodeTop/txtGold"), "7994");
}

TEST_F(ShopWindowTest, ASpecialOfferCardShowsItsPricesItemsAndCountdownAndGatesOnTheGmLevel) {
    game::gameDataManager->playerInfo.gold = 1000;
    game::gameDataManager->serverTime = 1'000'000;
    game::p_shopItem offer = goods(31, 101, 3, "商城", 0, 2);
    offer.items = {101, 2, 102, 1, 201, 5, 101, 1, 102, 4};
    offer.name = "周末特惠";
    offer.price = 60.0F;
    offer.originalPrice = 100.0F;
    offer.gmLevel = 2;
    // The end is 3,661 seconds after the server time, which is 1 hour, 1 minute and 1 second on
    // the countdown.
    offer.endTime = 1'003'661;
    auto shop = openShop({goods(12, 101, 10), offer});
    engine::GameObject* cards = node(*shop, "nodeWindow/pageDanPin/nodeTeHui");
    std::vector<engine::GameObject*> shown;
    // The node can also hold hidden cards, so the active ones are picked out before counting.
    for (const auto& child : cards->children())
        if (child->activeSelf()) shown.push_back(child.get());
    ASSERT_EQ(shown.size(), 1u);
    engine::GameObject* card = shown[0];
    EXPECT_EQ(text(*shop, "txtTitle", card), "周末特惠");
    EXPECT_EQ(text(*shop, "txtPrice", card), "60元宝");
    EXPECT_EQ(text(*shop, "txtOriginal", card), "100");
    EXPECT_EQ(card->find("txtOriginal/imgLine")->size().x, 45.0f);
    // 60 of 100 is six tenths, written as 6 in the Chinese discount style.
    EXPECT_EQ(text(*shop, "txtDiscount", card), "6折");
    EXPECT_TRUE(card->find("nodeItems/row1")->activeSelf());
    EXPECT_TRUE(card->find("nodeItems/row2")->activeSelf()) << "five items take a second row";
    frame();
    EXPECT_EQ(text(*shop, "txtTime", card), "剩余时间：01:01:01");
    ASSERT_TRUE(tapIn(card, "btnBuy"));
    EXPECT_EQ(lastWarning(), "GM等级不足");
    EXPECT_EQ(sentOf(7800, 2), 0u);
    // State 12011 holds the GM level. Reaching the offer's level of 2 is enough, and with 3 left
    // the purchase goes out as a single one without a picker.
    setState(12011, 2);
    ASSERT_TRUE(tapIn(card, "btnBuy"));
    EXPECT_EQ(sentBuyText(), "31,1");
}

TEST_F(ShopWindowTest, OpeningStoresTheSingleGoodsTextAndClearsItsDot) {
    const std::string key = "shop_danpin_9000000000123";
    game::gameDataManager->isShopDanPinRedDotTips = true;
    int refreshes = 0;
    // Registered before the window opens, because the refresh is expected during opening.
    game::eventMgr->registerEvent(game::EventType::RefreshShop,
                                  [&](const game::EventParams&) { ++refreshes; });
    auto shop = openShop({goods(101, 101, 1), goods(201, 101, 1, "GM1", 0, 2), goods(102, 102, 1)});
    // Entry 201 is a special offer, type 2, and so stays out of the single goods' text.
    EXPECT_EQ(host::localStore->GetString(key), "101,102,");
    EXPECT_FALSE(game::gameDataManager->isShopDanPinRedDotTips);
    EXPECT_FALSE(shown(*shop, "nodeWindow/tabShop/tabDanPin/imgRed"));
    EXPECT_GE(refreshes, 1);
}

TEST_F(ShopWindowTest, TheQuickBuySpreadsOverEntriesAndTheOneKeyBuyCountsItsItemsOnce) {
    game::gameDataManager->playerInfo.gold = 10'000;
    load({});
    auto shop = openShop({goods(9, 101, 4), goods(5, 101, 3)});
    ASSERT_TRUE(tap(*shop, "nodeWindow/tabShop/tabPiLiang"));
    host::UIList* rows = list(*shop, "nodeWindow/pagePiLiang/listPiLiang");
    ASSERT_EQ(rows->getItemCount(), 1u);
    EXPECT_EQ(text(*shop, "txtRemain", rows->getItem(0)->go.get()), "剩余次数：7");
    ASSERT_TRUE(tapIn(rows->getItem(0)->go.get(), "btnBuy"));
    const auto pickers = openedOf("uiPopupMultipleBuy");
    ASSERT_EQ(pickers.size(), 1u);
    // The limit must be stored as a 64-bit integer: any_cast throws on any other type, even
    // another integer.
    EXPECT_EQ(std::any_cast<std::int64_t>(pickers[0].args.at(3)), 7) << "the row's total is the limit";
    std::any_cast<game::PopupCountCallback>(pickers[0].args.at(1))({}, 5);
    EXPECT_EQ(sentBuyText(), "5,3,9,2");

    // The one-key buy: the item push brings the items, the reply repeats them.
    const std::int64_t before = game::itemData->getCount(101);
    ASSERT_TRUE(tap(*shop, "nodeWindow/pagePiLiang/btnOneKey"));
    // The tap switches the item effect off and the reply switches it on again, so the flag is down
    // while the item push arrives.
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
    itemPush(true, {{101, 2}});
    reply(7800, 5, [](host::ByteBuffer& b) { writeAward(b, AwardFields{.items = {101, 2}}); });
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    // The push and the reply both name 2 of item 101; adding both would give 4.
    EXPECT_EQ(game::itemData->getCount(101), before + 2) << "counted once";
    EXPECT_EQ(lastWarning(), "购买成功，请前往包裹中查看");
}

}  // namespace
}  // namespace welfaretest
