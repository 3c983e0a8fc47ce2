// The dungeon's fight window: the boss's HP line, the proposed retainer and the refusals without
// a monster or a retainer, the army strike that fells a wave or the last one, the boss strike,
// the token restore, a monster the table lacks and a full HP of 0, and the main window's refresh
// when the fight closes.

#include "FubenTestSupport.h"
#include "menke/WornSkinGuest.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"

#include "client/framework/uiManager.h"
#include "client/ui/fuben/UIFubenFight.h"
#include "client/ui/fuben/UIFubenMain.h"

#include <map>

namespace {

// The tests share one course: set the retainers, the phase and the monster, open the window, tap,
// feed in the server's answer and run the clock past the animation. The retainers made by
// ownForces are numbered from 1101 in the order of the list, so {300, 600} gives 1101 a force of
// 300 and 1102 a force of 600.
class FubenFightTest : public fubentest::FubenTest {
protected:
    std::shared_ptr<game::UIFubenFight> openFight() { return open<game::UIFubenFight>("UIFubenFight"); }

    // Answers an army strike. monsterid is the monster standing after it: the same id when the
    // wave holds, the next one when it falls, 0 when the last is gone. The fields are written in
    // the order the client reads them, so a change of order or width shifts all that follow.
    void answerArmy(std::int64_t damage, std::int32_t monsterid, std::int64_t monsterhp) {
        reply(1500, 3, [&](host::ByteBuffer& b) {
            b.WriteLong(damage);
            b.WriteInt(monsterid);
            b.WriteLong(monsterhp);
            // The win panel shows this number as the score won.
            b.WriteInt(120);
            b.WriteInt(60);
            estatetest::writeAward(b, 0, 0, {5511, 2});
            // From here on comes one report row, which the window lists as "1.林大人".
            b.WriteShort(1);
            b.WriteInt(1);
            b.WriteUTF("林大人");
            b.WriteInt(0);
            b.WriteShort(3);
            b.WriteInt(2);
            b.WriteLong(5511);
        });
    }
};

// In both phases the window proposes the weakest unspent retainer whose force fells the monster.
// When nobody can, the army phase falls back to the weakest and the boss phase to the strongest.
// With 500 HP and forces of 300, 600 and 900 that is 600; against a boss with 1 HP left, 300 is
// enough.
TEST_F(FubenFightTest, HpLineAndProposalFollowThePhase) {
    struct Case {
        const char* name;
        // Also picks the background: the cases use 1 for the army and 4 for the boss, and the
        // check below splits them at 3.
        std::int16_t state;
        std::int32_t sid;
        // The army line shows hp as it is, the boss line as a percentage of maxhp, so 1 of 3 reads
        // 33.33%. A maxhp of 0 must give 0% and not a division by zero.
        std::int64_t hp, maxhp;
        std::vector<std::int64_t> forces;
        std::vector<std::int32_t> spent;
        const char* hpLine;
        // 0 stands for nobody, which goes with an empty force text and the placeholder portrait.
        std::int32_t proposed;
        const char* power;
    } cases[] = {
        {"army: the weakest that fells 500",
         1,
         1101,
         500,
         200110,
         {300, 600, 900},
         {},
         "敌军剩余兵力：500",
         1102,
         "势力：600"},
        {"army: none fells, the first of the rising list",
         1,
         1101,
         500,
         200110,
         {400, 300},
         {},
         "敌军剩余兵力：500",
         1102,
         "势力：300"},
        {"boss 1 of 3", 4, 1200, 1, 3, {300, 900, 600}, {1102}, "蛮王剩余血量：33.33%", 1101, "势力：300"},
        {"boss: the strongest unspent",
         4,
         1200,
         3'000'000,
         3'000'000,
         {300, 900, 600},
         {1102},
         "蛮王剩余血量：100%",
         1103,
         "势力：600"},
        {"boss with a full HP of 0", 4, 1200, 0, 0, {300}, {}, "蛮王剩余血量：0%", 1101, "势力：300"},
        {"all spent: none", 1, 1101, 500, 200110, {300, 900}, {1101, 1102}, "敌军剩余兵力：500", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownForces(c.forces);
        state(c.state);
        fightAt(c.sid, c.hp, c.maxhp, c.spent);
        auto w = openFight();
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "sliderHp/txtHp"), c.hpLine);
        EXPECT_EQ(w->chosen(), c.proposed);
        EXPECT_EQ(text(*w, "nodePortrait/txtPower"), c.power);
        // Compares two conditions, so it fails both when the placeholder is missing and when it is
        // shown beside a proposed retainer.
        EXPECT_EQ(sprite(*w, "nodePortrait/imgBsx") == game::UIFubenFight::kNoRetainerImage, c.proposed == 0);
        EXPECT_EQ(sprite(*w, "imgBg"), c.state < 3 ? "lag_fuben_bg001" : "lag_fuben_bg002");
        // With nobody to send, the button still takes the tap but answers with a toast, and no
        // strike goes to the server.
        if (c.proposed == 0) {
            ASSERT_TRUE(tap(*w, "btnFight"));
            EXPECT_EQ(toasts(), (std::vector<std::string>{"请先选择出战门客"}));
            EXPECT_EQ(sentOf(1500, 3), 0u);
        }
        // The next case changes the data and needs a newly opened window, so this one is closed
        // and the record of openings emptied.
        close("UIFubenFight");
        opened->clear();
    }
}

