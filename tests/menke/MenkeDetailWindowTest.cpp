// The retainer detail window: the level-up and its guard (a refused or running level-up leaves
// nothing stuck), the caps, paging, the attribute sources, and the tab pages: skins drawn from the
// retainer's own object, halos, skills and practice.

#include "menke/MenkeWindowTestSupport.h"

#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/gameData/task/taskStore.h"
#include "client/ui/menke/menkeOpenArgs.h"
#include "client/ui/menke/menkeWindowArgs.h"
#include "client/ui/menke/menkeWindowArgs.h"
#include "platform/host/LocalStore.h"

namespace menketest {
namespace {

using test::guest;

constexpr const char* kLevelUp = "nodeAttr/btnLevelUp";
constexpr const char* kSkinTab = "nodeTabs/tabs/tabSkin/btn";

// The tests open the detail window on three retainers, tap its controls and answer the requests by
// block and command: 3000/7 is the batch level-up and 3000/1 the single one. A reply changes the
// model, and the window then redraws from it, sometimes later because of the bar animation. For
// that reason many tests check the model and the window's texts separately. The levelUps counter
// belongs to the fixture, which is built anew for each test, so it starts at 0 and counts the
// broadcasts of that test.
class MenkeDetailTest : public MenkeWindowTest {
protected:
    // Retainer 1101 carries enough for the tab pages: books, skills, two halos, one owned skin and
    // four attributes that add up to 3600. 1102 and 1103 have a single book each and no halo, so
    // paging to them shows what disappears.
    void SetUp() override {
        game::p_guest a = guest(1101, 60, 2200, {{3101, 10}, {3206, 5}}, {{4101, 3}, {4102, 2}});
        a.moneyexp = 500;
        // The list is read in pairs of halo and level: {2, 0, 1, 0} stands for halo 2 and halo 1,
        // both at level 0.
        a.haloLevels = {2, 0, 1, 0};
        a.skinlist = {{}};
        a.skinlist[0].skinid = 10101;
        a.fight = 1200;
        a.intelligence = 900;
        a.politics = 800;
        a.charm = 700;
        game::p_guest b = guest(1102, 20, 2200, {{3106, 3}});
        game::p_guest c = guest(1103, 30, 2200, {{3101, 2}});
        setMenkes({a, b, c});
        // Counts the level-up broadcasts, which go out at the end of the bar animation or on
        // closing, not when the reply arrives.
        game::eventMgr->registerEvent(game::EventType::Menke_LevelUp,
                                      [this](const game::EventParams&) { ++levelUps; });
    }
    std::shared_ptr<game::UIMenkeDetail> open1101() {
        // The second argument is the position in the list, counted from 1, so 1 shows retainer
        // 1101 and 2 would show 1102.
        auto w = openDetail({1101, 1102, 1103}, 1);
        EXPECT_TRUE(w && w->isOpen());
        return w;
    }
    // The sid and further ints of the last request of that block and command.
    std::vector<std::int32_t> lastInts(int block, int command, int count) {
        std::vector<std::int32_t> out;
        // With no such request the result is empty, so the comparison in the test fails instead of
        // a body being read that does not exist.
        const std::optional<std::size_t> i = net->findSent(block, command);
        if (!i) return out;
        host::ByteBuffer b = net->fields(*i);
        for (int k = 0; k < count; ++k) out.push_back(b.ReadInt());
        return out;
    }
    // The body is a byte, the level reached and the experience left over. In these tests the byte
    // is 1 where the level rises and 0 where only experience is gained.
    void levelUpReply(int command, std::int8_t code, std::int16_t level, std::int64_t exp) {
        reply(3000, command, [&](host::ByteBuffer& b) {
            b.WriteByte(code);
            b.WriteShort(level);
            b.WriteLong(exp);
        });
    }
    int levelUps = 0;
};

TEST_F(MenkeDetailTest, ARefusedLevelUpEndsTheLevelUpSoTheButtonAndTheSkinsTabWorkAgain) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kLevelUp));
    ASSERT_TRUE(tap(*w, kLevelUp));
    EXPECT_EQ(sentOf(3000, 7), 1u) << "the second tap waits for the first";
    EXPECT_EQ(lastInts(3000, 7, 1), std::vector<std::int32_t>{1101});
    EXPECT_TRUE(w->levelUpRunning());
    // The last argument is the result code. A code other than success brings a toast and no body,
    // and the window must still end its running state, or both the button and the skins tab would
    // stay blocked.
    reply(3000, 7, {}, 9999);
    EXPECT_EQ(lastToast(), "该功能暂未开放");
    EXPECT_FALSE(w->levelUpRunning());
    EXPECT_EQ(menke(1101).level, 60);
    ASSERT_TRUE(tap(*w, kSkinTab));
    EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kSkin) << "the skins tab opens again";
    // The skins page hides the level-up button, so the books tab has to be chosen before it can be
    // tapped again.
    ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabBook/btn"));
    ASSERT_TRUE(tap(*w, kLevelUp));
    EXPECT_EQ(sentOf(3000, 7), 2u) << "the next tap sends again";
}

