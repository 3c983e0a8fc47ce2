// The sandbox server's cross-server war over loopback, as the side windows read it: the fight log
// newest first with 64-bit ids, powers and times and multi-byte names, a count that limits it,
// the member ranking of a logged meeting's winner, the meeting's winner by who has fighters
// left, and the two awards, each claimable once with its items pushed (the alliance award's
// experience to the alliance). The war is the role's alliance's: a role in none is refused.

#include "e2e/SandboxSocketTest.h"

#include "client/message/alliance/allianceMsgs.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace warsidesandbox {

constexpr std::int64_t kOwnAlliance = 9'007'199'254'741LL;  // 凌云阁, which the role joins and leads
constexpr std::int64_t kEnemyAlliance = 9'007'199'254'790LL;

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
    // A new role joins 凌云阁 (it takes random joins) and is made its leader.
    void leadTheJoinableAlliance() {
        createRole("war-leader", "盟战统领");
        ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
        (void)push(30037);
        ASSERT_EQ(server.control("alliance leader"), "ok alliance leader 1");
        (void)push(30034);
    }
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
    // The own alliance's experience, as the alliance window reads it (8100, 1).
    std::int64_t allianceExp() {
        ask(8100, 1);
        host::ByteBuffer b = reply(8100, 1);
        game::sc_AllianceInfo info;
        game::wire::detail::readFields<game::sc_AllianceInfo, 0>(b, info);
        EXPECT_FALSE(b.failed());
        return info.allianceInfo.exp;
    }
    using Items = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // A granted claim's items come by the item push before its reply; a refused one has none.
    void claim(std::int32_t way, std::int16_t expected, const Items& granted = {}) {
        host::ByteBuffer f;
        f.WriteInt(way);
        ask(8100, 36, f);
        if (!granted.empty()) {
            host::ByteBuffer p = push(30006);
            EXPECT_TRUE(p.ReadBoolean()) << "a gain";
            Items got(static_cast<std::size_t>(std::max<std::int16_t>(0, p.ReadShort())));
            for (auto& [sid, count] : got) {
                sid = p.ReadInt();
                count = p.ReadInt();
            }
            EXPECT_FALSE(p.failed());
            EXPECT_EQ(p.remaining(), 0u);
            EXPECT_EQ(got, granted) << "way " << way;
        }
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
TEST_F(AllianceWarSandboxTest, ARoleInNoAllianceIsRefusedEveryWarRequest) {
    createRole("war-outsider", "独行侠");
    for (const int command : {30, 32}) {
        host::ByteBuffer f;
        if (command == 32) f.WriteInt(-1);
        ask(8100, command, f);
        EXPECT_EQ(reply(8100, command, 9973).remaining(), 0u) << command;
    }
    // Once it joined, the same request is answered.
    ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
    (void)push(30037);
    EXPECT_EQ(askLog(-1).size(), 2u);
}

TEST_F(AllianceWarSandboxTest, FightLogComesNewestFirstAndItsCountLimitsIt) {
    leadTheJoinableAlliance();
    const std::vector<LoggedMeeting> all = askLog(-1);
    ASSERT_EQ(all.size(), 2u);
    for (const LoggedMeeting& m : all) {
        const bool ownWon = m.winid == warsidesandbox::kOwnAlliance;
        EXPECT_TRUE(ownWon || m.winid == warsidesandbox::kEnemyAlliance) << m.winid;
        EXPECT_EQ(m.winArea, ownWon ? 1 : 27) << "the own server's area";
        EXPECT_EQ(m.winName, ownWon ? "凌云阁" : "九霄殿");
        EXPECT_EQ(m.loseArea, ownWon ? 27 : 1);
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
    leadTheJoinableAlliance();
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

// The scripted meeting ends with the own fighter knocked out by the opponent's last one, which
// then leaves after its permitted wins: the side still standing after the last duel won, as the
// replay ends it, though the own alliance had fighters left to send. The earlier meeting with the
// strong player the other way: its own side stood last and won.
TEST_F(AllianceWarSandboxTest, TheSideStandingAfterTheLastDuelWinsAsTheReplayEnds) {
    leadTheJoinableAlliance();
    ASSERT_EQ(askLog(-1).size(), 2u);  // the account's war starts with its first request
    ASSERT_EQ(server.control("alliancewar 2").value_or(""), "ok alliancewar 2 1");
    ask(8100, 30);
    host::ByteBuffer step = push(30047);
    EXPECT_TRUE(step.ReadBoolean());
    (void)reply(8100, 30);
    const std::vector<LoggedMeeting> log = askLog(-1);
    ASSERT_EQ(log.size(), 3u);
    const auto sides = [](const LoggedMeeting& m) {
        return std::tuple{m.winid, m.winArea, m.winName, m.loseArea, m.loseName, m.score};
    };
    EXPECT_EQ(sides(log[0]), std::tuple(warsidesandbox::kEnemyAlliance, 27, std::string("九霄殿"), 1,
                                        std::string("凌云阁"), 4));
    EXPECT_EQ(sides(log[1]), std::tuple(warsidesandbox::kOwnAlliance, 1, std::string("凌云阁"), 27,
                                        std::string("九霄殿"), 12))
        << "the strong player's meeting";

    host::ByteBuffer id;
    id.WriteLong(warsidesandbox::kOwnAlliance);
    ask(8100, 34, id);
    host::ByteBuffer review = reply(8100, 34);
    for (int side = 0; side < 2; ++side) {
        (void)review.ReadInt();
        (void)review.ReadUTF();
        (void)review.ReadLong();
        const int members = review.ReadShort();
        for (int i = 0; i < members && !review.failed(); ++i) {
            (void)review.ReadInt();
            (void)review.ReadUTF();
            for (int k = 0; k < 3; ++k) (void)review.ReadInt();
            (void)review.ReadLong();
            (void)review.ReadLong();
            for (int k = 0; k < 4; ++k) (void)review.ReadInt();
        }
    }
    const int duels = review.ReadShort();
    ASSERT_GT(duels, 0);
    std::pair<std::int64_t, std::int64_t> last;
    for (int i = 0; i < duels; ++i) last = {review.ReadLong(), review.ReadLong()};
    EXPECT_FALSE(review.failed());
    EXPECT_EQ(review.remaining(), 0u);
    EXPECT_EQ(last.first, 0) << "the own fighter fell in the last duel";
    EXPECT_GT(last.second, 0);
}

// In an alliance of its own the player is a plain member after joining: the personal award is
// its to take, the alliance's is the leader's and the deputies' (9946; the leader's claims below).
TEST_F(AllianceWarSandboxTest, APlainMemberTakesThePersonalAwardButNotTheAlliances) {
    host::ByteBuffer check;
    check.WriteInt(1);
    check.WriteUTF("war-member");
    for (const char* text : {"token", "tavrin", "sub", "device", "guid", "bundle", "1.0.0"})
        check.WriteUTF(text);
    check.WriteInt(1);
    check.WriteUTF("");
    check.WriteInt(1);
    ask(1000, 0, check);
    host::ByteBuffer checked = reply(1000, 0);
    host::ByteBuffer role;
    role.WriteUTF(checked.ReadUTF());
    role.WriteUTF("盟中小卒");
    role.WriteByte(1);
    role.WriteUTF("head_1");
    ask(1002, 0, role);
    (void)reply(1002, 0);
    ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
    (void)push(30037);
    claim(1, 9946);
    claim(0, 0, {{5521, 1}, {5522, 1}, {5523, 1}, {5531, 1}});
}

TEST_F(AllianceWarSandboxTest, EachAwardIsClaimedOnceAndAnUnknownKindIsRefused) {
    leadTheJoinableAlliance();
    EXPECT_EQ(allianceExp(), 123'456) << "凌云阁's experience";
    // The first four items of t_prize 30102 and 30103, the prizes the entry reply names, which the
    // award's slots show (the rows' further items, 5211, 5221, 5301 and 5532, are not shown and
    // not given); the alliance award's experience goes to the alliance, as its window says.
    claim(1, 0, {{5511, 1}, {5512, 1}, {5513, 1}, {5201, 5}});
    EXPECT_EQ(allianceExp(), 5'000'123'456);
    claim(1, 9964);
    claim(2, 9966);
    claim(0, 0, {{5521, 1}, {5522, 1}, {5523, 1}, {5531, 1}});
    claim(0, 9964);
    EXPECT_EQ(allianceExp(), 5'000'123'456) << "the personal award gives the alliance none";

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
         {Award{true, "盟战统领", 5'000'000'000LL, 30102}, Award{true, "盟战统领", 12'000, 30103}}) {
        (void)b.ReadBoolean();
        EXPECT_EQ(b.ReadBoolean(), want.got);
        EXPECT_EQ(b.ReadUTF(), want.name);
        EXPECT_EQ(b.ReadLong(), want.exp);
        EXPECT_EQ(b.ReadInt(), want.prize);
    }
    EXPECT_FALSE(b.failed());
}

}  // namespace