// The choice list draws each retainer's head on his title's background and frame: the worn skin's
// head for a skinned retainer, the row's own for one in his default look.
TEST_F(FubenFightTest, TheChoiceListDrawsTheWornSkinsHead) {
    // Leaves exactly the two retainers added below, so the list has item0 and item1 and no others.
    game::menkeData->menkes.clear();
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1101, 1, 2200, 10101)));
    // The last argument is the worn skin: 0 here means the default look, while 1101 above wears
    // 10101.
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1102, 1, 2201, 0)));
    state(1);
    fightAt(1101, 500, 200110);
    auto w = openFight();
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodePortrait"));
    ASSERT_TRUE(shown(*w, "panelChoose"));
    // Keyed by the retainer's name, so the check does not depend on the order in which the list
    // sorts the two.
    std::map<std::string, std::vector<std::string>> looks;
    for (const char* item : {"item0", "item1"}) {
        const std::string at = std::string("panelChoose/nodeWindow/list/content/") + item;
        // Large images, each loaded from its bundle.
        looks[text(*w, at + "/txtName")] = {test::probeLargeImage(*w, at + "/imgBack"),
                                            test::probeLargeImage(*w, at + "/imgHead"),
                                            test::probeLargeImage(*w, at + "/imgFrame")};
    }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"李文渊", {"lag_tx_mk_bg_01", "menkeSkinHead_01_001", "lag_tx_mk_box_01"}},
        {"赵子谦", {"lag_tx_mk_bg_02", "lag_tx_mk_002", "lag_tx_mk_box_02"}}};
    EXPECT_EQ(looks, expected);
}

TEST_F(FubenFightTest, NoMonsterStandingRefusesThePortraitAndTheFight) {
    ownForces({300});
    state(1);
    // A sid of 0 means no monster stands. A retainer is owned, so both refusals come from the
    // missing monster and not from a missing choice.
    fightAt(0, 0, 0);
    auto w = openFight();
    ASSERT_TRUE(tap(*w, "nodePortrait"));
    ASSERT_TRUE(tap(*w, "btnFight"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"当前没有可攻打的敌人", "当前没有可攻打的敌人"}));
    EXPECT_FALSE(shown(*w, "panelChoose"));
    EXPECT_EQ(sentOf(1500, 3), 0u);
}

TEST_F(FubenFightTest, AMonsterTheTableLacksIsDrawnAsNone) {
    allowError("副本怪物配置表id : 9999 不存在");
    ownForces({300});
    state(1);
    fightAt(9999, 10, 10);
    auto w = openFight();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "txtTitle"), "");
    EXPECT_FALSE(shown(*w, "imgMonster"));
    EXPECT_FALSE(shown(*w, "nodeBubble"));
    EXPECT_EQ(w->sortType(), 2);
    // Closed so that the openFight below shows the new fight data in a fresh window.
    close("UIFubenFight");

    // A report row naming an item the table lacks shows no item name.
    allowError("道具配置表id : 999999 不存在");
    // The row's numbers are the item 999999, VIP 2 and a count of 4. The count is still shown when
    // the item's name cannot be found.
    fightAt(1101, 10, 10, {}, {fubentest::row(1, "甲", 999999, 2, 4)});
    auto report = openFight();
    EXPECT_EQ(text(*report, "nodeReport/list/content/item0/txtLine"), "击退蛮军，获得4个");
    EXPECT_EQ(text(*report, "nodeReport/list/content/item0/txtName"), "1.甲");
}

