// The prison window: the one-key box, the held count, the intro on entering, a punishment with
// its beat and the move to the next prisoner, the red dot after it, the reward icons, the detail
// popup's limits and what is drawn for rows the table lacks.

#include "PrisonTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "shipped/ShippedFiles.h"
#include "support/WindowProbe.h"
#include "support/ShownTexts.h"

namespace {

using prisontest::PrisonTest;

// The box depends on how many prisoners are held, not on how many still live: the second case has
// two at 0 health and still shows it, while three held leave it hidden with a label naming the
// condition. The figure after the slash follows the number of rows in the prisoner table, as the
// one-row table further down shows with its 2/1.
TEST_F(PrisonTest, OneKeyBoxFromFourPrisonersAndTheCountHoldsFinishedOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int16_t, std::int32_t>> prisoners;
        bool box;
        const char* label;
        const char* count;
    } cases[] = {
        {"three: no box", {{1, 0}, {2, 250}, {3, 500}}, false, "关押4名犯人开启一键惩罚", "3/10"},
        {"four, two finished: the box", {{1, 0}, {2, 0}, {3, 500}, {4, 150}}, true, "一键惩罚", "4/10"},
        {"none held", {}, false, "关押4名犯人开启一键惩罚", "0/10"},
    };
    // Each turn replaces the list on the record first and then opens a new window on it, so
    // closing at the end of the turn is what keeps the cases apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.prisoners);
        auto w = openPrison();
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, "toggleOneKey"), c.box);
        EXPECT_EQ(text(*w, "txtOneKey"), c.label);
        EXPECT_EQ(text(*w, "txtCount"), c.count);
        // The prestige figures are the defaults of hold(): 500 now, 1000 at most, 50 added a day.
        EXPECT_EQ(text(*w, "txtFame"), "威望：500/1000");
        EXPECT_EQ(text(*w, "txtAddFame"), "每日增加威望：50");
        close("UILaoFang");
    }
}

// The check looks at the first entry of the list and its health of 100. In the third case the
// first entry is finished and the second is at 250, and no intro opens although the window has a
// living prisoner to show.
TEST_F(PrisonTest, IntroOpensOnEnteringOnlyWhileTheFirstPrisonerHasAHundredHealth) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int16_t, std::int32_t>> prisoners;
        bool intro;
    } cases[] = {
        {"first untouched", {{1, 100}, {2, 250}}, true},
        {"first punished once", {{1, 90}, {2, 250}}, false},
        {"first finished, the second untouched", {{1, 0}, {2, 250}}, false},
        {"no prisoner", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.prisoners);
        auto w = openPrison();
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, "panelIntro"), c.intro);
        if (c.intro) {
            EXPECT_EQ(text(*w, "panelIntro/nodeWindow/nodeContent/txtTitle"), "贾有财");
            EXPECT_EQ(text(*w, "panelIntro/nodeWindow/nodeContent/txtDesc"),
                      "贾有财，原为前任县丞，贪赃枉法，鱼肉百姓，今被大人擒获，押入大牢听候发落。");
            // While the content slides in, the mask holds; afterwards it closes the intro.
            ASSERT_TRUE(tap(*w, "panelIntro"));
            // The first tap lands 0.3 s or less into the slide and must be ignored. Another second
            // lets the slide end, so the second tap counts, and the last 0.5 s covers the closing.
            run(0.3);
            EXPECT_TRUE(shown(*w, "panelIntro"));
            run(1.0);
            ASSERT_TRUE(tap(*w, "panelIntro"));
            run(0.5);
            EXPECT_FALSE(shown(*w, "panelIntro"));
        }
        close("UILaoFang");
    }
}

