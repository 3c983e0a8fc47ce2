// The camp war's battle replay on its shipped prefab, opened as the shipped client opens it (the
// model's attack and its window slot): a three-bout fight against a garrison narrated to its
// result, the arrows and the debuff floor, a skip at any moment, a fighter without hp, and a close
// while log lines still scroll.

#include "estate/EstateTestSupport.h"
#include "menke/WornSkinGuest.h"
#include "support/DuelTestSupport.h"
#include "support/WindowProbe.h"

#include "client/framework/frameworkLoad.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoFight.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using test::DuelMember;

constexpr const char* kFightKey = "UIDWzhengduoFight";

// These two wrap a line in the colour tag the log uses for its side, so a line credited to the
// wrong side fails the comparison even if its words are right.
std::string leftFightLine(const std::string& s) {
    return "<color=#71C0D0>" + s + "</color>";
}
std::string rightFightLine(const std::string& s) {
    return "<color=#FF4B4B>" + s + "</color>";
}

// The bytes carry no field names, so the order and width of every write must match what the client
// reads. The hp values are longs and the member count a short; one wrong width would shift
// everything after it.
void writeFightSide(host::ByteBuffer& b, const game::p_alliancefight_review_alliance& a) {
    b.WriteInt(a.area);
    b.WriteUTF(a.name);
    b.WriteLong(a.fightpower);
    b.WriteShort(static_cast<std::int16_t>(a.members.size()));
    for (const auto& m : a.members) {
        b.WriteInt(m.position);
        b.WriteUTF(m.name);
        b.WriteInt(m.menkeID);
        b.WriteInt(m.menkeID_extra);
        b.WriteInt(m.usedItems);
        b.WriteLong(m.fightpower);
        b.WriteLong(m.fightpower_extra);
        b.WriteInt(m.addition_office);
        b.WriteInt(m.addition_inc);
        b.WriteInt(m.addition_dec);
        b.WriteInt(m.fightCount);
    }
}

// A garrison member of t_battleMonster team 1001 (守城兵, title 榜眼) at a slot.
DuelMember garrisonGuard(std::int32_t slot, std::int64_t hp) {
    // The sid is 0 and the guard is identified by his position instead, slot 2 being 10012. The
    // name "NPC" is kept by replayFight and marks him as no player's member.
    return {0, hp, 1, 0, 0, 0, 0, 0, 0, 10010 + slot, "NPC"};
}

// With npc set, the right side is a garrison of camp 0; without it, a player of camp 2. The
// attacker is marked as the winner whatever the bouts say, so a test that needs another result has
// to change iswin afterwards.
game::sc_BattleFight replayFight(const std::vector<DuelMember>& l, const std::vector<DuelMember>& r,
                                 const std::vector<std::pair<std::int64_t, std::int64_t>>& bouts,
                                 bool npc = true) {
    game::sc_BattleFight f;
    f.left = test::duelSide(l, "王大人", 1, 5601);
    f.right = npc ? test::duelSide(r, "NPC", 0, 0) : test::duelSide(r, "李大人", 2, 0);
    // A player's members carry the player's name.
    for (auto* side : {&f.left, &f.right})
        for (auto& m : side->members)
            if (m.name != "NPC") m.name = side->name;
    f.logs = test::duelLogs(bouts);
    f.iswin = true;
    f.score = 10;
    return f;
}

// 李文渊 (office 25 %) beats a guard, falls with the second, and 赵子谦 beats the third.
game::sc_BattleFight threeBoutFight() {
    return replayFight({{1101, 1000, 1, 2206, 0, 0, 2500}, {1102, 600, 1, 2206}},
                       {garrisonGuard(0, 800), garrisonGuard(1, 300), garrisonGuard(2, 200)},
                       {{500, 0}, {0, 0}, {400, 0}});
}

