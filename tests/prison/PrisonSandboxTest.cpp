// The sandbox server's prison over loopback: a new account's three prisoners, a punishment whose
// silver and item pushes arrive before its reply, the one-key punishment running until the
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
    static void expectAward(host::ByteBuffer& b, std::int64_t silver, std::int32_t tokens) {
        EXPECT_EQ(b.ReadInt(), 1300);  // reasonType
        EXPECT_EQ(b.ReadInt(), 0);
        EXPECT_EQ(b.ReadLong(), silver);
        EXPECT_EQ(b.ReadLong(), 0);  // gold
        EXPECT_EQ(b.ReadInt(), 0);   // exp
        EXPECT_EQ(b.ReadInt(), 0);   // vipExp
        EXPECT_EQ(b.ReadLong(), 0);  // food
        EXPECT_EQ(b.ReadLong(), 0);  // soldier
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b.ReadInt(), 0);
        EXPECT_EQ(b.ReadShort(), 2);
        EXPECT_EQ(b.ReadInt(), 5710);
        EXPECT_EQ(b.ReadInt(), tokens);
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

    punish(0, 1);
    host::ByteBuffer money = push(30003);
    EXPECT_EQ(money.ReadShort(), 0);
    EXPECT_EQ(money.ReadLong(), 123'456'789 + 25'000);
    host::ByteBuffer item = push(30006);
    EXPECT_TRUE(item.ReadBoolean());
    EXPECT_EQ(item.ReadShort(), 1);
    EXPECT_EQ(item.ReadInt(), 5710);
    EXPECT_EQ(item.ReadInt(), 1);
    host::ByteBuffer one = reply(1300, 2);
    EXPECT_EQ(one.ReadInt(), 110);
    EXPECT_EQ(one.ReadInt(), 90);
    expectAward(one, 25'000, 1);

    // One key on the second: eleven punishments spend the 110 prestige, 120 health falls to 10.
    punish(1, 2);
    EXPECT_EQ(pushedTotal(30003), 123'456'789 + 25'000 + 11 * 2 * 25'000);
    EXPECT_EQ(pushedItems(), (ItemPush{true, {{5710, 11}}}));
    host::ByteBuffer all = reply(1300, 2);
    EXPECT_EQ(all.ReadInt(), 0);
    EXPECT_EQ(all.ReadInt(), 10);
    expectAward(all, 11 * 2 * 25'000, 11);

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

// The silver a punishment pays lands on the role's own total (the one a grant moved), and its
// estate tokens in the role's bag.
TEST_F(PrisonSandboxTest, APunishmentsRewardRaisesTheRolesSilver) {
    createRole("warden-account", "Warden");
    ASSERT_EQ(server.control("money 1000"), "ok money 1000 1");
    EXPECT_EQ(pushedTotal(30003), 123'457'789);

    punish(0, 3);  // the third official pays 75,000
    EXPECT_EQ(pushedTotal(30003), 123'457'789 + 75'000);
    EXPECT_EQ(pushedItems(), (ItemPush{true, {{5710, 1}}}));
    host::ByteBuffer one = reply(1300, 2);
    EXPECT_EQ(one.ReadInt(), 110);
    EXPECT_EQ(one.ReadInt(), 490);
    expectAward(one, 75'000, 1);

    ASSERT_EQ(server.control("money 1"), "ok money 1 1");
    EXPECT_EQ(pushedTotal(30003), 123'457'789 + 75'000 + 1) << "the grant adds to the reward";
}

}  // namespace