// The numbers are chosen so that one punishment ends the first prisoner: 10 health goes to 0 and
// 20 prestige to 10. The second entry is already at 0, so the window has to search on to index 2
// instead of taking the next entry.
TEST_F(PrisonTest, FinishingAPrisonerMovesOnToTheNextLivingOneWithHisIntro) {
    hold({{1, 10}, {2, 0}, {3, 500}}, 20);
    auto w = openPrison();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodePrisoner/txtName"), "犯人：贾有财");
    EXPECT_EQ(text(*w, "nodePrisoner/sliderHp/txtHp"), "10/100");
    EXPECT_EQ(test::probeLargeImage(*w, "nodePrisoner/imgBody"), "lag_gk_npc_011");
    ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
    // The fields after the command are the one-key flag in 16 bits and then the prisoner's sid in
    // 32. Nothing may follow them, hence the check on the remaining bytes.
    auto sent = net->findSent(1300, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadShort(), 0) << "the one-key box is hidden with three prisoners";
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.remaining(), 0u);
    answerPunish(10, 0);

    // The beat is sampled twice after the answer: at 0.6 s it is running and at 1.1 s it is over.
    // Both the hit picture and the middle bubble belong to the time between, so checks on them
    // must stay before the second run.
    run(0.6);  // the effect has grown: the beat runs
    EXPECT_TRUE(w->beating());
    EXPECT_TRUE(shown(*w, "imgBubbleMid"));
    EXPECT_EQ(test::probeLargeImage(*w, "nodePrisoner/imgBody"), "lag_gk_npc_011_hit") << "beaten";
    const std::string said = text(*w, "imgBubbleMid/txtBubble");
    // Which of his lines he says is not fixed, so any of the five passes.
    const std::vector<std::string> lines = {"大人饶命啊！", "下官再也不敢了！", "冤枉啊，大人！",
                                            "我招，我全都招！", "哎哟，疼死我了！"};
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
    // The first punishment is still in the sent list. Without clearing it, the count of 0 below
    // would fail even when the taps are ignored.
    net->clearSent();
    // Both taps must reach their buttons, which the assertions make sure of. The guard under test
    // is the window's refusal to act during the beat, not a hidden button.
    ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
    ASSERT_TRUE(tap(*w, "btnClose"));
    EXPECT_EQ(sentOf(1300, 2), 0u) << "no punishment during the beat";
    EXPECT_TRUE(isOpen("UILaoFang")) << "no closing during the beat";

    run(0.5);
    EXPECT_FALSE(w->beating());
    // The index is 0-based within the held list: 0 was finished just now, 1 was at 0 from the
    // start, so 2 is the next with health left.
    EXPECT_EQ(w->currentIndex(), std::optional<std::size_t>(2))
        << "the finished second prisoner is passed over";
    EXPECT_EQ(text(*w, "nodePrisoner/txtName"), "犯人：胡作非");
    EXPECT_EQ(text(*w, "nodePrisoner/sliderHp/txtHp"), "500/500");
    EXPECT_TRUE(shown(*w, "panelIntro")) << "the new prisoner's intro";
    EXPECT_EQ(text(*w, "panelIntro/nodeWindow/nodeContent/txtTitle"), "胡作非");
    EXPECT_EQ(test::probeLargeImage(*w, "panelIntro/nodeWindow/nodeContent/imgBody"), "lag_gk_npc_013");
    EXPECT_EQ(test::probeLargeImage(*w, "nodePrisoner/imgBody"), "lag_gk_npc_013");
    EXPECT_EQ(text(*w, "txtFame"), "威望：10/1000");
    ASSERT_TRUE(cell(*w, 0));
    // The cells follow the officials' places, which here match the list: place 0 is the finished
    // prisoner with a cross, place 2 the current one without. The current one's head is enlarged
    // to 1.6, and the one before him must be back at 1.
    EXPECT_TRUE(cell(*w, 0)->find("btnHead/imgCross")->activeSelf());
    EXPECT_FALSE(cell(*w, 2)->find("btnHead/imgCross")->activeSelf());
    EXPECT_EQ(cell(*w, 2)->find("btnHead")->scale(), engine::Vec3::uniform(1.6f));
    EXPECT_EQ(cell(*w, 0)->find("btnHead")->scale(), engine::Vec3::one());
    // The answer has to reach the player record as well as the window, because a window opened
    // later is built from that record.
    EXPECT_EQ(game::gameDataManager->playerInfo.laofangData->prisoners[0].hp, 0)
        << "the store's list changed";
    EXPECT_TRUE(game::gameDataManager->buildRedDot.laofang) << "10 prestige pays for one of his punishments";
}

