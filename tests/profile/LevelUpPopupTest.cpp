// The level-up popup: the allowance lines that grew, the features a level range opens, the new
// level's prizes, the line animation and the 2-second guard, opened through the level-up check
// after experience is handed out.

#include "ProfileTestSupport.h"

#include "client/common/reveal.h"
#include "client/gameData/playerGlobals.h"
#include "client/ui/player/UILevelUp.h"

namespace {

using game::UILevelUp;

// The tables loaded here are small and made for these tests, so the expected lines and prize
// counts can be worked out from the rows below. A change to a row can alter several cases at once.
class LevelUpPopupTest : public profile::WindowTest {
protected:
    LevelUpPopupTest() {
        loadLanguage(
            R"([14715, "恭喜升至%s级"], [30612, "升级奖励"], [30613, "经商次数"], [30614, "务农次数"],
            [30615, "征兵次数"], [30616, "政务次数"], [30617, "每次政务政绩"], [30618, "俸禄"], [30619, "开启功能"],
            [9715, "书院"], [9716, "牢房"], [9717, "酒楼"], [9718, "联盟"], [9719, "永不开启"])");
        // Level 2 raises commerce and salary, level 3 only farming, level 4 nothing, and level 5
        // every column that gives a line. The last column names the prize row, with 0 for no
        // prize.
        loadTable("t_newLevel", R"({"columns": ["n_sid", "n_exp", "n_businessCount", "n_farmCount",
            "n_soldierCount", "n_governmentCount", "n_governmentExp", "n_salary", "n_prizeSid"], "rows": [
            [1, 10, 3, 3, 3, 3, 1, 10, 0],
            [2, 20, 4, 3, 3, 3, 1, 12, 4000],
            [3, 35, 4, 4, 3, 3, 1, 12, 4001],
            [4, 50, 4, 4, 3, 3, 1, 12, 0],
            [5, 80, 5, 5, 5, 4, 2, 20, 4002]]})");
        // Level gates 2, 3, 3 and 5; a row of kind 10 with -1 and one of another kind never count.
        loadTable("t_systemOpen", R"({"columns": ["n_sid", "n_conditionType", "n_value", "n_desc", "n_name"],
            "rows": [[103, 10, 2, 0, 9715], [119, 10, 3, 0, 9716], [120, 10, 3, 0, 9717], [121, 10, 5, 0, 9718],
            [122, 10, -1, 0, 9719], [125, 7, 3, 0, 9719]]})");
        // Each amount above 0 and each item asks for a slot. Row 4000 fills two, 4001 none, and
        // 4002 asks for six: three amounts and three items.
        loadTable("t_prize", R"({"columns": ["n_sid", "n_gold", "n_money", "n_food", "nl_items"], "rows": [
            [4000, 50, 1000, 0, []],
            [4001, 0, 0, 0, []],
            [4002, 10, 20, 30, [[101, 1], [102, 2], [103, 3]]]]})");
        loadTable("t_item", R"({"columns": ["n_sid", "n_nameid", "n_quality", "icon_atlas", "icon"], "rows": [
            [1, 1, 1, "atlas_item", "item22"], [2, 1, 1, "atlas_item", "item22"], [3, 1, 1, "atlas_item", "item22"],
            [4, 1, 1, "atlas_item", "item22"], [101, 1, 1, "atlas_item", "item22"], [102, 1, 1, "atlas_item", "item22"],
            [103, 1, 1, "atlas_item", "item22"]]})");
    }

    std::shared_ptr<UILevelUp> openLevelUp(int from, int to) {
        return open<UILevelUp>("UILevelUp", game::makeArgs(std::int32_t{from}, std::int32_t{to}));
    }

    // The defaulted comparison lets whole lists be compared at once, order and length included.
    struct Line {
        std::string label, oldValue, newValue;
        bool oldShown;
        bool operator==(const Line&) const = default;
    };
    // The lines are numbered from 1 under the list node. The old value counts as shown only
    // together with its arrow, so a growth line that lost either one fails.
    std::vector<Line> lines(UILevelUp& w) {
        std::vector<Line> out;
        for (int i = 1; i <= w.lineCount(); ++i) {
            const std::string base = "nodeWindow/nodeList/line" + std::to_string(i) + "/";
            out.push_back({text(w, base + "txtLabel"), text(w, base + "txtOld"), text(w, base + "txtNew"),
                           shown(w, base + "txtOld") && shown(w, base + "imgArrow")});
        }
        return out;
    }
    // Each visible slot adds 1. The popup has four slots, so row 4002 with its six entries still
    // gives 4.
    int prizeSlotsShown(UILevelUp& w) {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += shown(w, "nodeWindow/nodePrize/nodeItem" + std::to_string(i));
        return n;
    }
};

