// The fragment exchange: today's rows by weekday, the count bound, the checks before a trade and
// the day's count kept in the store.

#include "ItemUiTestSupport.h"

#include "client/message/item/itemMsgs.h"
#include "client/ui/item/UIDuihuan.h"
#include "client/ui/popup/popupArgs.h"

namespace itemui {
namespace {

// The value is in seconds and is the very start of the day, so one hour less is already Saturday
// in UTC and 86400 more is Monday.
constexpr double kSunday = 1'700'352'000.0;  // 2023-11-19 00:00 UTC

// Each test sets gold, fragments and the day's count first and then opens the window, which works
// out the bounds from them. Values changed afterwards test the checks made on the tap.
class ExchangeWindowTest : public ItemUiTest {
protected:
    ExchangeWindowTest() {
        // EXPECT is used because the fatal ASSERT form cannot stand in a constructor. Rows 1 and 2
        // are for weekday 7 and row 3 for weekday 1. One trade costs 1 fragment and 2500 gold.
        EXPECT_TRUE(
            game::dataConfigMgr::loadTableJson("t_Exchange", R"({"columns": ["n_id", "|", "n_kind", "n_value",
            "n_sort", "nl_material", "nl_prizeAll"], "rows": [
            [1, "", 1, 7, 10, [10, 6101, 1, 3, 0, 2500], [10, 6231, 1]],
            [2, "", 1, 7, 80, [10, 6102, 1, 3, 0, 2500], [10, 6231, 1]],
            [3, "", 1, 1, 50, [10, 6103, 1, 3, 0, 2500], [10, 6231, 1]]]})"));
        game::gameDataManager->serverTime = kSunday;
    }
    std::shared_ptr<game::UIDuihuan> openExchange() { return open<game::UIDuihuan>("UIDuihuan"); }
};

TEST_F(ExchangeWindowTest, OffersTodaysRowsHighestSortFirst) {
    struct Case {
        double time;
        int utcOffset;
        std::vector<int> ids;
    };
    // On Sunday row 2 with sort 80 comes before row 1 with sort 10. In the last case 23:00 on
    // Saturday plus an offset of 3600 s gives Sunday 00:00, so the same rows are offered.
    for (Case c : {Case{kSunday, 0, {2, 1}}, Case{kSunday + 86400, 0, {3}},
                   Case{kSunday - 3600, 3600, {2, 1}} /* still Sunday in the device's zone */}) {
        engine::frameClock->setUtcOffset(c.utcOffset);
        game::gameDataManager->serverTime = c.time;
        std::vector<int> ids;
        for (const auto& o : game::UIDuihuan::offersOf(game::UIDuihuan::weekday())) ids.push_back(o.id);
        EXPECT_EQ(ids, c.ids) << c.time;
    }
}

TEST_F(ExchangeWindowTest, MaximumIsTheSmallestOfTheThreeBounds) {
    load({item(6102, 5)});
    game::gameDataManager->playerInfo.gold = 5000;
    // Key 34 holds the trades done today. The bounds are 10 - 7 = 3, 5 fragments and 5000 / 2500 =
    // 2, and the smallest wins.
    game::gameDataManager->setPlayerDailyStatesByKey(34, 7);
    auto w = openExchange();
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(w->chosenId, 2);
    EXPECT_EQ(w->maxCount, 2) << "limit 10 - 7 done, 5 fragments, gold for 2";
    EXPECT_EQ(w->count, 1);
    EXPECT_EQ(text(*w, "nodeWindow/txtCount"), "<color=#85CD69>数量：1 / 2</color>");

    game::gameDataManager->setPlayerDailyStatesByKey(34, 10);
    // The bounds are worked out again by this call, so it has to follow the change to the day's
    // count. With none left the chosen count falls from 1 to 0 as well.
    w->setupCount();
    EXPECT_EQ(w->maxCount, 0);
    EXPECT_EQ(w->count, 0);
    EXPECT_FALSE(tap(*w, "nodeWindow/btnExchange")) << "disabled at the limit";
}

TEST_F(ExchangeWindowTest, GoldSpentMeanwhileOffersRechargeAndSendsNothing) {
    load({item(6102, 5)});
    // Gold for four trades lets the count rise to 3. Those cost 7500, so cutting the gold to 5000
    // afterwards makes the check on the tap fail.
    game::gameDataManager->playerInfo.gold = 10000;
    auto w = openExchange();
    tap(*w, "nodeWindow/btnPlus");
    tap(*w, "nodeWindow/btnPlus");
    ASSERT_EQ(w->count, 3);
    game::gameDataManager->playerInfo.gold = 5000;
    tap(*w, "nodeWindow/btnExchange");
    auto dialogs = openedOf("uiPopupTwoButtons");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(*game::popupArgs::text(dialogs[0].args, 0), "元宝不足");
    (*game::popupArgs::at<game::PopupConfirmCallback>(dialogs[0].args, 1))({}, {});
    EXPECT_EQ(openedOf("UIRecharge").size(), 1u);
    EXPECT_EQ(sentOf(game::kItemBlock, 8), 0u);
}

TEST_F(ExchangeWindowTest, FragmentsLostMeanwhileAreToldAndNothingIsSent) {
    load({item(6102, 5)});
    // Gold is plentiful here, so the refusal can come from the fragments alone.
    game::gameDataManager->playerInfo.gold = 100000;
    auto w = openExchange();
    tap(*w, "nodeWindow/btnPlus");
    tap(*w, "nodeWindow/btnPlus");
    ASSERT_EQ(w->count, 3);
    game::gameDataManager->isLoggedIn = true;
    itemPush(false, {{6102, 3}});  // two left, the bar still offers three
    ASSERT_EQ(w->count, 3);
    tap(*w, "nodeWindow/btnExchange");
    EXPECT_EQ(toasts(), std::vector<std::string>{"碎片不足"});
    EXPECT_TRUE(openedOf("uiPopupTwoButtons").empty());
    EXPECT_EQ(sentOf(game::kItemBlock, 8), 0u);
}

TEST_F(ExchangeWindowTest, TradeAddsToTheDaysCountBeforeAnyPush) {
    load({item(6102, 10)});
    game::gameDataManager->playerInfo.gold = 100000;
    game::gameDataManager->setPlayerDailyStatesByKey(34, 2);
    auto w = openExchange();
    // The limit leaves 10 - 2 = 8, below the 10 fragments and the gold for 40 trades.
    ASSERT_EQ(w->maxCount, 8);
    for (int i = 0; i < 2; ++i) tap(*w, "nodeWindow/btnPlus");
    tap(*w, "nodeWindow/btnExchange");
    auto dialogs = openedOf("uiPopupTwoButtons");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(*game::popupArgs::text(dialogs[0].args, 0),
              "确认消耗<color=#FF4B4B>3个甲、7500元宝</color>兑换<color=#85CD69>3个甲</color>吗？");
    (*game::popupArgs::at<game::PopupConfirmCallback>(dialogs[0].args, 1))({}, {});
    host::ByteBuffer f = net->fields(*net->findSent(game::kItemBlock, 8));
    EXPECT_EQ(f.ReadInt(), 2);
    EXPECT_EQ(f.ReadInt(), 3);
    // The reply carries an empty award list and no push follows, so the client itself must raise
    // the day's count from 2 to 5. The new maximum is 10 - 5 = 5.
    reply(game::kItemBlock, 8, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(34, 0), 5);
    EXPECT_EQ(w->maxCount, 5) << "the limit was the bound";
}

}  // namespace
}  // namespace itemui