TEST_F(FubenFightTest, ArmyStrikeThatFellsAWaveStartsTheNextFull) {
    // Against 200000 HP the 300000 of 1101 fells the wave and the 600 of 1102 does not, so 1101 is
    // proposed.
    ownForces({300000, 600});
    state(1);
    fightAt(1101, 200000, 200110, {}, {fubentest::row(1, "甲", 5211, 8, 1)});
    auto w = openFight();
    EXPECT_EQ(text(*w, "txtTitle"), "蛮军斥候");
    EXPECT_EQ(text(*w, "nodeReport/list/content/item0/txtLine"),
              "击退蛮军，获得1个" + game::lang(game::dataConfigMgr::getItemConfig(5211)->getInt("nameid")));
    EXPECT_EQ(text(*w, "nodeReport/list/content/item0/txtVip"), "VIP8");
    ASSERT_EQ(w->chosen(), 1101);
    ASSERT_TRUE(tap(*w, "btnFight"));
    auto sent = net->findSent(1500, 3);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadInt(), 1101);
    // The answer names the next monster, 1102, which is how the client learns that 1101 has
    // fallen. The id also belongs to a retainer, but the two are separate numberings.
    answerArmy(300000, 1102, 311181);
    EXPECT_FALSE(shown(*w, "btnFight"));
    EXPECT_TRUE(w->animating());
    EXPECT_EQ(text(*w, "nodeReport/list/content/item0/txtName"), "1.林大人") << "the report at once";
    EXPECT_FALSE(tap(*w, "btnFight")) << "hidden";
    // A hidden button cannot be tapped, so the handler is called directly to show that it refuses
    // a strike during the animation by itself.
    w->onFight();
    EXPECT_EQ(sentOf(1500, 3), 1u) << "no strike during the animation";
    // The report changed with the answer, but the title, the HP line and the result panel are
    // checked after the animation has ended.
    run(3.0);
    EXPECT_FALSE(w->animating());
    EXPECT_TRUE(shown(*w, "btnFight"));
    EXPECT_EQ(text(*w, "txtTitle"), "蛮军游骑");
    EXPECT_EQ(text(*w, "sliderHp/txtHp"), "敌军剩余兵力：311181");
    // The answer carries no full HP. For a new monster its HP is taken as the maximum too, so
    // 311181 replaces the old 200110.
    EXPECT_EQ(w->getCom<engine::Slider>("sliderHp")->maxValue(), 311181.0f) << "the bar starts full";
    EXPECT_EQ(sprite(*w, "imgMonster"), "lag_fb_boss_002");
    ASSERT_TRUE(shown(*w, "panelWin"));
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtWave"), "成功击退第1波蛮军");
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtScore"), "获得积分：120");
    EXPECT_TRUE(shown(*w, "panelWin/nodeWindow/award1"));
    EXPECT_FALSE(shown(*w, "panelWin/nodeWindow/award2")) << "one item: one box";
    // 600 cannot fell 311181, but 1101 is spent and 1102 is the one left to propose.
    EXPECT_EQ(w->chosen(), 1102) << "the spent one is not proposed again";
    ASSERT_TRUE(tap(*w, "panelWin/mask"));
    run(0.5);
    EXPECT_FALSE(shown(*w, "panelWin"));
    EXPECT_TRUE(isOpen("UIFubenFight")) << "a monster still stands";
}