// The range leaves out the old level and includes the new one: going from 2 to 3 names the two
// features gated at 3 but not the one gated at 2. The jump from 1 to 5 gives one line for
// commerce, 3 to 5, instead of one for each level passed, and does not add the prizes of level 2.
TEST_F(LevelUpPopupTest, LinesAndPrizesAcrossLevelRanges) {
    struct Case {
        const char* name;
        int from, to;
        std::string level;
        std::vector<Line> lines;
        // The two cases with 0 get there differently: level 3 points to a prize row whose amounts
        // are all 0, and level 4 has no prize row.
        int prizes;
    };
    const std::vector<Case> cases{
        {"one level: commerce and salary grew, one feature, two prizes",
         1,
         2,
         "恭喜升至2级",
         {{"经商次数", "3", "4", true}, {"俸禄", "10", "12", true}, {"开启功能", "", "书院", false}},
         2},
        {"two features gated at the same level",
         2,
         3,
         "恭喜升至3级",
         {{"务农次数", "3", "4", true}, {"开启功能", "", "牢房", false}, {"开启功能", "", "酒楼", false}},
         0},
        {"nothing grew and nothing opens", 3, 4, "恭喜升至4级", {}, 0},
        {"a jump compares the two rows directly; the new level's prizes only",
         1,
         5,
         "恭喜升至5级",
         {{"经商次数", "3", "5", true},
          {"务农次数", "3", "5", true},
          {"征兵次数", "3", "5", true},
          {"政务次数", "3", "4", true},
          {"每次政务政绩", "1", "2", true},
          {"俸禄", "10", "20", true},
          {"开启功能", "", "书院", false},
          {"开启功能", "", "牢房", false},
          {"开启功能", "", "酒楼", false},
          {"开启功能", "", "联盟", false}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = openLevelUp(c.from, c.to);
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), c.level);
        EXPECT_EQ(text(*w, "nodeWindow/txtPrizeTitle"), "升级奖励");
        // The order matters in this comparison: the allowances come first, then the opened
        // features in the order of their table rows.
        EXPECT_EQ(lines(*w), c.lines);
        EXPECT_EQ(prizeSlotsShown(*w), c.prizes);
        EXPECT_FALSE(shown(*w, "nodeWindow/nodeList/nodeLine")) << "the template stays hidden";
        close("UILevelUp");
    }
}

