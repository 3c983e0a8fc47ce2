// The top-up window on its shipped prefab: the two product tabs, the VIP bar, the VIP list, the
// weekly gift block and its claim, the token notice and the close over the welfare hub; and the
// VIP daily gift window's rows.
#include "recharge/RechargeTestSupport.h"

#include "client/gameData/activity/activityStore.h"
#include "client/gameData/house/houseData.h"
#include "client/ui/recharge/UIGMEveryAward.h"
#include "platform/host/UIList.h"
#include "support/WindowProbe.h"

namespace rechargetest {
namespace {

using test::probeShown;
using test::probeTap;
using test::probeText;

// Drives the recharge windows as a player would: it opens them, answers their requests through the
// fake network, presses buttons by their path and reads the texts and flags that result. Player
// level, exp and claim states live in the shared gameDataManager, which the windows read when they
// draw, so the tests set them before opening a window or pressing a tab. A request has to be on
// its way before its reply can be given, so opening comes before answering. Further down, the same
// base fixture serves the activity icon list, which needs no window, and the layout of the weekly
// gift rows.
class TopUpWindowTest : public RechargeTest {
protected:
    // Uses EXPECT because an ASSERT returns without a value and does not compile in a function
    // that returns one; after a failed cast the caller gets a null pointer. The frame lets the
    // window run once before it is looked at.
    std::shared_ptr<game::UIRecharge> open() {
        auto w = std::dynamic_pointer_cast<game::UIRecharge>(game::uiMgr->openUI("UIRecharge", true));
        EXPECT_TRUE(w);
        frame();
        return w;
    }
    host::UIList* products(game::UIRecharge& w) {
        return w.root()->find("nodeBottom/nodeList/listChongZhi")->getComponent<host::UIList>();
    }
    // Answers the 7600/11 request for the weekly gifts, which must already be sent. The reply is a
    // counted list of states and then one Int: the VIP level whose gift was taken this week, 0 for
    // none. A failed ASSERT in here leaves this helper but not the test that called it.
    void answerWeekGift(std::vector<std::int32_t> states, std::int32_t week) {
        ASSERT_TRUE(net->answerLast(7600, 11, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(states.size()));
            for (auto s : states) b.WriteInt(s);
            b.WriteInt(week);
        }));
    }
};