TEST_F(MenkeDetailTest, ALevelUpCaughtByALostConnectionEndsSoTheNextTapSendsAgain) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kLevelUp));
    ASSERT_EQ(sentOf(3000, 7), 1u);
    // The number of toasts is compared rather than the last text, because an older toast would
    // still be found as the last one.
    const std::size_t toastsBefore = toasts().size();
    game::ProtocolManager::failPending();  // what the connection callbacks do
    EXPECT_EQ(toasts().size(), toastsBefore) << "the connection's popup speaks, not an error code";
    EXPECT_FALSE(w->levelUpRunning());
    EXPECT_EQ(menke(1101).level, 60);
    ASSERT_TRUE(tap(*w, kLevelUp));
    EXPECT_EQ(sentOf(3000, 7), 2u) << "after the reconnect the button sends again";
    // The second request is a full one: its reply raises the level, which shows that nothing of
    // the failed request is left over.
    levelUpReply(7, 1, 70, 0);
    EXPECT_EQ(menke(1101).level, 70);
}

// A level-up counts as running from the tap until the bar has filled, not merely until the reply.
// During that time the model already holds the new level while the window still shows the old one.
TEST_F(MenkeDetailTest, ALevelUpHoldsTheSkinsTabUntilItsBarAnimationEnds) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kLevelUp));
    levelUpReply(7, 1, 70, 0);
    EXPECT_EQ(menke(1101).level, 70);
    EXPECT_EQ(text(*w, "nodeAttr/txtLevel"), "60") << "redrawn when the bar has filled";
    const std::size_t before = toasts().size();
    ASSERT_TRUE(tap(*w, kSkinTab));
    ASSERT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(lastToast(), "门客升级中，暂时无法更换皮肤");
    EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kBook);
    ASSERT_TRUE(tap(*w, kLevelUp));
    EXPECT_EQ(sentOf(3000, 7), 1u) << "no second request during the animation";
    // The reply has already raised the model, yet the event waits for the bar; listeners hear of
    // the level only after it.
    EXPECT_EQ(levelUps, 0);
    frames(40);  // 0.8 s: the bar's (1 - v) * 0.5 + 0.1 s is at most 0.6 s
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(text(*w, "nodeAttr/txtLevel"), "70");
    EXPECT_FALSE(w->levelUpRunning());
    ASSERT_TRUE(tap(*w, kSkinTab));
    EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kSkin);
}

// The request remembers its retainer. Taking the window's current one when the reply arrives would
// give 1102 the levels of 1101 after paging.
TEST_F(MenkeDetailTest, ALevelUpReplyRaisesTheRetainerItWasSentFor) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kLevelUp));
    ASSERT_TRUE(tap(*w, "nodePortrait/btnRight"));  // paging stays allowed
    EXPECT_EQ(w->menke()->sid, 1102);
    levelUpReply(7, 1, 70, 0);
    EXPECT_EQ(menke(1101).level, 70);
    EXPECT_EQ(menke(1102).level, 20);
    frames(40);
    // The bar's end must not write 1101's new level of 70 onto the page that now belongs to 1102.
    EXPECT_EQ(text(*w, "nodeAttr/txtLevel"), "20") << "the page shows 1102";

    // Closed during the bar animation: its events still go out.
    ASSERT_TRUE(tap(*w, kLevelUp));
    // The window still shows 1102 at level 20, so this reply lifts 1102 to 21.
    levelUpReply(7, 1, 21, 0);
    // Read after the reply and before the close: the event is still waiting for the bar at this
    // point, so the one counted below comes from closing the window.
    const int before = levelUps;
    game::uiMgr->closeUIConfig("UIMenkeDetail");
    frame();
    EXPECT_EQ(levelUps, before + 1);
    w = openDetail({1101, 1102, 1103}, 2);

    // Closed before the reply: the model still takes it.
    ASSERT_TRUE(tap(*w, kLevelUp));
    game::uiMgr->closeUIConfig("UIMenkeDetail");
    frame();
    levelUpReply(7, 1, 30, 0);
    // The window that sent the request is gone, so the reply has to reach the retainer without
    // going through it.
    EXPECT_EQ(menke(1102).level, 30);
    EXPECT_EQ(menke(1102).maxlevel, 100);
}

// An empty purse leads to a popup and sends nothing, and must not leave the level-up marked as
// running. A single silver is already enough for the request to go out, even though it cannot pay
// for a level.
TEST_F(MenkeDetailTest, SilverDecidesBetweenThePromptAndTheRequest) {
    game::gameDataManager->playerInfo.money = 0;
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kLevelUp));
    EXPECT_EQ(openedOf("UIPopupEntry").size(), 1u);
    EXPECT_EQ(sentOf(3000, 7), 0u);
    EXPECT_FALSE(w->levelUpRunning());

    game::gameDataManager->playerInfo.money = 1;
    ASSERT_TRUE(tap(*w, "nodeAttr/toggleBatch"));  // off: one level at a time
    // The default of -1 tells a key that was never written from a stored 0. With the toggle off
    // the tap sends command 1 in place of 7.
    EXPECT_EQ(host::localStore->GetInt(game::UIMenkeDetail::kLevelUpBatchKey, -1), 0);
    ASSERT_TRUE(tap(*w, kLevelUp));
    ASSERT_EQ(sentOf(3000, 1), 1u);
    const double cost = menke(1101).costMoney;
    // Level 60 comes back unchanged with 800 experience, 300 above the 500 from SetUp, while the
    // purse held 1. The purse must then read 0 and not a negative sum.
    levelUpReply(1, 0, 60, 800);
    EXPECT_EQ(game::gameDataManager->playerInfo.money, 0);
    frames(40);
    EXPECT_EQ(levelUps, 0) << "no level gained";
    // Without a level gained the bar stands at experience over cost, so 800 is divided by the cost
    // taken before the reply; the level, and with it the cost, has not moved.
    EXPECT_NEAR(w->getCom<engine::Slider>("nodeAttr/slider")->value(), 800 / cost, 1e-6);
    EXPECT_FALSE(w->levelUpRunning());
}