class CampWarFightWindowTest : public estatetest::WindowTest {
protected:
    // Both roots must point at the fixtures before the load steps run, because those steps load
    // from them. The model is set up after that, and the sent requests are cleared last, so that a
    // test starts with an empty list.
    CampWarFightWindowTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/dwzhengduo/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (game::FrameworkLoadStep step : game::frameworkLoadSteps())
            step();  // as the shipped client loads
        game::dwzhengduoData->init();
        net->clearSent();
    }

    // The model's attack on city 1, answered with the fight: the window it opens.
    std::shared_ptr<game::UIDWzhengduoFight> attack(const game::sc_BattleFight& f) {
        // The attack must go out first, as answerLast replies to the request it sent. The reply is
        // written as left side, right side, the bouts behind a short count, win flag and score. A
        // frame then runs before the window is looked up; callers check for null, which is what a
        // missing window gives.
        game::dwzhengduoData->attack(1, 2, 3001, 0);
        EXPECT_TRUE(net->answerLast(9100, 4, [&f](host::ByteBuffer& b) {
            writeFightSide(b, f.left);
            writeFightSide(b, f.right);
            b.WriteShort(static_cast<std::int16_t>(f.logs.size()));
            for (const auto& bout : f.logs) {
                b.WriteLong(bout.fightpower1);
                b.WriteLong(bout.fightpower2);
            }
            b.WriteBoolean(f.iswin);
            b.WriteInt(f.score);
        }));
        frame();
        return std::dynamic_pointer_cast<game::UIDWzhengduoFight>(game::uiMgr->findWindow(kFightKey));
    }
    // Plays to the result panel, keeping the most lines the log showed.
    double playOut(game::UIDWzhengduoFight& w, test::StageWatch& stage,
                   std::vector<std::string>* lines = nullptr) {
        // The log is emptied when the result appears, so reading it afterwards would find nothing.
        // The fullest list seen on the way is kept instead. The return value is the time played,
        // in seconds.
        return stage.runUntil(
            [&] {
                frame();
                if (lines && test::duelLogLines(w).size() > lines->size()) *lines = test::duelLogLines(w);
            },
            [&w] { return test::probeShown(w, "nodeResult"); });
    }
};