// The first line moves from 1.0 to 1.5 s and the second from 1.3 to 1.8 s. At 1.5 s one has
// arrived while the other is still on its way, and at 2.1 s both are in place.
TEST_F(LevelUpPopupTest, LinesSlideInOneAfterAnother) {
    auto w = openLevelUp(1, 2);
    ASSERT_TRUE(w);
    engine::GameObject* first = node(*w, "nodeWindow/nodeList/line1");
    engine::GameObject* second = node(*w, "nodeWindow/nodeList/line2");
    // Lines wait at x -750 and come to rest at x 1, which is why arrival is compared with 1 and
    // not 0.
    EXPECT_EQ(first->position().x, -750.0f);
    run(1.5);  // the first line starts at 1 s and slides in 0.5 s
    EXPECT_EQ(first->position().x, 1.0f);
    EXPECT_LT(second->position().x, 1.0f) << "the second starts 0.3 s later";
    // The growing of the new value starts once its line has arrived, and by 2.1 s it must be back
    // at its normal size.
    EXPECT_GT(node(*w, "nodeWindow/nodeList/line1/txtNew")->scale().x, 1.0f) << "its new value grows";
    run(0.6);
    EXPECT_EQ(second->position().x, 1.0f);
    EXPECT_EQ(node(*w, "nodeWindow/nodeList/line1/txtNew")->scale().x, 1.0f);
}

TEST_F(LevelUpPopupTest, ATapClosesOnlyFromTwoSecondsAndClosingAllowsTheNextLevelUp) {
    game::PlayerGlobals& pending = game::playerGlobals.get();
    // The level-up is left pending in the shared player state, and the check opens the popup from
    // there. This differs from the other tests, which pass the levels as arguments.
    pending.levelUpActive = true;
    pending.levelUpOldLevel = 1;
    pending.levelUpNewLevel = 2;
    game::gameTools::CheckLevelUp();  // as a window that handed out experience does
    // The popup is looked up after two frames, not directly after the check.
    frame();
    frame();
    auto w = std::dynamic_pointer_cast<UILevelUp>(game::uiMgr->findWindow("UILevelUp"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(game::levelUpFlags->levelUpVisible);
    EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "恭喜升至2级");

    // A tap at 1.9 s does nothing: the popup is still there once a pop-out would have ended.
    double opened = engine::frameClock->realtimeSinceStartup();
    while (engine::frameClock->realtimeSinceStartup() < opened + 1.9) frame(0.01);
    tap(*w, "imgMask");
    // A pop-out takes time, so checking directly after the tap would find the popup open even if
    // the tap had been accepted. Half a second is enough for it to finish, as the accepted tap
    // below shows.
    run(0.5);
    EXPECT_TRUE(isOpen("UILevelUp")) << "a tap before 2 s does nothing";
    EXPECT_TRUE(game::levelUpFlags->levelUpVisible);
    // This closes the popup without a tap, so clearing the flag is shown to belong to closing
    // itself. The tap further down has to clear it as well.
    close("UILevelUp");
    EXPECT_FALSE(game::levelUpFlags->levelUpVisible) << "closing clears the flag";

    // A tap at 2 s closes.
    pending.levelUpActive = true;
    game::gameTools::CheckLevelUp();
    frame();
    frame();
    w = std::dynamic_pointer_cast<UILevelUp>(game::uiMgr->findWindow("UILevelUp"));
    ASSERT_TRUE(w);
    opened = engine::frameClock->realtimeSinceStartup();
    while (engine::frameClock->realtimeSinceStartup() < opened + 2.0) frame(0.01);
    // The limit is included: the same tap on the mask that did nothing at 1.9 s works from 2 s on.
    tap(*w, "imgMask");
    run(0.5);  // its pop-out
    EXPECT_FALSE(isOpen("UILevelUp"));
    EXPECT_FALSE(game::levelUpFlags->levelUpVisible);

    // The next level-up opens it again.
    pending.levelUpActive = true;
    pending.levelUpOldLevel = 2;
    pending.levelUpNewLevel = 3;
    // The levels are changed to 2 and 3 before this check, so the title below proves that a new
    // popup was opened with them and is not the earlier one still standing.
    game::gameTools::CheckLevelUp();
    frame();
    frame();
    auto again = std::dynamic_pointer_cast<UILevelUp>(game::uiMgr->findWindow("UILevelUp"));
    ASSERT_TRUE(again);
    EXPECT_EQ(text(*again, "nodeWindow/txtLevel"), "恭喜升至3级");
}

}  // namespace
