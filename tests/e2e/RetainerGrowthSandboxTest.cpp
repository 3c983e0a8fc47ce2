// A retainer's level-up and awakening move what his windows show: the sandbox raises his four
// attributes and the role's power and tells the client by the attribute push 30007 and the power
// push 30020, so the detail window's totals and the attribute breakdown follow; a refused step
// moves nothing.

#include "menke/MenkeSandboxFixture.h"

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

}  // namespace
}  // namespace test
