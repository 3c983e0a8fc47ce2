// The boss fight and the chapter card: the default retainer by the sum of the attributes, the
// choice panel's first order by power rising and every sort press flipping it, a struck retainer
// offering only the revive, the win panel passing over prestige, the capture only for a wave
// with an official, no card after wave 10161 or without a next wave, and the card's 2 s hold.

#include "GuanqiaTestSupport.h"
#include "menke/WornSkinGuest.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/guanqia/guanqiaData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/guanqia/UIChapterStory.h"
#include "client/ui/guanqia/UIGuanqiaFightBoss.h"

namespace {

using game::UIGuanqiaFightBoss;
using test::probeLargeImage;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Plays the boss fight window and the chapter card against scripted replies and simulated time.
// The fixture rebuilds the same three retainers for each test; a test then stages a wave, opens
// the window and reads its nodes by path. The two strike helpers tap the fight button, answer
// command 2 of module 7500 and run 2.5 s, so the result panel is up when the checks begin. Taps
// that close or open a window are followed by a frame or more before the window list is read.
class GuanqiaBossTest : public guanqiatest::WindowTest {
protected:
    GuanqiaBossTest() {
        // Retainers 1101 to 1103 of (force, intelligence): by attributes 1101 > 1102 > 1103, by
        // power (their force, without books) 1102 > 1103 > 1101.
        game::menkeData->menkes.clear();
        // The sums are 9100, 5010 and 3000, the forces 100, 5000 and 3000. The first by sum is the
        // last by force, so a mix-up of the two rules shows in the checks.
        const std::pair<std::int64_t, std::int64_t> attrs[] = {{100, 9000}, {5000, 10}, {3000, 0}};
        for (int i = 0; i < 3; ++i) {
            game::p_guest g;
            g.sid = 1101 + i;
            g.level = 1;
            g.title = 2200;
            g.fight = attrs[i].first;
            g.intelligence = attrs[i].second;
            // A constructor cannot use the ASSERT macros, which return from the function, so a
            // refused retainer is reported here and the setup goes on.
            EXPECT_TRUE(game::menkeData->addMenke(g));
        }
    }
    // Ids instead of pointers, so that a failed comparison prints something readable.
    std::vector<std::int32_t> order(const UIGuanqiaFightBoss& w) {
        std::vector<std::int32_t> out;
        for (const game::Menke* m : w.sortedList) out.push_back(m->sid);
        return out;
    }
    // The strike that beats the boss of `beaten`: a reward of experience, prestige, its cap and
    // money, and wave 10211 next.
    void winningStrike(UIGuanqiaFightBoss& w, std::int32_t beaten, std::int64_t loss) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(probeTap(w, "btnFight"));
        reply(7500, 2, [&](host::ByteBuffer& b) {
            b.WriteByte(1);
            b.WriteInt(beaten);
            guanqiatest::writePrestigeAward(b, 8000, 120, 150, 20);
            // Wave 10211 follows whichever boss was beaten. A card that stays away after 10161 is
            // therefore due to the wave beaten, not to a missing next wave.
            guanqiatest::writeState(b, 10211, 0, 2360, 2360);
            b.WriteLong(loss);
        });
        run(2.5);
    }
    // The wave fought (10161) and the full life (5,000,000) are fixed, so this fits only a stage
    // set up with both. `menke` lists the retainers who have struck by then, which decides who is
    // offered next.
    void strike(UIGuanqiaFightBoss& w, bool win, std::int32_t nextWave, std::int64_t life, std::int64_t loss,
                std::vector<std::int16_t> menke = {}) {
        ASSERT_TRUE(probeTap(w, "btnFight"));
        reply(7500, 2, [&](host::ByteBuffer& b) {
            guanqiatest::writeFight(b, win, 10161, 120, nextWave, 5'000'000, life, loss, menke);
        });
        run(2.5);
    }
};

