// The trial ground's window: the tower's locks and marker (stage 16 after the last), the choice
// with its places, a fight replayed at 0.8 s a turn with its percentages, the skip that lets the
// running turn finish, a turn naming no place and an enemy the player does not own, and the
// refresh offer's price.

#include "FubenTestSupport.h"
#include "menke/WornSkinGuest.h"

#include "client/framework/uiManager.h"
#include "client/ui/shilianzhidi/UIShilianzhidi.h"

#include <map>

namespace {

// Drives the real window through taps, server replies and simulated time. The usual path is
// openAt, a tap on a stage, a pick, the fight button and answerFight; run then lets the replay
// advance.
class ShilianzhidiTest : public fubentest::FubenTest {
protected:
    ShilianzhidiTest() {
        // Records the refresh offer's popup, so a test can read the arguments it was opened with.
        record("uiPopupTwoButtons");
        game::menkeData->menkes.clear();
        for (std::int32_t sid : {1101, 1102, 1103}) {
            game::p_guest g;
            g.sid = sid;
            // Levels 60, 70 and 80, so all three may fight. Each gets a full life of 1000 below,
            // which makes a life of 700 read as 70%.
            g.level = 60 + (sid - 1101) * 10;
            g.title = 2200;
            EXPECT_TRUE(game::menkeData->addMenke(g));
            // The ASSERT macros cannot be used in a constructor, so a failed add does not stop
            // here; the lookup keeps it from becoming a bad access.
            if (auto it = game::menkeData->menkes.find(sid); it != game::menkeData->menkes.end())
                it->second->totalBookValue = 1000;
        }
    }
    // Passes the current stage and no lives, so each retainer counts as unhurt.
    std::shared_ptr<game::UIShilianzhidi> openAt(std::int32_t stage) {
        game::sc_Proving_GetInfo info;
        info.sid = stage;
        return open<game::UIShilianzhidi>("UIShilianzhidi", game::makeArgs(info));
    }
    // Answers the fight request with three enemies, each as sid, full life, life and fight, then
    // the result, the points and the fight string. The third enemy is all zeros, an empty place.
    void answerFight(bool win, const std::string& text, std::int32_t enemy2 = 1103) {
        reply(3400, 2, [&](host::ByteBuffer& b) {
            b.WriteShort(3);
            for (auto [sid, life] : {std::pair{1102, 1000}, std::pair{enemy2, 3}, std::pair{0, 0}}) {
                b.WriteInt(sid);
                // The second enemy has 3 of 9 lives, a third, so that its percentage shows which
                // way it was rounded; 1102 starts full at 1000.
                b.WriteLong(sid > 0 ? (sid == enemy2 ? 9 : 1000) : 0);
                b.WriteLong(life);
                b.WriteLong(0);
            }
            b.WriteBoolean(win);
            b.WriteInt(700);
            b.WriteUTF(text);
        });
    }
};

TEST_F(ShilianzhidiTest, TowerLocksAboveTheCurrentStageAndClearsAllAfterTheLast) {
    struct Case {
        std::int32_t current;
        int stage;
        bool locked;
        bool marker;
        const char* toast;
    } cases[] = {{4, 5, true, false, "前置关卡未解锁"},
                 {4, 3, false, false, "关卡已通关"},
                 {4, 4, false, true, ""},
                 {16, 15, false, false, "关卡已通关"},
                 {16, 1, false, false, "关卡已通关"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.stage));
        auto w = openAt(c.current);
        const std::string at = "nodeTower/stage" + std::to_string(c.stage);
        EXPECT_EQ(shown(*w, at + "/imgLock"), c.locked);
        EXPECT_EQ(shown(*w, at + "/imgMarker"), c.marker);
        ASSERT_TRUE(tap(*w, at));
        // A tap either opens the choice or shows a toast, never both.
        EXPECT_EQ(shown(*w, "panelChoose"), std::string(c.toast).empty());
        if (!std::string(c.toast).empty()) {
            EXPECT_EQ(toasts(), (std::vector<std::string>{c.toast}));
        }
        // Each case opens a window at another stage, so the old one and the record of openings
        // must be gone first.
        close("UIShilianzhidi");
        opened->clear();
    }
}

