// The welfare hub: its strip built from the shipped table, the opening row (and the one the
// openers pass that the table lacks), the panels' lives and events across tab changes, a panel
// class nobody registered, the arrows and the close.

#include "welfare/WelfareTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/welfare/UIFuliQianDao.h"

namespace welfaretest {
namespace {

using game::EventType::RefreshDailyState;

TEST_F(WelfareTest, OpensWithElevenTabsInTableOrderAndFillsOnlyTheSelectedPanel) {
    auto hub = openHub(101);
    ASSERT_TRUE(hub);
    EXPECT_EQ(tabLabels(*hub), (std::vector<std::string>{"签到", "功能", "天书", "指环", "属性", "衣服",
                                                         "魅力", "年卡", "首充", "神迹", "次日礼"}));
    EXPECT_EQ(hub->uiTables.size(), 11u);
    EXPECT_EQ(shownCentre(*hub), std::vector<std::string>{"nodeQianDao"});
    EXPECT_EQ(text(*hub, "nodeWindow/txtTitle"), "每日签到");
    // The sign-in grid is drawn (January: 31 days); the card panels are built, their nodes hidden.
    EXPECT_EQ(list(*hub, "nodeWindow/nodeCenter/nodeQianDao/listDay")->getItemCount(), 31u);
    EXPECT_NE(hub->uiTables.at(129), nullptr);
    // The sign-in tab's dot follows today's sign.
    host::UIList* strip = list(*hub, "nodeWindow/listTab");
    EXPECT_TRUE(strip->getItem(0)->go->find("imgRed")->activeSelf());
    EXPECT_FALSE(strip->getItem(0)->go->find("imgUnselect")->activeSelf());
    EXPECT_TRUE(strip->getItem(1)->go->find("imgUnselect")->activeSelf());
}

// The openers' rows: 103 has no row (month card tab of an older table) and 118 is the last tab.
TEST_F(WelfareTest, TheOpeningRowIsSelectedAndARowTheTableLacksSelectsTheFirstTab) {
    struct Case {
        int sid;
        std::string node, title;
        int viewIndex;
    };
    for (const Case& c : {Case{103, "nodeQianDao", "每日签到", 0}, Case{118, "nodeGuanWei", "次日登录", 10},
                          Case{106, "nodeShenJi", "神迹", 9}}) {
        auto hub = openHub(c.sid);
        ASSERT_TRUE(hub) << c.sid;
        EXPECT_EQ(shownCentre(*hub), std::vector<std::string>{c.node}) << c.sid;
        EXPECT_EQ(text(*hub, "nodeWindow/txtTitle"), c.title) << c.sid;
        EXPECT_EQ(list(*hub, "nodeWindow/listTab")->viewIndex(), c.viewIndex) << c.sid;
        ASSERT_TRUE(tap(*hub, "nodeWindow/btnClose"));
        frames(20);
    }
}

// Selecting a tab takes that tab's entry off the first-login chain, and only that one.
TEST_F(WelfareTest, SelectingATabTakesItsFirstLoginEntryOffTheChain) {
    auto& chain = game::gameDataManager->firstLoginOpenUI;
    chain = {{"UIFuli", std::int32_t{104}}, {"UIShouChongPreview", {}}, {"UIFuli", std::int32_t{101}}};
    auto hub = openHub(101);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].uiName, "UIFuli");
    EXPECT_EQ(std::any_cast<std::int32_t>(chain[0].argument), 104);
    EXPECT_EQ(chain[1].uiName, "UIShouChongPreview");
}

// A panel whose tab is left stops following its events, and follows them again once its tab is
// selected again; leaving a tab removes that panel's registrations only.
TEST_F(WelfareTest, APanelSelectedAgainAnswersItsEventsAgainAndOthersHandlersStay) {
    int probe = 0;
    game::eventMgr->registerEvent(RefreshDailyState, [&](const game::EventParams&) { ++probe; });
    auto hub = openHub(101);
    const std::string counts = "nodeWindow/nodeCenter/nodeQianDao/txtCount";
    EXPECT_EQ(text(*hub, counts), "本月已签到0天，累计签到0天");
    tabTap(*hub, 1);  // the unlock list
    setState(10005, 2);
    game::eventMgr->broadcastEvent(RefreshDailyState);
    EXPECT_EQ(text(*hub, counts), "本月已签到0天，累计签到0天") << "a left tab hears nothing";
    EXPECT_EQ(probe, 1) << "another window's handler stays";
    tabTap(*hub, 0);
    EXPECT_EQ(text(*hub, counts), "本月已签到2天，累计签到0天");
    setState(10005, 3);
    setState(10010, 40);
    game::eventMgr->broadcastEvent(RefreshDailyState);
    EXPECT_EQ(text(*hub, counts), "本月已签到3天，累计签到40天") << "selected again, it follows the event";
    EXPECT_EQ(probe, 2);
    // Selecting the selected tab again changes nothing.
    setState(10005, 4);
    tabTap(*hub, 0);
    EXPECT_EQ(text(*hub, counts), "本月已签到3天，累计签到40天");
}

