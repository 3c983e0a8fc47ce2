// The sandbox server's banquets over loopback: the hall of three banquets, hosting with its two
// arrivals, a join and its refusals, the control command that ends the own banquet and the
// result that then waits once, and the shop's refresh limit.

#include "e2e/SandboxSocketTest.h"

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
    std::int16_t joins = 0;
    std::vector<std::int64_t> hosts;
    EXPECT_EQ(listState(joins, hosts), 0);
    EXPECT_EQ(joins, 3);
    EXPECT_EQ(hosts, (std::vector<std::int64_t>{kOfficial + 1, kOfficial, kOfficial + 2}));

    host::ByteBuffer type;
    type.WriteShort(2);
    type.WriteShort(1);
    ask(1600, 5, type);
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
    for (int i = 0; i < 4; ++i) {
        ask(1600, 11);
        host::ByteBuffer r = reply(1600, 11);
        EXPECT_EQ(r.ReadShort(), 6);
    }
    ask(1600, 11);
    (void)reply(1600, 11, 9978);
}

}  // namespace
