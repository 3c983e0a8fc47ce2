#pragma once
// A logged-in client over the shipped tables with a six-city war map in place of t_battleCity:
//
//   1 royal city, capacity 6, neighbours 2 and 3      4 prefecture, neighbour 5
//   2 capital, capacity 5, lists itself and 1          5 prefecture, neighbour 6
//   3 prefecture, capacity 4, neighbour 4 (one way)    6 prefecture, no neighbour
//
// and helpers that build the war's replies.

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/menke/menkeData.h"
#include "gameData/StoreFixture.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace campwartest {

inline constexpr const char* kSixCities = R"({"columns": ["n_id", "n_nameid", "nl_position", "n_type",
    "n_capacity", "nl_personalAwardID", "nl_nearbyCities"],
    "rows": [[1, 16041, [960, 960], 1, 6, [1, 40], [2, 3]],
             [2, 16042, [246, 250], 2, 5, [2, 24], [2, 1]],
             [3, 16043, [1674, 1675], 4, 4, [99999, 10], [4]],
             [4, 16044, [1436, 1675], 4, 4, [3, 10], [5]],
             [5, 16045, [1674, 1436], 4, 4, [3, 10], [6]],
             [6, 16046, [960, 1675], 4, 4, [3, 10], []]]})";

class CampWarTest : public test::StoreFixture {
protected:
    void SetUp() override {
        test::StoreFixture::SetUp();
        ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_battleCity", kSixCities));
        login();
        net->clearSent();
    }

    game::DwzhengduoData& war() { return *game::dwzhengduoData; }

    // camps: {camp id, score, held cities}; cities: {city id, status, countdown}.
    static game::sc_BattleGetInfo info(std::int32_t campID,
                                       std::vector<std::tuple<int, int, std::vector<std::int32_t>>> camps,
                                       std::vector<std::tuple<int, int, int>> cities = {}) {
        game::sc_BattleGetInfo r;
        r.status = 2;
        r.isApplied = true;
        r.campID = campID;
        for (auto& [id, score, held] : camps) {
            game::p_battle_camp c;
            c.campID = id;
            c.score = score;
            c.citiesID = held;
            r.camps.push_back(c);
        }
        for (auto [id, status, countdown] : cities) {
            game::p_battle_city c;
            c.cityID = id;
            c.status = status;
            c.countdown = countdown;
            r.cities.push_back(c);
        }
        return r;
    }

    // A formation: {sid or monster code, place 0 to 4} members.
    static game::p_battle_formation formation(std::int32_t campID, std::int64_t playerID, std::int32_t teamid,
                                              std::vector<std::pair<std::int32_t, std::int16_t>> members,
                                              const char* name = "") {
        game::p_battle_formation f;
        f.campID = campID;
        f.playerID = playerID;
        f.playerName = name;
        f.teamid = teamid;
        for (auto [id, pos] : members) {
            game::p_battle_formation_menke m;
            m.title = 2200;
            m.menkeID = id;
            m.memkepos = pos;
            f.menke.push_back(m);
        }
        return f;
    }
};

}  // namespace campwartest
