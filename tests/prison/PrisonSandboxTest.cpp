// The sandbox server's prison over loopback: a new account's three prisoners, a punishment that
// pays the kinds its official's award line promises (silver, food, soldiers), pushed before its
// reply, the one-key punishment running until the
// prestige is spent, and the refusals of a prisoner not held, an unknown one and empty prestige.

#include "e2e/SandboxSocketTest.h"

namespace {

class PrisonSandboxTest : public test::SandboxSocketTest {
protected:
    void punish(std::int16_t oneKey, std::int32_t sid) {
        host::ByteBuffer f;
        f.WriteShort(oneKey);
        f.WriteInt(sid);
        ask(1300, 2, f);
    }
    // Reads a reward record up to its item list and checks the rest is empty.
    // Reads a reward record of silver, food and soldiers and checks the rest is empty.
    static void expectAward(host::ByteBuffer& b, std::int64_t silver, std::int64_t food, std::int64_t soldier) {
        EXPECT_EQ(b.ReadInt(), 1300);  // reasonType
        EXPECT_EQ(b.ReadInt(), 0);
        EXPECT_EQ(b.ReadLong(), silver);
        EXPECT_EQ(b.ReadLong(), 0);  // gold
        EXPECT_EQ(b.ReadInt(), 0);   // exp
        EXPECT_EQ(b.ReadInt(), 0);   // vipExp
        EXPECT_EQ(b.ReadLong(), food);
        EXPECT_EQ(b.ReadLong(), soldier);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b.ReadInt(), 0);
        EXPECT_EQ(b.ReadShort(), 0) << "no items";
        EXPECT_EQ(b.remaining(), 56u) << "every further amount 0 and every list empty";
    }
};

TEST_F(PrisonSandboxTest, PunishmentsSpendPrestigeTakeHealthAndPushTheirGainsFirst) {
    ask(1300, 1);
    host::ByteBuffer list = reply(1300, 1);
    EXPECT_EQ(list.ReadInt(), 120);
    EXPECT_EQ(list.ReadInt(), 50);
    EXPECT_EQ(list.ReadInt(), 1000);
    ASSERT_EQ(list.ReadShort(), 3);
    const std::pair<std::int16_t, std::int32_t> held[] = {{1, 100}, {2, 120}, {3, 500}};
    for (auto [sid, hp] : held) {
        EXPECT_EQ(list.ReadShort(), sid);
        EXPECT_EQ(list.ReadInt(), hp);
    }
    EXPECT_EQ(list.remaining(), 0u);

    // The first official's line promises silver ("惩罚可获得银两奖励"): silver alone.
    punish(0, 1);
    host::ByteBuffer money = push(30003);
    EXPECT_EQ(money.ReadShort(), 0);
    EXPECT_EQ(money.ReadLong(), 123'456'789 + 25'000);
    host::ByteBuffer one = reply(1300, 2);
    EXPECT_EQ(one.ReadInt(), 110);
    EXPECT_EQ(one.ReadInt(), 90);
    expectAward(one, 25'000, 0, 0);

    // One key on the second ("银两与粮草"): eleven punishments spend the 110 prestige, 120 health
    // falls to 10, and each pays 50,000 silver and 50,000 food.
    punish(1, 2);
    EXPECT_EQ(pushedTotal(30003), 123'456'789 + 25'000 + 550'000);
    EXPECT_EQ(pushedTotal(30008), 99'999'999 + 550'000);
    host::ByteBuffer all = reply(1300, 2);
    EXPECT_EQ(all.ReadInt(), 0);
    EXPECT_EQ(all.ReadInt(), 10);
    expectAward(all, 550'000, 550'000, 0);

    struct Refusal {
        const char* name;
        std::int32_t sid;
        std::int16_t result;
    } refusals[] = {{"no prestige left", 3, 9988}, {"not held", 4, 9986}, {"no such official", 42, 9989}};
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        punish(0, c.sid);
        EXPECT_EQ(reply(1300, 2, c.result).remaining(), 0u);
    }
    ask(1300, 1);
    host::ByteBuffer after = reply(1300, 1);
    EXPECT_EQ(after.ReadInt(), 0);
}

// The silver a punishment pays lands on the role's own total (the one a grant moved).
TEST_F(PrisonSandboxTest, APunishmentsRewardRaisesTheRolesSilver) {
    createRole("warden-account", "Warden");
    ASSERT_EQ(server.control("money 1000"), "ok money 1000 1");
    EXPECT_EQ(pushedTotal(30003), 123'457'789);

    punish(0, 1);
    EXPECT_EQ(pushedTotal(30003), 123'457'789 + 25'000);
    host::ByteBuffer one = reply(1300, 2);
    EXPECT_EQ(one.ReadInt(), 110);
    EXPECT_EQ(one.ReadInt(), 90);
    expectAward(one, 25'000, 0, 0);

    ASSERT_EQ(server.control("money 1"), "ok money 1 1");
    EXPECT_EQ(pushedTotal(30003), 123'457'789 + 25'000 + 1) << "the grant adds to the reward";
}

// Each official pays the kinds his award line names, no other: 75,000 food from the third
// ("粮草"), the caught fourth's 100,000 soldiers ("士兵"), the fifth's 125,000 silver and
// soldiers ("银两与士兵").
TEST_F(PrisonSandboxTest, EachOfficialPaysTheKindsHisAwardLineNames) {
    createRole("warden-account", "Warden");
    punish(0, 3);
    EXPECT_EQ(pushedTotal(30008), 99'999'999 + 75'000);
    host::ByteBuffer third = reply(1300, 2);
    EXPECT_EQ(third.ReadInt(), 110);
    EXPECT_EQ(third.ReadInt(), 490);
    expectAward(third, 0, 75'000, 0);

    for (const char* sid : {"4", "5"}) {
        ASSERT_EQ(server.control(std::string("prisoner ") + sid), std::string("ok prisoner ") + sid + " 1");
        (void)push(30026);
    }
    punish(0, 4);
    EXPECT_EQ(pushedTotal(30009), 100'000'000 + 100'000);
    host::ByteBuffer fourth = reply(1300, 2);
    EXPECT_EQ(fourth.ReadInt(), 100);
    EXPECT_EQ(fourth.ReadInt(), 140);
    expectAward(fourth, 0, 0, 100'000);

    punish(0, 5);
    EXPECT_EQ(pushedTotal(30003), 123'456'789 + 125'000);
    EXPECT_EQ(pushedTotal(30009), 100'000'000 + 100'000 + 125'000);
    host::ByteBuffer fifth = reply(1300, 2);
    EXPECT_EQ(fifth.ReadInt(), 90);
    EXPECT_EQ(fifth.ReadInt(), 140);
    expectAward(fifth, 125'000, 0, 125'000);
}

}  // namespace