TEST_F(WelfareTest, ATabWhosePanelIsNotRegisteredLogsAndShowsItsNodeEmpty) {
    ASSERT_TRUE(
        game::dataConfigMgr::loadTableJson("t_fuli", R"({"columns": ["n_sid", "n_index", "bg", "n_text",
        "n_title", "rootNodeName", "b_open", "panelModule", "n_buyGold", "nl_award", "n_vipLevel"], "rows": [
        [102, 1, "", 9801, 9831, "nodeGongNengJieSuo", "true", "UIFuliGongNengJieSuo", 0, [], 0],
        [105, 2, "", 9805, 9835, "nodeShouChong", "true", "UIFuliNoSuchPanel", 0, [10], 0],
        [107, 3, "lag_fuli_qqbg001_bdh", 9806, 9836, "nodeGuanQun", "true", "UIFuliGuanQun", 0, [], 0]]})"));
    auto hub = openHub(105);
    ASSERT_TRUE(hub);
    bool logged = false;
    for (const auto& line : log().captured())
        logged =
            logged || line.find("no welfare panel UIFuliNoSuchPanel for t_fuli row 105") != std::string::npos;
    EXPECT_TRUE(logged);
    log().clearCaptured();
    EXPECT_EQ(tabLabels(*hub), (std::vector<std::string>{"功能", "首充", "官方群"}));
    EXPECT_EQ(hub->uiTables.count(105), 0u);
    EXPECT_EQ(shownCentre(*hub), std::vector<std::string>{"nodeShouChong"});
    EXPECT_EQ(text(*hub, "nodeWindow/txtTitle"), "首充礼包");
    // The switched-on group row: its number from the metadata, copied by its button.
    tabTap(*hub, 2);
    EXPECT_EQ(text(*hub, "nodeWindow/nodeCenter/nodeGuanQun/txtQun").rfind("官方玩家群：", 0), 0u);
}

TEST_F(WelfareTest, TheArrowsSlideOneTabAtATimeWithinTheStrip) {
    auto hub = openHub(101);
    host::UIList* strip = list(*hub, "nodeWindow/listTab");
    ASSERT_TRUE(tap(*hub, "nodeWindow/btnLeft"));
    EXPECT_EQ(strip->viewIndex(), 0) << "the first four in view: the left arrow does nothing";
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(tap(*hub, "nodeWindow/btnRight"));
        seen.push_back(strip->viewIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7}))
        << "until the eighth tab is the first in view";
    ASSERT_TRUE(tap(*hub, "nodeWindow/btnLeft"));
    EXPECT_EQ(strip->viewIndex(), 6);
}

TEST_F(WelfareTest, ClosingDropsQueuedToastsRecomputesTheWelfareDotAndEndsEveryPanelsEvents) {
    int achievementDots = 0;
    game::eventMgr->registerEvent(game::EventType::Red_Achievement,
                                  [&](const game::EventParams&) { ++achievementDots; });
    const std::size_t before = game::eventMgr->handlerCount(RefreshDailyState);
    auto hub = openHub(101);
    // The sign-in panel and the six card panels, which follow the state push of a card's buy time.
    EXPECT_EQ(game::eventMgr->handlerCount(RefreshDailyState), before + 7);
    game::uiPopupIconAward::showWithSIDAndNum(1, std::nullopt, 30);
    game::uiPopupIconAward::showWithSIDAndNum(1, std::nullopt, 40);
    ASSERT_TRUE(tap(*hub, "nodeWindow/btnClose"));
    frames(20);
    EXPECT_EQ(achievementDots, 1);
    EXPECT_LE(game::iconAwardQueue->cache.size(), 1u) << "only the toast on screen finishes";
    EXPECT_TRUE(hub->uiTables.empty());
    EXPECT_EQ(game::eventMgr->handlerCount(RefreshDailyState), before);
    EXPECT_EQ(hub->uiState, game::EUIState::Close);
}

}  // namespace
}  // namespace welfaretest
