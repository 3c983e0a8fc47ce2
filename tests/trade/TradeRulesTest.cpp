// The trade rules over the two-page table: the cost formula, how far the silver reaches, the
// cumulative cost, the all-won test and the one-key unlock.

#include "TradeTestSupport.h"

namespace {

using game::tradeData::calCostMoneyFormula;

class TradeRulesTest : public trade::TradeTest {};

// Every row is compared to the exact whole silver, so a change in how the formula rounds shows up
// as a failure. The rows fix the two ends of the curve: equal intelligence leaves 3,000,000
// unchanged, and a player with none pays 86,335,067. The last row keeps a city value of zero from
// turning into a free city or a bad division.
TEST_F(TradeRulesTest, CostFollowsTheIntelligenceRatio) {
    struct Case {
        const char* name;
        double money, city, player;
        std::int64_t cost;
    } cases[] = {
        {"equal intelligence costs the city's silver", 3000000, 303000, 303000, 3000000},
        {"half the player's intelligence", 3000000, 1000000, 2000000, 1526522},
        {"no intelligence costs about 28.78 times", 3000000, 303000, 0, 86335067},
        {"a city without intelligence costs its silver", 3000000, 0, 5000, 3000000},
    };
    for (const Case& c : cases) EXPECT_EQ(calCostMoneyFormula(c.money, c.city, c.player), c.cost) << c.name;
}

TEST_F(TradeRulesTest, ReachCountsSilverJustEqualToTheCostAsEnough) {
    // At 303,000 intelligence the first city costs its 3,000,000; the second 3,300,000 at 336,330.
    const std::int64_t second = calCostMoneyFormula(3300000, 336330, 303000);
    // The record holds the first city's whole 3,000,000, the same as its n_money in the table, so
    // nothing has been paid off yet.
    const game::p_trade at = standing(10111, 3000000);
    struct Case {
        std::int64_t silver, reach;
    } cases[] = {{2999999, -1}, {3000000, 10111}, {3000000 + second - 1, 10111}, {3000000 + second, 10112}};
    // The amounts sit on both sides of two thresholds. One silver short of 3,000,000 gives -1,
    // meaning that not even the current city can be paid. One short of the sum for both cities
    // still stops at 10111.
    for (const Case& c : cases)
        EXPECT_EQ(game::tradeData::calOneKeyTradeMaxSid(at, c.silver), c.reach) << c.silver;
    EXPECT_EQ(game::tradeData::calTradeSidNeedMoney(at, 10111), 3000000);
    EXPECT_EQ(game::tradeData::calTradeSidNeedMoney(at, 10112), 3000000 + second);
    // The current city's cost comes from the silver it still holds.
    EXPECT_EQ(game::tradeData::currentCityCost(standing(10111, 1500000)), 1500000);
}

TEST_F(TradeRulesTest, TheLastCityEndsTheReachAndTheSum) {
    const game::p_trade last = standing(10122, 100000);
    // Row 10122 has n_nextSid 0, so the walk ends there however much silver is left.
    EXPECT_EQ(game::tradeData::calOneKeyTradeMaxSid(last, 999999999), 10122);
    const std::int64_t alone = calCostMoneyFormula(100000, 1455830, 303000);
    // 10130 has no row in the table. The sum stops at the end of the chain and returns the cost of
    // 10122 alone, worked out from the 100,000 it still holds and not from the 13,200,000 of its
    // row.
    EXPECT_EQ(game::tradeData::calTradeSidNeedMoney(last, 10130), alone);
}

TEST_F(TradeRulesTest, AllWonOnlyAtTheLastCityWithoutSilver) {
    EXPECT_TRUE(game::tradeData::isAllWon(standing(10122, 0)));
    EXPECT_FALSE(game::tradeData::isAllWon(standing(10122, 1))) << "the last city still open";
    // Zero silver at 10121 is not the end, because that row still leads on to 10122. Both the last
    // sid and the empty silver are needed.
    EXPECT_FALSE(game::tradeData::isAllWon(standing(10121, 0)));
}

TEST_F(TradeRulesTest, OneKeyUnlocksAtTheCityOfGlobal61) {
    EXPECT_FALSE(game::tradeData::isOneKeyUnlocked()) << "no lasting state 10029";
    game::gameDataManager->setPlayerStatesByKey(10029, 10114);
    EXPECT_FALSE(game::tradeData::isOneKeyUnlocked());
    // The unlock includes the configured city itself: row 61 of t_global holds 10115, so 10114 is
    // one city short and 10115 is enough.
    game::gameDataManager->setPlayerStatesByKey(10029, 10115);
    EXPECT_TRUE(game::tradeData::isOneKeyUnlocked());
}

}  // namespace