TEST_F(CampWarFightWindowTest, AnAttackOpensTheReplayWhichNarratesEveryBoutToTheResult) {
    auto w = attack(threeBoutFight());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(test::probeShown(*w, "nodeResult"));
    EXPECT_TRUE(test::probeShown(*w, "nodeTitle/btnSkip"));
    EXPECT_EQ(test::probeText(*w, "nodeTitle/txtTitle"), "战斗回放");
    const std::string l = "nodeFight/nodeLeft/", r = "nodeFight/nodeRight/";
    EXPECT_EQ(test::probeText(*w, l + "nodeInfo/txtCamp"), "阵营：青龙营");
    EXPECT_EQ(test::probeText(*w, r + "nodeInfo/txtCamp"), "洛阳");
    EXPECT_TRUE(test::probeShown(*w, l + "nodeInfo/imgCamp"));
    EXPECT_FALSE(test::probeShown(*w, r + "nodeInfo/imgCamp")) << "a garrison has no camp";
    EXPECT_EQ(test::probeText(*w, r + "nodeInfo/txtName"), "禁军守卫");
    // The list has five rows although the side has two members. The size is asserted first because
    // the rows are then indexed. The first fighter's name is coloured as the one in action.
    const auto rows = test::probeCells(*w, l + "listMember");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(test::probeCellText(rows[0], "txtName"), "<color=#71C0EEFF>【榜眼】李文渊</color>");
    EXPECT_EQ(test::probeCellText(rows[1], "txtName"), "【榜眼】赵子谦");
    EXPECT_EQ(test::probeCellText(test::probeCells(*w, r + "listMember")[2], "txtName"), "【榜眼】守城兵");

    // The watch is set up before playback, since it records the successive texts of these nodes
    // from here on.
    test::StageWatch stage(*w, {l + "nodeInfo/txtCount", r + "nodeInfo/txtCount", l + "imgStreak/txtStreak"});
    std::vector<std::string> lines;
    // The bouts take 5.15, 5.15 and 4.25 seconds after the opening. The third has no bonus phase
    // because 赵子谦 has no office bonus.
    const double t = playOut(*w, stage, &lines);
    // 0.1; bout 1: 0.5 + 1 + 3.15 + 0.5; bout 2 (the office still counts): 0.5 + 1 + 3.15 + 0.5;
    // bout 3: 0.5 + 3.25 + 0.5.
    EXPECT_NEAR(t, 14.65, 0.05);
    // A dispatch line appears only for a fighter who has just come in: bout 2 has the guard's
    // alone, since 李文渊 stays on from bout 1. His hp reads 1250, which is 1000 raised by 25 %.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         leftFightLine("【青龙营】王大人发起进攻"),
                         rightFightLine("【洛阳】禁军守卫严阵以待"),
                         leftFightLine("【青龙营】天子·王大人派出李文渊出战，血量：1250，官职加成血量25%"),
                         rightFightLine("【禁军守卫】守军守城兵出战 "),
                         leftFightLine("击败了【洛阳】的守军守城兵"),
                         leftFightLine("李文渊已连胜1场"),
                         rightFightLine("【禁军守卫】守军守城兵出战 "),
                         leftFightLine("【青龙营】天子·王大人派出赵子谦出战，血量：600 "),
                         rightFightLine("【禁军守卫】守军守城兵出战 "),
                         leftFightLine("击败了【洛阳】的守军守城兵"),
                         leftFightLine("赵子谦已连胜1场"),
                         leftFightLine("【青龙营】王大人战胜了【洛阳】禁军守卫的守军"),
                     }))
        << "bout 2 knocks both out: no defeat or streak line";
    // The count drops when a fighter falls, not when one is sent in. The left loses one of two and
    // never reaches 0/2, while the right loses all three. The empty text at the end comes with the
    // result.
    EXPECT_EQ(stage.seen(l + "nodeInfo/txtCount"), (std::vector<std::string>{"剩余：2/2", "剩余：1/2", ""}));
    EXPECT_EQ(stage.seen(r + "nodeInfo/txtCount"),
              (std::vector<std::string>{"剩余：3/3", "剩余：2/3", "剩余：1/3", "剩余：0/3", ""}));
    // The streak goes blank when 李文渊 falls in bout 2 and starts again at 1 for 赵子谦, so wins are
    // not carried over between members.
    EXPECT_EQ(stage.seen(l + "imgStreak/txtStreak"),
              (std::vector<std::string>{"", "1连胜", "", "1连胜", ""}));

    EXPECT_TRUE(test::probeShown(*w, "nodeResult/imgWin"));
    EXPECT_FALSE(test::probeShown(*w, "nodeResult/imgLose"));
    EXPECT_EQ(test::probeText(*w, "nodeResult/txtResult"), "战斗胜利");
    EXPECT_EQ(test::probeText(*w, "nodeResult/txtScore"), "获得积分：10");
    EXPECT_FALSE(test::probeShown(*w, "nodeTitle/btnSkip"));
    EXPECT_TRUE(test::duelLogLines(*w).empty()) << "the log is cleared with the result";
    EXPECT_FALSE(test::probeShown(*w, "nodeFight/nodeBg/imgBg1"));
    EXPECT_TRUE(test::probeCells(*w, l + "listMember").empty());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnClose"));
    run(0.1);
    EXPECT_EQ(game::uiMgr->findWindow(kFightKey), nullptr);
}

// Both fighters still stand after the last bout: the end line names the side the result says won.
TEST_F(CampWarFightWindowTest, TheEndLineNamesTheResultsWinnerOnly) {
    for (const bool attackerWon : {true, false}) {
        SCOPED_TRACE(attackerWon ? "the attacker won" : "the defender won");
        // Hp of 500 and 400 leaves neither side beaten, so the bouts cannot decide the end line
        // and iswin has to.
        game::sc_BattleFight f = replayFight({{1101, 1000}}, {{1102, 1000}}, {{500, 400}}, false);
        f.iswin = attackerWon;
        auto w = attack(f);
        ASSERT_NE(w, nullptr);
        test::StageWatch stage(*w, {});
        std::vector<std::string> lines;
        playOut(*w, stage, &lines);
        std::vector<std::string> ends;
        for (const std::string& line : lines)
            if (line.find("战胜了") != std::string::npos) ends.push_back(line);
        // Comparing the whole list catches a second end line as well as one for the wrong side.
        EXPECT_EQ(ends, std::vector<std::string>{
                            attackerWon ? leftFightLine("【青龙营】王大人战胜了【白虎营】李大人")
                                        : rightFightLine("【白虎营】李大人战胜了【青龙营】王大人")});
        // The window is closed in each turn so that the next attack opens a new one.
        ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnClose"));
        run(0.1);
    }
}