// The tower's rules button opens the rules text; each stage point carries its name under its lock
// and marker; the shop button its label.
TEST_F(ShilianzhidiTest, TheTowerHasItsRulesStageNamesAndShopLabel) {
    record("UIMenkeTips");
    auto w = openAt(1);
    ASSERT_TRUE(tap(*w, "btnRule"));
    const game::OpenArgs* tips = lastOpened("UIMenkeTips");
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->size(), 1u);
    // any_cast throws unless the argument is exactly a std::string, so its type is checked along
    // with the text.
    EXPECT_EQ(std::any_cast<std::string>(tips->at(0)),
              "1.试炼之地共十五关，须逐关挑战，通关后方可挑战下一关。\n"
              "2.每次最多派出三名门客出战，门客等级达到60级方可出战。\n"
              "3.门客的血量在试炼中延续，阵亡的门客可消耗道具恢复后再次出战。\n"
              "4.胜利可获得试炼积分，积分可在商店兑换道具，商店可花费元宝刷新。");
    const char* const names[] = {"第一关",   "第二关",   "第三关",   "第四关",   "第五关",
                                 "第六关",   "第七关",   "第八关",   "第九关",   "第十关",
                                 "第十一关", "第十二关", "第十三关", "第十四关", "第十五关"};
    for (int n = 1; n <= 15; ++n) {
        const std::string at = "nodeTower/stage" + std::to_string(n);
        EXPECT_TRUE(shown(*w, at + "/txtName")) << n;
        // Stages count from 1 and the array from 0.
        EXPECT_EQ(text(*w, at + "/txtName"), names[n - 1]) << n;
    }
    EXPECT_EQ(text(*w, "btnShop/txtLabel"), "商店");
}

