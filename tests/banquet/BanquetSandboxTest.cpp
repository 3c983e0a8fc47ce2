// The sandbox server's banquets over loopback: the hall of three banquets, hosting with its two
// arrivals, a join and its refusals, the control command that ends the own banquet and the
// result that then waits once, and the shop's refresh limit; what hosting, joining, the shop and
// the bought seats cost and bring, the day's joins, hostings, refreshes and bought seats the
// role's VIP level allows, and the chat's banquet notice naming a host of the hall.

#include "e2e/SandboxSocketTest.h"
#include "support/PurseFrames.h"

namespace {

constexpr std::int64_t kOfficial = 1'000'000'000'101LL;

struct Guest {
    std::int64_t id;
    std::int16_t seat;
    std::string name;
    std::int16_t kind;
    std::int32_t score;
    bool operator==(const Guest&) const = default;
};

std::vector<Guest> readGuests(host::ByteBuffer& b) {
    std::vector<Guest> out;
    const int n = b.ReadShort();
    for (int i = 0; i < n && !b.failed(); ++i) {
        Guest g;
        g.id = b.ReadLong();
        g.seat = b.ReadShort();
        g.name = b.ReadUTF();
        (void)b.ReadUTF();
        g.kind = b.ReadShort();
        g.score = b.ReadInt();
        out.push_back(g);
    }
    return out;
}

class BanquetSandboxTest : public test::SandboxSocketTest {
protected:
    void join(std::int64_t host, std::int16_t kind, std::int16_t seat) {
        host::ByteBuffer f;
        f.WriteLong(host);
        f.WriteShort(kind);
        f.WriteShort(seat);
        ask(1600, 6, f);
    }
    // The three banquets of the hall joined at `seat` with three granted tokens of disruption,
    // which cost no gold.
    void disruptTheHall(std::int16_t seat) {
        ASSERT_EQ(server.control("item 5950 3"), "ok item 5950 3 1");
        (void)push(30006);
        for (const std::int64_t host : {kOfficial, kOfficial + 1, kOfficial + 2}) {
            join(host, 4, seat);
            EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5950, -1}));
            (void)push(30003);
            (void)push(30006);
            (void)reply(1600, 6);
        }
    }
    // The list reply up to the own banquet's state.
    std::int16_t listState(std::int16_t& joinsLeft, std::vector<std::int64_t>& hosts) {
        ask(1600, 2);
        host::ByteBuffer b = reply(1600, 2);
        joinsLeft = b.ReadShort();
        (void)b.ReadShort();
        const int n = b.ReadShort();
        hosts.clear();
        for (int i = 0; i < n; ++i) {
            hosts.push_back(b.ReadLong());
            (void)b.ReadUTF();
            (void)b.ReadShort();
        }
        return b.ReadShort();
    }
};

