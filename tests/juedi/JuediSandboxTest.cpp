// The sandbox server's elimination contest, read by the client's own decoders: fourteen servers as
// cities losing players at each round's end on the contest's clock, one server's players, the
// awards claimable once from the contest's end, both rankings, the contest arena's info and log,
// and its fights' scripts.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/gameData/yamen/yamenData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/juedi/juediMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/message/yamen/yamenMsgs.h"
#include "platform/engine/Context.h"

#include <memory>
#include <string>
#include <vector>

namespace test {
namespace {

// Requests go out through ask(module, command, fields) and answers come back through reply, whose
// optional third argument is the result code the test expects. What follows the result goes to
// decodeRest under the key module plus command: 3100 and 21 are read under 3121, 1800 and 42 under
// 1842. The tests move the contest's clock with server.control instead of waiting for it.
class JuediSandbox : public SandboxSocketTest {
protected:
    // The base set-up runs first, and the protocol modules are loaded before any test body looks
    // up a decoder by its key.
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
    }

    // The reply's fields from the result on, read by the decoder registered under `key`.
    template <class Reply>
    std::unique_ptr<Reply> decodeRest(int key, host::ByteBuffer& rest) {
        return activitytest::decodeRest<Reply>(key, rest);
    }

    // Declared ahead of scope because members are built in this order and destroyed in reverse:
    // the scope refers to the context and has to end before it.
    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

// Two readings of the map, one on each side of a round's end, are followed by looks into single
// servers. In both readings the living members add up to the cut of the round just finished: 700
// in the first, 420 in the second.
TEST_F(JuediSandbox, FourteenServersLoseTheirPlayersAtEachRoundsEnd) {
    ask(3100, 21);
    host::ByteBuffer first = reply(3100, 21);
    const auto c = decodeRest<game::sc_JuediGetCities>(3121, first);
    ASSERT_NE(c, nullptr);
    // This is 2^53 + 1, which a double cannot hold, so an id that passed through a double anywhere
    // on the way would come out one lower.
    EXPECT_EQ(c->actDbId, 9'007'199'254'740'993LL);
    EXPECT_EQ(c->eliminateSort, 420);  // the second round
    // The clock keeps running between the server's start and this reply, so the countdown is
    // checked as a range of ten seconds and not as one value.
    EXPECT_GT(c->turnCountdown, 590);
    EXPECT_LE(c->turnCountdown, 600);
    EXPECT_EQ(c->qualified, 1);
    EXPECT_EQ(c->myRank, 37);
    EXPECT_EQ(c->myScore, 300'012'345);
    // Asserted rather than expected, because the loop below indexes a table of fourteen entries by
    // the number of cities.
    ASSERT_EQ(c->cities.size(), 14u);
    // After the first round's cut of 700: every fourth server is out, the others hold their
    // share of the 700 places in one block a server.
    const std::int32_t living[] = {120, 108, 100, 0, 83, 75, 66, 0, 50, 41, 33, 0, 16, 8};
    // Running total of living members, which is also the worst rank held by the server just added.
    // The first three servers give 120, 228 and 328; the fourth has nobody left and reports 0; the
    // fifth adds 83 and ends at 411.
    std::int32_t worst = 0;
    for (std::size_t i = 0; i < c->cities.size(); ++i) {
        const game::p_juedi_city& city = c->cities[i];
        EXPECT_EQ(city.areaId, static_cast<int>(i) + 1);
        EXPECT_EQ(city.livingMember, living[i]) << i;
        // The living and the fallen together stay at 5000 a server, so the fourth server, with 0
        // living, has to report all 5000 as eliminated.
        EXPECT_EQ(city.livingMember + city.eliminateMember, 5000) << i;
        worst += living[i];
        EXPECT_EQ(city.maxRank, living[i] ? worst : 0) << i;
    }

    // At most 600 seconds of the second round are left, so a step of 600 ends it. The rfind at
    // position 0 is a prefix test, and a control call without an answer becomes an empty string,
    // which fails it.
    ASSERT_EQ(server.control("contest 600").value_or("").rfind("ok contest ", 0), 0u);
    ask(3100, 21);
    host::ByteBuffer third = reply(3100, 21);
    const auto t = decodeRest<game::sc_JuediGetCities>(3121, third);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->eliminateSort, 210);
    // The new round lasts about a day, 86,400 seconds, with ten seconds allowed for the time the
    // test itself takes.
    EXPECT_GT(t->turnCountdown, 86'390);
    // The second round's 420 places shared out again: servers that were already out stay at 0, and
    // the remaining entries add up to 420.
    const std::int32_t after[] = {70, 65, 60, 0, 50, 45, 40, 0, 30, 25, 20, 0, 10, 5};
    for (std::size_t i = 0; i < t->cities.size(); ++i) EXPECT_EQ(t->cities[i].livingMember, after[i]) << i;

    // Asks for one server's players by server id and returns the decoded reply, which each caller
    // checks for null before reading it.
    const auto cityOf = [&](std::int32_t serverId) {
        host::ByteBuffer f;
        f.WriteInt(serverId);
        ask(3100, 22, f);
        host::ByteBuffer b = reply(3100, 22);
        return decodeRest<game::sc_JuediGetCityInfo>(3122, b);
    };
    const auto p = cityOf(2);
    ASSERT_NE(p, nullptr);
    // After the first round every server lists one member fallen out, last.
    ASSERT_EQ(p->players.size(), 4u);
    EXPECT_EQ(p->players[0].name, "诸葛明");
    // A listed player's id is the base id plus 100 times the server, so server 2 gives an offset
    // of 200. The attackers in the arena's log below follow the same scheme.
    EXPECT_EQ(p->players[0].playerID, 9'007'199'254'740'993LL + 200);
    EXPECT_EQ(p->players[2].score, 200'007'000);
    EXPECT_FALSE(p->players[2].eliminate);
    EXPECT_TRUE(p->players[3].eliminate);
    EXPECT_EQ(p->serverSort, 2);

    // The own server: the best place, the player at its rank, members at and just past the cut.
    const auto m = cityOf(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mySort, 37);
    ASSERT_EQ(m->players.size(), 5u);
    EXPECT_EQ(m->players[0].rank, 1);
    EXPECT_EQ(m->players[1].rank, 37);
    // Rank 210 is the last place inside the third round's cut and 211 the first one outside it, so
    // the pair pins down both sides of the boundary.
    EXPECT_EQ(m->players[2].rank, 210);
    EXPECT_EQ(m->players[3].rank, 211);
    EXPECT_EQ(m->players[3].name, "东方白");
    EXPECT_TRUE(m->players[4].eliminate);
    host::ByteBuffer outside;
    // Servers run from 1 to 14, so 15 is the first id past the end, and the request is answered
    // with a refusal instead of an empty list.
    outside.WriteInt(15);
    ask(3100, 22, outside);
    reply(3100, 22, 9998);
}

// playerstate moves from 0 while the contest runs to 2 once the award can be claimed and to 3
// after it is taken. serverstate also reaches 2, but stays there, because only the award of kind 0
// is claimed here.
TEST_F(JuediSandbox, AwardsAreClaimableOnceFromTheContestsEnd) {
    createRole("e2eContest", "决战官");
    auto awards = [&] {
        host::ByteBuffer f;
        f.WriteInt(1310);
        ask(1800, 42, f);
        host::ByteBuffer b = reply(1800, 42);
        return decodeRest<game::sc_Activity_ServerWarAwardList>(1842, b);
    };
    // For claims that are expected to be refused. The successful claim is written out further
    // down, because its pushes have to be looked at before its reply.
    auto claim = [&](std::int16_t kind, std::int16_t result) {
        host::ByteBuffer f;
        f.WriteInt(1310);
        f.WriteShort(kind);
        ask(1800, 44, f);
        return reply(1800, 44, result);
    };
    const auto running = awards();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->playerstate, 0);
    ASSERT_EQ(running->playerlist.size(), 4u);
    EXPECT_EQ(running->playerlist[1].endrank, 3);
    claim(0, 9943);  // not before the contest's end

    // The second round has up to 600 seconds left and the third lasts about 86,400, so a step of
    // 87,000 passes the end of both.
    ASSERT_EQ(server.control("contest 87000").value_or("").rfind("ok contest ", 0), 0u);
    const auto over = awards();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->playerstate, 2);
    EXPECT_EQ(over->serverstate, 2);
    // The award reaches the purse before its reply: the tier of the player's rank 37, as the map
    // shows it, t_prize 10 (200 gold, 5952 once, 5953 twice, 5954 once, ten 5412), on the role's
    // 8,888 gold.
    host::ByteBuffer f;
    f.WriteInt(1310);
    f.WriteShort(0);
    ask(1800, 44, f);
    // The push carries the new total and not the gain: 8,888 + 200 = 9,088.
    EXPECT_EQ(pushedTotal(30004), 9088);
    // The leading true marks a gain; the token payments further down arrive with false.
    EXPECT_EQ(pushedItems(), (ItemPush{true, {{5952, 1}, {5953, 2}, {5954, 1}, {5412, 10}}}));
    host::ByteBuffer given = reply(1800, 44);
    const auto g = decodeRest<game::sc_Activity_ServerWarAwardGet>(1844, given);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rank, 37);
    // Here the reply carries the amount awarded, 200, unlike the push above with its total.
    EXPECT_EQ(g->award.gold, 200);
    claim(0, 9940);  // taken already, and nothing credited again
    const auto after = awards();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->playerstate, 3);
    EXPECT_EQ(after->serverstate, 2);

