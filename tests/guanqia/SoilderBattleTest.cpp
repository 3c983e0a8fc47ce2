// The soldier battle: how many figures of which size each army gets, and that every battle ends
// on the server's numbers on a virtual clock, won or lost, whatever the shapes of the armies:
// the displays land exactly on the strength before the fight minus the loss, no own figure dies
// in a won battle and no enemy figure in a lost one.

#include "GuanqiaTestSupport.h"

#include "client/common/gameDef.h"
#include "client/framework/resourceManager.h"
#include "platform/engine/Assets.h"
#include "client/unit/Fsm.h"
#include "client/unit/soilder/SoilderBattle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::SoilderBattle;

TEST(SoilderArmyTest, SoldiersAreCutIntoFiguresBySize) {
    struct Case {
        std::int64_t soldiers;
        std::vector<int> sizes;  // count of figures of size 4, 3, 2, 1
    };
    const Case cases[] = {
        {1, {0, 0, 0, 3}},
        {99'999, {0, 0, 0, 3}},
        {299'999, {0, 0, 0, 3}},
        {300'000, {0, 0, 0, 3}},
        {4'500'000, {0, 0, 0, 45}},
        {6'000'000, {0, 0, 1, 47}},
        {600'000'000, {1, 45, 2, 0}},
        {0, {0, 0, 0, 0}},
        {-5, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> counts(4, 0);
        const std::vector<int> list = SoilderBattle::getSoilderList(c.soldiers);
        for (int size : list) ++counts[static_cast<std::size_t>(4 - size)];
        EXPECT_EQ(counts, c.sizes) << c.soldiers;
        EXPECT_TRUE(std::is_sorted(list.rbegin(), list.rend())) << c.soldiers << ": largest first";
    }
}

TEST(SoilderArmyTest, TheEnemyGetsOneFigureATenthOfAMillionFromThreeToFortyEight) {
    const std::pair<std::int64_t, int> cases[] = {{0, 3},       {250'000, 3},    {399'999, 3},
                                                  {400'000, 4}, {4'800'000, 48}, {10'000'000, 48}};
    for (const auto& [strength, figures] : cases)
        EXPECT_EQ(SoilderBattle::enemyFigureCount(strength), figures) << strength;
}

TEST(SoilderArmyTest, SizesUseTheirModels) {
    EXPECT_EQ(SoilderBattle::getSelfSoilderResName(1), "soilder1_back");
    EXPECT_EQ(SoilderBattle::getSelfSoilderResName(2), "jinwei_back");
    EXPECT_EQ(SoilderBattle::getSelfSoilderResName(3), "jingbing_back");
    EXPECT_EQ(SoilderBattle::getSelfSoilderResName(4), "jingbing_back");
    EXPECT_EQ(game::gameDef->ResAnimPrefix + "soilder1_back", "anim_soilder1_back");
}

// The wave fight window's battlefield as it ships.
std::shared_ptr<engine::GameObject> battlefield() {
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(
        game::resMgr->loadObject("ui_uiguanqiafight", "uiGuanqiaFight"));
    EXPECT_TRUE(prefab);
    return prefab ? prefab->instantiate() : engine::GameObject::createDetached("window");
}

struct Host : game::SoilderBattleHost {
    std::shared_ptr<engine::GameObject> instSoilderModel(std::string_view, engine::GameObject&) override {
        return nullptr;
    }
    void playFightEffectAudio() override { ++strikes; }
    void showEnemyStrength(std::int64_t v) override { enemyShown = v; }
    void showSelfStrength(std::int64_t v) override { selfShown = v; }
    void fightEnd() override { ++ends; }
    int strikes = 0, ends = 0;
    std::int64_t enemyShown = -1, selfShown = -1;
};

class SoilderBattleTest : public guanqiatest::WindowTest {
protected:
    int dead(const std::vector<std::unique_ptr<game::SoilderUnit>>& side) const {
        int n = 0;
        for (const auto& u : side) n += u->stateName() == game::ESoilderStateType::Death;
        return n;
    }
    // A battle on the window's battlefield, armies spawned and the fight's outcome started.
    static std::unique_ptr<SoilderBattle> stage(Host& host, engine::GameObject& window, int win,
                                                std::int64_t enemy, std::int64_t soldiers,
                                                std::int64_t enemyLoss, std::int64_t selfLoss) {
        auto battle = std::make_unique<SoilderBattle>(host, &window);
        battle->spawnSoilders(enemy, "liumang_front", soldiers);
        battle->fightStart(win, enemyLoss, selfLoss);
        return battle;
    }
    // Runs the battle in 60ths of a second until it ends or `limit` seconds have passed; returns
    // the seconds run. eachFrame runs before every frame.
    double runBattle(const Host& host, SoilderBattle& battle, double limit,
                     const std::function<void()>& eachFrame = {}) {
        double t = 0;
        while (host.ends == 0 && t < limit) {
            if (eachFrame) eachFrame();
            frame(1.0 / 60.0);
            battle.update(1.0 / 60.0);
            t += 1.0 / 60.0;
        }
        return t;
    }
};

TEST_F(SoilderBattleTest, EveryBattleEndsOnTheServersNumbers) {
    struct Case {
        const char* name;
        int win;
        std::int64_t enemy, soldiers, enemyLoss, selfLoss;
    };
    const Case cases[] = {
        {"won, 3 enemies against 48", 1, 800, 100'000'000, 800, 1'200},
        {"won, 48 enemies against 3", 1, 4'800'000, 250'000, 4'800'000, 249'999},
        {"won, a loss that does not divide by the figures", 1, 1'000'000, 4'500'000, 1'000'000, 333'337},
        {"lost everything, 3 against 48", 0, 4'800'000, 150'000, 1'600'000, 150'000},
        {"lost part, 45 own figures against 3 enemies", 0, 300'000, 4'500'000, 100'000, 1'000'001},
        {"lost part, 48 against 48", 0, 10'000'000, 6'000'000, 3'333'333, 2'000'003},
        {"lost nothing at all", 0, 300'000, 300'000, 0, 0},
    };
    for (const Case& c : cases) {
        Host host;
        auto window = battlefield();
        auto battle = stage(host, *window, c.win, c.enemy, c.soldiers, c.enemyLoss, c.selfLoss);
        const double t = runBattle(host, *battle, 20.0);
        EXPECT_EQ(host.ends, 1) << c.name << ": the battle ends";
        EXPECT_FALSE(battle->isFighting()) << c.name;
        EXPECT_LT(t, SoilderBattle::kMaxBattleSeconds)
            << c.name << ": ended by its figures, not the backstop";
        EXPECT_EQ(host.enemyShown, c.enemy - c.enemyLoss) << c.name;
        EXPECT_EQ(host.selfShown, c.soldiers - c.selfLoss) << c.name;
        if (c.win == 1) {
            EXPECT_EQ(dead(battle->ownSoilderList), 0) << c.name << ": no own figure dies in a won battle";
        } else {
            EXPECT_EQ(battle->curSelfBlood, c.soldiers - c.selfLoss) << c.name;
            EXPECT_EQ(dead(battle->enemySoilderList), 0) << c.name << ": no enemy figure dies in a lost one";
        }
        // Whatever is still moving after the end changes no number.
        for (int i = 0; i < 120; ++i) frame(1.0 / 60.0);
        EXPECT_EQ(host.ends, 1) << c.name;
    }
}

// One own figure kept running, so the figures never settle: a lost battle then ends by the
// half-minute backstop (its displays drain to the end within a second after it), and a won one
// still ends at its last enemy's death, on the server's numbers although the loss does not divide
// by the figures.
TEST_F(SoilderBattleTest, FiguresThatNeverSettleStillEndTheBattle) {
    struct Case {
        const char* name;
        int win;
        std::int64_t enemy, soldiers, enemyLoss, selfLoss;
        double endsFrom, endsBefore;  // seconds
    };
    const Case cases[] = {
        {"lost part: the backstop", 0, 300'000, 4'500'000, 100'000, 1'000'001, 30.0, 31.0},
        {"won: the last death", 1, 1'000'007, 4'500'000, 1'000'007, 333'337, 0.0, 20.0},
    };
    for (const Case& c : cases) {
        Host host;
        auto window = battlefield();
        auto battle = stage(host, *window, c.win, c.enemy, c.soldiers, c.enemyLoss, c.selfLoss);
        const double t = runBattle(host, *battle, 40.0, [&] {
            battle->ownSoilderList.back()->changeState(game::ESoilderStateType::Run);
        });
        EXPECT_EQ(host.ends, 1) << c.name;
        EXPECT_GE(t, c.endsFrom) << c.name;
        EXPECT_LT(t, c.endsBefore) << c.name;
        EXPECT_EQ(host.enemyShown, std::max<std::int64_t>(c.enemy - c.enemyLoss, 0)) << c.name;
        EXPECT_EQ(host.selfShown, c.soldiers - c.selfLoss) << c.name;
    }
}

TEST_F(SoilderBattleTest, AWonBattleDrainsTheOwnLossExactly) {
    Host host;
    auto window = battlefield();
    SoilderBattle battle(host, window.get());
    battle.spawnSoilders(1'000'000, "liumang_front", 4'500'000);
    ASSERT_EQ(battle.enemySoilderList.size(), 10u);
    ASSERT_EQ(battle.ownSoilderList.size(), 45u);
    battle.fightStart(1, 1'000'000, 333'337);
    for (int i = 0; i < 60 * 15 && battle.isFighting(); ++i) {
        frame(1.0 / 60.0);
        battle.update(1.0 / 60.0);
    }
    EXPECT_EQ(dead(battle.enemySoilderList), 10);
    EXPECT_EQ(battle.curSelfBlood, 4'500'000 - 333'337);
    EXPECT_EQ(battle.curEnemyBlood, 0);
}

TEST_F(SoilderBattleTest, TheBreakFlagStandsEveryFigureIdle) {
    Host host;
    auto window = battlefield();
    SoilderBattle battle(host, window.get());
    battle.spawnSoilders(800, "liumang_front", 300'000);
    battle.fightStart(1, 800, 100);
    frame(1.0 / 60.0);
    battle.isBreakFight = true;
    frame(1.0 / 60.0);
    for (const auto* side : {&battle.ownSoilderList, &battle.enemySoilderList})
        for (const auto& u : *side) EXPECT_EQ(u->stateName(), game::ESoilderStateType::Idle);
}

TEST_F(SoilderBattleTest, TheStateMachineKeepsItsFirstRegistrationAndRefusesUnknownNames) {
    allowError("目标状态不存在 ~");
    struct Named : game::FsmState {
        Named(std::string n, int& entered) : game::FsmState(std::move(n)), entered_(entered) {}
        void enter(game::Fsm&) override { ++entered_; }
        int& entered_;
    };
    int first = 0, second = 0;
    game::Fsm fsm(nullptr);
    fsm.registerState(std::make_unique<Named>("idle", first));
    fsm.registerState(std::make_unique<Named>("idle", second));
    fsm.registerState(nullptr);
    fsm.changeState("idle");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    fsm.changeState("fly");
    EXPECT_EQ(fsm.currentName(), "idle");
    EXPECT_TRUE(logged("目标状态不存在 ~"));
    fsm.changeState("idle");
    EXPECT_EQ(first, 2) << "changing to the current state enters it again";
}

}  // namespace