// The stored 0 does not carry over to the next opening: the window writes 1 again and shows the
// toggle on. The key therefore holds the choice for one opening only.
TEST_F(MenkeDetailTest, TheBatchToggleIsOnAtEveryOpening) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, "nodeAttr/toggleBatch"));
    EXPECT_EQ(host::localStore->GetInt(game::UIMenkeDetail::kLevelUpBatchKey, -1), 0);
    game::uiMgr->closeUIConfig("UIMenkeDetail");
    frame();
    w = open1101();
    EXPECT_TRUE(w->getCom<engine::Toggle>("nodeAttr/toggleBatch")->isOn());
    EXPECT_EQ(host::localStore->GetInt(game::UIMenkeDetail::kLevelUpBatchKey, -1), 1);
}

TEST_F(MenkeDetailTest, AtTheTitleCapPromotionTakesThePlaceOfTheLevelUp) {
    struct Case {
        std::int32_t level, title;
        bool levelUp, promote;
    };
    // Title 2200 caps the level at 100, so 99 still offers the level-up and 100 offers the
    // promotion. Level 2000 with title 2215 offers neither. In both capped cases the bar is drawn
    // full.
    for (const Case& c :
         {Case{99, 2200, true, false}, Case{100, 2200, false, true}, Case{2000, 2215, false, false}}) {
        setMenkes({guest(1101, c.level, c.title, {{3101, 1}})});
        auto w = openDetail({1101}, 1);
        EXPECT_EQ(shown(*w, kLevelUp), c.levelUp) << c.level;
        EXPECT_EQ(shown(*w, "nodeAttr/toggleBatch"), c.levelUp) << c.level;
        EXPECT_EQ(shown(*w, "nodeAttr/btnPromote"), c.promote) << c.level;
        if (!c.levelUp) {
            EXPECT_FLOAT_EQ(w->getCom<engine::Slider>("nodeAttr/slider")->value(), 1.0f);
        }
        // The loop replaces the retainers and opens the window anew, so the old one has to be
        // closed first.
        game::uiMgr->closeUIConfig("UIMenkeDetail");
        frame();
    }
}

TEST_F(MenkeDetailTest, PagingStopsAtTheEndsAndShowsBooksOfTheNewRetainer) {
    auto w = open1101();
    // Black marks a direction with nothing further and white one that can still be paged.
    EXPECT_TRUE(w->getCom<engine::Image>("nodePortrait/btnLeft")->color == engine::Color::black());
    EXPECT_TRUE(w->getCom<engine::Image>("nodePortrait/btnRight")->color == engine::Color::white());
    ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabSkill/btn"));
    // At the first position the tap is accepted but the page stays, just as the tap to the right
    // does at the third.
    ASSERT_TRUE(tap(*w, "nodePortrait/btnLeft"));
    EXPECT_EQ(w->menke()->sid, 1101);
    ASSERT_TRUE(tap(*w, "nodePortrait/btnRight"));
    ASSERT_TRUE(tap(*w, "nodePortrait/btnRight"));
    EXPECT_EQ(w->menke()->sid, 1103);
    EXPECT_EQ(w->index(), 3);
    // The skills tab was chosen before paging; a new retainer brings the window back to the books
    // tab.
    EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kBook);
    EXPECT_EQ(text(*w, "nodeAttr/txtLevel"), "30");
    EXPECT_FALSE(shown(*w, "nodeTabs/tabs/tabHalo")) << "1103 has no halo";
    EXPECT_TRUE(w->getCom<engine::Image>("nodePortrait/btnRight")->color == engine::Color::black());
    ASSERT_TRUE(tap(*w, "nodePortrait/btnRight"));
    EXPECT_EQ(w->menke()->sid, 1103);
}

