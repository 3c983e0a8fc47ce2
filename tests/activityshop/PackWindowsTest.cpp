// The daily and limited-time pack windows on their shipped prefabs: which packs are listed and in
// what order, a purchase before the product list and of a pack bought today, the token offer at
// the price's edge, the pack a credit marks (the one paid for, whatever tab is selected), and the
// countdown of an expired offer.
#include "activityshop/ActivityShopTestSupport.h"

#include "client/ui/activitypacks/UIMeiRiLiBao.h"
#include "client/ui/activitypacks/UIXianShiLiBao.h"

#include <functional>

namespace activityshoptest {
namespace {

using test::probeShown;
using test::probeTap;
using test::probeText;

// Both pack windows keep their tabs under this path, so one constant serves both fixtures.
constexpr const char* kTabs = "nodeWindow/listTabs";

class DailyPacksTest : public ActivityShopTest {
protected:
    std::shared_ptr<game::UIMeiRiLiBao> openDaily() { return open<game::UIMeiRiLiBao>("UIMeiRiLiBao"); }
    // Reads the texts in the order the rows stand in the list, so comparing the result checks the
    // sorting too.
    std::vector<std::string> tabNames(game::UIBase& w) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < rows(w, kTabs); ++i)
            out.push_back(textAt(row(w, kTabs, i), "btnTab/txt"));
        return out;
    }
    // The sids match the two packs the window lists. Prices are in hundredths, "600" for the
    // button's 6元, and the 60 is the amount the credit test adds to the gold.
    const std::vector<game::p_charge_item> dailyProducts{product(401, 6, 60, "600"),
                                                         product(402, 6, 300, "3000")};
};

// With both packs bought the bought flag no longer separates them, so the third case falls back to
// the sid order of the first.
TEST_F(DailyPacksTest, OnlyKindSixIsListedUnboughtFirstThenBySid) {
    struct Case {
        std::vector<int> boughtToday;
        std::vector<std::string> tabs;
    } cases[] = {
        {{}, {"每日特惠礼包", "每日豪华礼包"}},
        {{401}, {"每日豪华礼包", "每日特惠礼包"}},
        {{401, 402}, {"每日特惠礼包", "每日豪华礼包"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boughtToday.size());
        // The bought marks live in the global player states under 13021 plus the sid, 13422 for
        // pack 401. They outlast the window, so each round clears both before setting its own.
        setState(13021 + 401, 0);
        setState(13021 + 402, 0);
        for (int sid : c.boughtToday) setState(13021 + sid, 1);
        auto w = openDaily();
        ASSERT_TRUE(w);
        EXPECT_EQ(tabNames(*w), c.tabs) << "t_chargeItem 403 is of kind 0";
        EXPECT_EQ(net->sentCountOf(1900, 1), 1u) << "the opening refreshes the product list";
        // Keeps the next round's product list request at a count of one.
        net->clearSent();
        // The order is checked on a newly opened window, so the old one has to be gone before the
        // next round opens it again.
        closeAndSettle("UIMeiRiLiBao");
    }
}

TEST_F(DailyPacksTest, BuyingWaitsForTheProductListAndRefusesAPackBoughtToday) {
    auto w = openDaily();
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/btnBuy/txt"), "6元");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/txtDesc"), "每日限购一次，内含元宝与珍稀道具");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster/txtTimer"));
    net->clearSent();
    // The button already shows its price at this point, yet a tap sends nothing until the products
    // have arrived.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    EXPECT_EQ(net->sentCount(), 0u) << "no product list yet";
    service().getRechargeInfo();
    answerProducts(dailyProducts);
    // Drops the product list request so that the counts below belong to the tap alone.
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    ASSERT_EQ(net->sentCountOf(1900, 3), 1u) << "no tokens: the money road";
    EXPECT_EQ(net->fields(*net->findSent(1900, 3)).ReadInt(), 401);

    // The state changes while the window stays open, so the tap has to look it up again and cannot
    // rely on what was known at the opening.
    setState(13021 + 401, 1);
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    EXPECT_EQ(toasts, std::vector<std::string>{"今天已经购买过了"});
    EXPECT_EQ(net->sentCount(), 0u);
}

