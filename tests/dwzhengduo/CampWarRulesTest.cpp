// The camp war model's rules over a six-city map: which cities the player may act on, which camp
// leads, what revives cost, whether leaving hands a city over, how a garrison member is looked up,
// and the achievement list a progress reply builds.
#include "dwzhengduo/CampWarTestSupport.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using campwartest::CampWarTest;

TEST_F(CampWarTest, TheAttackableCitiesAreTheCampsOwnAndTheirOtherNeighbours) {
    struct Case {
        const char* name;
        std::int32_t campID;
        std::vector<std::tuple<int, int, std::vector<std::int32_t>>> camps;
        std::set<std::int32_t> attackable;
    };
    // Each row gives the player's camp, the camps with score and held cities, and the expected
    // set. Neighbours are followed one step and one way: 3 lists 4, but 4 lists only 5. In the
    // fourth row 3 leads to 4, already held, and 4 leads to 5, giving {3, 4, 5}. With camp 0, the
    // unheld 3, 4 and 6 match as own and 4 adds 5.
    const Case cases[] = {
        {"a capital listing itself adds nothing", 1, {{1, 0, {2}}}, {1, 2}},
        {"a one-way neighbour: the holder of 3 reaches 4", 1, {{1, 0, {3}}}, {3, 4}},
        {"a one-way neighbour: the holder of 4 does not reach 3", 1, {{1, 0, {4}}}, {4, 5}},
        {"a neighbour held by the own camp is the own camp's", 1, {{1, 0, {3, 4}}, {2, 0, {5}}}, {3, 4, 5}},
        {"without a camp the unheld cities count as own", 0, {{1, 0, {1, 2}}, {2, 0, {5}}}, {3, 4, 5, 6}},
        {"a neighbour off the map adds nothing", 1, {{1, 0, {1}}}, {1, 2, 3}},
    };
    // The same map numbered 1 to 6 and numbered far apart (every id times 100,000), each with a
    // neighbour that is not on the map.
    const std::map<std::int32_t, game::BattleCity> sixCities = war().cities;
    // The second pass turns city 6 into 600,000, so the rules cannot depend on ids being small or
    // consecutive.
    for (const std::int32_t scale : {1, 100'000}) {
        // The map is rebuilt from the untouched copy in each pass; otherwise the neighbour added
        // to city 1 in the first pass would still be there in the second.
        war().cities.clear();
        for (auto [id, city] : sixCities) {
            city.id = id * scale;
            for (std::int32_t& n : city.nearbysID) n *= scale;
            if (id == 1) city.nearbysID.push_back(7 * scale);
            war().cities[city.id] = city;
        }
        for (const Case& c : cases) {
            auto camps = c.camps;
            for (auto& [camp, score, held] : camps)
                for (std::int32_t& id : held) id *= scale;
            war().applyBattleInfo(info(c.campID, camps));
            std::set<std::int32_t> expected;
            for (std::int32_t id : c.attackable) expected.insert(id * scale);
            EXPECT_EQ(war().attackableCities(), expected) << c.name << ", ids times " << scale;
            // Goes one past the map on purpose: 7 is listed as a neighbour of city 1 but is no
            // city, so it must not be attackable even for the holder of 1.
            for (std::int32_t city = 1; city <= 7; ++city)
                EXPECT_EQ(war().isAttackable(city * scale), c.attackable.contains(city))
                    << c.name << ", city " << city << ", ids times " << scale;
        }
    }
}

// The scores are compared from the player's side, so 5:10 is a win for camp 2 and a loss for camp
// 1. A tie is a win for neither, and a player without a camp does not win whatever the scores.
TEST_F(CampWarTest, OnlyAStrictlyGreaterScoreIsAWin) {
    struct Case {
        std::int32_t campID, one, two;
        bool win;
    };
    for (const Case c :
         {Case{1, 10, 5, true}, Case{1, 5, 5, false}, Case{1, 5, 10, false}, Case{2, 5, 5, false},
          Case{2, 5, 10, true}, Case{2, 10, 5, false}, Case{0, 5, 10, true}}) {
        war().applyBattleInfo(info(c.campID, {{1, c.one, {}}, {2, c.two, {}}}));
        EXPECT_EQ(war().isWin(), c.win) << "camp " << c.campID << " at " << c.one << ":" << c.two;
    }
}

TEST_F(CampWarTest, RevivesPastTheFreeOnesTakeThePriceOfTheirCountTheLastPriceRepeating) {
    // t_global 122 = 1 free revive, 123 = {10, 20, 30}.
    struct Case {
        std::vector<std::int32_t> counts;
        std::int64_t cost;
    };
    // Each number is the revives a retainer has already had. With one free, a count of 1 takes the
    // first price, 10, and 3 takes the last, 30, as does any higher count. {0, 1, 4, 9} therefore
    // costs 0 + 10 + 30 + 30 = 70.
    for (const Case& c : {Case{{}, 0}, Case{{0}, 0}, Case{{1}, 10}, Case{{2}, 20}, Case{{3}, 30},
                          Case{{4}, 30}, Case{{0, 0}, 0}, Case{{0, 1, 4, 9}, 70}})
        EXPECT_EQ(game::DwzhengduoData::getReviveCost(c.counts), c.cost) << testing::PrintToString(c.counts);
}

TEST_F(CampWarTest, ACityChangesHandsOnlyWhenEveryStayingTeamIsOfOneOtherCamp) {
    struct Case {
        std::int32_t mine;
        std::vector<std::int32_t> staying;
        bool changes;
    };
    // A 0 among the staying teams stands for no camp and blocks the change wherever it is in the
    // list, hence both {2, 0} and {0, 2}. With nobody staying there is no camp to take the city,
    // so it does not change hands.
    for (const Case& c : {Case{1, {}, false}, Case{1, {2, 2}, true}, Case{1, {2, 0}, false},
                          Case{1, {0, 2}, false}, Case{1, {2, 1}, false}, Case{2, {2}, false}})
        EXPECT_EQ(game::DwzhengduoData::isCampWillChanged(c.mine, c.staying), c.changes)
            << c.mine << " leaving " << testing::PrintToString(c.staying);
}

TEST_F(CampWarTest, AMonsterCodeNamesItsTeamAndTheDataOfItsSlotAnyOtherSlotReadingTheFirst) {
    // The last digit is the slot and the rest is the team: 30012 / 10 = 3001, remainder 2.
    EXPECT_EQ(game::DwzhengduoData::parseMonsterIDFromServer(30012), std::make_pair(3001, 2));
    EXPECT_EQ(game::DwzhengduoData::getMosterId(10017), 1001);
    struct Case {
        std::int32_t code;
        std::string nameId, head;
    };
    // Team 3001 keeps a different fighter in each slot: slot k's name text is 16002 + k.
    for (const Case& c : {Case{30010, "16002", "lag_tx_qxzl_002"}, Case{30012, "16004", "lag_tx_qxzl_004"},
                          Case{30014, "16006", "lag_tx_qxzl_003"}, Case{30017, "16002", "lag_tx_qxzl_002"},
                          Case{10017, "16001", "lag_tx_qxzl_001"}}) {
        // Slot 7 does not exist, so 30017 reads slot 0 of team 3001 and 10017 the first fighter of
        // team 1001, rather than coming back empty. Only a team without a row does that.
        const std::vector<std::string> data = game::DwzhengduoData::getMosterData(c.code);
        ASSERT_EQ(data.size(), 8u) << c.code;
        EXPECT_EQ(data[0], c.nameId) << c.code;
        EXPECT_EQ(data[1], c.head) << c.code;
    }
    // The name comes back as finished text, whereas the first data field above is just the id of
    // that text.
    EXPECT_EQ(game::DwzhengduoData::getMosterName(30013), "黄巾守军");
    EXPECT_EQ(game::DwzhengduoData::getMosterName(10011), "禁军守卫");
    EXPECT_TRUE(game::DwzhengduoData::getMosterData(99990).empty()) << "team 9999 has no row";
    EXPECT_EQ(game::DwzhengduoData::getTeamName(1), "青龙营");
    EXPECT_EQ(game::DwzhengduoData::getTeamName(2), "白虎营");
    EXPECT_EQ(game::DwzhengduoData::getTeamName(3), "");
}

TEST_F(CampWarTest, AProgressEntryClaimsTheEarlierStepsOfItsChainAndLeavesTheLaterOnesUnstarted) {
    // The entry reports step 103 of kind 1 at 120 points. Steps 100 to 127 form that chain, and
    // 200 to 219 belong to another one with no entry at all.
    game::p_achievement e;
    e.sid = 103;
    e.kind = 1;
    e.value = 120;
    war().applyAchievements({e});
    std::vector<std::int32_t> order;
    for (const game::BattleAchievement& a : war().achievements) order.push_back(a.id);
    // The list is sorted by status and then by id: the reported step (0), the unstarted ones (2),
    // which include the whole other chain, and last the claimed ones (3), 100 to 102.
    std::vector<std::int32_t> expected{103};
    for (int id = 104; id <= 127; ++id) expected.push_back(id);
    for (int id = 200; id <= 219; ++id) expected.push_back(id);
    for (int id = 100; id <= 102; ++id) expected.push_back(id);
    EXPECT_EQ(order, expected);
    for (const game::BattleAchievement& a : war().achievements) {
        const int status = a.id == 103 ? 0 : a.id < 103 ? 3 : 2;
        EXPECT_EQ(a.status, status) << a.id;
        // The 120 points count for the whole chain, claimed and unstarted steps included, while
        // the chain without an entry stays at 0.
        EXPECT_EQ(a.val, a.type == 1 ? 120 : 0) << a.id;
    }
    EXPECT_EQ(war().achievements.front().max, 100);
    EXPECT_EQ(war().achievements.front().name, "积分成就");

    e.getAward = true;
    // 90 is below the step's 100, yet it still counts as claimed: the award flag decides, not the
    // value.
    e.value = 90;
    war().applyAchievements({e});
    EXPECT_EQ(war().achievements.front().id, 104) << "a claimed step sorts last; the next stays unstarted";
    EXPECT_EQ(war().achievements.front().status, 2);
}

}  // namespace
