// A retainer's level-up, awakening and bonds move what his windows show: the sandbox raises his
// four attributes and the role's power and tells the client by the attribute push 30007 and the
// power push 30020, so the detail window's totals and the attribute breakdown follow; a refused
// step moves nothing, and a retainer who joins later comes with the share of the bonds in force.

#include "menke/MenkeSandboxFixture.h"

#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/message/alliance/heroHallMsgs.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/recruit/recruitMsgs.h"

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace test {
namespace {

class RetainerGrowthSandboxTest : public MenkeSandboxFixture {
protected:
    struct Shown {
        double force, intelligence, politics, charm, all;
        std::int64_t power;
        bool operator==(const Shown&) const = default;
    };
    Shown shown(std::int32_t sid) {
        const game::Menke& m = *model().get(sid);
        return {m.WL, m.ZL, m.ZZ, m.ML, m.ALL, game::gameDataManager->playerInfo.power};
    }
    // The hall and its bonds as the bonds page loads them.
    void loadBonds() {
        game::fetterData->loadFetters();
        roundTrip();
    }
    // A retainer who joined, as his windows show him: his attributes, his base force and what his
    // bonds page adds.
    struct Joined {
        double force, intelligence, politics, charm, all, forceBase;
        std::int64_t page;
        bool operator==(const Joined&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Joined& j) {
            return os << j.force << "," << j.intelligence << "," << j.politics << "," << j.charm << " all "
                      << j.all << " force base " << j.forceBase << " page " << j.page;
        }
    };
    Joined joined(std::int32_t sid) {
        const game::Menke* m = model().get(sid);
        if (!m) {
            ADD_FAILURE() << "the client does not hold " << sid;
            return {};
        }
        return {m->WL, m->ZL, m->ZZ, m->ML, m->ALL, m->WL_base,
                static_cast<std::int64_t>(game::menkeFetterHooks->getAllAddition(sid))};
    }
};

// 1101 at level 151 and star 2: a level adds his aptitudes (force 240, intelligence 160, politics
// 110, charm 120) to his own growth and the awakening's 12 % of that; without silver the level is
// refused and nothing moves.
TEST_F(RetainerGrowthSandboxTest, ALevelUpRaisesTheAttributesAndThePowerTheWindowShows) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    const Shown before{486123, 352456, 318789, 297012, 1454380, 2934580};
    ASSERT_EQ(shown(1101), before);

    // The control's silver push reaches the client before the next reply.
    ASSERT_EQ(server.control("silver 0").value_or(""), "ok silver 0 1");
    EXPECT_EQ(ask(game::cs_GuestLevelUp(1, 1101)), nlohmann::json::parse(R"({"result":20})"));
    EXPECT_EQ(shown(1101), before) << "a refused level changes nothing";

    ASSERT_EQ(server.control("money 500000000").value_or(""), "ok money 500000000 1");
    EXPECT_EQ(ask(game::cs_GuestLevelUp(1, 1101)),
              nlohmann::json::parse(R"({"result":0,"code":1,"level":152,"exp":0})"));
    EXPECT_EQ(shown(1101), (Shown{486391, 352634, 318912, 297146, 1455083, 2934580 + 703}));

    const nlohmann::json detail = ask(game::cs_GetDetail(5, 1101));
    EXPECT_EQ(detail["aptitude_fight"], 434278);
    EXPECT_EQ(detail["star_fight"], 52113);
    EXPECT_EQ(detail["aptitude_politics"], 284743);
    EXPECT_EQ(detail["star_politics"], 34169);
}

// The awakening says "当前效果：门客四项属性提升6%" a star: 1101 from star 2 to 3 takes its two
// items and his awakening share rises from 12 % to 18 % of his own growth; 1102, whose step the
// bag cannot pay, is refused and keeps his attributes.
TEST_F(RetainerGrowthSandboxTest, AnAwakeningRaisesTheAttributesByTheStarsPercent) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    const Shown second = shown(1102);
    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1102)), nlohmann::json::parse(R"({"result":200})"));
    EXPECT_EQ(shown(1102), second);

    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1101)), nlohmann::json::parse(R"({"result":0,"star":3})"));
    EXPECT_EQ(held(5170), 0);
    EXPECT_EQ(held(6101), 0);
    EXPECT_EQ(shown(1101), (Shown{512164, 371336, 335866, 312923, 1532289, 2934580 + 77909}));

    const nlohmann::json detail = ask(game::cs_GetDetail(5, 1101));
    EXPECT_EQ(detail["aptitude_fight"], 434038);
    EXPECT_EQ(detail["star_fight"], 78126);
    EXPECT_EQ(detail["holy_fight"], 0) << "the role holds no divine weapon";
    EXPECT_EQ(detail["star_charm"], 47734);
    const auto record = relogin();
    ASSERT_TRUE(record);
    ASSERT_TRUE(guestIn(*record, 1101));
    EXPECT_EQ(guestIn(*record, 1101)->fight, 512164) << "kept for the next login";
}