TEST_F(MenkeDetailTest, DressingASkinChangesTheRetainerButNeverTheSharedRow) {
    // The list window is opened first and stays underneath, so that its card can be checked after
    // the detail window closes.
    auto list = open<game::UIMenke>("UIMenke");
    auto w = open1101();
    ASSERT_TRUE(tap(*w, kSkinTab));
    EXPECT_TRUE(shown(*w, "nodeSkin"));
    EXPECT_FALSE(shown(*w, kLevelUp));
    // Three cells: the default look first, then skins 10101 and 10102. SetUp gives the retainer
    // 10101 alone, so 10102 can be looked at but not put on.
    const std::vector<engine::GameObject*> skins = cells(*w, "nodeSkin/listSkin");
    ASSERT_EQ(skins.size(), 3u);
    ASSERT_TRUE(tapIn(skins[2], "btnHead"));  // 10102, not owned
    EXPECT_TRUE(shown(*w, "nodeSkin/imgNotGot"));
    EXPECT_FALSE(shown(*w, "nodeSkin/btnDress"));
    ASSERT_TRUE(tapIn(skins[1], "btnHead"));  // 10101, owned
    EXPECT_EQ(text(*w, "nodePortrait/txtName"), "李文渊 - 青衫素袍");
    EXPECT_EQ(text(*w, "nodeSkin/nodeBonus/nodeRow1/txt1"), "+5%");
    ASSERT_TRUE(tap(*w, "nodeSkin/btnDress"));
    EXPECT_EQ(lastInts(3000, 14, 2), (std::vector<std::int32_t>{1101, 10101}));
    // The reply has no body, so the new icon, picture and current skin come from what was
    // requested.
    reply(3000, 14);
    EXPECT_EQ(menke(1101).icon, "menkeSkinHead_01_001");
    EXPECT_EQ(menke(1101).bsxImg, "menkeSkin_01_001");
    EXPECT_EQ(menke(1101).curskin, 10101);
    // The table row is shared by all who hold retainer 1101. The look must be written to the
    // retainer's own object; written to the row it would change everyone's.
    EXPECT_EQ(game::t_menke[1101]->getText("head"), "lag_tx_mk_001")
        << "another player's 1101 keeps his look";
    EXPECT_TRUE(shown(*w, "nodeSkin/imgDressed"));
    // Records that a skin was put on during this opening; after the close the list's card must
    // show the new head.
    EXPECT_TRUE(w->skinChanged());
    ASSERT_TRUE(tap(*w, "nodeTop/btnClose"));
    frame();
    const std::vector<engine::GameObject*> cards = cells(*list, "nodeWindow/list");
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards[0]->find("btnHead/imgHead")->getComponent<engine::Image>()->sprite,
              "menkeSkinHead_01_001");

    // The default look comes back with skin 0.
    w = open1101();
    ASSERT_TRUE(tap(*w, kSkinTab));
    ASSERT_TRUE(tapIn(cells(*w, "nodeSkin/listSkin")[0], "btnHead"));
    ASSERT_TRUE(tap(*w, "nodeSkin/btnDress"));
    EXPECT_EQ(lastInts(3000, 14, 2), (std::vector<std::int32_t>{1101, 0}));
    reply(3000, 14);
    // The default look returns from the table row, which works only as long as dressing a skin has
    // left that row alone.
    EXPECT_EQ(menke(1101).icon, "lag_tx_mk_001");
    EXPECT_EQ(menke(1101).bsxImg, "lag_bsx_mk_001");
}

// The bound is strict: 150 is refused with a toast and the books tab stays selected, while 151
// opens the page.
TEST_F(MenkeDetailTest, ThePracticeTabOpensOnlyAboveLevelOneHundredFifty) {
    for (std::int32_t level : {150, 151}) {
        setMenkes({guest(1101, level, 2202, {{3101, 40}, {3206, 5}, {3306, 3}, {3406, 2}})});
        auto w = openDetail({1101}, 1);
        const std::size_t before = toasts().size();
        ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabXiulian/btn"));
        if (level == 150) {
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(lastToast(), "门客等级达到151级后开启修炼");
            EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kBook);
        } else {
            EXPECT_EQ(w->selectedTab(), game::UIMenkeDetail::kXiulian);
            // Rows: force, intelligence, politics (book type 4), charm (book type 3).
            EXPECT_EQ(text(*w, "nodeTabs/pageXiulian/row1/txtName"), "武力修炼符");
            EXPECT_EQ(text(*w, "nodeTabs/pageXiulian/row1/txtCount"), "<color=#FF4B4B>0/40</color>");
            EXPECT_EQ(text(*w, "nodeTabs/pageXiulian/row3/txtName"), "政治修炼符");
            // Row 3 takes its need from book 3406 (2 gives 4) and row 4 from book 3306 (3 gives
            // 6). Book types and rows run in a different order here, so reading type 3 for row 3
            // would swap the two figures.
            EXPECT_EQ(text(*w, "nodeTabs/pageXiulian/row3/txtCount"), "<color=#FF4B4B>0/4</color>");
            EXPECT_EQ(text(*w, "nodeTabs/pageXiulian/row4/txtCount"), "<color=#FF4B4B>0/6</color>");
            ASSERT_TRUE(tap(*w, "nodeTabs/pageXiulian/btnXiulian"));
            EXPECT_EQ(openedOf("UIMenkeXiulian").size(), 1u);
        }
        game::uiMgr->closeUIConfig("UIMenkeDetail");
        frame();
    }
}

