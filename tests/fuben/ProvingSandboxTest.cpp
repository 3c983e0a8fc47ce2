// The trial ground against the sandbox over loopback: any retainer the role holds at level 60 or
// more fights, with his total book value as his full life (what the choosing window shows) and a
// tenth of it a strike; one the role does not hold, or one below level 60, is refused. Lives carry
// over between fights, the info lists the untouched at the full life of their books now, a revive
// takes item 6304 from the bag, the shop's goods reach the bag and a refresh costs
// (refreshes + 1) x 20 gold.

#include "e2e/SandboxSocketTest.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct War {
    std::int32_t sid;
    std::int64_t maxLife, life, fight;
    bool operator==(const War&) const = default;
};

// A new role's retainers of level 60 or more at full life, as the info lists those the trial has
// not touched: a million a book level, a tenth of it a strike.
const War kUnhurt[] = {{1101, 315'000'000, 315'000'000, 31'500'000},
                       {1102, 105'000'000, 105'000'000, 10'500'000},
                       {1104, 69'000'000, 69'000'000, 6'900'000},
                       {1105, 59'000'000, 59'000'000, 5'900'000},
                       {1106, 39'000'000, 39'000'000, 3'900'000}};

class ProvingSandboxTest : public test::SandboxSocketTest {
protected:
    static War readWar(host::ByteBuffer& b) {
        War w{};
        w.sid = b.ReadInt();
        w.maxLife = b.ReadLong();
        w.life = b.ReadLong();
        w.fight = b.ReadLong();
        return w;
    }
    // The stage and the lives the trial has touched.
    std::pair<std::int32_t, std::vector<War>> info() {
        ask(3400, 1);
        host::ByteBuffer b = reply(3400, 1);
        const std::int32_t stage = b.ReadInt();
        (void)b.ReadBoolean();
        std::vector<War> lives;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) lives.push_back(readWar(b));
        EXPECT_EQ(b.remaining(), 0u);
        return {stage, lives};
    }
    struct Fight {
        std::vector<War> enemies;
        bool win = false;
        std::int32_t points = 0;
        std::string text;
    };
    Fight fight(std::array<std::int32_t, 3> places, std::int16_t result = 0) {
        host::ByteBuffer f;
        for (std::int32_t sid : places) f.WriteInt(sid);
        ask(3400, 2, f);
        host::ByteBuffer b = reply(3400, 2, result);
        Fight out;
        if (result != 0) return out;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) out.enemies.push_back(readWar(b));
        out.win = b.ReadBoolean();
        out.points = b.ReadInt();
        out.text = b.ReadUTF();
        return out;
    }
    void revive(std::int32_t sid, std::int16_t result) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(3400, 6, f);
        if (result == 0) {
            EXPECT_EQ(pushedItems(), (ItemPush{false, {{6304, 1}}})) << sid;
        }
        (void)reply(3400, 6, result);
    }
};

TEST_F(ProvingSandboxTest, AnyRetainerHeldAtLevelSixtyFightsWithHisBookLife) {
    createRole("e2eTrial", "试炼官");
    (void)fight({1120, -1, -1}, 9950);  // not held
    (void)fight({1107, -1, -1}, 9988);  // held at level 45
    (void)fight({-1, -1, -1}, 9952);    // nobody

    // 1104 (level 85, books 69): 69,000,000 life, strikes of 6,900,000, alone against stage 1.
    const Fight lost = fight({1104, -1, -1});
    EXPECT_EQ(lost.enemies, (std::vector<War>{{1102, 60'000'000, 60'000'000, 12'000'000},
                                              {1103, 40'000'000, 40'000'000, 9'000'000},
                                              {0, 0, 0, 0}}));
    EXPECT_FALSE(lost.win);
    EXPECT_EQ(lost.points, 0);
    EXPECT_EQ(lost.text.rfind("round=1;isMine=true;attGuestSid=1104;defGuestSid=1102;hurt=6900000;"
                              "defGuestLife=53100000;isMine=false;attGuestSid=1102;defGuestSid=1104;"
                              "hurt=12000000;defGuestLife=57000000;",
                              0),
              0u)
        << lost.text;
    const std::string fell =
        "round=4;isMine=true;attGuestSid=1104;defGuestSid=1102;hurt=6900000;defGuestLife=32400000;"
        "isMine=false;attGuestSid=1102;defGuestSid=1104;hurt=12000000;defGuestLife=0";
    ASSERT_GE(lost.text.size(), fell.size());
    EXPECT_EQ(lost.text.substr(lost.text.size() - fell.size()), fell)
        << "the fourth round's first blow fells him";
    EXPECT_EQ(info(),
              (std::pair<std::int32_t, std::vector<War>>{
                  1, {{1104, 69'000'000, 0, 6'900'000}, kUnhurt[0], kUnhurt[1], kUnhurt[3], kUnhurt[4]}}));
    (void)fight({1104, -1, -1}, 9951);  // fallen

    // 1101 (books 315) wins the stage in the middle place and keeps what he has left.
    const Fight won = fight({-1, 1101, -1});
    EXPECT_TRUE(won.win);
    EXPECT_EQ(won.points, 500) << "t_proving stage 1";
    EXPECT_EQ(info(),
              (std::pair<std::int32_t, std::vector<War>>{2,
                                                         {{1101, 315'000'000, 276'000'000, 31'500'000},
                                                          {1104, 69'000'000, 0, 6'900'000},
                                                          kUnhurt[1],
                                                          kUnhurt[3],
                                                          kUnhurt[4]}}));
}