    ask(3100, 21);
    host::ByteBuffer cities = reply(3100, 21);
    const auto c = decodeRest<game::sc_JuediGetCities>(3121, cities);
    ASSERT_NE(c, nullptr);
    // With no further round to count down to, the countdown stays at 0 while the cut keeps the
    // last round's 210.
    EXPECT_EQ(c->turnCountdown, 0);
    EXPECT_EQ(c->eliminateSort, 210);
}

TEST_F(JuediSandbox, RankingsArenaInfoAndLogAreReadByTheClient) {
    host::ByteBuffer sid;
    sid.WriteInt(1310);
    ask(1800, 45, sid);
    host::ByteBuffer players = reply(1800, 45);
    const auto p = decodeRest<game::sc_Activity_ServerPlayerRankList>(1845, players);
    ASSERT_NE(p, nullptr);
    // The checks below reach up to index 19, so a shorter list has to stop the test here.
    ASSERT_EQ(p->playerList.size(), 20u);
    EXPECT_EQ(p->rank, 37) << "the player's own line, as the map shows it";
    EXPECT_EQ(p->playerList[1].value, 100'057'500);
    EXPECT_TRUE(p->playerList[19].iseliminate);
    EXPECT_FALSE(p->playerList[0].iseliminate);
    ask(1800, 46, sid);
    host::ByteBuffer servers = reply(1800, 46);
    const auto s = decodeRest<game::sc_Activity_ServerServerRankList>(1846, servers);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->serverList.size(), 14u);
    EXPECT_EQ(s->areaid, 1);
    host::ByteBuffer other;
    // The same request with an activity id other than the contest's 1310 is refused.
    other.WriteInt(108);
    ask(1800, 45, other);
    reply(1800, 45, 9942);  // no such activity

    ask(3100, 1);
    host::ByteBuffer info = reply(3100, 1);
    const auto i = decodeRest<game::sc_YaMenGET_INFO>(3101, info);
    ASSERT_NE(i, nullptr);
    // Mission type 0 stands for no mission under way; a started one carries its own type, from 1
    // to 4.
    EXPECT_EQ(i->myFightInfo.missionType, 0);
    EXPECT_EQ(i->allFightAddList.size(), 12u);
}