TEST_F(BanquetSandboxTest, HostingJoiningAndTheEndedBanquetsResult) {
    createRole("banquet-host", "宴主");
    // An official banquet's gold and dishes, and the rare gift of the join.
    ASSERT_EQ(server.control("gold 20000"), "ok gold 20000 1");
    EXPECT_EQ(test::pushedTotal(push(30004)), 28888);
    for (const char* grant : {"item 5954 5", "item 5955 5", "item 5951 1"}) {
        ASSERT_EQ(server.control(grant), std::string("ok ") + grant + " 1");
        (void)push(30006);
    }
    std::int16_t joins = 0;
    std::vector<std::int64_t> hosts;
    EXPECT_EQ(listState(joins, hosts), 0);
    EXPECT_EQ(joins, 3);
    EXPECT_EQ(hosts, (std::vector<std::int64_t>{kOfficial + 1, kOfficial, kOfficial + 2}));

    host::ByteBuffer type;
    type.WriteShort(2);
    type.WriteShort(1);
    ask(1600, 5, type);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8888);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5954, -5}));
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5955, -5}));
    (void)reply(1600, 5);
    ask(1600, 5, type);
    (void)reply(1600, 5, 9971);
    EXPECT_EQ(listState(joins, hosts), 1);
    EXPECT_EQ(hosts.size(), 4u) << "the own banquet is listed while it runs";

    ask(1600, 3);
    host::ByteBuffer own = reply(1600, 3);
    EXPECT_EQ(own.ReadShort(), 1);
    EXPECT_EQ(own.ReadShort(), 2);
    EXPECT_EQ(own.ReadInt(), -500);
    const std::vector<Guest> arrived{{1'000'000'000'301LL, 0, "孙主簿", 2, 500},
                                     {1'000'000'000'302LL, 3, "钱捕头", 4, -1000}};
    EXPECT_EQ(readGuests(own), arrived);
    EXPECT_EQ(readGuests(own), arrived) << "the arrivals, once";
    const std::int64_t left = own.ReadLong();
    EXPECT_GT(left, 3LL * 3600 * 1000 - 5000) << "milliseconds";
    EXPECT_LE(left, 3LL * 3600 * 1000);

    join(kOfficial, 3, 1);
    (void)reply(1600, 6, 9972);  // seat 1 is taken
    join(kOfficial, 5, 2);
    (void)reply(1600, 6, 9975);
    join(kOfficial, 3, 50);
    (void)reply(1600, 6, 9998);
    join(kOfficial, 3, 2);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5951, -1}));
    EXPECT_EQ(test::pushedTotal(push(30003)), 123'476'789);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5901, 1}));
    host::ByteBuffer joined = reply(1600, 6);
    EXPECT_EQ(joined.ReadInt(), 1000);

    ASSERT_EQ(server.control("banquet-end"), "ok banquet-end 1");
    EXPECT_EQ(listState(joins, hosts), 2);
    EXPECT_EQ(joins, 2);
    ask(1600, 3);
    host::ByteBuffer result = reply(1600, 3);
    EXPECT_EQ(result.ReadShort(), 2);
    EXPECT_EQ(listState(joins, hosts), 0) << "the result waits once";
    ask(1600, 7);
    host::ByteBuffer records = reply(1600, 7);
    EXPECT_EQ(records.ReadShort(), 3);
    EXPECT_GT(records.ReadLong(), 0);
    EXPECT_EQ(records.ReadShort(), 2);
    EXPECT_EQ(records.ReadInt(), 2);
    EXPECT_EQ(records.ReadInt(), 1);
    EXPECT_EQ(records.ReadInt(), -500);
}

TEST_F(BanquetSandboxTest, TheSearchCountsSecondsAndTheShopRefreshesFourTimes) {
    createRole("banquet-shop", "店客");
    host::ByteBuffer id;
    id.WriteLong(kOfficial);
    ask(1600, 1, id);
    host::ByteBuffer found = reply(1600, 1);
    EXPECT_EQ(found.ReadByte(), 1);
    EXPECT_EQ(found.ReadLong(), kOfficial);
    EXPECT_EQ(found.ReadUTF(), "王尚书");
    EXPECT_EQ(found.ReadShort(), 2);
    EXPECT_EQ(found.ReadShort(), 4);
    const std::int64_t seconds = found.ReadLong();
    EXPECT_GT(seconds, 7100);
    EXPECT_LE(seconds, 7200);
    // 20, 50, 100 and 200 gold of the 8,888.
    for (const std::int64_t left : {8868, 8818, 8718, 8518}) {
        ask(1600, 11);
        EXPECT_EQ(test::pushedTotal(push(30004)), left);
        host::ByteBuffer r = reply(1600, 11);
        EXPECT_EQ(r.ReadShort(), 6);
    }
    ask(1600, 11);
    (void)reply(1600, 11, 9982);  // VIP 0's four paid refreshes are used
}

// A banquet's shop points are its seated guests' points, as its results panel shows them: a
// family banquet's two guests bring 500 and 100, 600 points on the new role's 2,500.
TEST_F(BanquetSandboxTest, AnEndedBanquetsSeatedPointsAreItsHostsShopPoints) {
    createRole("banquet-family", "家宴主");
    auto shopPoints = [this] {
        ask(1600, 8);
        host::ByteBuffer shop = reply(1600, 8);
        (void)shop.ReadInt();   // paid refreshes
        (void)shop.ReadLong();  // the refresh's countdown
        return shop.ReadInt();
    };
    EXPECT_EQ(shopPoints(), 2500);
    host::ByteBuffer family;
    family.WriteShort(1);
    family.WriteShort(1);
    ask(1600, 5, family);
    EXPECT_EQ(test::pushedTotal(push(30004)), 4888);
    (void)push(30006);
    (void)push(30006);
    (void)reply(1600, 5);
    EXPECT_EQ(shopPoints(), 2500) << "nothing before the banquet ends";

    ASSERT_EQ(server.control("banquet-end"), "ok banquet-end 1");
    ask(1600, 3);
    host::ByteBuffer result = reply(1600, 3);
    EXPECT_EQ(result.ReadShort(), 2);
    EXPECT_EQ(result.ReadShort(), 1);
    EXPECT_EQ(result.ReadInt(), 600);
    EXPECT_EQ(readGuests(result), (std::vector<Guest>{{1'000'000'000'301LL, 0, "孙主簿", 2, 500},
                                                      {1'000'000'000'302LL, 3, "吴员外", 1, 100}}));
    EXPECT_EQ(shopPoints(), 3100);
    ask(1600, 7);
    host::ByteBuffer records = reply(1600, 7);
    EXPECT_EQ(records.ReadShort(), 3);
    (void)records.ReadLong();
    EXPECT_EQ(records.ReadShort(), 1);
    EXPECT_EQ(records.ReadInt(), 2);
    EXPECT_EQ(records.ReadInt(), 0);
    EXPECT_EQ(records.ReadInt(), 600);
    EXPECT_EQ(records.ReadInt(), 600) << "the record's shop points";
}