TEST_F(MenkeDetailTest, HalosShowTheirEffectsAndTheItemHaloRisesWithItsItem) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabHalo/btn"));
    const std::vector<engine::GameObject*> halos = cells(*w, "nodeTabs/pageHalo/list");
    ASSERT_EQ(halos.size(), 2u);
    // Row 2 (item halo) at level 0.
    EXPECT_EQ(text(*w, "txtCurrent", halos[0]), "<color=#15BF0F>无加成</color>");
    EXPECT_EQ(text(*w, "txtNext", halos[0]), "<color=#15BF0F>全属性+5%</color>");
    EXPECT_EQ(text(*w, "txtCost", halos[0]), "<color=#FF4B4B>光环玉：0/10</color>");
    EXPECT_TRUE(cellShown(halos[0], "btnLevelUp"));
    // Row 1 (automatic) at level 0: both effects of level 1, no button.
    EXPECT_EQ(text(*w, "txtCurrent", halos[1]), "<color=#15BF0F>武力+20%</color>");
    EXPECT_EQ(text(*w, "txtNext", halos[1]), "<color=#15BF0F>武力+20%</color>");
    EXPECT_FALSE(cellShown(halos[1], "btnLevelUp"));
    EXPECT_FALSE(cellShown(halos[1], "txtMax"));

    ASSERT_TRUE(tapIn(halos[0], "btnLevelUp"));
    EXPECT_EQ(lastToast(), "合成材料不足");
    // The material is checked before sending, so a lack of it costs no request.
    EXPECT_EQ(sentOf(3000, 6), 0u);
    load({item(5703, 10)});
    // The cells are fetched again rather than reused from above, so the tap lands on what the list
    // holds after the item has arrived.
    ASSERT_TRUE(tapIn(cells(*w, "nodeTabs/pageHalo/list")[0], "btnLevelUp"));
    // The second number is the halo's own number, 2, not its place in the list, which is the
    // first.
    EXPECT_EQ(lastInts(3000, 6, 2), (std::vector<std::int32_t>{1101, 2}));
    reply(3000, 6);
    EXPECT_EQ(menke(1101).halos[0].level, 1);
    const std::vector<itemui::Opened> popups = openedOf("UIMenkeHaloLevelup");
    EXPECT_TRUE(popups.empty()) << "the popup is the real window";
    auto popup = game::uiMgr->getUIAs<game::UIMenkeHaloLevelup>("UIMenkeHaloLevelup");
    ASSERT_TRUE(popup && popup->isOpen());
    frame();
    EXPECT_EQ(text(*popup, "nodeWindow/txtLvBefore"), "Lv.0");
    // The popup shows the bare effect, without the colour tags and the attribute names that the
    // halo page puts around it.
    EXPECT_EQ(text(*popup, "nodeWindow/txtBonusBefore"), "无加成");
    EXPECT_EQ(text(*popup, "nodeWindow/txtBonusAfter"), "5%");
    EXPECT_EQ(text(*w, "txtName", cells(*w, "nodeTabs/pageHalo/list")[0]), "宝光 Lv1");
}

TEST_F(MenkeDetailTest, HaloTextsAtTheirEdges) {
    // The two values are the halo and its level. Level 15 is the last of this one: its cost reads
    // MAX, and asking for the effect of level 16 gives the text for no bonus instead of failing.
    // At 5% a level, 15 levels make 75%.
    game::MenkeHalo item{2, 15};
    EXPECT_EQ(game::UIMenkeDetail::getHaloCostDesc(item, 15), "<color=#FF4B4B>MAX</color>");
    EXPECT_EQ(game::UIMenkeDetail::getHaloAdditionDesc(item, 16), "<color=#15BF0F>无加成</color>");
    EXPECT_EQ(game::UIMenkeDetail::getHaloAdditionDesc(item, 15), "<color=#15BF0F>全属性+75%</color>");
    // An automatic halo has no cost to show, so its cost text names the next level, 1 when asked
    // at level 0.
    game::MenkeHalo automatic{3, 0};
    EXPECT_EQ(game::UIMenkeDetail::getHaloCostDesc(automatic, 0), "满足条件后自动提升至1级文曲");
    EXPECT_EQ(game::UIMenkeDetail::getHaloAdditionDesc(automatic, 2),
              "<color=#15BF0F>武力、政治+30%</color>");
}

TEST_F(MenkeDetailTest, ASkillRisesOnlyWhenItsExperienceSuffices) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabSkill/btn"));
    ASSERT_TRUE(tapIn(cells(*w, "nodeTabs/pageSkill/list")[0], "btnLevelUp"));
    EXPECT_EQ(lastToast(), "技能经验不足");
    EXPECT_EQ(sentOf(3000, 4), 0u);
    // The experience is written straight into the model, so refresh() has to follow for the values
    // derived from it to be current before the tap.
    menke(1101).exp_skill = 100000;
    menke(1101).refresh();
    ASSERT_TRUE(tapIn(cells(*w, "nodeTabs/pageSkill/list")[0], "btnLevelUp"));
    EXPECT_EQ(lastInts(3000, 4, 3), (std::vector<std::int32_t>{1101, 4101, 1}));
    reply(3000, 4);
    EXPECT_EQ(lastToast(), "技能升级成功");
    // The reply carries no level; the model raises the skill from 3 to 4 itself, and the cell is
    // compared with the skill's own text after that.
    EXPECT_EQ(menke(1101).skills[0].level, 4);
    EXPECT_EQ(text(*w, "txtName", cells(*w, "nodeTabs/pageSkill/list")[0]), menke(1101).skills[0].text);
}