// Four fights run through two missions. The first three share one mission, so the life left after
// a fight is the life the next one starts with, and the third win ends it. The fourth needs a
// mission of its own and is lost. Most hits and all the lives exceed 2,147,483,647, so a 32-bit
// field anywhere would show up as a wrong number.
TEST_F(JuediSandbox, FightsAreAWonACriticalAStreakWinAndALossWithLivesInTheBillions) {
    // A role's bag pays the losing challenge's revenge token.
    createRole("juedi-fights", "沙盒官员");
    ask(3100, 1);
    reply(3100, 1);
    // Steps the contest's clock by 3 seconds before each mission, past the arena's cooldown of 2,
    // since a mission started while resting is refused.
    const auto startMission = [&](std::int8_t type, std::int32_t target, std::int64_t pid, std::int32_t sid) {
        ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);  // the cooldown
        host::ByteBuffer m;
        m.WriteByte(type);
        m.WriteInt(target);
        m.WriteLong(pid);
        m.WriteInt(sid);
        ask(3100, 2, m);
        replyAfterPushes(3100, 2);  // after the token's push
    };
    // The defaulted comparison lets the whole list of rounds be compared in one expectation,
    // including order and length.
    struct Round {
        bool isSelf, isCrit;
        std::int64_t hurt;
        bool operator==(const Round&) const = default;
    };
    struct Fight {
        const char* name;
        std::int64_t atkLife, defLife;
        std::vector<Round> rounds;
        std::int32_t isWin, winCount;
        bool end;
    };
    // The own life links the rows. The first fight starts at 6,000,000,000 and costs 1000, so the
    // second starts at 5,999,999,000 and the third at 5,999,998,000. The lost fight begins again
    // at the full 6,000,000,000 because it belongs to a new mission.
    const Fight chain[] = {
        {"won",
         6'000'000'000LL,
         4'200'000'000LL,
         {{true, false, 2'500'000'000LL}, {false, false, 1000}, {true, false, 2'500'000'000LL}},
         1,
         1,
         false},
        {"critical",
         5'999'999'000LL,
         5'100'000'000LL,
         {{true, true, 3'000'000'000LL}, {false, true, 1000}, {true, true, 3'000'000'000LL}},
         1,
         2,
         false},
        {"third win",
         5'999'998'000LL,
         3'300'000'000LL,
         {{false, false, 1000}, {true, false, 3'300'000'000LL}},
         1,
         3,
         true},
        {"lost",
         6'000'000'000LL,
         8'000'000'000LL,
         {{true, false, 2'000'000'000LL}, {false, true, 6'000'000'000LL}},
         0,
         0,
         true},
    };
    startMission(1, 7, 0, 0);
    for (const Fight& f : chain) {
        // The third win has ended the first mission, so a challenge has to be started before the
        // last fight. The name is wrapped in a std::string because comparing two const char
        // pointers would compare addresses.
        if (std::string(f.name) == "lost") startMission(4, 12, 9'007'199'254'740'993LL, 1102);
        host::ByteBuffer sid;
        sid.WriteInt(1101);
        ask(3100, 3, sid);
        host::ByteBuffer fought = reply(3100, 3);
        const auto r = decodeRest<game::sc_YaMenFIGHT>(3103, fought);
        ASSERT_NE(r, nullptr) << f.name;
        EXPECT_EQ(r->isFightEnd, f.end) << f.name;
        EXPECT_EQ(r->yamenFightInfo.winCount, f.winCount) << f.name;
        // The fight travels as a string inside the reply; the client's own parser turns it into
        // lives and rounds.
        const game::YamenFightProcess p = game::parseYamenFightProcess(r->fightStr);
        EXPECT_EQ(p.atkLife, f.atkLife) << f.name;
        EXPECT_EQ(p.defLife, f.defLife) << f.name;
        EXPECT_EQ(p.isWin, f.isWin) << f.name;
        std::vector<Round> rounds;
        // Hits are added up by side in 64 bits, because two of them already reach 6,000,000,000.
        std::int64_t dealt = 0, taken = 0;
        for (const game::YamenRound& x : p.rounds) {
            rounds.push_back({x.isSelf, x.isCrit, x.hurt});
            (x.isSelf ? dealt : taken) += x.hurt;
        }
        EXPECT_EQ(rounds, f.rounds) << f.name;
        // The loser's life runs out, and the own life after the fight is the fight info's.
        if (f.isWin == 1) {
            // At least, not exactly: the last hit may exceed what is left. In the first fight
            // 5,000,000,000 is dealt to a life of 4,200,000,000.
            EXPECT_GE(dealt, p.defLife) << f.name;
            EXPECT_EQ(r->yamenFightInfo.life, p.atkLife - taken) << f.name;
        } else {
            EXPECT_GE(taken, p.atkLife) << f.name;
        }
    }
}

// A revenge or a challenge takes revenge tokens, a pursuit pursuit tokens: as many as the day's
// missions of its own kind make it (1, 2, 4, 8), told by the item push before the reply; a
// mission the bag cannot pay is refused (200) and takes nothing.
TEST_F(JuediSandbox, ContestMissionsTakeTokensRisingWithTheDaysMissionsOfTheirKind) {
    createRole("juedi-tokens", "沙盒官员");
    // The new role's bag holds three of each token; five more revenge tokens make eight.
    ASSERT_EQ(server.control("item 5722 5").value_or(""), "ok item 5722 5 1");
    // The arena's info is read past the push that the five added tokens caused, so that push is
    // out of the way before payments are checked.
    ask(3100, 1);
    replyAfterPushes(3100, 1);  // after the gain
    // Every mission aims at the same opponent, so only the type can change the price.
    const auto mission = [](std::int8_t type) {
        host::ByteBuffer m;
        m.WriteByte(type);
        m.WriteInt(12);
        m.WriteLong(9'007'199'254'740'993LL);
        m.WriteInt(1102);
        return m;
    };
    // The two kinds that share item 5722 are counted apart: the first revenge costs 1 although two
    // challenges came before it, and the third challenge then costs 4. That spends 1 + 2 + 1 + 4 =
    // 8 revenge tokens and 1 + 2 = 3 pursuit tokens, exactly what the bag holds.
    const struct {
        const char* name;
        std::int8_t type;
        std::int32_t item, taken;
    } paid[] = {
        {"first challenge", 4, 5722, 1}, {"second challenge", 4, 5722, 2}, {"first pursuit", 3, 5714, 1},
        {"second pursuit", 3, 5714, 2},  {"first revenge", 2, 5722, 1},    {"third challenge", 4, 5722, 4},
    };
    for (const auto& c : paid) {
        ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);
        ask(3100, 2, mission(c.type));
        const ItemPush used = pushedItems();
        EXPECT_FALSE(used.first) << c.name;
        EXPECT_EQ(used.second, (std::vector<std::pair<std::int32_t, std::int32_t>>{{c.item, c.taken}})) << c.name;
        host::ByteBuffer started = reply(3100, 2);
        const auto m = decodeRest<game::sc_YaMenmission>(3102, started);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->myFightInfo.missionType, c.type) << c.name;
    }
    // None left for the fourth challenge's eight, nor for the third pursuit's four.
    for (std::int8_t type : {std::int8_t{4}, std::int8_t{3}}) {
        // The cooldown is passed here too; otherwise the refusal would be the resting one, 9941,
        // and not the one for an empty bag.
        ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);
        ask(3100, 2, mission(type));
        reply(3100, 2, 200);
    }
    ASSERT_EQ(server.control("item 5722 8").value_or(""), "ok item 5722 8 1");
    // The gain is taken in on its own, apart from the payment's push checked below.
    EXPECT_TRUE(pushedItems().first);
    ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);
    ask(3100, 2, mission(4));
    // The price is still the fourth challenge's 8. Had the refused attempt been counted, this
    // would be the fifth challenge.
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5722, 8}}})) << "the refusal counted nothing";
    reply(3100, 2);
}