// The debuff comes from the opponent's entry but acts on the left fighter. An item of 25 % against
// a debuff of 10 % raises 1000 to 1250 and then takes 10 % of the base, giving 1150 and not 1125.
// The up arrow moves from 25% to the net 15%, and the down arrow stays empty. A debuff of 300 %
// would take 100 to -200, so it stops at 1.
TEST_F(CampWarFightWindowTest, ArrowsShowTheNetBonusAndADebuffNeverBringsHpBelowOne) {
    struct Case {
        const char* name;
        DuelMember mine, theirs;
        std::vector<std::string> up, down;
        // Null where there is no debuff, which skips the hp check for that case.
        const char* hpAfterDebuff;
    };
    const std::vector<Case> cases = {
        {"an item of 20 %",
         {1101, 1000, 1, 2206, 0, 5802, 0, 2000},
         {1102, 100, 1, 2206},
         {"", "20%", ""},
         {""},
         nullptr},
        {"a debuff of 20 % without an item",
         {1101, 1000, 1, 2206},
         {1102, 100, 1, 2206, 0, 0, 0, 0, 2000},
         {""},
         {"", "-20%", ""},
         "800"},
        {"an item of 25 % against a debuff of 10 %",
         {1101, 1000, 1, 2206, 0, 5802, 0, 2500},
         {1102, 100, 1, 2206, 0, 0, 0, 0, 1000},
         {"", "25%", "15%", ""},
         {""},
         "1150"},
        {"an item of 3.33 %",
         {1101, 1000, 1, 2206, 0, 5801, 0, 333},
         {1102, 100, 1, 2206},
         {"", "3.33%", ""},
         {""},
         nullptr},
        {"a debuff of 300 % stops at 1",
         {1101, 100, 1, 2206},
         {1102, 100, 1, 2206, 0, 0, 0, 0, 30000},
         {""},
         {"", "-300%", ""},
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The left ends the bout with 50 hp, so a 0 in its hp text cannot be the result of the
        // strike.
        auto w = attack(replayFight({c.mine}, {c.theirs}, {{50, 0}}, false));
        ASSERT_NE(w, nullptr);
        const std::string hp = "nodeFight/nodeLeft/nodeHp/";
        test::StageWatch stage(*w, {hp + "imgUp/txtUp", hp + "imgDown/txtDown", hp + "txtHp"});
        playOut(*w, stage);
        EXPECT_EQ(stage.seen(hp + "imgUp/txtUp"), c.up);
        EXPECT_EQ(stage.seen(hp + "imgDown/txtDown"), c.down);
        if (c.hpAfterDebuff) {
            const auto& seen = stage.seen(hp + "txtHp");
            EXPECT_NE(std::find(seen.begin(), seen.end(), c.hpAfterDebuff), seen.end());
            EXPECT_EQ(std::find(seen.begin(), seen.end(), "0"), seen.end())
                << "never below 1 before the strike";
        }
        ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnClose"));
        run(0.1);
    }
}

TEST_F(CampWarFightWindowTest, SkipAtAnyMomentShowsTheResultAtOnceAndNothingOfTheFightFollows) {
    // The moments fall in different phases of the 14.65 seconds: 0 and 0.06 in the opening, 1.0 in
    // the first bonus, 2.5 in the first strike, 6.0 in the second bonus, 9.9 where the second
    // strike gives way to the leave, and 14.0 in the last strike.
    for (double at : {0.0, 0.06, 1.0, 2.5, 6.0, 9.9, 14.0}) {
        SCOPED_TRACE("skip after " + std::to_string(at) + " s");
        auto w = attack(threeBoutFight());
        ASSERT_NE(w, nullptr);
        run(at);
        ASSERT_TRUE(test::probeTap(*w, "nodeTitle/btnSkip"));
        // No frame runs between the tap and these checks, so the skip has to switch the panels
        // within the tap itself.
        EXPECT_TRUE(test::probeShown(*w, "nodeResult"));
        EXPECT_FALSE(test::probeShown(*w, "nodeTitle/btnSkip"));
        EXPECT_EQ(test::probeText(*w, "nodeResult/txtResult"), "战斗胜利");
        EXPECT_TRUE(test::duelLogLines(*w).empty());
        EXPECT_FALSE(test::probeShown(*w, "nodeFight/nodeBg/imgBg3"));
        // Sixteen seconds is longer than the whole fight, so a step still waiting to run would
        // have shown itself by then.
        run(16);
        EXPECT_TRUE(test::duelLogLines(*w).empty()) << "no line after the skip";
        EXPECT_FALSE(test::probeShown(*w, "nodeFight/nodeLeft/nodeHp"));
        ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnClose"));
        run(0.1);
    }
}

TEST_F(CampWarFightWindowTest, AFighterWithoutHpDrawsAnEmptyBar) {
    // With 0 hp and a maximum of 0, a plain division for the bar would be 0/0, which is NaN in
    // floating point.
    auto w = attack(replayFight({{1101, 0, 1, 2206}}, {garrisonGuard(0, 100)}, {{0, 100}}));
    ASSERT_NE(w, nullptr);
    auto* bar = w->getCom<engine::Slider>("nodeFight/nodeLeft/nodeHp/sliderHp");
    ASSERT_NE(bar, nullptr);
    // The bar is checked on every frame up to the result, as a wrong value could be brief. The
    // limit of 300 frames keeps a stuck replay from hanging the test, and the check after the loop
    // tells the two endings apart.
    for (int i = 0; i < 300 && !test::probeShown(*w, "nodeResult"); ++i) {
        frame();
        ASSERT_FALSE(std::isnan(bar->value()));
        ASSERT_EQ(bar->value(), 0.0f);
    }
    EXPECT_TRUE(test::probeShown(*w, "nodeResult"));
}

// His own fighter wears the skin the team panel shows him in; an opponent's retainer of the same
// sid keeps the default look.
TEST_F(CampWarFightWindowTest, HisOwnFighterWearsHisSkinAndTheOpponentsTheDefaultLook) {
    // replayFight gives the left members this same name, which makes the left fighter the player's
    // own. Both sides field sid 1102, so ownership is the one thing that can make the figures
    // differ.
    game::gameDataManager->playerInfo.name = "王大人";
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1102, 70, 2206, 10201)));
    auto w = attack(replayFight({{1102, 600, 1, 2206}}, {{1102, 600, 1, 2206}}, {{100, 0}}, false));
    ASSERT_NE(w, nullptr);
    auto figure = [&w](const std::string& side) {
        return w->getCom<engine::Image>("nodeFight/" + side + "/imgFigure")->sprite;
    };
    // The figures are not there at once, so frames run until the right one has a sprite, up to a
    // limit.
    for (int i = 0; i < 300 && figure("nodeRight").empty(); ++i) frame();
    EXPECT_EQ(figure("nodeLeft"), "menkeSkin_01_002");
    EXPECT_EQ(figure("nodeRight"), "lag_bsx_mk_002");
}