TEST_F(TopUpWindowTest, TheTabsListTheirKindsWithTheirPriceTexts) {
    auto w = open();
    // Four products of three kinds: the two of kind 0 fill the first tab, the one of kind 14 fills
    // the token tab, and the one of kind 2 shows on neither.
    answerProducts({product(201, 14, 0, "600"), product(101, 0, 60, "600", 60, true),
                    product(102, 0, 300, "648"), product(301, 2, 980, "9800")});
    auto* list = products(*w);
    ASSERT_EQ(list->getItemCount(), 2u);
    engine::GameObject* first = list->getItem(0)->go.get();
    EXPECT_EQ(probeText(*w, "btn/txtTitle", first), "60元宝");
    // This tab divides the price by a hundred: "600" becomes 6元 and "648" becomes 6.48元.
    EXPECT_EQ(probeText(*w, "btn/txtCost", first), "6元");
    EXPECT_TRUE(first->find("btn/imgTagBg")->activeSelf());
    EXPECT_EQ(probeText(*w, "btn/txtCost", list->getItem(1)->go.get()), "6.48元");
    EXPECT_FALSE(list->getItem(1)->go.get()->find("btn/imgTagBg")->activeSelf());

    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabDB"));
    ASSERT_EQ(list->getItemCount(), 1u);
    // Both tabs fill the same list component, so the row is fetched again after the switch instead
    // of using the pointer from the first tab.
    engine::GameObject* token = list->getItem(0)->go.get();
    EXPECT_EQ(probeText(*w, "btn/txtTitle", token), "元宝");
    EXPECT_EQ(probeText(*w, "btn/txtCost", token), "600元") << "the token tab shows the price text unchanged";
    // A token product is paid with money, without the token offer.
    setTokens(10'000);
    // The balance of 10,000 is far above the price, so a missing token offer cannot be explained
    // by too few tokens. The press goes straight to the order request 1900/3.
    ASSERT_TRUE(probeTap(*w, "btn", token));
    EXPECT_TRUE(openedOf("uiPopupTwoButtons").empty());
    EXPECT_EQ(net->sentCountOf(1900, 3), 1u);
}

TEST_F(TopUpWindowTest, TheVipBarShowsWhatIsMissingOrTheTopLevel) {
    game::gameDataManager->playerInfo.vipLv = 2;
    game::gameDataManager->playerInfo.vipExp = 70;
    auto w = open();
    // With 70 of the 100 exp for the next level, 30 are missing and the slider stands at 70 / 100
    // = 0.7.
    EXPECT_EQ(probeText(*w, "nodeTop/txtExp"), "70/100");
    EXPECT_EQ(probeText(*w, "nodeCenter/txtTips"), "再充值30元，即可达到VIP3级");
    EXPECT_FLOAT_EQ(w->root()->find("nodeTop/sliderExp")->getComponent<engine::Slider>()->value(), 0.7f);
    // The first window is closed and given a frame, so that the next open builds the bar from the
    // new level and exp.
    game::uiMgr->closeUIInstance(*w);
    frame();

    game::gameDataManager->playerInfo.vipLv = 15;
    game::gameDataManager->playerInfo.vipExp = 90'000;
    w = open();
    // Level 15 has no next level to count towards, so a fixed text replaces the fraction, the tip
    // is hidden and the slider is full whatever the exp is.
    EXPECT_EQ(probeText(*w, "nodeTop/txtExp"), "已经达到最大VIP等级");
    EXPECT_FALSE(w->root()->find("nodeCenter/txtTips")->activeSelf());
    EXPECT_FLOAT_EQ(w->root()->find("nodeTop/sliderExp")->getComponent<engine::Slider>()->value(), 1.0f);
    // The list starts at the player's own level and never shows level 0.
    EXPECT_EQ(game::UIRecharge::vipListOrder(4, 6), (std::vector<std::int64_t>{4, 5, 6, 1, 2, 3}));
    // The own level comes first, the higher ones follow, then the lower ones from 1 up. An own
    // level of 0 starts the list at 1.
    EXPECT_EQ(game::UIRecharge::vipListOrder(0, 3), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(TopUpWindowTest, TheWeeklyGiftBlockAndItsClaim) {
    game::gameDataManager->playerInfo.vipLv = 0;
    auto w = open();
    answerWeekGift({1, 0, 0}, 0);
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabVip"));
    EXPECT_TRUE(probeShown(*w, "nodeWeekGift"));
    EXPECT_EQ(probeText(*w, "nodeWeekGift/txtTitle"), "VIP 1 每周礼包 ") << "VIP 0 sees the level 1 gift";
    EXPECT_TRUE(w->root()->find("nodeWeekGift/btnGet")->activeSelf());
    // The button is offered even below the needed level. The press is refused in the client with a
    // toast, and no claim request leaves.
    ASSERT_TRUE(probeTap(*w, "nodeWeekGift/btnGet"));
    EXPECT_EQ(toasts, std::vector<std::string>{"需达到VIP1, 才可领取礼包"});
    EXPECT_EQ(net->sentCountOf(7600, 12), 0u);

    game::gameDataManager->playerInfo.vipLv = 2;
    int& refreshed = countEvent(game::EventType::RefreshSWeekAward);
    // Pressing the tab that is already selected draws the block again, now for level 2; the level
    // was changed in the player data alone.
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabVip"));
    ASSERT_TRUE(probeTap(*w, "nodeWeekGift/btnGet"));
    // The claim names the VIP level as a Short, here 2.
    EXPECT_EQ(net->fields(*net->findSent(7600, 12)).ReadShort(), 2);
    // A reply without a body is enough: the button goes and the refresh event fires once, before
    // any new state list arrives.
    ASSERT_TRUE(net->answerLast(7600, 12));
    EXPECT_FALSE(w->root()->find("nodeWeekGift/btnGet")->activeSelf());
    EXPECT_EQ(refreshed, 1);
    answerWeekGift({1, 0, 1}, 2);
    EXPECT_EQ(probeText(*w, "nodeWeekGift/txtGot"), "本周已领取VIP2礼包");
}

TEST_F(TopUpWindowTest, TheTokenNoticeAndTheCloseOverTheWelfareHub) {
    auto w = open();
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabDB"));
    setTokens(600);
    // The new balance is in place before the push with reason 172, so both the toast and the
    // balance text can be checked right after it.
    pushGold(172, 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"充值成功。"});
    EXPECT_EQ(probeText(*w, "nodeBottom/nodeBalance/txtNum"), "600");

    int& shouChong = countEvent(game::EventType::Recharge_ShouChong_Success);
    ASSERT_TRUE(probeTap(*w, "nodeTop/btnClose"));
    frame();
    // The close sends the first-charge event only when the hub is open. This first close has none,
    // so the second one below must bring the count from 0 to exactly 1.
    EXPECT_EQ(shouChong, 0) << "no welfare hub under it";
    ASSERT_TRUE(game::uiMgr->openUI("UIFuli", true));
    frame();
    w = open();
    ASSERT_TRUE(probeTap(*w, "nodeTop/btnClose"));
    EXPECT_EQ(shouChong, 1);
}

TEST_F(TopUpWindowTest, TheVipDailyGiftsListTheLevelsWithAGiftUntakenFirst) {
    // Levels 0 to 3 carry no gift; a short state list leaves the others untaken.
    std::vector<std::int64_t> levels;
    // The index in the list is the level: index 5 holds 1, so level 5 counts as taken and goes
    // last. Seven states reach up to level 6, and levels 7 to 15 have none.
    for (const auto& r : game::UIGMEveryAward::buildRows({0, 0, 0, 0, 0, 1, 0})) levels.push_back(r.level);
    EXPECT_EQ(levels, (std::vector<std::int64_t>{4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5}));

    auto w = std::dynamic_pointer_cast<game::UIGMEveryAward>(game::uiMgr->openUI("UIGMEveryAward", true));
    ASSERT_TRUE(w);
    frame();
    auto* list = w->root()->find("nodeWindow/list")->getComponent<host::UIList>();
    EXPECT_FALSE(list->scrollable) << "not dragged while the window pops in";
    // Forty frames carry the window past its pop-in, which is when the list is released for
    // scrolling.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(list->scrollable) << "scrolls once it has popped in";
    ASSERT_TRUE(net->answerLast(7600, 25, [](host::ByteBuffer& b) {
        b.WriteShort(6);
        for (int s : {0, 0, 0, 0, 0, 1}) b.WriteInt(s);
    }));
    // Levels 4 to 15 make twelve rows, although the reply holds just six states.
    ASSERT_EQ(list->getItemCount(), 12u);
    engine::GameObject* first = list->getItem(0)->go.get();
    EXPECT_EQ(probeText(*w, "txtName", first),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP4奖励</outline></gradient>");
    ASSERT_TRUE(probeTap(*w, "btnGet", first));
    EXPECT_EQ(net->fields(*net->findSent(7600, 26)).ReadShort(), 4);
    ASSERT_TRUE(net->answerLast(7600, 26));
    // The reply marks the row but does not sort the list again. Without that rule VIP4 would drop
    // behind the untaken levels, so the name at index 0 is checked as well.
    EXPECT_TRUE(list->getItem(0)->go.get()->find("imgGot")->activeSelf()) << "taken in place";
    EXPECT_EQ(probeText(*w, "txtName", list->getItem(0)->go.get()),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP4奖励</outline></gradient>");
}

}  // namespace
}  // namespace rechargetest

namespace rechargetest {
namespace {

class ActivityIconsTest : public RechargeTest {};

TEST_F(ActivityIconsTest, TheResidenceListsThePaidSidesIconsWhileTheyHaveSomethingToOffer) {
    // Constant entries are written as 0 whatever id they carry, so the 0 in the expected order
    // stands for such an entry. The list is asked for anew on each call, so changes to the player
    // data show without any event.
    auto ids = [] {
        std::vector<std::int64_t> out;
        for (const auto& e : game::houseHooks->getAllActivityIconData())
            out.push_back(e.isConst ? 0 : e.activityId);
        return out;
    };
    // Checked before the first call, because the icon list is reached through a hook that has to
    // be set.
    ASSERT_TRUE(game::houseHooks->getAllActivityIconData);
    game::p_jijin_activity fund;
    fund.sid = 1201;
    fund.curState = 2;
    game::ActivityLists lists;
    lists.jijinList = {fund};
    game::activityStore->activityData = lists;
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{701, 601, 800, 1201, -102, 503, 0, -121, -110, -111, -112}));

    // Next-day reward taken, first-charge gift claimed, every VIP reward claimed, fund over.
    game::gameDataManager->setPlayerStatesByKey(10033, 1);
    game::gameDataManager->setPlayerStatesByKey(10025, 1);
    // Each reward's claim state sits at 19000 plus its row key. Rows of other panels in the same
    // table are skipped, so their states stay as they were.
    for (const auto& row : game::t_fuli->rows())
        if (row.getText("rootNodeName") == "nodeVip")
            game::gameDataManager->setPlayerStatesByKey(19000 + static_cast<int>(row.key()), 1);
    game::activityStore->activityData.jijinList.front().curState = 3;
    game::p_levelDirectWelfare pack;
    // The server time is in seconds and overTime in milliseconds: the pack ends one minute from
    // now and is still on offer when the list is read.
    pack.overTime = static_cast<std::int64_t>(game::gameDataManager->serverTime * 1000) + 60'000;
    game::gameDataManager->setXianShiLiBaoData({pack});
    // 701, 601, 1201 and the constant entry are gone, -101 is new, and the others keep their
    // order.
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{800, -101, -102, 503, -121, -110, -111, -112}));
}

}  // namespace
}  // namespace rechargetest