// A new role holds 8,888 gold, five of each family dish and none of the rare gift or the
// disruption's token.
TEST_F(BanquetSandboxTest, HostingAndJoiningTakeTheirPriceAndAreRefusedWhenShort) {
    createRole("banquet-payer", "付账人");
    host::ByteBuffer official;
    official.WriteShort(2);
    official.WriteShort(1);
    ask(1600, 5, official);
    (void)reply(1600, 5, 200);  // no official dishes: nothing taken, no push before the refusal
    host::ByteBuffer family;
    family.WriteShort(1);
    family.WriteShort(1);
    ask(1600, 5, family);
    EXPECT_EQ(test::pushedTotal(push(30004)), 4888);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5952, -5}));
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5953, -5}));
    (void)reply(1600, 5);

    const struct {
        const char* what;
        std::int16_t kind;
        std::int16_t result;
    } refusals[] = {{"the rich gift's 20,000 gold", 2, 17},
                    {"the rare gift's item", 3, 200},
                    {"the disruption's token", 4, 200}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        join(kOfficial + 1, c.kind, 3);
        (void)reply(1600, 6, c.result);
    }
    join(kOfficial + 1, 1, 3);  // the plain gift's 4,000
    EXPECT_EQ(test::pushedTotal(push(30004)), 888);
    EXPECT_EQ(test::pushedTotal(push(30003)), 123'476'789) << "the join's 20,000 silver";
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5901, 1}));
    host::ByteBuffer joined = reply(1600, 6);
    EXPECT_EQ(joined.ReadInt(), 100);
    (void)joined.ReadInt();  // the reward record: reason, state, then its silver and gold
    (void)joined.ReadInt();
    EXPECT_EQ(joined.ReadLong(), 20000);
    EXPECT_EQ(joined.ReadLong(), 0);
    join(kOfficial, 1, 2);
    (void)reply(1600, 6, 17);  // 888 gold left

    ask(4000, 1);
    const auto held = test::heldItems(reply(4000, 1));
    EXPECT_EQ(held.count(5952), 0u);
    EXPECT_EQ(held.count(5953), 0u);
    EXPECT_EQ(held.at(5901), 1);
}

TEST_F(BanquetSandboxTest, BoughtSeatsAreJoinsAndTheShopsGoodsReachTheBag) {
    createRole("banquet-seats", "添座人");
    std::int16_t joins = 0;
    std::vector<std::int64_t> hosts;
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 3);
    // VIP 5: four joins a day, and two seats more may be bought.
    ASSERT_EQ(server.control("vip 5"), "ok vip 5 1");
    (void)push(30019);
    host::ByteBuffer two;
    two.WriteInt(2);
    ask(7800, 4, two);  // 100 and 200 gold
    EXPECT_EQ(test::pushedTotal(push(30004)), 8588);
    (void)reply(7800, 4);
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 6);  // 4 + 2

    // Three tokens of disruption: the three banquets joined at no gold, then none left.
    disruptTheHall(5);
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 3);  // 6 - 3

    // The shop's first slot for 100 of the 2,500 + 3 x 60 points.
    host::ByteBuffer slot;
    slot.WriteShort(1);
    ask(1600, 9, slot);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5222, 1}));
    (void)reply(1600, 9);
    ask(1600, 8);
    host::ByteBuffer shop = reply(1600, 8);
    (void)shop.ReadInt();
    (void)shop.ReadLong();
    EXPECT_EQ(shop.ReadInt(), 2580);
}

