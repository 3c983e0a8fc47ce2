// The sandbox server's dungeon over loopback, its clock moved through the day by the control
// command: the idle morning, the army phase with a wave felled at a stroke and the next one worn
// down, a spent retainer refused and restored with a token, the shop's prices rising with each
// purchase, and the boss phase with the boss worn down and fresh retainers.

#include "e2e/SandboxSocketTest.h"

namespace {

// The retainers strike with their own force, a tenth of it a blow: the 64-bit values' server, so
// 1101's blow of 500,000,012 fells a wave at once.
class FubenSandboxTest : public test::SandboxSocketTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start({"--wide-values"})) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }
    void dungeonAt(const std::string& hhmm) {
        ASSERT_EQ(server.control("dungeon " + hhmm), "ok dungeon " + hhmm);
    }
    static host::ByteBuffer one(std::int32_t v) {
        host::ByteBuffer b;
        b.WriteInt(v);
        return b;
    }
    static host::ByteBuffer wartype(std::int16_t w, std::optional<std::int32_t> sid = {}) {
        host::ByteBuffer b;
        b.WriteShort(w);
        if (sid) b.WriteInt(*sid);
        return b;
    }
    // The state reply's state, checking that its end lies ahead.
    std::int16_t askState() {
        ask(1500, 1);
        host::ByteBuffer b = reply(1500, 1);
        const std::int16_t state = b.ReadShort();
        (void)b.ReadUTF();
        EXPECT_GT(b.ReadLong(), 1'700'000'000) << "an end in seconds";
        (void)b.ReadLong();
        (void)b.ReadLong();
        EXPECT_EQ(b.remaining(), 0u);
        return state;
    }
};

