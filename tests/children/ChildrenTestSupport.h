#pragma once
// The children tests' fixture: the confidante fixture (shipped tables, the four confidantes,
// network double, recording popups, a player logged in at VIP 0, whose rows give a vitality cap
// of 2) with the bundle root tests/children/fixtures/bundles (the confidante fixture's links and
// the children windows, portraits, sounds and effects). Children are made with child() and put
// into the store through its children list, as the preload does.

#include "confidante/ConfidanteTestSupport.h"

#include "client/common/gameDef.h"
#include "client/common/reveal.h"
#include "client/framework/frameworkLoad.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/popup/popupArgs.h"
#include "client/message/children/childrenMsgs.h"

#include <string>
#include <vector>

namespace childrentest {

// Three children's ids above 32 bits.
inline constexpr std::int64_t kA = 5'000'000'001, kB = 5'000'000'002, kC = 5'000'000'003;

// A young child: named, level 1 of identity 1 (maximum level 10), vitality 2 at cap 2.
struct ChildFields {
    std::int64_t id = 5'000'000'001;
    std::string name = "赵乾";
    std::int16_t sex = 1;
    std::int32_t motherid = 1201;
    std::int16_t grownstage = 1;
    std::int32_t aptitude = 1;
    std::int32_t identity = 0;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t fight = 10, intelligence = 20, politics = 30, charm = 40;
    std::int32_t energy = 2;
    std::int64_t marriagetime = 0;
    std::int32_t energyCd = 0;
    std::string bsx = "lag_bsx_zs_nan1_05";
};

inline void writeChild(host::ByteBuffer& b, const ChildFields& c) {
    b.WriteLong(c.id);
    b.WriteUTF(c.name);
    b.WriteShort(c.sex);
    b.WriteLong(5'000'000'900);
    b.WriteInt(c.motherid);
    b.WriteShort(c.grownstage);
    b.WriteInt(c.aptitude);
    b.WriteInt(c.identity);
    b.WriteInt(c.level);
    b.WriteLong(c.exp);
    b.WriteLong(c.fight);
    b.WriteLong(c.intelligence);
    b.WriteLong(c.politics);
    b.WriteLong(c.charm);
    b.WriteInt(c.energy);
    b.WriteLong(0);
    b.WriteLong(c.marriagetime);
    b.WriteInt(c.energyCd);
    b.WriteUTF(c.bsx);
}

inline game::p_children child(const ChildFields& f) {
    host::ByteBuffer out;
    writeChild(out, f);
    host::ByteBuffer in(out.bytes());
    return game::wire::read<game::p_children>(in);
}

class ChildrenTest : public confidantetest::ConfidanteTest {
public:
    // One store tick after the device clock moved by `seconds`.
    void clockTick(std::int64_t seconds) {
        game::gameDataManager->realDeltaTime = seconds;
        cd().onChildrenDataUpdate();
    }

protected:
    ChildrenTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/children/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // The children feature's slots in the residence, the confidante windows and the checks.
        for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();
        for (const char* key : {"UIMenkeTips", "UILianYin"}) record(key);
        ownFour();
        seats(2);
        for (int key : {game::EventType::Child_Energy_CD_Check, game::EventType::Qingjia_Refresh,
                        game::EventType::Qingjia_Red})
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams&) { ++events[key]; });
    }

    // The store's children, as a children list reply gives them.
    void children(const std::vector<ChildFields>& list) {
        std::vector<game::p_children> records;
        for (const ChildFields& f : list) records.push_back(child(f));
        game::gameDataManager->setChidrenlist(records);
    }
    static void seats(int n) {
        game::gameDataManager->setPlayerStatesByKey(game::EPlayerStates::ChildSeat, n);
    }
    static game::ChildrenData& cd() { return *game::childrenData; }
    static game::p_children& stored(std::int64_t id) {
        game::p_children* c = game::childrenData->getChildDataFromAllChildren(id);
        EXPECT_NE(c, nullptr) << id;
        static game::p_children none;
        return c ? *c : none;
    }
    // Takes the error lines logged so far that hold `part`; the others stay for the fixture's check.
    std::size_t takeErrors(const std::string& part) {
        std::size_t n = 0;
        std::vector<std::string> keep;
        for (const auto& line : log().captured()) {
            if (line.rfind("E ", 0) == 0 && line.find(part) != std::string::npos)
                ++n;
            else
                keep.push_back(line);
        }
        log().clearCaptured();
        for (const auto& line : keep)
            if (line.rfind("E ", 0) == 0) ADD_FAILURE() << "unexpected error logged: " << line;
        return n;
    }
};

}  // namespace childrentest