// The shipped VIP table: n_partyJoinCount 3 at VIP 0, 4 at VIP 5.
TEST_F(BanquetSandboxTest, TheDaysJoinsAreTheVipLevelsRow) {
    createRole("banquet-vip-joins", "赴宴人");
    disruptTheHall(6);
    std::int16_t joins = -1;
    std::vector<std::int64_t> hosts;
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 0);  // 3 - 3
    join(kOfficial, 4, 8);
    (void)reply(1600, 6, 9992);  // none left: refused before the guests are looked at

    ASSERT_EQ(server.control("vip 5"), "ok vip 5 1");
    (void)push(30019);
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 1);  // 4 - 3
    join(kOfficial, 4, 8);
    (void)reply(1600, 6, 9974);  // a join left: now only the seat the role holds there refuses it
}

// The shipped VIP table: n_directBuyItemJoinParty 0 at VIP 0, 1 at VIP 1, 2 at VIP 5, 3 at VIP
// 10; the day's seats cost 100, 200, then 300 gold of the new role's 8,888.
TEST_F(BanquetSandboxTest, TheSeatsBoughtADayAreTheVipLevelsRow) {
    createRole("banquet-vip-seats", "添座客");
    host::ByteBuffer one;
    one.WriteInt(1);
    host::ByteBuffer two;
    two.WriteInt(2);
    ask(7800, 4, one);
    (void)reply(7800, 4, 9982);  // VIP 0 buys none: no gold push before the refusal

    ASSERT_EQ(server.control("vip 1"), "ok vip 1 1");
    (void)push(30019);
    ask(7800, 4, one);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8788);  // 8,888 - 100
    (void)reply(7800, 4);
    ask(7800, 4, one);
    (void)reply(7800, 4, 9982);  // VIP 1's one seat is bought
    std::int16_t joins = 0;
    std::vector<std::int64_t> hosts;
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 4);  // 3 + 1

    ASSERT_EQ(server.control("vip 5"), "ok vip 5 1");
    (void)push(30019);
    ask(7800, 4, two);
    (void)reply(7800, 4, 9982);  // 1 + 2 is beyond VIP 5's two
    ask(7800, 4, one);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8588);  // 8,788 - 200, the day's second seat
    (void)reply(7800, 4);
    ask(7800, 4, one);
    (void)reply(7800, 4, 9982);
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 6);  // 4 + 2

    // VIP 10 allows a third, at 300 gold: short of it, the gold refuses.
    ASSERT_EQ(server.control("spend-gold 8500"), "ok spend-gold 8500 1");
    EXPECT_EQ(test::pushedTotal(push(30004)), 88);
    ASSERT_EQ(server.control("vip 10"), "ok vip 10 1");
    (void)push(30019);
    ask(7800, 4, one);
    (void)reply(7800, 4, 17);
    (void)listState(joins, hosts);
    EXPECT_EQ(joins, 7);  // VIP 10's 5 + the 2 bought
}

// The shipped VIP table: n_partyBuyCount 7 at VIP 1; t_global 34 prices the refreshes 20, 50,
// 100, then 200 gold.
TEST_F(BanquetSandboxTest, TheShopsPaidRefreshesAreTheVipLevelsRow) {
    createRole("banquet-vip-shop", "刷新客");
    ASSERT_EQ(server.control("vip 1"), "ok vip 1 1");
    (void)push(30019);
    for (const std::int64_t left : {8868, 8818, 8718, 8518, 8318, 8118, 7918}) {
        ask(1600, 11);
        EXPECT_EQ(test::pushedTotal(push(30004)), left);
        host::ByteBuffer r = reply(1600, 11);
        EXPECT_EQ(r.ReadShort(), 6);
    }
    ask(1600, 11);
    (void)reply(1600, 11, 9982);  // the eighth: no gold taken
    ask(1600, 8);
    host::ByteBuffer shop = reply(1600, 8);
    EXPECT_EQ(shop.ReadInt(), 7) << "refreshes used";
}