TEST_F(FubenFightTest, LastWaveFallingEmptiesTheFieldAndClosingRefreshesTheMainWindow) {
    ownForces({300000});
    state(1);
    // Opened first so that it lies beneath the fight and is there to notice the fight closing.
    auto main = open<game::UIFubenMain>("UIFubenMain");
    fightAt(1130, 100, 500000000000);
    auto w = openFight();
    ASSERT_TRUE(tap(*w, "btnFight"));
    // Monster 0 with 0 HP says that no wave follows, so the field is emptied after the animation.
    answerArmy(300000, 0, 0);
    run(3.0);
    EXPECT_EQ(text(*w, "txtTitle"), "");
    EXPECT_FALSE(shown(*w, "nodeBubble"));
    EXPECT_FALSE(shown(*w, "imgMonster"));
    EXPECT_EQ(text(*w, "sliderHp/txtHp"), "");
    ASSERT_TRUE(shown(*w, "panelWin"));
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtWave"), "成功击退第30波蛮军");
    // The strike itself asks for nothing. The one request counted at the end comes from closing
    // the fight.
    EXPECT_EQ(sentOf(1500, 1), 0u);
    // Closing the result panel also closes the fight, because no monster is left. With one
    // standing, the window would stay open.
    ASSERT_TRUE(tap(*w, "panelWin/mask"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIFubenFight"));
    EXPECT_EQ(sentOf(1500, 1), 1u) << "the main window asks for the state";
}

// The countdown runs out beneath the fight and its refresh is refused: the line stays at zero,
// and the fight's close still asks for the state.
TEST_F(FubenFightTest, ARefusedCountdownRefreshLetsTheFightsCloseAskAgain) {
    ownForces({300000});
    // The phase has 2 seconds left, which the step of serverTime below uses up.
    state(1, 2);
    auto main = open<game::UIFubenMain>("UIFubenMain");
    fightAt(1130, 100, 500000000000);
    auto w = openFight();
    ASSERT_TRUE(w);
    game::gameDataManager->serverTime += 2;
    run(0.5);
    // The countdown reaching zero sends the first request for the state, while the fight is still
    // open.
    ASSERT_EQ(sentOf(1500, 1), 1u);
    allowError("9970");
    reply(1500, 1, {}, 9970);
    // Gives the main window time to ask again, which it must not do after a refusal.
    run(0.5);
    EXPECT_EQ(text(*main, "txtState"), "蛮军攻城中，剩余时间：00:00:00");
    EXPECT_FALSE(main->countdownOn());
    EXPECT_EQ(sentOf(1500, 1), 1u) << "no refresh in a loop after the refusal";
    ASSERT_TRUE(tap(*w, "btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIFubenFight"));
    // One request from the countdown and one from the close: the refusal must not block the later
    // one.
    EXPECT_EQ(sentOf(1500, 1), 2u) << "the fight's close asks for the state";
}

TEST_F(FubenFightTest, ArmyStrikeThatLeavesTheWaveShowsTheLosePanel) {
    ownForces({600});
    state(1);
    fightAt(1105, 1000, 1170162);
    auto w = openFight();
    ASSERT_TRUE(tap(*w, "btnFight"));
    // The same monster id comes back with 1000 - 600 = 400 HP, so the wave still stands and the
    // lose panel follows.
    answerArmy(600, 1105, 400);
    run(3.0);
    ASSERT_TRUE(shown(*w, "panelLose"));
    EXPECT_EQ(text(*w, "panelLose/nodeWindow/txtText"), "第5波蛮军受到600点伤害，尚未击退");
    EXPECT_EQ(text(*w, "panelLose/nodeWindow/txtLine1"), "胜败乃兵家常事");
    EXPECT_EQ(w->getCom<engine::Slider>("sliderHp")->maxValue(), 1170162.0f)
        << "the same monster keeps its maxhp";
    EXPECT_EQ(text(*w, "sliderHp/txtHp"), "敌军剩余兵力：400");
    ASSERT_TRUE(tap(*w, "panelLose/mask"));
    run(0.5);
    EXPECT_TRUE(isOpen("UIFubenFight"));
    // The strike spent 1101, the sole retainer here, so nobody is proposed although the window
    // stays open.
    EXPECT_EQ(w->chosen(), 0) << "the only retainer is spent";
}

TEST_F(FubenFightTest, BossStrikeReplacesThePlayerInTheRankingAndAFallenBossClosesTheFight) {
    ownForces({5000, 900});
    state(4);
    // The player has no row in this ranking, so his own line starts with rank 0.
    fightAt(1200, 10000, 30000, {},
            {fubentest::row(1, "甲", 9000), fubentest::row(2, "乙", 4000), fubentest::row(3, "丙", 100)});
    auto w = openFight();
    EXPECT_TRUE(shown(*w, "nodeRanking"));
    EXPECT_FALSE(shown(*w, "nodeReport"));
    EXPECT_EQ(text(*w, "nodeRanking/txtSelfName"), "0.林大人");
    EXPECT_EQ(text(*w, "nodeRanking/txtSelfVip"), "VIP3");
    ASSERT_EQ(w->chosen(), 1101);
    ASSERT_TRUE(tap(*w, "btnFight"));
    // The longs are the damage dealt, the boss's HP after the strike (10000 - 5000 = 5000) and its
    // full HP.
    reply(1500, 4, [](host::ByteBuffer& b) {
        b.WriteLong(5000);
        b.WriteLong(5000);
        b.WriteLong(30000);
        b.WriteInt(60);
        b.WriteInt(30);
    });
    // The ranking is rebuilt as soon as the answer arrives. With 5000 damage the player goes
    // between 9000 and 4000, which moves 乙 from second to third.
    EXPECT_EQ(text(*w, "nodeRanking/txtSelfName"), "2.林大人");
    EXPECT_EQ(text(*w, "nodeRanking/txtSelfDamage"), "伤害：5000");
    EXPECT_EQ(text(*w, "nodeRanking/list/content/item2/txtName"), "3.乙");
    run(3.0);
    // 5000 of 30000 is 16.666...%, cut after two decimals and not rounded up to 16.67%.
    EXPECT_EQ(text(*w, "sliderHp/txtHp"), "蛮王剩余血量：16.66%");
    ASSERT_TRUE(shown(*w, "panelBoss"));
    EXPECT_EQ(text(*w, "panelBoss/nodeWindow/txtDamage"), "本次造成伤害：5000");
    ASSERT_TRUE(tap(*w, "panelBoss/mask"));
    run(0.5);
    EXPECT_TRUE(isOpen("UIFubenFight")) << "the boss stands";

    // 1101 is spent, so this strike goes to 1102 with its force of 900.
    ASSERT_TRUE(tap(*w, "btnFight"));
    reply(1500, 4, [](host::ByteBuffer& b) {
        b.WriteLong(900);
        // HP below zero counts as a fallen boss. The stored fight data must end with hp 0 and sid
        // 0, not with the negative number.
        b.WriteLong(-4100);
        b.WriteLong(30000);
        b.WriteInt(10);
        b.WriteInt(5);
    });
    run(3.0);
    ASSERT_TRUE(shown(*w, "panelBoss"));
    EXPECT_EQ(game::fubenData::getFubenFightData()->sid, 0);
    EXPECT_EQ(game::fubenData::getFubenFightData()->hp, 0);
    ASSERT_TRUE(tap(*w, "panelBoss/mask"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIFubenFight"));
}

TEST_F(FubenFightTest, TokenRestoresTheRetainerWithoutChoosingIt) {
    // 1102 is the stronger at 900 but is marked spent below, so the window opens with 1101 chosen.
    ownForces({300, 900});
    state(4);
    fightAt(1200, 10000, 30000, {1102});
    auto w = openFight();
    ASSERT_EQ(w->chosen(), 1101);
    ASSERT_TRUE(tap(*w, "nodePortrait"));
    const std::string list = "panelChoose/nodeWindow/list/content/";
    EXPECT_EQ(text(*w, "panelChoose/nodeWindow/btnSort/txtLabel"), "战力从高到低");
    // Spent retainers go after the unspent ones whatever their force, so 1102 is item1 and offers
    // the restore button in place of the battle button.
    EXPECT_FALSE(shown(*w, list + "item1/btnBattle")) << "the spent one stands last";
    ASSERT_TRUE(shown(*w, list + "item1/btnRestore"));
    ASSERT_TRUE(tap(*w, list + "item1/btnRestore"));
    const game::OpenArgs* prompt = lastOpened("uiPopupUse");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(std::any_cast<std::int64_t>(prompt->at(0)), 5712);
    // The pointer form of any_cast gives null on a wrong type, which the next line reports. The
    // reference form used for the first argument would throw.
    const auto* ok = std::any_cast<std::function<void()>>(&prompt->at(3));
    ASSERT_TRUE(ok && *ok);
    (*ok)();
    // The request goes out when the prompt is confirmed, which the test does by running the
    // callback the prompt was opened with.
    auto sent = net->findSent(1500, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadShort(), 1);
    EXPECT_EQ(f.ReadInt(), 1102);
    // The retainer is checked as unspent only after this answer, which names the one restored.
    reply(1500, 8, [](host::ByteBuffer& b) { b.WriteInt(1102); });
    EXPECT_FALSE(game::fubenData::isFubenMenkeSpent(1102));
    // The list has been sorted again, so item0 now means 1102 with 900 where it meant 1101 before.
    // Item paths must be read afresh after a restore.
    EXPECT_TRUE(shown(*w, list + "item0/btnBattle"));
    EXPECT_EQ(text(*w, list + "item0/txtPower"), "势力：900") << "sorted again, the strongest first";
    EXPECT_EQ(w->chosen(), 1101) << "the restore chooses nobody";
}

}  // namespace