// Walks one normal mission from the cooldown's refusal to its end after the third defender. No
// role is created, since this mission type is started without paying a token.
TEST_F(JuediSandbox, TheArenaStartsAMissionAfterItsCooldownAndFightsThreeDefenders) {
    ask(3100, 1);
    host::ByteBuffer first = reply(3100, 1);
    const auto info = decodeRest<game::sc_YaMenGET_INFO>(3101, first);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->cd, 2);
    ASSERT_EQ(info->enemyInfo.size(), 1u);
    EXPECT_EQ(info->enemyInfo[0].serverId, 7);
    EXPECT_EQ(info->enemyMenkeList.size(), 3u);
    // A normal mission: type, the opponent's server, player 0, retainer 0; refused in the cooldown.
    const auto mission = [] {
        host::ByteBuffer m;
        m.WriteByte(1);
        m.WriteInt(7);
        m.WriteLong(0);
        m.WriteInt(0);
        return m;
    };
    ask(3100, 2, mission());
    reply(3100, 2, 9941);  // resting
    // Three seconds outlast the cooldown of 2 reported above, so the same request now succeeds.
    ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);
    ask(3100, 2, mission());
    host::ByteBuffer started = reply(3100, 2);
    const auto m = decodeRest<game::sc_YaMenmission>(3102, started);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->myFightInfo.missionType, 1);
    EXPECT_EQ(m->myFightInfo.maxLife, 6'000'000'000LL);
    host::ByteBuffer buy;
    buy.WriteByte(1);
    ask(3100, 4, buy);
    host::ByteBuffer bought = reply(3100, 4);
    const auto b = decodeRest<game::sc_YaMenBUY_FIGHT_ADD>(3104, bought);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->yamenFightInfo.buyAdd, 2);
    // The ids sent are 1101, 1102 and 1103. After each win one defender fewer is listed, 2, 1 and
    // then 0, and only the third reply ends the fight.
    for (int fight = 1; fight <= 3; ++fight) {
        host::ByteBuffer f;
        f.WriteInt(1100 + fight);
        ask(3100, 3, f);
        host::ByteBuffer fought = reply(3100, 3);
        const auto r = decodeRest<game::sc_YaMenFIGHT>(3103, fought);
        ASSERT_NE(r, nullptr) << fight;
        EXPECT_EQ(r->isFightEnd, fight == 3) << fight;
        EXPECT_EQ(r->yamenFightInfo.winCount, fight) << fight;
        EXPECT_EQ(r->defMenKeSimpleInfo.size(), static_cast<std::size_t>(3 - fight)) << fight;
    }
}