namespace rechargetest {
namespace {

// Derives from TopUpWindowTest to use its open and answerWeekGift. The tests of that fixture are
// not run again through this class.
class WeekGiftRowsTest : public TopUpWindowTest {};

TEST_F(WeekGiftRowsTest, EachTabShowsItsOwnListAndTheGiftRowsTakeRoomFromTheVipList) {
    // nl_items is a flat list of item id and count pairs: seven items for the level 1 gift, three
    // for the level 2 gift. It is loaded before the window opens, so the gift rows are laid out
    // from it.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_prize", R"({"columns": ["n_sid", "nl_items"], "rows": [
        [9000, [5952, 1, 5953, 2, 5954, 3, 5412, 4, 5911, 5, 5231, 6, 5901, 7]],
        [9001, [5952, 8, 5953, 9, 5954, 10]]]})"));
    // Counts what the five slots of a row hold. The row must exist, since the found slot is used
    // without a check; a hidden row is fine.
    auto items = [](game::UIRecharge& w, int row) {
        int n = 0;
        for (int s = 1; s <= 5; ++s) {
            const std::string slot =
                "nodeWeekGift/nodeRow" + std::to_string(row) + "/slot" + std::to_string(s);
            n += static_cast<int>(w.root()->find(slot + "/nodeItem")->childCount());
        }
        return n;
    };
    auto vipList = [](game::UIRecharge& w) { return w.root()->find("nodeBottom/nodeList/listVip"); };
    auto productsShown = [](game::UIRecharge& w) {
        return w.root()->find("nodeBottom/nodeList/listChongZhi")->activeSelf();
    };
    game::gameDataManager->playerInfo.vipLv = 1;
    auto w = open();
    answerWeekGift({1, 0, 0}, 0);
    EXPECT_TRUE(productsShown(*w)) << "the window opens on the top-up tab";
    EXPECT_FALSE(vipList(*w)->activeSelf());
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabVip"));
    EXPECT_FALSE(productsShown(*w));
    EXPECT_TRUE(vipList(*w)->activeSelf());
    EXPECT_EQ(vipList(*w)->size().y, 680.0f) << "two gift rows: 900 less 2 x 110";
    // Seven items at five a row: 5 in the first and 2 in the second.
    EXPECT_EQ(items(*w, 1), 5);
    EXPECT_EQ(items(*w, 2), 2);
    EXPECT_TRUE(w->root()->find("nodeWeekGift/nodeRow2")->activeSelf());
    EXPECT_FALSE(w->root()->find("nodeWeekGift/nodeRow3")->activeSelf());
    EXPECT_TRUE(w->root()->find("nodeWeekGift/nodeRow1/slot1/imgHighlight")->activeSelf())
        << "not claimed yet";

    game::gameDataManager->playerInfo.vipLv = 2;
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabVip"));
    EXPECT_EQ(items(*w, 1), 3);
    EXPECT_TRUE(w->root()->find("nodeWeekGift/nodeRow2")->activeSelf()) << "the made row stays";
    // Row 2 stays visible but has to be emptied, or the last two items of the level 1 gift would
    // show under level 2.
    EXPECT_EQ(items(*w, 2), 0);
    // Three items fill slots 1 to 3, so slot 4 must lose the highlight it had for the larger gift.
    EXPECT_FALSE(w->root()->find("nodeWeekGift/nodeRow1/slot4/imgHighlight")->activeSelf());
    // Only rows that hold items take room: 900 - 110 = 790, although the empty row 2 is still
    // active.
    EXPECT_EQ(vipList(*w)->size().y, 790.0f) << "one gift row in use";

    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabDB"));
    EXPECT_TRUE(productsShown(*w));
    EXPECT_FALSE(vipList(*w)->activeSelf());
    EXPECT_FALSE(probeShown(*w, "nodeWeekGift"));
    // Goes through the VIP tab once more, so that leaving it for the top-up tab is tested from the
    // shortened list.
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabVip"));
    ASSERT_TRUE(probeTap(*w, "nodeTabs/btnTabChongZhi"));
    EXPECT_TRUE(productsShown(*w));
    EXPECT_FALSE(vipList(*w)->activeSelf());
    EXPECT_EQ(vipList(*w)->size().y, 900.0f) << "back at its full height";
}

}  // namespace
}  // namespace rechargetest
