#pragma once
// The dungeon windows' fixture: the estate windows' context (shipped tables, a logged-in player,
// probes for the popups) on this folder's bundles (links to the shipped ones), the item-use
// prompt recorded, retainers of the
// given forces, and the dungeon's holders filled as the replies leave them.

#include "estate/EstateTestSupport.h"

#include "client/gameData/fuben/fubenData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/fuben/fubenMsgs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fubentest {

// A damage-ranking or report row.
inline game::p_warzone_record row(std::int32_t rank, const std::string& name, std::int64_t value,
                                  std::int16_t vip = 0, std::int32_t warcount = 0) {
    game::p_warzone_record r;
    r.rank = rank;
    r.name = name;
    r.viplevel = vip;
    r.warcount = warcount;
    r.value = value;
    return r;
}

class FubenTest : public estatetest::WindowTest {
protected:
    FubenTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/fuben/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"uiPopupUse", "UIItemDetail"}) record(key);
        game::gameDataManager->playerInfo.name = "林大人";
        game::gameDataManager->playerInfo.vipLv = 3;
        game::fubenStore.get() = {};
    }

    // Owns shipped retainers 1101, 1102, ... of these forces (their fight power without books).
    static void ownForces(const std::vector<std::int64_t>& forces) {
        game::menkeData->menkes.clear();
        for (std::size_t i = 0; i < forces.size(); ++i) {
            game::p_guest g;
            g.sid = static_cast<std::int32_t>(1101 + i);
            g.level = 1;
            g.title = 2200;
            g.fight = forces[i];
            ASSERT_TRUE(game::menkeData->addMenke(g));
        }
    }

    static void state(std::int16_t s, std::int64_t endsIn = 600, const std::string& name = "") {
        game::sc_WarZone_GetNowWar st;
        st.state = s;
        st.name = name;
        st.timediff = static_cast<std::int64_t>(game::gameDataManager->serverTime) + endsIn;
        st.score = 4200;
        st.jifen = 1000;
        game::fubenData::setFubenData(st);
    }

    static void fightAt(std::int32_t sid, std::int64_t hp, std::int64_t maxhp,
                        std::vector<std::int32_t> guests = {},
                        std::vector<game::p_warzone_record> record = {}) {
        game::sc_WarZone_EnterWar f;
        f.sid = sid;
        f.hp = hp;
        f.maxhp = maxhp;
        f.guests = std::move(guests);
        f.record = std::move(record);
        game::fubenData::setFubenFightData(f);
    }
};

}  // namespace fubentest
