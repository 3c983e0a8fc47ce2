// What the arena takes from the account over loopback: ending the rest costs 10 gold a started
// minute (t_global 92) on the own and the cross-server arena, an extra mission one item 5715 (one
// for every five retainers at level 60 or more), a pursuit one 5714, a revenge or a challenge one
// 5722, an offer its price in arena currency or gold; each charge is pushed before the reply, and
// what cannot be paid is refused unchanged.

#include "e2e/SandboxSocketTest.h"

#include <array>
#include <map>
#include <optional>

namespace {

constexpr std::int64_t kCrossDbId = 9'007'199'254'740'993LL;

class YamenPurseSandboxTest : public test::SandboxSocketTest {
protected:
    // The request's fields after the cross-server arena's database id.
    static host::ByteBuffer fields(int block) {
        host::ByteBuffer f;
        if (block == 2600) f.WriteLong(kCrossDbId);
        return f;
    }
    // Rest seconds left, missions left, extra missions used, the arena currency (state 1).
    std::array<std::int32_t, 4> state(int block) {
        ask(block, 1, fields(block));
        host::ByteBuffer b = reply(block, 1);
        const std::int32_t cd = b.ReadInt(), surplus = b.ReadInt(), used = b.ReadInt();
        return {cd, surplus, used, currencyOf(b)};
    }
    // The currency of a fight info record; `b` is left after its buyAdd.
    static std::int32_t currencyOf(host::ByteBuffer& b) {
        for (int i = 0; i < 4; ++i) (void)b.ReadInt();
        (void)b.ReadLong();
        (void)b.ReadLong();
        (void)b.ReadInt();
        (void)b.ReadInt();
        const std::int32_t currency = b.ReadInt();
        (void)b.ReadInt();
        return currency;
    }
    void mission(std::int8_t type, std::int16_t result, int block = 7700) {
        host::ByteBuffer f = fields(block);
        f.WriteByte(type);
        if (block == 2600) f.WriteInt(7);
        f.WriteLong(5'000'000'123LL);
        f.WriteInt(1102);
        ask(block, 2, f);
        if (result == 0 && type != 1) {
            const std::int32_t token = type == 3 ? 5714 : 5722;
            EXPECT_EQ(pushedItems(), (ItemPush{false, {{token, 1}}})) << int{type};
        }
        (void)reply(block, 2, result);
    }
    std::map<std::int32_t, std::int32_t> bag() {
        ask(4000, 1);
        host::ByteBuffer b = reply(4000, 1);
        std::map<std::int32_t, std::int32_t> held;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            const std::int32_t sid = b.ReadInt();
            held[sid] = b.ReadInt();
            (void)b.ReadLong();
            (void)b.ReadByte();
        }
        return held;
    }
};

TEST_F(YamenPurseSandboxTest, EndingTheRestCostsTenGoldAStartedMinuteOnBothArenas) {
    createRole("e2eArenaRest", "休整官");
    std::int64_t gold = 8888;
    for (int block : {7700, 2600}) {
        EXPECT_EQ(state(block)[0], 2) << block << ": the first state starts a 2-second rest";
        ask(block, 11, fields(block));
        gold -= 10;
        EXPECT_EQ(pushedTotal(30004), gold) << block;
        (void)reply(block, 11);
        EXPECT_EQ(state(block)[0], 0) << block;
        ask(block, 11, fields(block));
        (void)reply(block, 11);  // no rest left: nothing to pay, no push
    }
}

TEST_F(YamenPurseSandboxTest, ARestIsNotEndedWithoutTheGold) {
    // No role: no gold at all.
    EXPECT_EQ(state(7700)[0], 2);
    ask(7700, 11);
    (void)reply(7700, 11, 17);  // short of gold
    EXPECT_EQ(state(7700)[0], 2) << "the rest goes on";
}

TEST_F(YamenPurseSandboxTest, AnExtraMissionTakesOneItemUpToTheRetainersAllowance) {
    createRole("e2eArenaExtra", "加次官");
    ask(7700, 10);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5715, 1}}}));
    host::ByteBuffer b = reply(7700, 10);
    EXPECT_EQ(b.ReadInt(), 5) << "missions left";
    EXPECT_EQ(b.ReadInt(), 1) << "extra missions used";
    ask(7700, 10);
    (void)reply(7700, 10, 9992);  // five retainers at level 60 allow one: no item taken
    const auto s = state(7700);
    EXPECT_EQ(s[1], 5);
    EXPECT_EQ(s[2], 1);
    EXPECT_EQ(bag().at(5715), 2);
}

TEST_F(YamenPurseSandboxTest, AnExtraMissionIsRefusedWithoutTheItem) {
    createRole("e2eArenaNoItem", "无令官");
    host::ByteBuffer use;
    use.WriteLong(0);
    use.WriteInt(5715);
    use.WriteInt(3);
    ask(4000, 2, use);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5715, 3}}}));
    (void)reply(4000, 2);
    ask(7700, 10);
    (void)reply(7700, 10, 200);  // short of items
    const auto s = state(7700);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[2], 0);
}