// The dot needs both a living prisoner and prestige for one punishment. With nobody alive 490
// prestige does not light it; with the second prisoner alive 10 lights it and 9 does not, which
// puts the limit exactly at his cost of 10.
TEST_F(PrisonTest, RedDotIsOffWithoutALivingPrisonerWhateverThePrestige) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int16_t, std::int32_t>> prisoners;
        std::int32_t fameLeft;
        std::int32_t hpLeft;
        bool dot;
        bool punishShown;
    } cases[] = {
        {"the last living one finished", {{1, 0}, {2, 10}}, 490, 0, false, false},
        {"a living one stays, paid for", {{1, 0}, {2, 20}}, 10, 10, true, true},
        {"a living one stays, not paid for", {{1, 0}, {2, 20}}, 9, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.prisoners);
        // The flag starts as the opposite of what is expected, so a case cannot pass on a value
        // that nobody wrote.
        game::gameDataManager->buildRedDot.laofang = !c.dot;
        auto w = openPrison();
        ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
        answerPunish(c.fameLeft, c.hpLeft);
        // 1.2 s outlasts the beat, which the test above finds ended at 1.1 s, so the checks see
        // the settled window.
        run(1.2);
        EXPECT_EQ(game::gameDataManager->buildRedDot.laofang, c.dot);
        EXPECT_EQ(shown(*w, "nodePrisoner/btnPunish"), c.punishShown);
        EXPECT_FALSE(shown(*w, "panelIntro")) << "no intro without a move to another prisoner";
        // With no one left the name is cleared and a bubble at one side speaks instead. The side
        // is not fixed, so the test asks only that the two differ in being shown.
        if (!c.punishShown) {
            EXPECT_EQ(text(*w, "nodePrisoner/txtName"), "");
            EXPECT_NE(shown(*w, "imgBubbleLeft"), shown(*w, "imgBubbleRight")) << "one side bubble";
        }
        close("UILaoFang");
    }
}