TEST_F(ShilianzhidiTest, FightReplaysATurnEveryPointEightSecondsAndSkipLetsTheRunningOneFinish) {
    auto w = openAt(2);
    ASSERT_TRUE(tap(*w, "nodeTower/stage2"));
    ASSERT_EQ(w->candidates().size(), 3u);
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/list/content/item0/btnChuZhan"));
    EXPECT_EQ(w->places().toFill, 2);
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/btnFight"));
    auto sent = net->findSent(3400, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    // The first place's sid is read only to reach the two after it, which are empty and must be
    // sent as -1.
    f.ReadInt();
    EXPECT_EQ(f.ReadInt(), -1);
    EXPECT_EQ(f.ReadInt(), -1);
    // All three retainers have the same book value, so the test takes the sid from the filled
    // place and does not assume who stands first.
    const std::int32_t own = w->places().slots[0]->sid;
    const std::string s = std::to_string(own);
    // Three turns by the same attacker: 1102 falls to 700 of 1000, 1103 to 1 of 9, then 1102 to
    // 400. The second names no hurt and keeps the 300 of the first.
    answerFight(true, "k=true;attGuestSid=" + s + ";defGuestSid=1102;hurt=300;defGuestLife=700;" +
                          "defGuestSid=1103;defGuestLife=1;attGuestSid=" + s +
                          ";defGuestSid=1102;defGuestLife=400");
    EXPECT_FALSE(shown(*w, "panelChoose"));
    EXPECT_TRUE(shown(*w, "panelFight"));
    EXPECT_FALSE(shown(*w, "panelFight/enemy3")) << "an empty enemy place hides";
    EXPECT_EQ(text(*w, "panelFight/enemy2/sliderLife/txtLife"), "33.4%") << "a tenth, raised";
    EXPECT_EQ(text(*w, "panelFight/enemy1/sliderLife/txtLife"), "100%");
    EXPECT_EQ(w->turnsLeft(), 3u);
    run(0.25);
    EXPECT_EQ(w->turnsLeft(), 2u) << "the first hit lands after 0.2 s";
    EXPECT_EQ(text(*w, "panelFight/enemy1/sliderLife/txtLife"), "70%");
    // Now at 0.85 s: the second turn has started at 0.8 s, but its hit comes 0.2 s later, at 1.0
    // s, so the count has not changed.
    run(0.6);
    EXPECT_EQ(w->turnsLeft(), 2u);
    run(0.2);
    EXPECT_EQ(w->turnsLeft(), 1u) << "the second turn, 0.8 s after the first";
    // 1 of 9 is 11.1, lowered to 11; the start percentages above are raised instead.
    EXPECT_EQ(text(*w, "panelFight/enemy2/sliderLife/txtLife"), "11%") << "whole, lowered";
    ASSERT_TRUE(tap(*w, "panelFight/btnSkip"));
    EXPECT_TRUE(shown(*w, "panelWin"));
    EXPECT_EQ(text(*w, "panelWin/txtPoints"), "获得积分：700");
    // Long enough for the third turn to have landed. It would have taken 1102 to 40%, so the 70%
    // below shows that it never ran.
    run(2.0);
    EXPECT_EQ(w->turnsLeft(), 1u) << "no further turn starts after the skip";
    EXPECT_EQ(text(*w, "panelFight/enemy1/sliderLife/txtLife"), "70%");
    // The win moves the tower from stage 2 to 3 without waiting for an answer to the new info
    // request.
    EXPECT_EQ(w->currentStage(), 3);
    EXPECT_FALSE(shown(*w, "nodeTower/stage3/imgLock"));
    // The window was opened with its info as an argument, so this single request is the one made
    // after the fight.
    EXPECT_EQ(sentOf(3400, 1), 1u) << "the lives are asked for again";
    ASSERT_TRUE(tap(*w, "panelWin/mask"));
    EXPECT_FALSE(shown(*w, "panelFight"));
}

TEST_F(ShilianzhidiTest, HeadsShowTheTitlesBackgroundAndFrameAndTheWornSkin) {
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1102, 70, 2201, 10201)));
    // Adding 1102 again puts a new retainer in place of the constructor's, so his book value has
    // to be set once more.
    game::menkeData->menkes.at(1102)->totalBookValue = 1000;
    struct Look {
        const char* bg;
        const char* head;
        const char* frame;
    };
    // 1102 has title 2201 and the others 2200, which separates the _02 background and frame from
    // the _01 ones. His portrait comes from the skin he wears, not from his sid.
    const std::map<std::int32_t, Look> looks = {
        {1101, {"lag_tx_mk_bg_01", "lag_tx_mk_001", "lag_tx_mk_box_01"}},
        {1102, {"lag_tx_mk_bg_02", "menkeSkinHead_01_002", "lag_tx_mk_box_02"}},
        {1103, {"lag_tx_mk_bg_01", "lag_tx_mk_003", "lag_tx_mk_box_01"}}};
    auto w = openAt(1);
    // The portrait's node is a parameter because it is a button (btnHead) in the places and a
    // plain image (imgHead) in the list and on the field.
    auto expectLook = [&](const std::string& at, const std::string& head, std::int32_t sid) {
        SCOPED_TRACE(at + " " + std::to_string(sid));
        const Look& l = looks.at(sid);
        // Large images, each loaded from its bundle.
        EXPECT_EQ(test::probeLargeImage(*w, at + "imgHeadBg"), l.bg);
        EXPECT_EQ(test::probeLargeImage(*w, at + head), l.head);
        EXPECT_EQ(w->getCom<engine::Image>(at + head)->material, "SpriteDefaultGray") << "greys when fallen";
        EXPECT_EQ(test::probeLargeImage(*w, at + "imgFrame"), l.frame);
    };
    ASSERT_TRUE(tap(*w, "nodeTower/stage1"));
    ASSERT_EQ(w->candidates().size(), 3u);
    // The list's order is not assumed; the loop notes where 1102 stands so that he is the one
    // picked.
    std::size_t wearer = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int32_t sid = w->candidates()[i].sid;
        if (sid == 1102) wearer = i;
        expectLook("panelChoose/nodeWindow/list/content/item" + std::to_string(i) + "/", "imgHead", sid);
    }
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/list/content/item" + std::to_string(wearer) + "/btnChuZhan"));
    expectLook("panelChoose/nodeWindow/place1/", "btnHead", 1102);
    for (const char* part : {"imgHeadBg", "btnHead", "imgFrame"}) {
        EXPECT_TRUE(shown(*w, std::string("panelChoose/nodeWindow/place1/") + part)) << part;
        EXPECT_FALSE(shown(*w, std::string("panelChoose/nodeWindow/place2/") + part)) << "empty: " << part;
    }
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/btnFight"));
    // With no turns in the string the field keeps its starting look, which is what is examined
    // here.
    answerFight(true, "");
    expectLook("panelFight/own1/", "imgHead", 1102);
    // Enemy 1102 shows the same worn skin, as an enemy's look is taken from the player's own
    // retainer of that sid.
    expectLook("panelFight/enemy1/", "imgHead", 1102);
    expectLook("panelFight/enemy2/", "imgHead", 1103);
}