// The day's counts start again at 00:00 UTC: VIP 0's four paid refreshes are used, and a day
// later the next refresh is the day's first again, at its price of 20.
TEST_F(BanquetSandboxTest, TheDaysRefreshesStartAgainTheNextDay) {
    createRole("banquet-next-day", "隔日客");
    for (const std::int64_t left : {8868, 8818, 8718, 8518}) {
        ask(1600, 11);
        EXPECT_EQ(test::pushedTotal(push(30004)), left);
        (void)reply(1600, 11);
    }
    ask(1600, 11);
    (void)reply(1600, 11, 9982);
    ASSERT_EQ(server.control("clock 86400"), "ok clock 86400");
    ask(1600, 11);
    // Past the pushes the clock's move sends every logged-in player.
    std::optional<test::Bytes> frame = socket.readFrame();
    while (frame && frame->size() >= 2 && ((*frame)[0] << 8 | (*frame)[1]) != 30004) frame = socket.readFrame();
    host::ByteBuffer gold(frame.value_or(test::Bytes{}));
    ASSERT_EQ(gold.ReadShort(), 30004);
    (void)gold.ReadShort();
    EXPECT_EQ(test::pushedTotal(gold), 8498) << "8,518 less the day's first refresh, 20";
    (void)reply(1600, 11);
    ask(1600, 8);
    host::ByteBuffer shop = reply(1600, 8);
    EXPECT_EQ(shop.ReadInt(), 1) << "refreshes used today";
}

// The shipped VIP table: n_partyCreateCount 999 at VIP 0. Each family banquet costs 4,000 gold
// and five of dishes 5952 and 5953; the control command ends it so the next may be hosted.
TEST_F(BanquetSandboxTest, TheDaysHostingsAreTheVipLevelsRow) {
    createRole("banquet-vip-host", "设宴人");
    // 999 x 4,000 = 3,996,000 gold, and 999 x 5 = 4,995 of each dish, five of which a new role holds.
    ASSERT_EQ(server.control("gold 3996000"), "ok gold 3996000 1");
    EXPECT_EQ(test::pushedTotal(push(30004)), 4'004'888);
    for (const char* grant : {"item 5952 4990", "item 5953 4990"}) {
        ASSERT_EQ(server.control(grant), std::string("ok ") + grant + " 1");
        (void)push(30006);
    }
    host::ByteBuffer family;
    family.WriteShort(1);
    family.WriteShort(1);
    for (std::int64_t hosting = 1; hosting <= 999; ++hosting) {
        ask(1600, 5, family);
        ASSERT_EQ(test::pushedTotal(push(30004)), 4'004'888 - 4000 * hosting);
        (void)push(30006);
        (void)push(30006);
        (void)reply(1600, 5);
        ASSERT_EQ(server.control("banquet-end"), "ok banquet-end 1") << "hosting " << hosting;
    }
    ask(1600, 5, family);
    (void)reply(1600, 5, 9992);  // the thousandth: nothing taken, no push before the refusal
    ask(1600, 2);
    host::ByteBuffer hall = reply(1600, 2);
    (void)hall.ReadShort();
    EXPECT_EQ(hall.ReadShort(), 999) << "hosted today";
    ask(4000, 1);
    const auto held = test::heldItems(reply(4000, 1));
    EXPECT_EQ(held.count(5952), 0u);
    EXPECT_EQ(held.count(5953), 0u);
}

TEST_F(BanquetSandboxTest, TheChatsBanquetNoticeNamesAHostTheHallHolds) {
    createRole("banquet-notice", "听报人");
    ASSERT_EQ(server.control("chat"), "ok chat 1");
    std::optional<std::pair<std::string, std::int64_t>> notice;
    for (int i = 0; i < 6; ++i) {
        host::ByteBuffer line = push(30001);
        const std::int16_t kind = line.ReadShort();
        const std::string name = line.ReadUTF();
        const std::int64_t id = line.ReadLong();
        (void)line.ReadUTF();
        (void)line.ReadLong();
        const std::string text = line.ReadUTF();
        if (kind == 100) {
            notice = {name, id};
            EXPECT_EQ(text, "王尚书在酒楼设下宴席，欢迎诸位大人赴宴！");
        }
    }
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->first, "王尚书");
    EXPECT_EQ(notice->second, kOfficial);
    host::ByteBuffer id;
    id.WriteLong(notice->second);
    ask(1600, 1, id);
    host::ByteBuffer found = reply(1600, 1);
    EXPECT_EQ(found.ReadByte(), 1) << "a running banquet";
    EXPECT_EQ(found.ReadLong(), kOfficial);
    EXPECT_EQ(found.ReadUTF(), "王尚书");
}

}  // namespace