// Both cases carry the same two items in the reply, and neither expects a toast for them. Only the
// money of the second case is queued, so an item showing up here would mean it was announced by
// the window too.
TEST_F(PrisonTest, RewardIconsLeaveItemsToTheItemPush) {
    struct Case {
        const char* name;
        std::int64_t money;
        std::vector<std::int32_t> items;
        std::vector<std::pair<int, std::int64_t>> toasts;
    } cases[] = {
        {"items only: no icons", 0, {5710, 2}, {}},
        {"money and items: the money", 250000, {5710, 2}, {{game::EAwardType::Money, 250000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue outlives the window, so what one case left there is removed before the next is
        // measured.
        game::iconAwardQueue->cache.clear();
        hold({{3, 500}});
        auto w = openPrison();
        ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
        answerPunish(490, 490, c.money, c.items);
        // The two checks bracket the moment the toast is asked for: still nothing 1.4 s after the
        // answer, and present at 1.6 s. Changing the length of the effect moves this moment and
        // both numbers with it.
        run(1.4);
        EXPECT_EQ(toastsAsked(), (std::vector<std::pair<int, std::int64_t>>{}))
            << "one second after the effect";
        run(0.2);
        EXPECT_EQ(toastsAsked(), c.toasts);
        close("UILaoFang");
    }
}

// The limit is the full health divided by what one punishment takes. The first official has 100
// health and loses 10 each time, which gives 10 punishments.
TEST_F(PrisonTest, DetailPopupGivesThePunishmentsThatFinishAnOfficial) {
    hold({{1, 100}, {10, 10000000}});
    auto w = openPrison();
    struct Case {
        // The place is the 0-based position among all officials, not in the held list: the
        // prisoner with sid 10 is second in the list but sits at place 9.
        std::size_t place;
        const char* name;
        const char* limit;
        const char* cost;
        const char* image;
    } cases[] = {{0, "贾有财", "惩罚上限：10", "每次惩罚消耗：10威望", "lag_gk_npc_011"},
                 {9, "和大人", "惩罚上限：100000", "每次惩罚消耗：100威望", "lag_gk_npc_001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* head = cell(*w, c.place)->find("btnHead");
        ASSERT_TRUE(head && head->getComponent<engine::Button>()->click());
        run(0.3);
        EXPECT_TRUE(shown(*w, "panelDetail"));
        EXPECT_EQ(text(*w, "panelDetail/nodeWindow/txtName"), c.name);
        EXPECT_EQ(text(*w, "panelDetail/nodeWindow/txtLimit"), c.limit);
        EXPECT_EQ(text(*w, "panelDetail/nodeWindow/txtCost"), c.cost);
        EXPECT_EQ(test::probeLargeImage(*w, "panelDetail/nodeWindow/imgBody"), c.image);
        ASSERT_TRUE(tap(*w, "panelDetail/nodeWindow/btnClose"));
        run(0.3);
        EXPECT_FALSE(shown(*w, "panelDetail"));
    }
    // An official not held shows a question mark and nothing else.
    EXPECT_TRUE(cell(*w, 1)->find("imgUnknown")->activeSelf());
    // Place 1 belongs to sid 2, who is not in the held list, so his head button is hidden and
    // cannot open the popup.
    EXPECT_FALSE(cell(*w, 1)->find("btnHead")->activeSelf());
    EXPECT_FALSE(cell(*w, 0)->find("imgLine")->activeSelf()) << "no line before the first";
    EXPECT_TRUE(cell(*w, 1)->find("imgLine")->activeSelf());
}

// The table is cut down to one row, for sid 1, with 0 health taken per punishment and an empty
// dialog list. Sid 11 then has no row at all, and comes first in the list so that he is the one
// the window tries to show.
TEST_F(PrisonTest, RowsTheTableLacksAreLoggedAndDrawnEmpty) {
    // A prisoner the table does not know, and an official whose row takes no health.
    loadTable("t_prisoner", R"({"columns": ["n_id", "n_name", "n_job_name", "n_punish_needfame",
        "n_punishdecrhp", "n_hpmax", "bsx", "tx", "nl_dialog", "n_awardtext"],
        "rows": [[1, 4850, 4860, 10, 0, 100, "lag_gk_npc_011", "npchead002", [], 4870]]})");
    // The three expected errors come from different causes: the missing row of sid 11, the zero in
    // the health column of sid 1, and his empty dialog list.
    allowError("囚犯配置表id : 11 不存在");
    allowError("takes no health");
    allowError("has no dialog lines");
    hold({{11, 50}, {1, 100}});
    auto w = openPrison();
    ASSERT_TRUE(w);
    EXPECT_TRUE(logged("囚犯配置表id : 11 不存在"));
    // The held count takes every entry of the list, known to the table or not, while the total
    // counts table rows. Two held over one row gives 2/1.
    EXPECT_EQ(text(*w, "txtCount"), "2/1");
    EXPECT_FALSE(shown(*w, "nodePrisoner/btnPunish"))
        << "a prisoner without a row cannot be drawn or punished";
    EXPECT_EQ(text(*w, "nodePrisoner/txtName"), "");
    // Place 0 is the one official the table has. Dividing his 100 health by 0 gives no number of
    // punishments, so the popup shows 0 and the cause is logged.
    ASSERT_TRUE(cell(*w, 0)->find("btnHead")->getComponent<engine::Button>()->click());
    EXPECT_EQ(text(*w, "panelDetail/nodeWindow/txtLimit"), "惩罚上限：0");
    EXPECT_TRUE(logged("takes no health"));

    // The one with a row and an empty dialog list is punished without a line to say.
    hold({{1, 100}});
    close("UILaoFang");
    w = openPrison();
    ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
    answerPunish(0, 100);
    // At 0.7 s the beat is running and its bubble has no text; by 1.2 s it must have ended, so the
    // missing line does not leave the window stuck in the beat, where taps are ignored.
    run(0.7);
    EXPECT_EQ(text(*w, "imgBubbleMid/txtBubble"), "");
    run(0.5);
    EXPECT_FALSE(w->beating());
}

TEST_F(PrisonTest, WindowWithoutAnyListIsLoggedAndDrawnEmpty) {
    allowError("without a prison list");
    game::gameDataManager->playerInfo.laofangData.reset();
    // openPrison() reads the list out of the record and cannot be used without one, so the window
    // is opened here with no arguments.
    auto w = open<game::UILaoFang>("UILaoFang");
    ASSERT_TRUE(w);
    EXPECT_TRUE(logged("prison window opened without a prison list; drawn empty"));
    EXPECT_EQ(text(*w, "txtCount"), "0/10");
    EXPECT_EQ(text(*w, "txtFame"), "威望：0/0");
    EXPECT_FALSE(shown(*w, "nodePrisoner/btnPunish"));
    // Drawing zeros must not write an empty list to the record, since having no list differs from
    // a list without prisoners.
    EXPECT_FALSE(game::gameDataManager->playerInfo.laofangData) << "nothing invented for the store";
}

// Four prisoners are held because the box is hidden with fewer.
TEST_F(PrisonTest, OneKeySwitchLastsOnTheRecordAndGoesOutWithThePunishment) {
    hold({{1, 0}, {2, 250}, {3, 500}, {4, 150}});
    auto w = openPrison();
    EXPECT_FALSE(w->getCom<engine::Toggle>("toggleOneKey")->isOn()) << "off until first used";
    ASSERT_TRUE(tap(*w, "toggleOneKey"));
    close("UILaoFang");
    // The switch is read from a newly opened window, so its state must have come from outside the
    // closed one.
    w = openPrison();
    EXPECT_TRUE(w->getCom<engine::Toggle>("toggleOneKey")->isOn());
    ASSERT_TRUE(tap(*w, "nodePrisoner/btnPunish"));
    auto sent = net->findSent(1300, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    // The flag is 1 now, and the sid is still that of one prisoner: 2, the first in the list with
    // health left, as sid 1 is finished.
    EXPECT_EQ(f.ReadShort(), 1);
    EXPECT_EQ(f.ReadInt(), 2);
}

// Every text the window shows has its words: the prisoner's own bubble pleads with his first line,
// and with none living the side bubble that shows speaks for the empty prison.
TEST_F(PrisonTest, EveryShownTextHasItsWords) {
    // The first prisoner is at 90 because 100 would open the intro over the scene, and then its
    // texts would be among those checked.
    hold({{1, 90}, {2, 250}});
    auto w = openPrison();
    ASSERT_TRUE(w);
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)), "");
    EXPECT_EQ(text(*w, "nodePrisoner/imgBubble/txtBubble"), "大人饶命啊！");
    close("UILaoFang");

    hold({{1, 0}});
    w = openPrison();
    ASSERT_TRUE(w);
    // With no living prisoner his name is empty (and its plate with it).
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)), "nodePrisoner/txtName\n");
    // Either side may be the one that shows, so the words are read from whichever is visible.
    const std::string side = shown(*w, "imgBubbleLeft") ? "imgBubbleLeft" : "imgBubbleRight";
    EXPECT_EQ(text(*w, side + "/txtBubble"), "牢中已无犯人，大人可去关卡擒拿贪官。");
}

}  // namespace