TEST_F(ShilianzhidiTest, TurnsOffTheFieldAreSkippedAndAStrangerIsDrawnWithoutPortrait) {
    allowError("names no place on the field");
    allowError("is not the player's");
    auto w = openAt(1);
    ASSERT_TRUE(tap(*w, "nodeTower/stage1"));
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/list/content/item0/btnChuZhan"));
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/btnFight"));
    const std::string s = std::to_string(w->places().slots[0]->sid);
    // 4242 is not owned but stands on the field as the second enemy, so his turn is played; 7777
    // stands nowhere, so his is skipped.
    answerFight(false,
                "k=false;attGuestSid=4242;defGuestSid=" + s +
                    ";hurt=5;defGuestLife=995;attGuestSid=7777;defGuestSid=" + s + ";hurt=1;defGuestLife=994",
                4242);
    EXPECT_EQ(text(*w, "panelFight/enemy2/txtName"), "");
    EXPECT_TRUE(logged("retainer 4242 is not the player's"));
    // Covers the first hit at 0.2 s and the start of the second turn at 0.8 s, where the skip is
    // logged.
    run(1.0);
    EXPECT_TRUE(logged("a turn of 7777 on " + s + " names no place on the field; skipped"));
    // 995 of 1000 is 99.5, lowered to 99.
    EXPECT_EQ(text(*w, "panelFight/own1/sliderLife/txtLife"), "99%") << "the skipped turn changes nothing";
    EXPECT_TRUE(shown(*w, "panelLose"));
    EXPECT_EQ(w->currentStage(), 1);
}

TEST_F(ShilianzhidiTest, RefreshOfferCostsThePriceTimesTheDaysRefreshesPlusOne) {
    // Two refreshes already made today, so the offer below must ask for 20 x (2 + 1) = 60.
    game::gameDataManager->playerInfo.dailyStates[6997] = 2;
    auto w = openAt(1);
    ASSERT_TRUE(tap(*w, "btnShop"));
    reply(3400, 3, [](host::ByteBuffer& b) {
        b.WriteInt(250);
        // The count is of integers, not goods: eight make two entries.
        b.WriteShort(8);
        // Each entry fails on one condition alone with 250 points in hand: 5511 costs 300 with 5
        // left, while 5512 costs only 100 but has 0 left. That gives the two different toasts in
        // order.
        for (std::int32_t v : {5511, 2, 300, 5, 5512, 1, 100, 0}) b.WriteInt(v);
    });
    EXPECT_EQ(text(*w, "panelShop/list/content/item0/txtPrice"), "300积分");
    ASSERT_TRUE(tap(*w, "panelShop/list/content/item0/btnExchange"));
    ASSERT_TRUE(tap(*w, "panelShop/list/content/item1/btnExchange"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"积分不足", "兑换次数不足"}));
    // Both refusals are made in the window, before a purchase request goes out.
    EXPECT_EQ(sentOf(3400, 4), 0u);
    ASSERT_TRUE(tap(*w, "panelShop/btnRefresh"));
    const game::OpenArgs* offer = lastOpened("uiPopupTwoButtons");
    ASSERT_TRUE(offer);
    EXPECT_EQ(std::any_cast<std::string>(offer->at(0)), "是否花费60元宝刷新兑换商店？");
}

}  // namespace
