// A retainer's level-up and awakening move what his windows show: the sandbox raises his four
// attributes and the role's power and tells the client by the attribute push 30007 and the power
// push 30020, so the detail window's totals and the attribute breakdown follow; a refused step
// moves nothing.

#include "menke/MenkeSandboxFixture.h"

#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/message/alliance/heroHallMsgs.h"
#include "client/message/menke/menkeMsgs.h"

#include <cstdint>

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
    auto loadBonds = [&] {
        game::fetterData->loadFetters();
        roundTrip();
    };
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

}  // namespace
}  // namespace test