// A book level-up raises the full life that the next info lists (the life the choosing window
// shows), hurt or not, as the next fight uses it.
TEST_F(ProvingSandboxTest, TheInfoListsTheFullLifeOfTheBooksAfterALevelUp) {
    createRole("e2eTrialBook", "升书官");
    const auto lifeOf = [this](std::size_t at) {
        const std::vector<War> lives = info().second;
        return at < lives.size() ? lives[at] : War{};
    };
    EXPECT_EQ(lifeOf(2), kUnhurt[2]);
    host::ByteBuffer up;
    up.WriteInt(1104);
    up.WriteInt(3101);
    up.WriteByte(2);  // the book experience
    up.WriteInt(1);
    ask(3000, 3, up);
    EXPECT_EQ(replyAfterPushes(3000, 3).ReadInt(), 1) << "one level, after the experience push";
    EXPECT_EQ(lifeOf(2), (War{1104, 70'000'000, 70'000'000, 7'000'000})) << "books 70";
    EXPECT_FALSE(fight({1104, -1, -1}).win);
    EXPECT_EQ(lifeOf(0), (War{1104, 70'000'000, 0, 7'000'000}));
}

TEST_F(ProvingSandboxTest, AReviveTakesTheItemAndIsRefusedWithoutIt) {
    createRole("e2eTrialRevive", "复活官");
    revive(1104, 9957);  // not fallen
    revive(1120, 9950);  // not held
    for (int n = 0; n < 2; ++n) {
        EXPECT_FALSE(fight({1104, -1, -1}).win) << n;
        revive(1104, 0);
        EXPECT_EQ(info().second,
                  (std::vector<War>{kUnhurt[2], kUnhurt[0], kUnhurt[1], kUnhurt[3], kUnhurt[4]}))
            << n;
    }
    EXPECT_FALSE(fight({1104, -1, -1}).win);
    revive(1104, 200);  // the bag's two are used
    EXPECT_EQ(
        info().second,
        (std::vector<War>{{1104, 69'000'000, 0, 6'900'000}, kUnhurt[0], kUnhurt[1], kUnhurt[3], kUnhurt[4]}));
}

TEST_F(ProvingSandboxTest, GoodsReachTheBagAndRefreshesCostGold) {
    createRole("e2eTrialShop", "兑换官");
    host::ByteBuffer buy;
    buy.WriteInt(5511);
    buy.WriteInt(2);
    ask(3400, 4, buy);
    EXPECT_EQ(pushedItems(), (ItemPush{true, {{5511, 2}}}));
    (void)reply(3400, 4);
    ask(3400, 5);
    EXPECT_EQ(pushedTotal(30004), 8868);
    host::ByteBuffer shop = reply(3400, 5);
    EXPECT_EQ(shop.ReadInt(), 2400) << "3,000 points less two goods at 300";
    ask(3400, 5);
    EXPECT_EQ(pushedTotal(30004), 8828) << "the second refresh costs 40";
    (void)reply(3400, 5);
}

TEST_F(ProvingSandboxTest, ARefreshIsRefusedWithoutTheGold) {
    ask(3400, 5);  // no role: no gold
    (void)reply(3400, 5, 17);
    ask(3400, 3);
    host::ByteBuffer shop = reply(3400, 3);
    (void)shop.ReadInt();
    EXPECT_EQ(shop.ReadShort(), 16);
    EXPECT_EQ(shop.ReadInt(), 5511) << "the goods were not turned over";
}

TEST_F(ProvingSandboxTest, ARetainerInACageDoesNotFight) {
    createRole("e2eTrialCaged", "流放试炼");
    // A new role's 1103 sits in the first cage: refused before his level is looked at.
    (void)fight({1103, -1, -1}, 2302);
    (void)fight({1104, 1103, -1}, 2302);
    EXPECT_EQ(info().second, (std::vector<War>(std::begin(kUnhurt), std::end(kUnhurt))))
        << "nobody fought: all at full life";
    host::ByteBuffer recall;
    recall.WriteInt(1103);
    ask(2300, 4, recall);
    EXPECT_EQ(pushedTotal(30004), 8788);
    (void)reply(2300, 4);
    (void)fight({1103, -1, -1}, 9988);  // out of the cage, held at level 12
    EXPECT_FALSE(fight({1104, -1, -1}).text.empty());
}

}  // namespace
