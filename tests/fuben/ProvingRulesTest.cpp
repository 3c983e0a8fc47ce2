// The trial ground's rules: the fight string read into turns, the start and turn percentages,
// the candidates from level 60 without the exiled, the places with the place to fill, the
// tower's taps, the shop's goods four integers at a time and the refresh's price by the day's
// count.

#include "FubenTestSupport.h"

#include "client/gameData/shilianzhidi/provingData.h"

namespace {

using game::provingData::Turn;

// Calls the rules directly, without opening a window. The fixture is still needed, because the
// candidates come from the retainers in menkeData and the refresh price from the player's daily
// states and the t_global table.
class ProvingRulesTest : public fubentest::FubenTest {};

// A turn is complete when defGuestLife is read; attacker, defender, hurt and side then stay in
// force for the next one. So "defGuestSid=16;defGuestLife=0" after a full turn by 12 gives a
// second turn of 12 on 16 with the same hurt of 300. The side is known by its value, true or
// false, since the cases use different keys for it.
TEST_F(ProvingRulesTest, FightStringIsReadTurnByTurn) {
    struct Case {
        const char* name;
        const char* text;
        // Values in order: attacker, defender, hurt, the defender's life left, and whether the
        // turn is the player's.
        std::vector<Turn> turns;
        const char* error;  // a part of the logged error, or nullptr
    } cases[] = {
        {"one turn of the player's",
         "side=true;attGuestSid=12;defGuestSid=15;hurt=300;defGuestLife=700",
         {{12, 15, 300, 700, true}},
         nullptr},
        {"a second turn by the same attacker",
         "x=true;attGuestSid=12;defGuestSid=15;hurt=300;defGuestLife=700;defGuestSid=16;defGuestLife=0",
         {{12, 15, 300, 700, true}, {12, 16, 300, 0, true}},
         nullptr},
        {"nothing before the first side",
         "attGuestSid=1;defGuestSid=2;hurt=5;defGuestLife=9;isMine=false;"
         "attGuestSid=15;defGuestSid=12;hurt=80;defGuestLife=20",
         {{15, 12, 80, 20, false}},
         nullptr},
        {"a side after a turn holds for the next ones",
         "a=true;attGuestSid=1;defGuestSid=2;hurt=5;defGuestLife=9;b=false;attGuestSid=2;defGuestSid=1;hurt="
         "7;"
         "defGuestLife=3;defGuestSid=4;defGuestLife=1",
         {{1, 2, 5, 9, true}, {2, 1, 7, 3, false}, {2, 4, 7, 1, false}},
         nullptr},
        {"unknown keys are passed over",
         "a=true;round=3;attGuestSid=1;skill=火攻;defGuestSid=2;hurt=5;defGuestLife=9",
         {{1, 2, 5, 9, true}},
         nullptr},
        {"a bad entry is skipped",
         "a=true;attGuestSid=1;defGuestSid;defGuestSid=2;hurt=5;defGuestLife=9",
         {{1, 2, 5, 9, true}},
         "\"defGuestSid\" has no value"},
        {"a number that does not read is skipped",
         "a=true;attGuestSid=1;defGuestSid=2;hurt=5x;defGuestLife=9",
         {{1, 2, 0, 9, true}},
         "\"hurt=5x\" holds no number"},
        {"no turn", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the parse, which is where the error is logged. A bad entry costs only
        // itself: "hurt=5x" leaves the hurt at 0, not 5, and the turn is still returned.
        if (c.error) allowError(c.error);
        EXPECT_EQ(game::provingData::parseFightWarString(c.text), c.turns);
        if (c.error) {
            EXPECT_TRUE(logged(c.error));
        }
    }
}

// The two roundings go opposite ways: 1 of 3 is 33.33, shown as 33.4 at the start and 33 in a
// turn. Rising means that 1 life of 1000000 still reads 0.1 and not 0. A whole result has no
// decimal ("50"), and a full life of 0 gives "0" instead of a division by zero.
TEST_F(ProvingRulesTest, StartPercentsRiseToATenthAndTurnPercentsFallToWhole) {
    struct Case {
        std::int64_t life, max;
        const char* start;
        const char* turn;
    } cases[] = {{1, 3, "33.4", "33"},      {2, 3, "66.7", "66"},     {1, 2, "50", "50"},
                 {999, 1000, "99.9", "99"}, {1, 1000000, "0.1", "0"}, {0, 5, "0", "0"},
                 {5, 0, "0", "0"},          {700, 1000, "70", "70"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.life) + "/" + std::to_string(c.max));
        EXPECT_EQ(game::provingData::startPercent(c.life, c.max), c.start);
        EXPECT_EQ(game::provingData::turnPercent(c.life, c.max), c.turn);
    }
}

TEST_F(ProvingRulesTest, CandidatesFromLevelSixtyLivingAndStrongerFirst) {
    game::menkeData->menkes.clear();
    // 1101 stands exactly on the level limit and 1102 one below it.
    for (auto [sid, level] : {std::pair{1101, 60}, std::pair{1102, 59}, std::pair{1103, 80}}) {
        game::p_guest g;
        g.sid = sid;
        g.level = level;
        g.title = 2200;
        ASSERT_TRUE(game::menkeData->addMenke(g));
    }
    game::menkeData->menkes[1101]->totalBookValue = 500;
    // The fallen 1103 gets the higher book value on purpose: 1101 with 500 can stand before him
    // only if being alive counts before strength.
    game::menkeData->menkes[1103]->totalBookValue = 900;
    // An entry of the trial replaces the full life a retainer has without one; a life of 0 marks
    // him as fallen.
    game::p_proving_war down;
    down.guestSid = 1103;
    down.maxLife = 900;
    down.life = 0;
    // The second argument holds the sids already placed, none here.
    auto list = game::provingData::candidates({down}, {});
    ASSERT_EQ(list.size(), 2u) << "level 59 never appears";
    EXPECT_EQ(list[0].sid, 1101);
    EXPECT_EQ(list[0].life, 500) << "no entry: full life at totalBookValue";
    EXPECT_TRUE(list[0].alive);
    EXPECT_EQ(list[1].sid, 1103) << "the fallen stand last";
    EXPECT_FALSE(list[1].alive);
    EXPECT_EQ(game::provingData::candidates({down}, {1101}).size(), 1u) << "a placed one is left out";
    // The call below has the same arguments as the first one, so this flag alone removes 1103.
    game::menkeData->menkes[1103]->isLiufang = true;
    list = game::provingData::candidates({down}, {});
    ASSERT_EQ(list.size(), 1u) << "an exiled one never appears";
    EXPECT_EQ(list[0].sid, 1101);
}

// toFill counts places from 1, and 4 means that none is left to fill. Places do not close up:
// taking off the second of 1, 2, 3 leaves 1, -1, 3.
TEST_F(ProvingRulesTest, PlacesFillInTurnAndAnEmptiedPlaceIsFilledNext) {
    game::provingData::Places p;
    const game::provingData::Candidate a{1, 10, 10, 5, true}, b{2, 10, 10, 4, true}, c{3, 10, 10, 3, true},
        d{4, 10, 10, 2, true};
    EXPECT_EQ(p.fightSids(), (std::array<std::int32_t, 3>{-1, -1, -1}));
    EXPECT_TRUE(p.pick(a));
    EXPECT_TRUE(p.pick(b));
    EXPECT_TRUE(p.pick(c));
    EXPECT_EQ(p.toFill, 4);
    EXPECT_FALSE(p.pick(d)) << "a fourth pick does nothing";
    p.tapPlace(2);
    EXPECT_EQ(p.fightSids(), (std::array<std::int32_t, 3>{1, -1, 3}));
    EXPECT_EQ(p.toFill, 2);
    EXPECT_TRUE(p.pick(d));
    // The place to fill moves on by one and does not look for an empty one: place 3 still holds
    // sid 3, which is why the pick of b below pushes him out.
    EXPECT_EQ(p.toFill, 3) << "place 3 is the next to fill";
    EXPECT_TRUE(p.pick(b));
    EXPECT_EQ(p.fightSids(), (std::array<std::int32_t, 3>{1, 4, 2})) << "the next pick replaces place 3";
}

TEST_F(ProvingRulesTest, TowerTapsAndTheRefreshPrice) {
    struct Case {
        // A stage above the current one is locked and one below it is cleared; only the current
        // stage gives an empty text, meaning that the tap goes through. A current stage of 16 has
        // all 15 cleared.
        int stage, current;
        const char* toast;
    } cases[] = {{5, 4, "前置关卡未解锁"},
                 {3, 4, "关卡已通关"},
                 {4, 4, ""},
                 {15, 16, "关卡已通关"},
                 {1, 16, "关卡已通关"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::provingData::stageTapToast(c.stage, c.current), c.toast);
    }

    // A reference to the live map, so the writes below are what refreshCost reads.
    auto& daily = game::gameDataManager->playerInfo.dailyStates;
    // A missing entry must count as 0 refreshes, giving 20 x (0 + 1).
    daily.erase(6997);
    EXPECT_EQ(game::provingData::refreshCost(), 20) << "the first refresh of a day costs the price";
    daily[6997] = 2;
    EXPECT_EQ(game::provingData::refreshCost(), 60) << "three prices at a count of 2";
    // The server's count times a table price past 64 bits stops at the largest cost, where it
    // wrapped (undefined) to a negative one; just under the bound it is exact.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_global", R"({"columns":["n_sid","value"],"rows":[[253,"4611686018427387904"]]})"));
    daily[6997] = 2;
    // The price is 2^62, and three times that is more than the largest signed 64-bit value, 2^63 -
    // 1, which is returned instead.
    EXPECT_EQ(game::provingData::refreshCost(), 9223372036854775807);
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_global", R"({"columns":["n_sid","value"],"rows":[[253,"2305843009213693952"]]})"));
    // The price is now 2^61, and three times that still fits, so the exact product is expected.
    EXPECT_EQ(game::provingData::refreshCost(), 6917529027641081856);
}

TEST_F(ProvingRulesTest, ShopGoodsAreTakenFourIntegersAtATime) {
    EXPECT_TRUE(game::provingGoods({}).empty());
    allowError("trial shop: 3 integers");
    // Seven integers make one whole entry (item, quantity, price, left) and three left over. The
    // whole entry is kept although the list is uneven.
    const auto goods = game::provingGoods({5511, 2, 300, 5, 5512, 1, 800});
    ASSERT_EQ(goods.size(), 1u) << "an incomplete last group is dropped";
    EXPECT_EQ(goods[0].itemSid, 5511);
    EXPECT_EQ(goods[0].quantity, 2);
    EXPECT_EQ(goods[0].price, 300);
    EXPECT_EQ(goods[0].left, 5);
    EXPECT_TRUE(logged("trial shop: 3 integers after the last whole goods entry; dropped"));
}

}  // namespace