// Paid for the first pack, then the player looks at the second: the credit marks the first.
TEST_F(DailyPacksTest, TheCreditMarksThePackPaidForNotTheTabSelected) {
    auto w = openDaily();
    service().getRechargeInfo();
    answerProducts(dailyProducts);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    // The order must have its id before the tab changes: from then on a purchase of pack 401 is
    // waiting for its credit.
    answerOrderId("SBX-1-401");
    // The tabs share the node name btnTab, so the row is passed as the place to search in.
    ASSERT_TRUE(probeTap(*w, "btnTab", row(*w, kTabs, 1)));
    EXPECT_EQ(w->selected, 1u);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/btnBuy/txt"), "30元");
    // The push carries 8,948: 8,888 plus the 60 that belongs to product 401. It does not name a
    // pack, so the window has to take that from the purchase and not from the selected tab.
    pushGold(164, 8888 + 60);
    EXPECT_EQ(toasts, std::vector<std::string>{"每日礼包购买完成!"});
    // The flags follow the tab order, so the first one is pack 401.
    EXPECT_EQ(w->bought, (std::vector<bool>{true, false}));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodePoster/btnBuy")) << "the selected pack was not paid for";
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster/imgBought"));
    // Going back to the first tab draws the poster again, this time with the mark in place of the
    // button.
    ASSERT_TRUE(probeTap(*w, "btnTab", row(*w, kTabs, 0)));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster/btnBuy"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodePoster/imgBought"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/imgBought/txt"), "已购买");
}

// ---- limited-time packs

class LimitedPacksTest : public ActivityShopTest {
protected:
    // Offers are filtered by the player's grade, and most tests here use level 1 offers, so the
    // grade is fixed before a window opens.
    LimitedPacksTest() { game::gameDataManager->playerInfo.grade = 1; }
    std::shared_ptr<game::UIXianShiLiBao> openLimited(std::vector<game::p_levelDirectWelfare> offers) {
        // The offers must be in the game data before the window opens, as it takes its list from
        // there.
        game::gameDataManager->setXianShiLiBaoData(std::move(offers));
        return open<game::UIXianShiLiBao>("UIXianShiLiBao");
    }
    // Reads the window's own offers instead of its rows, as the sids do not appear in the tab
    // texts.
    static std::vector<std::int32_t> sids(const game::UIXianShiLiBao& w) {
        std::vector<std::int32_t> out;
        for (const auto& o : w.offers) out.push_back(o.chargeItemSid);
        return out;
    }
};

// Both pack windows open their panel from nothing to full size over a quarter of a second on an
// ease-out sine, with no overshoot, and their tab lists take no drag until it has.
TEST_F(LimitedPacksTest, BothPackWindowsGrowOpenAndTheirTabsScrollOnlyThen) {
    // Functions rather than open windows, so that the second window opens only after the first has
    // been closed.
    const std::function<std::shared_ptr<game::UIBase>()> openers[] = {
        [this] {
            return openLimited({offer(99, 1), offer(100, 1)});
        },
        [this] { return open<game::UIMeiRiLiBao>("UIMeiRiLiBao"); },
    };
    for (const auto& openWindow : openers) {
        std::shared_ptr<game::UIBase> w = openWindow();
        ASSERT_TRUE(w);
        SCOPED_TRACE(w->uiName);
        engine::GameObject* panel = test::probeNode(*w, "nodeWindow");
        ASSERT_TRUE(panel);
        EXPECT_LT(panel->scale().x, 0.2f) << "one frame in";
        EXPECT_FALSE(listOf(*w, kTabs)->scrollable);
        frame(0.05);
        frame(0.05);
        // Two frames of 0.05 s are 0.1 s of the 0.25 s, where an ease-out sine stands at sin(36°),
        // about 0.59. Even growth would be near 0.4 and miss the lower bound. The upper bound of
        // 0.8 leaves room for the opening frame, as the curve gets there at about 0.148 s.
        EXPECT_GT(panel->scale().x, 0.55f) << "an ease-out is past half way before half the time";
        EXPECT_LT(panel->scale().x, 0.8f);
        EXPECT_FALSE(listOf(*w, kTabs)->scrollable) << "still growing";
        // Four more frames bring the time to at least 0.3 s, past the end of the growth, so the
        // scale must be exactly 1.
        for (int i = 0; i < 4; ++i) frame(0.05);
        EXPECT_EQ(panel->scale().x, 1.0f);
        EXPECT_TRUE(listOf(*w, kTabs)->scrollable);
        closeAndSettle(w->uiName);
    }
}

TEST_F(LimitedPacksTest, UnboughtOffersUpToTheGradeAreListedBySidAsANumber) {
    game::gameDataManager->playerInfo.grade = 3;
    // Offer 100 sits right on the grade limit of 3 and stays, while 98 needs grade 4 and 97 is
    // bought. 99 before 100 shows that sids are compared as numbers, since as text "100" would
    // come first. Offer 101 ended 10,000 s before kNow.
    auto w = openLimited({offer(100, 3), offer(99, 1), offer(98, 4),
                          offer(97, 1, "600", 1'700'086'400'000LL, true),
                          offer(101, 2, "600", 1'699'990'000'000LL)});
    ASSERT_TRUE(w);
    EXPECT_EQ(sids(*w), (std::vector<std::int32_t>{99, 100, 101}))
        << "grade 4 and a bought offer are left out";
    EXPECT_EQ(rows(*w, kTabs), 3u);
    EXPECT_EQ(textAt(row(*w, kTabs, 0), "btnTab/txt"), "限时成长礼包");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/btnBuy/txt"), "12元");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/txtTimer"), "剩余时间：24:00:00");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/txtLeft"), "剩余购买次数：1");
    // Row 2 is the expired offer 101; its countdown stops at zero instead of going negative.
    ASSERT_TRUE(probeTap(*w, "btnTab", row(*w, kTabs, 2)));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/txtTimer"), "剩余时间：00:00:00")
        << "expired, still listed";
}

