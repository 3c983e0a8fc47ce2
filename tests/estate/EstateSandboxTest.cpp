// The sandbox server's estate, affairs and office over loopback: each gain (the role's retainers'
// intelligence, politics or charm) arrives as the push of its new total just before its reply, a
// round collected is gone until its cooldown runs out, an answer moves the cases on, political
// achievement (an answer's, a cross-server worship's) and a promotion come with the level push.

#include "e2e/SandboxSocketTest.h"

#include "client/message/Wire.h"
#include "client/message/rank/rankMsgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using test::Bytes;

using EstateSandboxTest = test::SandboxSocketTest;

TEST_F(EstateSandboxTest, GainsComeWithTheirTotalsAndARoundCollectedIsGone) {
    ask(6000, 1);
    host::ByteBuffer money = push(30003);
    EXPECT_EQ(money.ReadShort(), 6000);
    EXPECT_EQ(money.ReadLong(), 123'456'789 + 691'056);
    host::ByteBuffer r = reply(6000, 1);
    EXPECT_EQ(r.ReadLong(), 691'056);
    EXPECT_EQ(r.ReadInt(), 1);
    const std::int32_t cd = r.ReadInt();
    EXPECT_GT(cd, 1790);
    EXPECT_LE(cd, 1800);
    EXPECT_EQ(r.remaining(), 0u);

    ask(6000, 1);
    (void)push(30003);
    EXPECT_EQ(reply(6000, 1).ReadLong(), 691'056);
    ask(6000, 1);
    EXPECT_EQ(reply(6000, 1, 9993).remaining(), 0u) << "nothing left to collect";

    // One-key takes the two farming rounds; conscription had none.
    ask(6000, 5);
    host::ByteBuffer food = push(30008);
    EXPECT_EQ(food.ReadShort(), 6000);
    EXPECT_EQ(food.ReadLong(), 99'999'999 + 2 * 663'189);
    host::ByteBuffer all = reply(6000, 5);
    EXPECT_EQ(all.ReadLong(), 0);
    EXPECT_EQ(all.ReadLong(), 2 * 663'189);
    EXPECT_EQ(all.ReadLong(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(all.ReadInt(), 0) << "counter " << i;

    ask(6000, 6);
    host::ByteBuffer s = reply(6000, 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.ReadInt(), 0) << "counter " << i;
        EXPECT_GT(s.ReadInt(), 1790) << "cooldown " << i;
    }
}

// A conscription uses as much food as it raises soldiers, as its card's food line says: the food
// push of the loss comes before the soldiers'.
TEST_F(EstateSandboxTest, AConscriptionUsesTheFoodItRaisesSoldiersFor) {
    ask(6000, 6);  // the estate as a new role finds it: no conscription ready
    (void)reply(6000, 6);
    ASSERT_EQ(server.control("clock 1800").value_or(""), "ok clock 1800");
    ask(6000, 3);
    host::ByteBuffer food = push(30008);
    EXPECT_EQ(food.ReadShort(), 6000);
    EXPECT_EQ(food.ReadLong(), 99'999'999 - 677'512);
    host::ByteBuffer soldiers = push(30009);
    EXPECT_EQ(soldiers.ReadShort(), 6000);
    EXPECT_EQ(soldiers.ReadLong(), 100'000'000 + 677'512);
    host::ByteBuffer r = reply(6000, 3);
    EXPECT_EQ(r.ReadLong(), 677'512);
    EXPECT_EQ(r.ReadInt(), 0);
}

TEST_F(EstateSandboxTest, AnswersMoveTheCasesOnAndAchievementAndPromotionComeWithTheLevelPush) {
    host::ByteBuffer first;
    first.WriteShort(0);
    ask(7000, 3, first);
    host::ByteBuffer money = push(30003);
    EXPECT_EQ(money.ReadShort(), 6000);
    EXPECT_EQ(money.ReadLong(), 123'456'789 + 557'844);
    host::ByteBuffer r = reply(7000, 3);
    (void)r.ReadInt();
    (void)r.ReadInt();
    EXPECT_EQ(r.ReadLong(), 557'844)
        << "case 1's first answer: four fifths of the intelligence and 5,000";

    host::ByteBuffer second;
    second.WriteShort(1);
    ask(7000, 3, second);
    host::ByteBuffer level = push(30010);
    EXPECT_EQ(level.ReadShort(), 7003);
    EXPECT_EQ(level.ReadInt(), 1);  // governmentLevel
    EXPECT_EQ(level.ReadInt(), 1);  // exp: the level row's political achievement
    EXPECT_EQ(level.ReadInt(), 1);  // newLevel
    (void)reply(7000, 3);
    ask(7000, 2);
    host::ByteBuffer affairs = reply(7000, 2);
    EXPECT_EQ(affairs.ReadShort(), 3);
    EXPECT_EQ(affairs.ReadShort(), 0);
    EXPECT_EQ(affairs.ReadShort(), 0) << "no case on top once none is ready";
    ask(7000, 3, first);
    (void)reply(7000, 3, 9993);

    // The promotion to grade 2 pays that grade's prize (t_government prizeSid 4200: 100 gold and
    // a wine 5953), the rewards its panel shows, with their pushes before the reply.
    ask(7000, 1);
    host::ByteBuffer promoted = push(30010);
    EXPECT_EQ(promoted.ReadShort(), 7001);
    EXPECT_EQ(promoted.ReadInt(), 2) << "the new office";
    EXPECT_EQ(pushedTotal(30004), 100);
    EXPECT_EQ(pushedItems(), (ItemPush{true, {{5953, 1}}}));
    host::ByteBuffer gifts = reply(7000, 1);
    EXPECT_EQ(gifts.ReadShort(), 1);
    ask(7000, 4);
    EXPECT_EQ(reply(7000, 4).ReadInt(), 1);
}

// A worship on a cross-server ranking gives its 5,000 as political achievement, through the
// estate's level rows (t_newLevel: from level 1 to level 27 with 230 over), the level push before
// the reply; a worship on the own server's ranking gives its 16,000 as gold and no achievement.
TEST_F(EstateSandboxTest, ACrossServerWorshipRaisesTheLevelAndTheOwnServersGivesGold) {
    createRole("worshipper", "拜榜官");
    const auto worship = [this](std::int16_t kind) {
        host::ByteBuffer f;
        f.WriteShort(kind);
        ask(1400, 2, f);
    };
    const auto worshipped = [](host::ByteBuffer b) {
        game::sc_Rank_Worship out;
        game::wire::detail::readFields<game::sc_Rank_Worship, 0>(b, out);
        EXPECT_FALSE(b.failed());
        return std::pair{out.name, out.gold};
    };

    worship(6);  // the cross-server players
    host::ByteBuffer level = push(30010);
    EXPECT_EQ(level.ReadShort(), 7003);
    EXPECT_EQ(level.ReadInt(), 1) << "the office stays";
    EXPECT_EQ(level.ReadInt(), 230) << "the achievement past level 27's";
    EXPECT_EQ(level.ReadInt(), 27);
    // Level 27's prize follows (silver, food and an item): then the reply.
    EXPECT_EQ(worshipped(replyAfterPushes(1400, 2)), (std::pair<std::string, std::int32_t>{"吴大人", 5'000}));
    ask(7000, 4);
    EXPECT_EQ(reply(7000, 4).ReadInt(), 27) << "the level the totals report";

    worship(0);  // the own server's power ranking
    EXPECT_EQ(pushedTotal(30004), 8'888 + 16'000);
    EXPECT_EQ(worshipped(reply(1400, 2)), (std::pair<std::string, std::int32_t>{"李尚书", 16'000}));
    ask(7000, 4);
    EXPECT_EQ(reply(7000, 4).ReadInt(), 27) << "no achievement from the own server's worship";
}

}  // namespace