TEST_F(JuediSandbox, TheArenaLogsNameTwoOtherServersAndTheLookUpRefusesAnUnknownServer) {
    ask(3100, 6);
    host::ByteBuffer log = reply(3100, 6);
    const auto l = decodeRest<game::sc_YaMenGET_SERVER_LOG>(3106, log);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->serverLog.size(), 4u);
    struct Row {
        std::int32_t server;
        const char* attacker;
        bool killAll;
        std::int32_t missionType;
    };
    // The row of server 1 is the own server's attack. Its empty name is not compared, because the
    // loop checks the attacker's id there instead.
    const Row rows[] = {
        {5, "上官婉儿", false, 1}, {1, "", true, 4}, {7, "诸葛明", true, 2}, {2, "司马青云", true, 3}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const game::YamenLog& e = l->serverLog[i];
        EXPECT_EQ(e.attackServerId, rows[i].server) << i;
        EXPECT_EQ(e.killAll, rows[i].killAll) << i;
        EXPECT_EQ(e.missionType, rows[i].missionType) << i;
        if (rows[i].server == 1) {
            EXPECT_EQ(e.attackPlayerId, 0) << "the player's own attack (no role on this raw connection)";
        } else {
            EXPECT_EQ(e.attackPlayerName, rows[i].attacker) << i;
            // For server 5 this is the base id plus 500, which ends in 741,493.
            EXPECT_EQ(e.attackPlayerId, 9'007'199'254'740'993LL + 100 * rows[i].server) << i;
        }
    }
    EXPECT_LT(l->serverLog[0].time, l->serverLog[3].time) << "oldest first: the client sorts";

    ask(3100, 7);
    host::ByteBuffer mine = reply(3100, 7);
    const auto m = decodeRest<game::sc_YaMenGET_MY_Player_LOG>(3107, mine);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->fangshouLog.size(), 2u);
    ASSERT_EQ(m->jingdiLog.size(), 3u);
    EXPECT_EQ(m->jingdiLog[1].attackPlayerName, "司马青云");
    EXPECT_EQ(m->jingdiLog[1].attackServerId, 2);

    host::ByteBuffer look;
    look.WriteInt(12);
    // Another odd id above 2^53, so its exact return below shows that the look-up keeps all 64
    // bits in both directions.
    look.WriteLong(9'007'199'254'740'995LL);
    ask(3100, 8, look);
    host::ByteBuffer found = reply(3100, 8);
    const auto t = decodeRest<game::sc_YaMenGET_TARGET_YAMEN>(3108, found);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->serverId, 12);
    EXPECT_EQ(t->id, 9'007'199'254'740'995LL);
    EXPECT_EQ(t->name, "巡按赵六");
    EXPECT_EQ(t->yamenRank, -1);
    // The two ids directly outside the valid range of 1 to 14, one on each side.
    for (const std::int32_t server : {0, 15}) {
        host::ByteBuffer unknown;
        unknown.WriteInt(server);
        unknown.WriteLong(9'007'199'254'740'995LL);
        ask(3100, 8, unknown);
        reply(3100, 8, 101);  // no such official
    }
}

}  // namespace
}  // namespace test
