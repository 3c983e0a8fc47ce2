// The sandbox server's cross-server war over loopback, as the side windows read it: the fight log
// newest first with 64-bit ids, powers and times and multi-byte names, a count that limits it,
// the member ranking of a logged meeting's winner, and the two awards, each claimable once.

#include "e2e/SandboxSocketTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace warsidesandbox {

constexpr std::int64_t kOwnAlliance = 9007199254750001LL;  // the stand-in for a player without one
constexpr std::int64_t kEnemyAlliance = 9007199254790001LL;

struct LoggedMeeting {
    std::int64_t winid;
    std::int32_t winArea;
    std::string winName;
    std::int64_t winPower;
    std::int32_t loseArea;
    std::string loseName;
    std::int64_t timeMs;
    std::int32_t score;
    bool operator==(const LoggedMeeting&) const = default;
};

struct RankedPlayer {
    std::string name;
    std::int32_t wins;
    std::int64_t damage;
    bool operator==(const RankedPlayer&) const = default;
};

class AllianceWarSandboxTest : public test::SandboxSocketTest {
protected:
    std::vector<LoggedMeeting> askLog(std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(count);
        ask(8100, 32, f);
        host::ByteBuffer b = reply(8100, 32);
        std::vector<LoggedMeeting> out;
        const int n = b.ReadShort();
        for (int i = 0; i < n && !b.failed(); ++i) {
            LoggedMeeting m;
            m.winid = b.ReadLong();
            m.winArea = b.ReadInt();
            m.winName = b.ReadUTF();
            m.winPower = b.ReadLong();
            m.loseArea = b.ReadInt();
            m.loseName = b.ReadUTF();
            m.timeMs = b.ReadLong();
            m.score = b.ReadInt();
            out.push_back(m);
        }
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
        return out;
    }
    static std::vector<RankedPlayer> readSide(host::ByteBuffer& b, std::int32_t& area, std::string& name) {
        area = b.ReadInt();
        name = b.ReadUTF();
        std::vector<RankedPlayer> out;
        const int n = b.ReadShort();
        for (int i = 0; i < n && !b.failed(); ++i) {
            RankedPlayer p;
            p.name = b.ReadUTF();
            p.wins = b.ReadInt();
            p.damage = b.ReadLong();
            out.push_back(p);
        }
        return out;
    }
    void claim(std::int32_t way, std::int16_t expected) {
        host::ByteBuffer f;
        f.WriteInt(way);
        ask(8100, 36, f);
        host::ByteBuffer b = reply(8100, 36, expected);
        EXPECT_EQ(b.remaining(), 0u) << "a claim's reply is its result alone";
    }
};

}  // namespace warsidesandbox

namespace {

using warsidesandbox::AllianceWarSandboxTest;
using warsidesandbox::LoggedMeeting;
using warsidesandbox::RankedPlayer;

// The scripted line-ups decide who won which meeting; what the side windows rely on is checked
// here: the two alliances by name, area and 64-bit id, powers past 32 bits, the order and the
// count.
TEST_F(AllianceWarSandboxTest, FightLogComesNewestFirstAndItsCountLimitsIt) {
    const std::vector<LoggedMeeting> all = askLog(-1);
    ASSERT_EQ(all.size(), 2u);
    for (const LoggedMeeting& m : all) {
        const bool ownWon = m.winid == warsidesandbox::kOwnAlliance;
        EXPECT_TRUE(ownWon || m.winid == warsidesandbox::kEnemyAlliance) << m.winid;
        EXPECT_EQ(m.winArea, ownWon ? 3 : 27);
        EXPECT_EQ(m.winName, ownWon ? "凌云阁" : "九霄殿");
        EXPECT_EQ(m.loseArea, ownWon ? 27 : 3);
        EXPECT_EQ(m.loseName, ownWon ? "九霄殿" : "凌云阁");
        EXPECT_GT(m.winPower, 4'294'967'296LL);
        EXPECT_GT(m.timeMs, 1'700'000'000'000LL) << "milliseconds since the epoch";
    }
    EXPECT_EQ(all[0].timeMs - all[1].timeMs, 70LL * 60 * 1000) << "newest first, one war apart";

    const std::vector<LoggedMeeting> one = askLog(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], all[0]);
    EXPECT_TRUE(askLog(0).empty());
}

TEST_F(AllianceWarSandboxTest, RankingOfALoggedMeetingListsTheWinnersSideFirst) {
    const std::vector<LoggedMeeting> logged = askLog(1);
    ASSERT_EQ(logged.size(), 1u);
    host::ByteBuffer f;
    f.WriteLong(logged[0].winid);
    ask(8100, 31, f);
    host::ByteBuffer b = reply(8100, 31);
    struct Side {
        std::int32_t area = 0;
        std::string name;
        std::vector<RankedPlayer> players;
    };
    Side win, fail;
    win.players = readSide(b, win.area, win.name);
    fail.players = readSide(b, fail.area, fail.name);
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(win.area, logged[0].winArea);
    EXPECT_EQ(win.name, logged[0].winName);
    EXPECT_EQ(fail.area, logged[0].loseArea);
    EXPECT_EQ(fail.name, logged[0].loseName);
    for (const Side* side : {&win, &fail}) {
        ASSERT_FALSE(side->players.empty()) << side->name;
        EXPECT_GT(side->players.front().damage, 2'147'483'648LL) << side->name << ": damage past 31 bits";
        for (std::size_t i = 0; i < side->players.size(); ++i) {
            const RankedPlayer& p = side->players[i];
            EXPECT_TRUE(std::any_of(p.name.begin(), p.name.end(), [](char c) { return (c & 0x80) != 0; }))
                << "a multi-byte name: " << p.name;
            EXPECT_GE(p.wins, 0);
            if (i > 0) {
                EXPECT_LE(p.damage, side->players[i - 1].damage) << side->name << " ranked by damage";
            }
        }
    }
    // Someone on the winning side won a duel.
    EXPECT_TRUE(std::any_of(win.players.begin(), win.players.end(),
                            [](const RankedPlayer& p) { return p.wins > 0; }));

    // An alliance that fought no logged meeting has no ranking.
    host::ByteBuffer none;
    none.WriteLong(42);
    ask(8100, 31, none);
    (void)reply(8100, 31, 9965);
}

TEST_F(AllianceWarSandboxTest, EachAwardIsClaimedOnceAndAnUnknownKindIsRefused) {
    claim(1, 0);
    claim(1, 9964);
    claim(2, 9966);
    claim(0, 0);
    claim(0, 9964);

    // The entry reply names the claimer of both.
    ask(8100, 30);
    host::ByteBuffer b = reply(8100, 30);
    EXPECT_EQ(b.ReadInt(), 0) << "the war starts in dispatch";
    (void)b.ReadInt();
    (void)b.ReadInt();
    struct Award {
        bool got;
        std::string name;
        std::int64_t exp;
        std::int32_t prize;
    };
    for (const Award& want :
         {Award{true, "无名氏", 5'000'000'000LL, 30102}, Award{true, "无名氏", 12'000, 30103}}) {
        (void)b.ReadBoolean();
        EXPECT_EQ(b.ReadBoolean(), want.got);
        EXPECT_EQ(b.ReadUTF(), want.name);
        EXPECT_EQ(b.ReadLong(), want.exp);
        EXPECT_EQ(b.ReadInt(), want.prize);
    }
    EXPECT_FALSE(b.failed());
}

}  // namespace