TEST_F(MenkeDetailTest, TheAttributeSourcesListEveryAttributeInDisplayOrder) {
    auto w = open1101();
    ASSERT_TRUE(tap(*w, "nodeAttr/btnInfo"));
    reply(3000, 5, [](host::ByteBuffer& b) {
        // 36 values are 4 attributes with 9 sources each. Each value is 5000000000 plus its index,
        // so a shown figure tells which place it was read from, and a value cut to 32 bits would
        // show up as a wrong one.
        for (int i = 0; i < 36; ++i) b.WriteLong(5'000'000'000LL + i);
    });
    EXPECT_TRUE(shown(*w, "nodeInfo"));
    // The total is the sum of the retainer's attributes, 1200 + 900 + 800 + 700, and does not
    // depend on the figures in the reply.
    EXPECT_EQ(text(*w, "nodeInfo/nodeWindow/txtHead"), "总属性：3600");
    const std::vector<engine::GameObject*> rows = cells(*w, "nodeInfo/nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(text(*w, "txtCaption", rows[2]), "政治来源");
    EXPECT_EQ(text(*w, "txtTotal", rows[2]), "800");
    // Index 18 = 2 * 9 + 0 is the first source of the third attribute, and index 35 = 3 * 9 + 8
    // below is the last source of the fourth.
    EXPECT_EQ(text(*w, "txtAptitude", rows[2]), "5000000018");
    EXPECT_EQ(text(*w, "txtStunt", rows[3]), "5000000035");
}

TEST_F(MenkeDetailTest, FiguresPastAHundredMillionShowInFullWhileThePurseIsAbbreviated) {
    game::p_guest big = guest(1101, 276, 2205, {{3101, 10}});
    big.moneyexp = 500;
    big.fight = 123'456'789;
    big.intelligence = 200'000'000;
    big.politics = 3;
    big.charm = 4;
    setMenkes({big});
    game::gameDataManager->playerInfo.money = 150'000'000;
    auto w = openDetail({1101}, 1);
    ASSERT_TRUE(w && w->isOpen());
    // The purse is counted in units of 100000000, so 150000000 becomes 1.5. The retainer's figures
    // below pass the same size and still show all their digits.
    EXPECT_EQ(text(*w, "nodeTop/txtMoney"), "1.5亿");
    EXPECT_EQ(text(*w, "nodeAttr/txtExp"), "升级所需银两：207159489");
    // 123456789 + 200000000 + 3 + 4 = 323456796, and the sources window must give the same total
    // although its reply holds nothing but zeros.
    EXPECT_EQ(text(*w, "nodeAttr/txtAll"), "323456796");
    EXPECT_EQ(text(*w, "nodeAttr/txtWL"), "123456789");
    EXPECT_EQ(text(*w, "nodeAttr/txtZL"), "200000000");
    EXPECT_EQ(text(*w, "nodeAttr/txtZZ"), "3");
    EXPECT_EQ(text(*w, "nodeAttr/txtML"), "4");
    ASSERT_TRUE(tap(*w, "nodeAttr/btnInfo"));
    reply(3000, 5, [](host::ByteBuffer& b) {
        for (int i = 0; i < 36; ++i) b.WriteLong(0);
    });
    EXPECT_EQ(text(*w, "nodeInfo/nodeWindow/txtHead"), "总属性：323456796");
    const std::vector<engine::GameObject*> rows = cells(*w, "nodeInfo/nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(text(*w, "txtTotal", rows[0]), "123456789");
    EXPECT_EQ(text(*w, "txtTotal", rows[1]), "200000000");
}

TEST_F(MenkeDetailTest, TheMainTaskOpensTheDetailOfItsRetainer) {
    // The route is called through the router below, so the handlers have to be installed first.
    game::installMenkeRoutes();
    game::p_mainTask task;
    task.sid = 1;
    game::taskStore::setMainTask(task);
    ASSERT_TRUE(
        game::dataConfigMgr::loadTableJson("t_mainTask", R"({"columns": ["n_sid", "n_kind", "n_needTarget"],
        "rows": [[1, 3, 1103]]})"));
    ASSERT_TRUE(game::gotoRouter->call(game::gotoTarget::mainTaskMenkeDetail));
    frame();
    auto w = game::uiMgr->getUIAs<game::UIMenkeDetail>("UIMenkeDetail");
    ASSERT_TRUE(w && w->isOpen());
    std::vector<std::int32_t> sids;
    for (const auto& m : w->list()) sids.push_back(m->sid);
    EXPECT_EQ(sids, (std::vector<std::int32_t>{1101, 1102, 1103})) << "by total aptitude: 20, 6 and 2";
    // 1103 comes last by aptitude, so the window has to open on the third entry rather than on the
    // first.
    EXPECT_EQ(w->menke()->sid, 1103);
    EXPECT_EQ(game::mainTaskDetailArgs(4242).index, 1) << "a retainer not held stands at 1";
    EXPECT_EQ(game::mainTaskDetailArgs(4242).menke->sid, 1101) << "and the list's first is shown";

    // The task's retainer sent into exile: his own detail, at position 1 of the others.
    game::uiMgr->closeUIConfig("UIMenkeDetail");
    frame();
    // In exile he drops out of the list but stays the one shown. He then has no position among the
    // others, so the index falls back to 1 while the retainer himself is passed separately.
    menke(1103).isLiufang = true;
    ASSERT_TRUE(game::gotoRouter->call(game::gotoTarget::mainTaskMenkeDetail));
    frame();
    w = game::uiMgr->getUIAs<game::UIMenkeDetail>("UIMenkeDetail");
    ASSERT_TRUE(w && w->isOpen());
    sids.clear();
    for (const auto& m : w->list()) sids.push_back(m->sid);
    EXPECT_EQ(sids, (std::vector<std::int32_t>{1101, 1102}));
    EXPECT_EQ(w->menke()->sid, 1103);
    EXPECT_EQ(game::mainTaskDetailArgs(1103).index, 1);
}

TEST_F(MenkeDetailTest, TheAwakeningStuntAndDivineWeaponEntriesOpenTheirWindows) {
    menke(1101).star = 10;
    auto w = open1101();
    EXPECT_EQ(text(*w, "nodePortrait/imgJuexingLv/txtLv"), "十觉");
    EXPECT_FALSE(shown(*w, "nodePortrait/btnJuexing/imgRed")) << "no awakening past ten";
    ASSERT_TRUE(tap(*w, "nodePortrait/btnJuexing"));
    const std::vector<itemui::Opened> juexing = openedOf("UIJuexing");
    ASSERT_EQ(juexing.size(), 1u);
    // The pointer form of any_cast gives null for another type, so the next line can report a
    // wrong argument instead of the test ending in an exception.
    const auto* args = std::any_cast<game::JuexingArgs>(&juexing[0].args.at(0));
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->lv, 10);
    EXPECT_EQ(args->menkeid, 1101);

    ASSERT_TRUE(tap(*w, "nodePortrait/btnJueji"));
    // The stunts window needs data from the server: the tap sends the request, and the window is
    // opened when the reply comes.
    EXPECT_EQ(lastInts(3200, 1, 1), std::vector<std::int32_t>{1101});
    reply(3200, 1, [](host::ByteBuffer& b) {
        // One record of four numbers follows the count; the second of them, 100, is the stunt's
        // sid checked below.
        b.WriteShort(1);
        for (std::int32_t v : {1, 100, 12, 2}) b.WriteInt(v);
    });
    const std::vector<itemui::Opened> jueji = openedOf("UIJueji");
    ASSERT_EQ(jueji.size(), 1u);
    const auto* stunts = std::any_cast<game::JuejiArgs>(&jueji[0].args.at(0));
    ASSERT_NE(stunts, nullptr);
    ASSERT_EQ(stunts->data.size(), 1u);
    EXPECT_EQ(stunts->data[0].stuntsid, 100);
    EXPECT_EQ(stunts->menkeid, 1101);

    // Weapon 1001 is 1101's and not owned.
    const std::string weapon = "nodePortrait/btnShenBin/";
    // A weapon not owned is shown blackened in the plain frame, and a tap on it opens a tip that
    // receives the weapon's sid.
    EXPECT_TRUE(w->getCom<engine::Image>(weapon + "imgIcon")->color == engine::Color::black());
    EXPECT_EQ(w->getCom<engine::Image>(weapon + "imgKuang")->sprite, "item_box001");
    EXPECT_EQ(text(*w, weapon + "txtName"), "未获得");
    ASSERT_TRUE(tap(*w, "nodePortrait/btnShenBin"));
    const std::vector<itemui::Opened> tips = openedOf("UIShengBinNoGetTips");
    ASSERT_EQ(tips.size(), 1u);
    // any_cast matches the type exactly, so the sid has to be passed as a 64-bit integer; a 32-bit
    // one would throw here.
    EXPECT_EQ(std::any_cast<std::int64_t>(tips[0].args.at(0)), 1001);
}

TEST_F(MenkeDetailTest, BelowLevelFiftyTheAwakeningAndBelowSixtyTheStuntsStayShut) {
    // The gates look at the player's level, not the retainer's: 1101 is at level 60 himself, and
    // both entries still stay shut at 49.
    game::gameDataManager->playerInfo.level = 49;
    auto w = open1101();
    EXPECT_FALSE(shown(*w, "nodePortrait/imgJuexingLv")) << "awakening level 0";
    ASSERT_TRUE(tap(*w, "nodePortrait/btnJuexing"));
    EXPECT_EQ(lastToast(), "主角等级达到50级后开启觉醒");
    EXPECT_TRUE(openedOf("UIJuexing").empty());
    ASSERT_TRUE(tap(*w, "nodePortrait/btnJueji"));
    // The level is checked before the stunts are asked for, so nothing is sent.
    EXPECT_EQ(sentOf(3200, 1), 0u);
    EXPECT_EQ(lastToast(), "达到60级后开启");
}

TEST_F(MenkeDetailTest, TheTabDotsFollowTheRetainersRedFlagsAndTheBag) {
    auto w = open1101();
    // Reads the dot as drawn, not the flag in the model, so the checks below cover the event
    // handling as well.
    auto dot = [&](const char* tab) { return shown(*w, std::string("nodeTabs/tabs/") + tab + "/imgRed"); };
    EXPECT_FALSE(dot("tabHalo"));
    EXPECT_FALSE(dot("tabSkill"));
    EXPECT_FALSE(dot("tabBook"));
    // The experience push brings book and skill experience.
    menke(1101).exp_book = 1000;
    menke(1101).exp_skill = 100000;
    // The flags are computed first and the event sent afterwards: the window draws its dots from
    // the flags, and in the other order it would draw the old ones.
    menke(1101).refreshRed();
    game::eventMgr->broadcastEvent(game::EventType::RefreshMenkeInfo);
    EXPECT_TRUE(dot("tabBook"));
    EXPECT_TRUE(dot("tabSkill"));
    // Experience does not light the halo dot; that one depends on the halo item, which the bag
    // lacks until the load below.
    EXPECT_FALSE(dot("tabHalo"));
    load({item(5703, 10)});  // the halo item arrives; the model recomputes its flags
    menke(1101).refreshRed();
    game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerItems);
    EXPECT_TRUE(dot("tabHalo"));
    EXPECT_FALSE(dot("tabFetter")) << "the bonds dot never shows";
    EXPECT_FALSE(dot("tabSkin")) << "no skin dot is computed";
}

TEST_F(MenkeDetailTest, ABondCountsOnlyWhileActiveWithEveryGuestOwned) {
    // The three bonds differ in one condition each: the first is active with both guests held, the
    // second is active but 1199 is not held, and the third is locked. The last four numbers are
    // rates in ten-thousandths, so 500 is 5% and 250 is 2.5%.
    game::MenkeFetter inForce{7, "桃园", 3, true, true, {1101, 1102}, 500, 0, 250, 0};
    game::MenkeFetter missing{8, "竹林", 1, true, true, {1101, 1199}, 500, 0, 0, 0};
    game::MenkeFetter locked{9, "兰亭", 0, false, false, {1101, 1102, 1103}, 300, 0, 0, 0};
    // The hooks are set before the window opens, because its bonds page asks them for the list,
    // the ownership and the names.
    game::menkeFetterHooks->getFettersByGuestID = [&](std::int32_t) {
        return std::vector<game::MenkeFetter>{inForce, missing, locked};
    };
    game::menkeFetterHooks->isGuestsExists = [](const game::MenkeFetter& f) {
        return std::all_of(f.guests.begin(), f.guests.end(),
                           [](std::int32_t g) { return game::menkeData->exist(g); });
    };
    game::menkeFetterHooks->getGuestNames = [](const game::MenkeFetter& f, bool coloured) {
        return std::string(coloured ? "彩:" : "") + std::to_string(f.guests.size());
    };
    // The amounts in brackets come from these base values: 1000 * 500 / 10000 = 50 for force and
    // 2000 * 250 / 10000 = 50 for charm.
    menke(1101).WL_base = 1000;
    menke(1101).ML_base = 2000;
    auto w = open1101();
    ASSERT_TRUE(tap(*w, "nodeTabs/tabs/tabFetter/btn"));
    const std::vector<engine::GameObject*> bonds = cells(*w, "nodeTabs/pageFetter/list");
    ASSERT_EQ(bonds.size(), 3u);
    const engine::Color green{133 / 255.0f, 205 / 255.0f, 105 / 255.0f, 1.0f};
    const engine::Color grey{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1.0f};
    // Pairs a line's text with whether it is drawn in green, the colour of a bonus that counts. A
    // rate of 0 stays grey even in an active bond.
    auto line = [&](engine::GameObject* cell, const char* path) {
        return std::pair{text(*w, path, cell),
                         cell->find(path)->getComponent<engine::Text>()->color == green};
    };
    EXPECT_EQ(line(bonds[0], "txtWL"), std::pair(std::string("武力加成：5%(+50)"), true));
    EXPECT_EQ(line(bonds[0], "txtML"), std::pair(std::string("魅力加成：2.5%(+50)"), true));
    EXPECT_EQ(line(bonds[0], "txtZL"), std::pair(std::string("智力加成：0%(+0)"), false)) << "no bonus: grey";
    // The rate and the amount are still shown when a guest is missing; only the colour tells that
    // they do not count. A locked bond shows 0% whatever its rate is, 300 in this case.
    EXPECT_EQ(line(bonds[1], "txtWL"), std::pair(std::string("武力加成：5%(+50)"), false))
        << "1199 not owned";
    EXPECT_EQ(line(bonds[2], "txtWL"), std::pair(std::string("武力加成：0%(+0)"), false)) << "locked";
    EXPECT_TRUE(bonds[2]->find("txtWL")->getComponent<engine::Text>()->color == grey);
    EXPECT_EQ(text(*w, "txtLevel", bonds[0]), "羁绊等级：3");
    EXPECT_FALSE(cellShown(bonds[2], "txtLevel"));
    // The prefix shows that an active bond asks for the coloured names. A locked one asks for the
    // plain names and wraps them in a single grey tag of its own.
    EXPECT_EQ(text(*w, "txtGuests", bonds[0]), "彩:2");
    EXPECT_EQ(text(*w, "txtGuests", bonds[2]), "<color=#ADACAB>3</color>");
    EXPECT_TRUE(bonds[2]->find("imgIconFrame")->getComponent<engine::Image>()->color ==
                engine::Color::black());
    EXPECT_EQ(bonds[2]->find("imgIconFrame")->getComponent<engine::Image>()->sprite, "lianmeng_icon_bg_003");
    // The hooks outlive this test, and the first of them refers to its local bonds, so they are
    // emptied before those go out of scope.
    game::menkeFetterHooks.get() = {};
}

}  // namespace
}  // namespace menketest