TEST_F(GuanqiaBossTest, TheDefaultGoesByAttributesTheFirstSortByPowerRisingThenFlips) {
    stageAt(10161, 5'000'000, 5'000'000, 1, {1101});
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    ASSERT_TRUE(w);
    // 1101 has the larger sum, 9100, but has struck, so 1102 with 5010 leads.
    EXPECT_EQ(w->chosen, 1102) << "the highest sum of attributes who has not struck";
    ASSERT_TRUE(probeTap(*w, "nodePortrait"));
    // By power alone 1101 would come first with 100. Having struck puts it behind 1103 (3000) and
    // 1102 (5000).
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1103, 1102, 1101})) << "not struck first, power rising";
    EXPECT_EQ(probeText(*w, "panelChoose/nodeWindow/btnSort/txtLabel"), "势力从低到高");
    ASSERT_TRUE(probeTap(*w, "panelChoose/nodeWindow/btnSort"));
    // Only the two who have not struck change places. Reversing the whole list would bring 1101 to
    // the front.
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1102, 1103, 1101}));
    ASSERT_TRUE(probeTap(*w, "panelChoose/nodeWindow/btnSort"));
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1103, 1102, 1101}));

    // Rows follow the sorted list, which is rising again after two presses: item0 is 1103 and
    // item2 is the struck 1101.
    const std::string rows = "panelChoose/nodeWindow/list/content/";
    EXPECT_TRUE(probeShown(*w, rows + "item0/btnChoose"));
    EXPECT_FALSE(probeShown(*w, rows + "item0/btnRevive"));
    EXPECT_FALSE(probeShown(*w, rows + "item2/btnChoose")) << "a struck retainer is only revived";
    EXPECT_TRUE(probeShown(*w, rows + "item2/btnRevive"));
    ASSERT_TRUE(probeTap(*w, rows + "item0/btnChoose"));
    EXPECT_EQ(w->chosen, 1103);
    EXPECT_FALSE(probeShown(*w, "panelChoose"));
}

TEST_F(GuanqiaBossTest, TheWornSkinShowsOnThePortraitAndTheChoiceRowsTheRowKeepsTheDefault) {
    // Adding id 1102 again replaces the fixture's retainer, as the three-entry order below shows.
    // Force and intelligence repeat the old values, so the default choice and the order stay the
    // same.
    game::p_guest g = test::wornSkinGuest(1102, 1, 2200, 10201);
    g.fight = 5000;
    g.intelligence = 10;
    ASSERT_TRUE(game::menkeData->addMenke(g));
    stageAt(10161, 5'000'000, 5'000'000, 1, {1101});
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    ASSERT_EQ(w->chosen, 1102);
    EXPECT_EQ(w->getCom<engine::Image>("nodePortrait/imgBsx")->sprite, "menkeSkin_01_002");
    ASSERT_TRUE(probeTap(*w, "nodePortrait"));
    ASSERT_EQ(order(*w), (std::vector<std::int32_t>{1103, 1102, 1101}));
    struct Case {
        const char* row;
        const char* head;
    } cases[] = {{"item0", "lag_tx_mk_003"}, {"item1", "menkeSkinHead_01_002"}};
    // Row item0 is 1103 without a skin, item1 is 1102 with one. Only the head may differ; frame
    // and back are the same for both.
    for (const Case& c : cases) {
        const std::string at = std::string("panelChoose/nodeWindow/list/content/") + c.row + "/";
        // Large images, each loaded from its bundle.
        EXPECT_EQ(probeLargeImage(*w, at + "imgHead"), c.head) << c.row;
        EXPECT_EQ(probeLargeImage(*w, at + "imgFrame"), "lag_tx_mk_box_01") << c.row;
        EXPECT_EQ(probeLargeImage(*w, at + "imgBack"), "lag_tx_mk_bg_01") << c.row;
    }
    // The skin belongs to the player's own retainer. Writing it into the shared table row would
    // change 1102 for everyone.
    EXPECT_EQ(game::t_menke[1102]->getText("head"), "lag_tx_mk_002")
        << "another player's 1102 keeps the default";
}

TEST_F(GuanqiaBossTest, WithEveryRetainerStruckOnlyTheReviveLeads) {
    stageAt(10161, 5'000'000, 5'000'000, 1, {1101, 1102, 1103});
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    // 0 stands for no choice, and the portrait then shows a placeholder picture.
    EXPECT_EQ(w->chosen, 0);
    auto* portrait = w->getCom<engine::Image>("nodePortrait/imgBsx");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->sprite, "lag_bsx_menkexuanze_001");
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "btnFight"));
    // The window refuses the tap itself with a toast, and no request goes out.
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"请先选择出战门客"});
    w->onRevive(1102);
    frame();
    EXPECT_EQ(openedCount("uiPopupUse"), 1);
}