TEST_F(LimitedPacksTest, TokensCoveringThePriceAreOfferedOneFewerGoesToTheOrderId) {
    auto w = openLimited({offer(99, 1, "1200")});
    // The price in hundredths is compared with the token count as it stands, and equality is
    // enough: 1,200 covers "1200", 1,199 does not.
    setTokens(1200);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    ASSERT_EQ(openedOf("uiPopupTwoButtons").size(), 1u);
    EXPECT_EQ(net->sentCountOf(1900, 3), 0u);
    // The token purchase goes out only after the player confirms; until then nothing may reach the
    // server.
    answerPopup(true);
    ASSERT_EQ(net->sentCountOf(4000, 9), 1u);
    host::ByteBuffer f = net->fields(*net->findSent(4000, 9));
    EXPECT_EQ(f.ReadInt(), 7500);
    EXPECT_EQ(f.ReadInt(), 99);

    setTokens(1199);
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    // openedOf keeps the earlier popup as well, so a count still at one means that the second tap
    // opened none.
    EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), 1u);
    ASSERT_EQ(net->sentCountOf(1900, 3), 1u);
    answerOrderId("SBX-3-99");
    EXPECT_EQ(net->sentCountOf(1900, 2), 1u) << "the own channel's direct charge";
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty())
        << "push 30012 credits a pack, not a gold push";
}

// The service's own top-up only logs a refused order id; a pack's buy button shows why.
TEST_F(LimitedPacksTest, ARefusedOrderIdShowsItsErrorText) {
    // The offer has already expired, yet the tap still asks for an order id and the server's
    // refusal decides.
    auto w = openLimited({offer(99, 1, "1200", 1'699'990'000'000LL)});
    setTokens(0);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    answerOrderId("", 9205);
    EXPECT_EQ(toasts, (std::vector<std::string>{"商品剩余次数不足"}));
    EXPECT_EQ(net->sentCountOf(1900, 2), 0u) << "no direct charge after a refusal";
    forgetLog();
}

TEST_F(LimitedPacksTest, APriceThatIsNoNumberOffersNothing) {
    auto w = openLimited({offer(99, 1, "12元")});
    // With this many tokens, a parser that took the leading 12 and ignored the rest would open the
    // token popup. The whole text has to be a number.
    setTokens(100'000);
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodePoster/btnBuy"));
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_TRUE(openedOf("uiPopupTwoButtons").empty());
    EXPECT_TRUE(logged("recharge: price \"12元\" is not a number"));
    forgetLog();
}

TEST_F(LimitedPacksTest, ThePackPushChangesTheOfferItNames) {
    auto w = openLimited({offer(99, 1), offer(100, 1)});
    ASSERT_EQ(w->selected, 0u);
    // The push names the offer that is not selected, so the poster of 99 must stay as it is.
    pushPack(100, 0);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodePoster/btnBuy")) << "99 is selected and not bought";
    EXPECT_FALSE(w->offers[0].isbuy);
    EXPECT_TRUE(w->offers[1].isbuy);
    // The stored offers have to change along with the window's copy. Index 1 is offer 100 in both,
    // as the offers were given in sid order.
    EXPECT_TRUE(game::gameDataManager->getXianShiLiBaoData()[1].isbuy);
    // This time the selected offer is named, so its poster shows the new count without a change of
    // tab.
    pushPack(99, 2);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodePoster/txtLeft"), "剩余购买次数：2");
    // A bought offer keeps its tab while the window is open; its poster then drops both the button
    // and the countdown.
    ASSERT_TRUE(probeTap(*w, "btnTab", row(*w, kTabs, 1)));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster/btnBuy"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster/txtTimer"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodePoster/imgBought"));
}

TEST_F(LimitedPacksTest, WithNoOfferTheWindowShowsNoPoster) {
    game::gameDataManager->playerInfo.grade = 1;
    // One level above the grade is enough to empty the list, so the window has to open with no
    // offer to select.
    auto w = openLimited({offer(99, 2)});
    ASSERT_TRUE(w);
    EXPECT_EQ(rows(*w, kTabs), 0u);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodePoster"));
}

}  // namespace
}  // namespace activityshoptest