TEST_F(FubenSandboxTest, TheArmyFallsWaveByWaveAndTheBossWearsDown) {
    createRole("dungeon", "副本官");  // a role to hold the battle order granted below
    dungeonAt("09:00");
    EXPECT_EQ(askState(), 0);
    ask(1500, 2, wartype(2));
    EXPECT_EQ(reply(1500, 2, 9970).remaining(), 0u) << "no phase running";

    dungeonAt("12:30");
    EXPECT_EQ(askState(), 1);
    ask(1500, 2, wartype(2));
    host::ByteBuffer enter = reply(1500, 2);
    EXPECT_EQ(enter.ReadInt(), 1101);
    EXPECT_EQ(enter.ReadLong(), 200'110);
    EXPECT_EQ(enter.ReadLong(), 200'110);
    ASSERT_EQ(enter.ReadShort(), 2) << "the battle report so far";
    EXPECT_EQ(enter.ReadInt(), 1);
    EXPECT_EQ(enter.ReadUTF(), "镇北将军");

    ask(1500, 3, one(1101));
    host::ByteBuffer item = push(30006);
    EXPECT_TRUE(item.ReadBoolean());
    EXPECT_EQ(item.ReadShort(), 1);
    EXPECT_EQ(item.ReadInt(), 5511);
    host::ByteBuffer felled = reply(1500, 3);
    EXPECT_EQ(felled.ReadLong(), 500'000'012) << "a tenth of the retainer's force";
    EXPECT_EQ(felled.ReadInt(), 1102) << "the next wave stands";
    EXPECT_EQ(felled.ReadLong(), 311'181) << "at full health";
    EXPECT_EQ(felled.ReadInt(), 120);
    EXPECT_EQ(felled.ReadInt(), 60);
    EXPECT_EQ(felled.ReadInt(), 1500);  // the reward's reason

    ask(1500, 3, one(1102));
    host::ByteBuffer worn = reply(1500, 3);
    EXPECT_EQ(worn.ReadLong(), 12'000);
    EXPECT_EQ(worn.ReadInt(), 1102);
    EXPECT_EQ(worn.ReadLong(), 311'181 - 12'000);

    ask(1500, 3, one(1102));
    EXPECT_EQ(reply(1500, 3, 9971).remaining(), 0u) << "spent";
    ask(1500, 3, one(4242));
    EXPECT_EQ(reply(1500, 3, 9972).remaining(), 0u) << "not the player's";
    ask(1500, 8, wartype(2, 1102));
    EXPECT_EQ(reply(1500, 8, 200).remaining(), 0u) << "no battle order held";
    ASSERT_EQ(server.control("item 5712 1"), "ok item 5712 1 1");
    (void)push(30006);
    ask(1500, 8, wartype(2, 1102));
    EXPECT_FALSE(push(30006).ReadBoolean()) << "the battle order taken";
    host::ByteBuffer token = reply(1500, 8);
    EXPECT_EQ(token.ReadInt(), 1102);
    ask(1500, 3, one(1102));
    EXPECT_EQ(reply(1500, 3).ReadLong(), 12'000) << "restored: strikes again";

    dungeonAt("20:30");
    EXPECT_EQ(askState(), 4);
    ask(1500, 2, wartype(1));
    host::ByteBuffer boss = reply(1500, 2);
    EXPECT_EQ(boss.ReadInt(), 1200);
    EXPECT_EQ(boss.ReadLong(), 200'000'000'000);
    ask(1500, 4, one(1101));
    host::ByteBuffer hit = reply(1500, 4);
    EXPECT_EQ(hit.ReadLong(), 500'000'012) << "a new phase: every retainer fresh";
    EXPECT_EQ(hit.ReadLong(), 200'000'000'000 - 500'000'012);
    EXPECT_EQ(hit.ReadLong(), 200'000'000'000);

    dungeonAt("14:30");
    EXPECT_EQ(askState(), 3);
    ask(1500, 3, one(1103));
    EXPECT_EQ(reply(1500, 3, 9970).remaining(), 0u);
}

TEST_F(FubenSandboxTest, ShopPricesRiseWithEveryPurchase) {
    dungeonAt("12:30");
    ask(1500, 6);
    host::ByteBuffer shop = reply(1500, 6);
    ASSERT_EQ(shop.ReadShort(), 5);
    const std::int32_t prices[] = {100, 100, 100, 100, 200};
    for (std::int32_t id = 1; id <= 5; ++id) {
        EXPECT_EQ(shop.ReadInt(), id);
        EXPECT_EQ(shop.ReadInt(), prices[id - 1]);
        EXPECT_EQ(shop.ReadInt(), 10);
        EXPECT_EQ(shop.ReadInt(), 10);
    }
    std::int64_t points = 1000;
    for (std::int64_t price : {200, 240, 288}) {
        SCOPED_TRACE(price);
        ask(1500, 7, one(5));
        host::ByteBuffer item = push(30006);
        (void)item.ReadBoolean();
        EXPECT_EQ(item.ReadShort(), 1);
        EXPECT_EQ(item.ReadInt(), 5221);
        host::ByteBuffer bought = reply(1500, 7);
        points -= price;
        EXPECT_EQ(bought.ReadLong(), points);
        EXPECT_EQ(bought.ReadInt(), 5);
    }
    ask(1500, 7, one(5));
    EXPECT_EQ(reply(1500, 7, 9976).remaining(), 0u) << "272 points do not pay 345";
    ask(1500, 7, one(9));
    EXPECT_EQ(reply(1500, 7, 9974).remaining(), 0u);
    ask(1500, 6);
    host::ByteBuffer after = reply(1500, 6);
    (void)after.ReadShort();
    for (int skip = 0; skip < 16; ++skip) (void)after.ReadInt();
    EXPECT_EQ(after.ReadInt(), 5);
    EXPECT_EQ(after.ReadInt(), 345);
    EXPECT_EQ(after.ReadInt(), 7);
}

TEST_F(FubenSandboxTest, RankingsNameTheStrangersAndTheLastKiller) {
    dungeonAt("12:30");
    ask(1500, 5);
    host::ByteBuffer rank = reply(1500, 5);
    EXPECT_EQ(rank.ReadInt(), -1) << "no score yet";
    ASSERT_EQ(rank.ReadShort(), 5);
    EXPECT_EQ(rank.ReadLong(), 7'000'000'000'001);
    EXPECT_EQ(rank.ReadUTF(), "镇北将军");
    EXPECT_EQ(rank.ReadInt(), 5);
    EXPECT_EQ(rank.ReadLong(), 52'000);
}

// On a played role's server a blow is a tenth of the force the retainer's windows show, and a
// retainer the account took on later strikes too.
class FubenPlayedRoleTest : public FubenSandboxTest {
protected:
    void SetUp() override { test::SandboxSocketTest::SetUp(); }
};

TEST_F(FubenPlayedRoleTest, ARetainerStrikesWithTheForceTheAccountHoldsAndOneTakenOnLaterToo) {
    createRole("dungeon-played", "副本新官");
    dungeonAt("12:30");
    ask(1500, 2, wartype(2));
    (void)reply(1500, 2);

    ask(1500, 3, one(1101));
    host::ByteBuffer worn = reply(1500, 3);
    EXPECT_EQ(worn.ReadLong(), 48'612) << "a tenth of his 486,123";
    EXPECT_EQ(worn.ReadInt(), 1101) << "the first wave stands";
    EXPECT_EQ(worn.ReadLong(), 200'110 - 48'612);

    ask(1500, 3, one(1111));
    (void)reply(1500, 3, 9972);  // not the account's yet
    ASSERT_EQ(server.control("guest 1111"), "ok guest 1111 1");
    ask(1500, 3, one(1111));
    host::ByteBuffer recruit = replyAfterPushes(1500, 3);
    EXPECT_EQ(recruit.ReadLong(), 120) << "a tenth of his 1,200";
    EXPECT_EQ(recruit.ReadInt(), 1101);
    EXPECT_EQ(recruit.ReadLong(), 200'110 - 48'612 - 120);
}

}  // namespace