TEST_F(GuanqiaBossTest, AStrikeThatLeavesLifeShowsTheDamageThenTheNextRetainer) {
    stageAt(10161, 5'000'000, 5'000'000);
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    EXPECT_EQ(w->chosen, 1101);
    EXPECT_EQ(probeText(*w, "txtLife"), "100%");
    strike(*w, false, 10161, 3'000'000, 2'000'000, {1101});
    // 3,000,000 left of 5,000,000 is 60%. The slider below holds the life itself, not a fraction.
    EXPECT_EQ(probeText(*w, "txtLife"), "60%");
    EXPECT_EQ(w->getCom<engine::Slider>("sliderLife")->value(), 3'000'000.0f);
    EXPECT_TRUE(probeShown(*w, "panelDamage"));
    EXPECT_EQ(probeText(*w, "panelDamage/nodeWindow/txtDamage"), "贪官 钱有财损失了2000000点血量");
    ASSERT_TRUE(probeTap(*w, "panelDamage/mask"));
    run(0.3);
    // The reply listed 1101 as struck, so the next highest sum takes its place once the damage
    // panel is gone.
    EXPECT_EQ(w->chosen, 1102);
}

TEST_F(GuanqiaBossTest, TheWinPassesOverPrestigeAndCapturesTheOfficialThenNoCardAfter10161) {
    stageAt(10161, 2'000'000, 5'000'000);
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    // Experience, prestige and its cap come first, money fourth: only the experience gets a slot.
    winningStrike(*w, 10161, 2'000'000);
    ASSERT_TRUE(probeShown(*w, "panelWin"));
    EXPECT_TRUE(probeShown(*w, "panelWin/nodeWindow/award1"));
    // The slots are not closed up: money does not move into the place that prestige leaves free.
    EXPECT_FALSE(probeShown(*w, "panelWin/nodeWindow/award2"));
    EXPECT_FALSE(probeShown(*w, "panelWin/nodeWindow/award3"));
    ASSERT_TRUE(probeTap(*w, "panelWin/mask"));
    EXPECT_TRUE(probeShown(*w, "panelCapture")) << "wave 10161 holds an official";
    EXPECT_EQ(probeText(*w, "panelCapture/nodeWindow/txtName"), "贪官 钱有财");
    // The first tap led from the win to the capture; this second one ends the window.
    ASSERT_TRUE(probeTap(*w, "panelCapture/mask"));
    frame();
    EXPECT_FALSE(isOpen("UIGuanqiaFightBoss"));
    EXPECT_FALSE(isOpen("UIChapterStory")) << "no card after the boss of 10161";
}

TEST_F(GuanqiaBossTest, ABossWithoutAnOfficialGoesStraightToTheCard) {
    stageAt(10261, 1'000'000, 10'000'000);
    auto w = open<UIGuanqiaFightBoss>("UIGuanqiaFightBoss");
    EXPECT_EQ(probeText(*w, "txtLife"), "10%");
    winningStrike(*w, 10261, 1'000'000);
    // The bar had started at 10%, 1,000,000 of 10,000,000, and must be empty behind the win panel.
    EXPECT_EQ(probeText(*w, "txtLife"), "0%");
    ASSERT_TRUE(probeTap(*w, "panelWin/mask"));
    frame();
    EXPECT_FALSE(isOpen("UIGuanqiaFightBoss")) << "no official to capture";
    EXPECT_TRUE(isOpen("UIChapterStory"));
}

TEST_F(GuanqiaBossTest, TheCardOpensAfterAnotherBossAndHoldsForTwoSeconds) {
    // The two states differ only in life, so life above zero is what tells that a next wave
    // exists.
    EXPECT_TRUE(game::guanqia::chapterCardDue(
        [] {
            game::GuanqiaInfo s;
            s.life = 2360;
            return s;
        }(),
        10261));
    EXPECT_FALSE(game::guanqia::chapterCardDue(game::GuanqiaInfo{}, 10261)) << "no next wave";
    stageAt(10211, 2360, 2360);
    auto card = open<game::UIChapterStory>("UIChapterStory");
    ASSERT_TRUE(card);
    EXPECT_EQ(probeText(*card, "nodeContent/txtTitle"), "第二章 整肃吏治");
    // The 0.02 s taken off leaves room for the frames around the open and the tap, which keeps the
    // click below 2 s.
    run(1.9 - 0.02);
    ASSERT_TRUE(probeTap(*card, "mask"));
    frame();
    EXPECT_TRUE(isOpen("UIChapterStory")) << "a click at 1.9 s is ignored";
    // 1.88 s and 0.2 s make 2.08 s even without the single frames, so the next tap falls after the
    // hold.
    run(0.2);
    ASSERT_TRUE(probeTap(*card, "mask"));
    frame();
    EXPECT_FALSE(isOpen("UIChapterStory"));
}

}  // namespace