TEST_F(YamenPurseSandboxTest, PursuitRevengeAndChallengeTakeTheirTokensAndANormalMissionIsFree) {
    createRole("e2eArenaTokens", "追杀官");
    host::ByteBuffer tooLong;
    tooLong.WriteByte(3);
    tooLong.WriteLong(5'000'000'123LL);
    tooLong.WriteInt(1102);
    tooLong.WriteByte(0);
    ask(7700, 2, tooLong);
    (void)reply(7700, 2, 9998);                 // malformed: no token taken, no push
    for (int n = 0; n < 3; ++n) mission(3, 0);  // pursuits: 5714 x3
    mission(3, 200);
    mission(2, 0);  // a revenge and two challenges share 5722 x3
    mission(4, 0);
    mission(4, 0);
    mission(2, 200);
    mission(4, 200);
    mission(1, 0);  // no push
    const std::map<std::int32_t, std::int32_t> held = bag();
    EXPECT_FALSE(held.contains(5714));
    EXPECT_FALSE(held.contains(5722));
    EXPECT_EQ(held.at(5715), 3) << "the extra-mission item is not a token";
}

TEST_F(YamenPurseSandboxTest, TheCrossServerArenaTakesTheSameTokens) {
    createRole("e2eCrossTokens", "跨服追杀");
    for (int n = 0; n < 3; ++n) mission(3, 0, 2600);
    mission(3, 200, 2600);
    EXPECT_EQ(bag().at(5722), 3);
}

TEST_F(YamenPurseSandboxTest, OffersCostArenaCurrencyOrGoldAndAreRefusedWhenShort) {
    createRole("e2eArenaOffers", "采买官");
    mission(1, 0);
    const auto buy = [this](std::int8_t index, std::int16_t result, std::optional<std::int64_t> goldAfter) {
        host::ByteBuffer f;
        f.WriteByte(index);
        ask(7700, 4, f);
        if (goldAfter) {
            EXPECT_EQ(pushedTotal(30004), *goldAfter) << int{index};
        }
        host::ByteBuffer b = reply(7700, 4, result);
        return result == 0 ? currencyOf(b) : -1;
    };
    // A plain win adds the 2 arena currency its panel shows and pushes the fighter's book
    // experience before the reply; the third win is the streak card's, without currency.
    const auto fight = [this] {
        host::ByteBuffer f;
        f.WriteInt(1);
        ask(7700, 3, f);
        (void)push(30021);
        (void)reply(7700, 3);
    };
    EXPECT_EQ(buy(0, 0, std::nullopt), 58) << "30 of the 88 arena currency";
    (void)buy(0, 9940, std::nullopt);  // one offer a fight
    fight();
    EXPECT_EQ(buy(0, 0, std::nullopt), 30) << "the win's 2 added";
    fight();
    EXPECT_EQ(buy(1, 0, 8788), 32) << "100 gold";
    fight();  // the third win ends the mission and starts a rest
    ask(7700, 11);
    EXPECT_EQ(pushedTotal(30004), 8778);
    (void)reply(7700, 11);
    mission(1, 0);
    EXPECT_EQ(buy(0, 0, std::nullopt), 2);
    fight();
    (void)buy(0, 9921, std::nullopt);  // 30 for 4: short of currency
    EXPECT_EQ(buy(2, 0, 8478), 4) << "300 gold";
    EXPECT_EQ(state(7700)[3], 4);
}

TEST_F(YamenPurseSandboxTest, TheExtraMissionsAreADaysAndCountAgainFromMidnight) {
    createRole("e2eArenaNewDay", "翌日官");
    ask(7700, 10);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5715, 1}}}));
    (void)reply(7700, 10);
    ask(7700, 10);
    (void)reply(7700, 10, 9992);  // the day's one is used
    EXPECT_EQ(state(7700)[2], 1);
    ASSERT_EQ(server.control("clock 86400").value_or(""), "ok clock 86400");
    EXPECT_EQ(state(7700)[2], 0) << "a new day: none used yet";
    ask(7700, 10);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5715, 1}}}));
    host::ByteBuffer b = reply(7700, 10);
    EXPECT_EQ(b.ReadInt(), 6) << "missions left";
    EXPECT_EQ(b.ReadInt(), 1) << "extra missions used";
    ask(7700, 10);
    (void)reply(7700, 10, 9992);  // and again one a day
    EXPECT_EQ(bag().at(5715), 1);
}

TEST_F(YamenPurseSandboxTest, AMissionRefusesARetainerInACage) {
    createRole("e2eArenaCaged", "流放官");
    // A new role's retainer 1103 sits in the first cage; 1102 is free.
    for (int block : {7700, 2600}) {
        host::ByteBuffer caged = fields(block);
        caged.WriteByte(3);
        if (block == 2600) caged.WriteInt(7);
        caged.WriteLong(5'000'000'123LL);
        caged.WriteInt(1103);
        ask(block, 2, caged);
        (void)reply(block, 2, 2302);  // in exile: no token taken, no push
    }
    EXPECT_EQ(bag().at(5714), 3);
    mission(3, 0);
    mission(3, 0, 2600);
    EXPECT_EQ(bag().at(5714), 1);
    // Recalled (100 gold), he goes out.
    host::ByteBuffer recall;
    recall.WriteInt(1103);
    ask(2300, 4, recall);
    EXPECT_EQ(pushedTotal(30004), 8788);
    (void)reply(2300, 4);
    host::ByteBuffer free = fields(7700);
    free.WriteByte(3);
    free.WriteLong(5'000'000'123LL);
    free.WriteInt(1103);
    ask(7700, 2, free);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5714, 1}}}));
    (void)reply(7700, 2);
    EXPECT_FALSE(bag().contains(5714));
}

}  // namespace
