// The sandbox server's cross-server war over loopback, as the side windows read it: the fight log
// newest first with 64-bit ids, powers and times and multi-byte names, a count that limits it,
// the member ranking of a logged meeting's winner, and the two awards, each claimable once.

#include "e2e/SandboxSocketTest.h"

#include <string>
#include <vector>

namespace warsidesandbox {

constexpr std::int64_t kOwnAlliance = 9007199254750001LL;  // the sandbox's stand-in alliance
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

TEST_F(AllianceWarSandboxTest, FightLogComesNewestFirstAndItsCountLimitsIt) {
    const std::vector<LoggedMeeting> all = askLog(-1);
    ASSERT_EQ(all.size(), 2u);
    // The newer meeting the stand-in alliance won with the player's 9,000,000,000 beside its two
    // allies; the older one the opponent won.
    EXPECT_EQ(all[0].winid, warsidesandbox::kOwnAlliance);
    EXPECT_EQ(all[0].winArea, 3);
    EXPECT_EQ(all[0].winName, "凌云阁");
    EXPECT_EQ(all[0].winPower, 15'800'000'000LL);
    EXPECT_EQ(all[0].loseArea, 27);
    EXPECT_EQ(all[0].loseName, "九霄殿");
    EXPECT_EQ(all[1].winid, warsidesandbox::kEnemyAlliance);
    EXPECT_EQ(all[1].winName, "九霄殿");
    EXPECT_EQ(all[1].loseName, "凌云阁");
    EXPECT_EQ(all[1].winPower, 10'500'000'000LL);
    EXPECT_EQ(all[0].timeMs - all[1].timeMs, 70LL * 60 * 1000) << "one war apart";
    EXPECT_GT(all[1].timeMs, 1'700'000'000'000LL) << "milliseconds since the epoch";

    const std::vector<LoggedMeeting> one = askLog(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], all[0]);
    EXPECT_TRUE(askLog(0).empty());
}

TEST_F(AllianceWarSandboxTest, RankingOfALoggedMeetingListsTheWinnersSideFirst) {
    host::ByteBuffer f;
    f.WriteLong(warsidesandbox::kEnemyAlliance);
    ask(8100, 31, f);
    host::ByteBuffer b = reply(8100, 31);
    std::int32_t area = 0;
    std::string name;
    const std::vector<RankedPlayer> winners = readSide(b, area, name);
    EXPECT_EQ(area, 27);
    EXPECT_EQ(name, "九霄殿");
    EXPECT_EQ(winners,
              (std::vector<RankedPlayer>{
                  {"慕容雪", 0, 5'750'000'000LL}, {"上官飞燕", 1, 1'854'000'000LL}, {"独孤求败", 0, 0}}));
    const std::vector<RankedPlayer> losers = readSide(b, area, name);
    EXPECT_EQ(area, 3);
    EXPECT_EQ(name, "凌云阁");
    EXPECT_EQ(losers, (std::vector<RankedPlayer>{{"司马青云", 2, 5'750'000'000LL},
                                                 {"欧阳明月", 0, 1'854'000'000LL}}));
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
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