TEST_F(CampWarFightWindowTest, LogLinesStillScrollingAtCloseTouchNothingOfTheNextFight) {
    auto w = attack(threeBoutFight());
    ASSERT_NE(w, nullptr);
    run(0.2);  // the dispatch lines are scrolling in
    ASSERT_GE(test::duelLogLines(*w).size(), 3u);
    // The close goes through the manager because the close button sits on the result panel, which
    // is not shown yet. The test still holds the old window in w while the next one plays.
    game::uiMgr->closeUIConfig(kFightKey);
    auto next = attack(replayFight({{1102, 600, 1, 2206}}, {garrisonGuard(0, 100)}, {{500, 0}}));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(test::duelLogLines(*next).size(), 2u) << "only its own opening lines";
    // This runs past the opening and the entrance but stops well before the strike ends, so the
    // log holds two opening lines and two dispatch lines, with no win line yet.
    run(0.7);
    const auto lines = test::duelLogLines(*next);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], leftFightLine("【青龙营】天子·王大人派出赵子谦出战，血量：600 "));
    // A scroll carried over from the closed fight would have moved this content away from 0.
    if (engine::GameObject* c = next->getObj("nodeFight/nodeLog/View/Content")) {
        EXPECT_EQ(c->position().y, 0.0f) << "four rows fit the view: nothing to scroll";
    }
}

}  // namespace