// The hero hall's bonds: the bonds page counts a bond's share as its percent of the retainer's
// base (his totals before the bonds), and the sandbox credits that share to his attribute, his
// attribute breakdown's bond line and the role's power. A new hall holds bond 1 (1104, politics)
// at level 2, 15 % of his base 76,522 in his 88,000; bond 1 to level 3 makes it 20 %, bond 2
// (1105, charm) activated gives 10 % of his 83,000; bond 3, short of its 200 points, moves nothing.
TEST_F(RetainerGrowthSandboxTest, ABondsShareMovesTheAttributesByWhatTheBondsPageShows) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    auto page = [](std::int32_t sid) {
        return static_cast<std::int64_t>(game::menkeFetterHooks->getAllAddition(sid));
    };
    auto bondLine = [&](std::int32_t sid, const char* attribute) {
        return ask(game::cs_GetDetail(5, sid))[std::string("fetter_") + attribute];
    };
    loadBonds();
    ASSERT_EQ(shown(1104), (Shown{96000, 71000, 88000, 104000, 359000, 2934580}));
    EXPECT_EQ(model().get(1104)->ZZ_base, 76522);
    EXPECT_EQ(page(1104), 11478);
    EXPECT_EQ(bondLine(1104, "politics"), 11478);
    EXPECT_EQ(ask(game::cs_GetDetail(5, 1104))["aptitude_politics"], 76522);
    const Shown fifth = shown(1105);
    EXPECT_EQ(page(1105), 0);

    const nlohmann::json ok = nlohmann::json::parse(R"({"result":0})");
    EXPECT_EQ(ask(game::cs_HeroHouse_Levelup(3, 1)), ok);
    loadBonds();
    EXPECT_EQ(page(1104), 15304);
    EXPECT_EQ(shown(1104), (Shown{96000, 71000, 91826, 104000, 362826, 2934580 + 3826}));
    EXPECT_EQ(model().get(1104)->ZZ_base, 76522) << "the base holds no bond";
    EXPECT_EQ(bondLine(1104, "politics"), 15304);
    EXPECT_EQ(shown(1105), (Shown{fifth.force, fifth.intelligence, fifth.politics, fifth.charm, fifth.all,
                                  2934580 + 3826}))
        << "another bond's retainer keeps his attributes";

    EXPECT_EQ(ask(game::cs_HeroHouse_Study(2, 2)), ok);
    loadBonds();
    EXPECT_EQ(page(1105), 8300);
    EXPECT_EQ(shown(1105), (Shown{64000, 58000, 61000, 91300, 274300, 2934580 + 3826 + 8300}));
    EXPECT_EQ(bondLine(1105, "charm"), 8300);
    EXPECT_EQ(bondLine(1105, "fight"), 0);

    const Shown sixth = shown(1106);
    EXPECT_EQ(ask(game::cs_HeroHouse_Study(2, 3)), nlohmann::json::parse(R"({"result":9986})"));
    loadBonds();
    EXPECT_EQ(shown(1106), sixth) << "a refused activation gives nothing";
    EXPECT_EQ(page(1106), 0);

    const auto record = relogin();
    ASSERT_TRUE(record);
    ASSERT_TRUE(guestIn(*record, 1105));
    EXPECT_EQ(guestIn(*record, 1105)->charm, 91300) << "kept for the next login";
    EXPECT_EQ(guestIn(*record, 1105)->charm_base, 83000);
}

