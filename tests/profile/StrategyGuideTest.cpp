// The strategy guide: tabs built from t_gongLue in row order, sub-tabs that unfold, which text a
// tap shows, the selection every opening starts on, and the visit count saved as client state.

#include "ProfileTestSupport.h"

#include "client/ui/gonglue/UIYouXiGongLue.h"

namespace {

using game::UIYouXiGongLue;

class StrategyGuideTest : public profile::WindowTest {
protected:
    // The numbers in t_gongLue are language ids. The two child lists run in parallel: in row 1 the
    // second sub-tab is named by 12, "政务", and shows text 102.
    StrategyGuideTest() {
        loadLanguage(R"([11700, "游戏攻略"], [1, "新手入门"], [2, "门客"], [3, "红颜"],
            [11, "登录"], [12, "政务"], [21, "招募"], [22, "升级"],
            [101, "每日登录可领取奖励。"], [102, "政务每半小时恢复一次。"], [201, "招募门客需要元宝。"],
            [202, "门客升级消耗银两。"], [301, "红颜可提升亲密度。"])");
        // Topic 3 has a single entry: no sub-tabs.
        loadTable("t_gongLue",
                  R"({"columns": ["n_sid", "n_tabName", "nl_childTabsName", "nl_childTabContent"],
            "rows": [[1, 1, [11, 12], [101, 102]], [2, 2, [21, 22], [201, 202]], [3, 3, [31], [301]]]})");
    }

    // All topics share this one text node, so it shows whichever entry was chosen last.
    std::string content(UIYouXiGongLue& w) { return text(w, "nodeWindow/nodeContent/txtContent"); }
    // Tabs are numbered from 1 in table order. The selected one carries com_btn006 and the others
    // com_btn007.
    std::string tabSprite(UIYouXiGongLue& w, int i) {
        return sprite(w, "nodeWindow/nodeTabs/tab" + std::to_string(i) + "/btnTab");
    }
    // Sub-tabs are numbered from 1 within their tab. The selected one carries lag_com_bg004, an
    // unselected one lag_com_bg003.
    std::string childSprite(UIYouXiGongLue& w, int tab, int child) {
        return sprite(w, "nodeWindow/nodeTabs/tab" + std::to_string(tab) + "/nodeChildList/child" +
                             std::to_string(child) + "/btnChild");
    }
    bool childListShown(UIYouXiGongLue& w, int tab) {
        return shown(w, "nodeWindow/nodeTabs/tab" + std::to_string(tab) + "/nodeChildList");
    }
};

// The test walks through both sorts of topic. Tapping topic 2, with two entries, only unfolds its
// list; tapping topic 3, with one entry, changes the text straight away.
TEST_F(StrategyGuideTest, TabsSubTabsAndTheTextEachTapShows) {
    auto w = open<UIYouXiGongLue>("UIYouXiGongLue");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "游戏攻略");
    EXPECT_EQ(text(*w, "nodeWindow/nodeTabs/tab1/btnTab/txtTab"), "新手入门");
    EXPECT_EQ(text(*w, "nodeWindow/nodeTabs/tab2/nodeChildList/child2/btnChild/txtChild"), "升级");
    EXPECT_EQ(node(*w, "nodeWindow/nodeTabs/tab3")->find("nodeChildList/child1"), nullptr)
        << "a single entry makes no sub-tab";
    EXPECT_EQ(content(*w), "每日登录可领取奖励。");
    EXPECT_EQ(tabSprite(*w, 1), "com_btn006");
    EXPECT_EQ(childSprite(*w, 1, 1), "lag_com_bg004");
    EXPECT_TRUE(childListShown(*w, 1));
    EXPECT_FALSE(childListShown(*w, 2));
    // The width is fixed at 348, while the height is only required to be positive, so the check
    // does not depend on how the text wraps.
    EXPECT_EQ(node(*w, "nodeWindow/nodeContent/txtContent")->size().x, 348.0f);
    EXPECT_GT(node(*w, "nodeWindow/nodeContent/txtContent")->size().y, 0.0f);

    tap(*w, "nodeWindow/nodeTabs/tab2/btnTab");
    EXPECT_EQ(tabSprite(*w, 1), "com_btn007");
    EXPECT_EQ(tabSprite(*w, 2), "com_btn006");
    EXPECT_FALSE(childListShown(*w, 1));
    EXPECT_TRUE(childListShown(*w, 2));
    EXPECT_EQ(content(*w), "每日登录可领取奖励。") << "the text stays until a sub-tab is tapped";
    tap(*w, "nodeWindow/nodeTabs/tab2/nodeChildList/child2/btnChild");
    EXPECT_EQ(content(*w), "门客升级消耗银两。");
    EXPECT_EQ(childSprite(*w, 2, 2), "lag_com_bg004");
    // The old sub-tab has to lose its highlight even though its list is folded away, or topic 1
    // would show a stale selection when unfolded again.
    EXPECT_EQ(childSprite(*w, 1, 1), "lag_com_bg003");

    tap(*w, "nodeWindow/nodeTabs/tab3/btnTab");
    EXPECT_EQ(content(*w), "红颜可提升亲密度。") << "a single entry shows at once";
    EXPECT_FALSE(childListShown(*w, 2));
    EXPECT_EQ(w->selectedTab(), 3);

    // The next opening starts on the first topic's first sub-tab again.
    tap(*w, "nodeWindow/btnClose");
    // Gives the close time to finish before the window is opened again.
    run(0.5);
    w = open<UIYouXiGongLue>("UIYouXiGongLue");
    EXPECT_EQ(content(*w), "每日登录可领取奖励。");
    // The window was left on tab 3, so the index, the sprites, the unfolded list and the text must
    // all be set back together.
    EXPECT_EQ(w->selectedTab(), 1);
    EXPECT_EQ(w->selectedChild(), 1);
    EXPECT_EQ(tabSprite(*w, 1), "com_btn006");
    EXPECT_TRUE(childListShown(*w, 1));
}

TEST_F(StrategyGuideTest, EveryOpeningCountsOneVisitAndSavesIt) {
    std::vector<std::int32_t> saved;
    for (int i = 0; i < 3; ++i) {
        // Drops the messages of earlier rounds, so that findSent can only return the save sent by
        // this opening.
        net->clearSent();
        auto w = open<UIYouXiGongLue>("UIYouXiGongLue");
        ASSERT_TRUE(w);
        auto sent = net->findSent(7600, 6);
        ASSERT_TRUE(sent);
        host::ByteBuffer f = net->fields(*sent);
        EXPECT_EQ(f.ReadShort(), 2);
        // 1314 is the key of the client state, as the last check of this test shows, and the next
        // integer is the new count. The fields must be read in the order they were written.
        EXPECT_EQ(f.ReadInt(), 1314);
        saved.push_back(f.ReadInt());
        reply(7600, 6);
        close("UIYouXiGongLue");
    }
    // No count is stored at the start, so the first visit saves 1 and each later one adds 1 to the
    // stored value.
    EXPECT_EQ(saved, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(game::gameDataManager->playerInfo.clientStates.at(1314), 3);
}

}  // namespace