// A bond in force names its retainer whether the account holds him or not: one who joins later
// comes with its share, in the record his new-retainer push carries. 22 scrolls (6003, 100 build
// progress each) raise the hall from level 3 with 250 to level 5 (800 to level 4, 1,600 more),
// which opens bond 5 (1135, force); activated at level 1 it gives 10 % of his base. 1135, granted
// after it, shows 1,320 force of his base 1,200; 1111, recruited while his bond (6) is not open,
// shows his own 1,200 and no share.
TEST_F(RetainerGrowthSandboxTest, ARetainerWhoJoinsUnderABondInForceComesWithItsShare) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    // The force lines of his attribute breakdown: the bonds', the awakening's (6 % at star 1) and
    // the books'.
    using Lines = std::array<nlohmann::json, 3>;
    auto forceLines = [&](std::int32_t sid) {
        const nlohmann::json d = ask(game::cs_GetDetail(5, sid));
        return Lines{d["fetter_fight"], d["star_fight"], d["aptitude_fight"]};
    };
    const nlohmann::json ok = nlohmann::json::parse(R"({"result":0})");
    ASSERT_EQ(server.control("alliance join").value_or(""), "ok alliance join 1");
    ASSERT_EQ(server.control("item 6003 22").value_or(""), "ok item 6003 22 1");
    ASSERT_EQ(ask(game::cs_HeroHouse_TurnInItem(5, 6003, 22)), ok);
    loadBonds();
    ASSERT_EQ(game::fetterData->level, 5);
    ASSERT_EQ(ask(game::cs_HeroHouse_Study(2, 5)), ok) << "bond 5 opens at level 5";
    loadBonds();

    ASSERT_EQ(server.control("guest 1135").value_or(""), "ok guest 1135 1");
    loadBonds();
    EXPECT_EQ(joined(1135), (Joined{1320, 1100, 1000, 900, 4320, 1200, 120}));
    EXPECT_EQ(forceLines(1135), (Lines{120, 68, 1132}));
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 2'934'580 + 4'320) << "the role's power counts him";

    EXPECT_EQ(ask(game::cs_Recruit_RecruitGet(25, 300, 1111)),
              nlohmann::json::parse(R"({"result":0,"guestid":1111})"));
    loadBonds();
    EXPECT_EQ(joined(1111), (Joined{1200, 1100, 1000, 900, 4200, 1200, 0}));
    EXPECT_EQ(forceLines(1111), (Lines{0, 68, 1132}));
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 2'934'580 + 4'320 + 4'200);

    // The sandbox's own totals, as its control reads them: `<sid>:<force>,<intelligence>,...`.
    std::map<std::string, std::string> held;
    std::istringstream line(server.control("retainers").value_or(""));
    for (std::string word; line >> word;)
        if (const auto colon = word.find(':'); colon != std::string::npos)
            held[word.substr(0, colon)] = word.substr(colon + 1);
    EXPECT_EQ(held["1135"], "1320,1100,1000,900");
    EXPECT_EQ(held["1111"], "1200,1100,1000,900");
    const auto record = relogin();
    ASSERT_TRUE(record);
    ASSERT_TRUE(guestIn(*record, 1135));
    EXPECT_EQ(guestIn(*record, 1135)->fight, 1320) << "kept for the next login";
    EXPECT_EQ(guestIn(*record, 1135)->fight_base, 1200);
}

}  // namespace
}  // namespace test
