// The camp war model's requests and replies over the network double: the team save's bytes, the
// attack's field order, the war state an info reply leaves, a city's slots, the formation reply,
// the pushes, and a second account's login.
#include "dwzhengduo/CampWarTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "menke/MenkeTestSupport.h"
#include "support/RequestBytes.h"

#include <algorithm>

namespace {

using campwartest::CampWarTest;
using Bytes = std::vector<std::uint8_t>;

// The fields of sent message i, after its header.
Bytes fieldsOf(const test::FakeNetwork& net, std::size_t i) {
    // The index is checked by at(), so asking for a message that was not sent throws instead of
    // reading past the list. The 10 bytes dropped are the header, and the message must be at least
    // that long.
    const Bytes& all = net.sent().at(i);
    return Bytes(all.begin() + 10, all.end());
}

// Writes one formation in the order the reply decoder reads it. The retainer count here is a
// short, while the save request sends the same count as a single byte, so the two layouts cannot
// share a writer. The two zeros after the city fill the time and the kill count.
void writeFormation(host::ByteBuffer& b, const game::p_battle_formation& f) {
    b.WriteInt(f.campID);
    b.WriteLong(f.playerID);
    b.WriteUTF(f.playerName);
    b.WriteInt(f.teamid);
    b.WriteInt(f.cityid);
    b.WriteInt(0);
    b.WriteInt(0);
    b.WriteShort(static_cast<std::int16_t>(f.menke.size()));
    for (const auto& m : f.menke) {
        b.WriteInt(m.title);
        b.WriteInt(m.menkeID);
        b.WriteShort(m.memkepos);
    }
}

class CampWarModel : public CampWarTest {
protected:
    // Records the four war events in the order they fire, each with its key and parameters, so
    // that a test can count them. The key is captured by value because the loop variable is gone
    // by the time a handler runs.
    void SetUp() override {
        CampWarTest::SetUp();
        for (int key :
             {game::EventType::RefreshBattleInfo, game::EventType::RefreshBattleScore,
              game::EventType::RequestBattleCityReload, game::EventType::RefreshBattleCityAchievement})
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams& p) {
                events.push_back({key, p});
            });
    }
};

// A team's places count from 1 and the wire's from 0, so place 2 goes out as 1 and place 5 as 4.
// Place 3 holds the id 0, which means nobody, so it is left out and the count is 2, not 3.
TEST_F(CampWarModel, SavingWritesEachTeamsFilledSlotsWithAByteCount) {
    game::BattleTeam seven{7, 3, {{2, 1001}, {5, 1002}, {3, 0}}};
    war().saveTeam({seven});
    ASSERT_EQ(net->sentCount(), 1u);
    EXPECT_EQ(net->header(0).blockId, 9100);
    EXPECT_EQ(net->header(0).commandType, 3);
    // Compared byte by byte because a wrong width would shift everything after it. Integers are
    // big-endian: 1001 is 0x03E9. The camp, the player, the city, the time and the kill count go
    // out as zero, and the name as a single space.
    const Bytes expected{0x00, 0x01,                                // one team
                         0,    0,    0,    0,                       // campID
                         0,    0,    0,    0, 0,    0,    0,    0,  // playerID
                         0x00, 0x01, 0x20,                          // " "
                         0,    0,    0,    7,                       // teamid
                         0,    0,    0,    0, 0,    0,    0,    0,    0,    0,
                         0,    0,                                                   // cityid, time, killcount
                         0x02,                                                      // two retainers, a byte
                         0,    0,    0,    0, 0x00, 0x00, 0x03, 0xE9, 0x00, 0x01,   // 1001 at place 1
                         0,    0,    0,    0, 0x00, 0x00, 0x03, 0xEA, 0x00, 0x04};  // 1002 at place 4
    EXPECT_EQ(fieldsOf(*net, 0), expected);

    war().saveTeam({});
    EXPECT_EQ(fieldsOf(*net, 1), (Bytes{0x00, 0x00})) << "no team: the count alone";
    war().saveTeam({game::BattleTeam{9, 0, {}}});
    const Bytes empty = fieldsOf(*net, 2);
    // 34 bytes: the team count (2), the camp (4), the player (8), the name as a two-byte length
    // and one space (3), four integers from the team id to the kill count (16) and the retainer
    // count (1).
    EXPECT_EQ(empty.size(), 2u + 4 + 8 + 3 + 16 + 1);
    EXPECT_EQ(empty.back(), 0x00) << "a team without retainers goes out with the count 0";
}

// The arguments come as city, own team, enemy team and player, but the message carries own team,
// player, enemy team and city. Two integers swapped would still have the right length, so the
// values 2, 7 and 3 differ to show a mix-up.
TEST_F(CampWarModel, AnAttackWritesTeamPlayerEnemyTeamAndCityAndAddsItsScore) {
    war().applyBattleInfo(info(1, {{1, 0, {2}}}));
    war().score_history = 100;
    war().score_current = 40;
    war().score_today = 5;
    std::vector<std::int32_t> opened;
    war().openFight = [&](std::int32_t city, const game::sc_BattleFight& f) {
        opened.push_back(city);
        EXPECT_TRUE(f.iswin);
    };
    bool called = false;
    // The player id is 2^53 + 1, which a double cannot hold, so the comparison below fails if the
    // id passes through floating point on its way to the eight bytes.
    war().attack(3, 2, 7, 9'007'199'254'740'993LL, [&] { called = true; });
    EXPECT_EQ(net->sent().at(0), test::requestBytes(9100, net->header(0).uniqueId, 4,
                                                    {{2, 4}, {9'007'199'254'740'993LL, 8}, {7, 4}, {3, 4}}));
    // The fight reply holds two sides (number, name, a long and an empty member list), then an
    // empty bout list, the outcome and the score gained. The fields must keep this order, since
    // the decoder reads them one after another.
    ASSERT_TRUE(net->answerLast(9100, 4, [](host::ByteBuffer& b) {
        for (int side = 0; side < 2; ++side) {
            b.WriteInt(side + 1);
            b.WriteUTF(side ? "NPC" : "王大人");
            b.WriteLong(0);
            b.WriteShort(0);
        }
        b.WriteShort(0);
        b.WriteBoolean(true);
        b.WriteInt(12);
    }));
    // The 12 points gained go to all three totals: 100 becomes 112, 40 becomes 52 and 5 becomes
    // 17.
    EXPECT_EQ(war().score_history, 112);
    EXPECT_EQ(war().score_current, 52);
    EXPECT_EQ(war().score_today, 17);
    // The reply names no city, so the 3 handed to openFight has to be remembered from the request.
    EXPECT_EQ(opened, (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(called);
    EXPECT_EQ(eventCount(game::EventType::RefreshBattleScore), 1u);

    war().attack(3, 2, 7, 1);
    // A result other than 0 comes with no body. The scores must stay as they were and no fight may
    // open, since there is nothing to decode.
    ASSERT_TRUE(net->answerLast(9100, 4, {}, 1017));
    EXPECT_EQ(war().score_history, 112) << "a refused fight changes nothing";
    EXPECT_EQ(opened.size(), 1u);
}

// The fight's score is the server's number added to the war's three totals: a sum past what a
// score holds stops at the largest (or the smallest) score.
TEST_F(CampWarModel, AFightsScoreAddedPastTheLargestScoreStopsThere) {
    // The largest score is 2,147,483,647, so from 2,147,483,000 a gain of 647 lands exactly on it
    // and 648 is one too many. The pair pins the limit to the exact value, and the last row does
    // the same job at the negative end with a sum far below the smallest score.
    struct Case {
        const char* name;
        std::int32_t before, gained, after;
    } cases[] = {{"plain", 100, 12, 112},
                 {"to the top", 2'147'483'000, 647, 2'147'483'647},
                 {"past the top", 2'147'483'000, 648, 2'147'483'647},
                 {"past the bottom", -2'147'483'000, -2'147'483'000, -2'147'483'647 - 1}};
    war().applyBattleInfo(info(1, {{1, 0, {2}}}));
    // The reply to an attack calls openFight, so it is given an empty function here; only the
    // totals matter in this test.
    war().openFight = [](std::int32_t, const game::sc_BattleFight&) {};
    for (const Case& c : cases) {
        war().score_history = c.before;
        war().score_current = c.before;
        war().score_today = c.before;
        war().attack(3, 2, 7, 1);
        ASSERT_TRUE(net->answerLast(9100, 4, [&](host::ByteBuffer& b) {
            for (int side = 0; side < 2; ++side) {
                b.WriteInt(side + 1);
                b.WriteUTF("NPC");
                b.WriteLong(0);
                b.WriteShort(0);
            }
            b.WriteShort(0);
            b.WriteBoolean(true);
            b.WriteInt(c.gained);
        })) << c.name;
        EXPECT_EQ(war().score_history, c.after) << c.name;
        EXPECT_EQ(war().score_current, c.after) << c.name;
        EXPECT_EQ(war().score_today, c.after) << c.name;
    }
}

TEST_F(CampWarModel, AnInfoReplyResetsEveryCityThenAppliesTheCampsAndTheReportedStates) {
    // Moves the clock on first, so that an end time stored as bare seconds, without the current
    // time added, would not match.
    clock->advance(50);
    const double now = clock->realtimeSinceStartup();
    // Camps are given as number, score and held cities, and states as city, status and seconds
    // left. City 2 is held but has no state, and city 6 has a state but no holder, so the two
    // lists are seen to be applied independently.
    game::sc_BattleGetInfo r = info(2, {{1, 30, {1, 2}}, {2, 40, {5}}}, {{1, 5, 120}, {5, 3, 0}, {6, 4, 0}});
    r.countdown = 600;
    r.actionCDcount = 90;
    r.buffs = {1, 2, 3, 4, 5, 6};
    war().applyBattleInfo(r);
    // Two clocks are in use: the war's end and the cities' ends count from the time since startup,
    // while the action cooldown counts from the wall clock. Code comparing these values has to
    // read the matching clock.
    EXPECT_EQ(war().endTime, now + 600);
    EXPECT_EQ(war().actionCDcount, clock->wallClockSeconds() + 90);
    EXPECT_EQ(war().cities.at(1).campID, 1);
    EXPECT_EQ(war().cities.at(1).status, 5);
    EXPECT_EQ(war().cities.at(1).endTime, now + 120);
    EXPECT_EQ(war().cities.at(2).campID, 1) << "held, not reported";
    EXPECT_EQ(war().cities.at(2).status, 0);
    EXPECT_EQ(war().cities.at(6).campID, 0);
    EXPECT_EQ(war().cities.at(6).status, 4);
    EXPECT_EQ(war().camps.at(2).cities, (std::vector<std::int32_t>{5}));

    // Camp 2 missing from the next reply keeps its score and list; every city was reset.
    war().applyBattleInfo(info(2, {{1, 31, {3, 77}}}, {{99, 2, 0}}));
    EXPECT_EQ(war().camps.at(1).score, 31);
    EXPECT_EQ(war().camps.at(1).cities, (std::vector<std::int32_t>{3})) << "city 77 is not on the map";
    EXPECT_EQ(war().camps.at(2).score, 40);
    EXPECT_EQ(war().camps.at(2).cities, (std::vector<std::int32_t>{5}));
    // Camp 2's kept list still names city 5, yet the city itself was reset and has no camp,
    // because the reset touches the cities and not the lists.
    EXPECT_EQ(war().cities.at(5).campID, 0);
    EXPECT_EQ(war().cities.at(1).campID, 0);
    EXPECT_EQ(war().cities.at(1).status, 0);

    war().loadBattleInfo();
    ASSERT_TRUE(net->answerLast(9100, 1, {}, 1001));
    EXPECT_EQ(eventCount(game::EventType::RefreshBattleInfo), 0u)
        << "a refused info reply broadcasts nothing";
}

// The player is in camp 1 and looks at city 2, which has five slots. The reply's six formations
// cover an empty slot, the player's own team, an ally, an enemy, a garrison and one too many for
// the city.
TEST_F(CampWarModel, ACitysSlotsTakeTheirKindAndMembersAndSkipWhatTheyCannotHold) {
    constexpr std::int64_t kMe = 9'007'199'254'740'993LL;  // above 2^53: a double would equal kAlly
    constexpr std::int64_t kAlly = 9'007'199'254'740'992LL;
    store().playerInfo.id = kMe;
    war().applyBattleInfo(info(1, {{1, 0, {2}}}));
    game::sc_BattleGetCityInfo r;
    // Each formation is given as camp, player, team, then retainers with their places from 0.
    // Place 7 does not exist, 99999 has no retainer row and 99990 has no monster row; those
    // entries are dropped while the rest of their team stays.
    r.formations = {formation(0, 0, 0, {}),
                    formation(1, kMe, 4, {{1101, 1}, {1102, 0}, {1103, 7}}, "王大人"),
                    formation(1, kAlly, 5, {{1104, 2}, {99999, 3}}, "李将军"),
                    formation(2, 42, 6, {{1105, 4}}, "赵敌"),
                    formation(0, 0, 3001, {{30012, 2}, {30010, 0}, {99990, 1}}),
                    formation(2, 43, 8, {{1106, 0}})};  // past the capacity of 5
    auto hp = [](std::int64_t player, std::int32_t team, std::int32_t member, std::int32_t cur,
                 std::int32_t max) {
        game::p_battle_guest_hp h;
        h.playerID = player;
        h.teamID = team;
        h.menkeID = member;
        h.curHP = cur;
        h.maxHP = max;
        return h;
    };
    // The first two entries share team 4 and retainer 1101 and differ only in the player, whose
    // ids are one apart. They overwrite each other if the player is left out of the key or
    // rounded.
    r.menkesHP = {hp(kMe, 4, 1101, 300, 1000), hp(kAlly, 4, 1101, 1, 2), hp(0, 3001, 30012, 50, 0)};
    const game::BattleCityData d = war().buildCityData(2, r);
    ASSERT_EQ(d.teams.size(), 5u);
    std::vector<int> kinds, positions;
    for (const game::BattleSlot& s : d.teams) {
        kinds.push_back(s.type);
        positions.push_back(s.pos);
    }
    // The kind follows from camp and player: 0 for an empty slot, 2 for the player's own team, 3
    // for another player of the same camp, 4 for another camp and 1 for a garrison, which has
    // neither camp nor player.
    EXPECT_EQ(kinds, (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.teams[0].firstMember(), nullptr);

    const game::BattleSlot& own = d.teams[1];
    ASSERT_EQ(own.members.size(), 2u) << "place 7 is skipped";
    // The first member is the one in the lowest place, not the first in the reply: 1102 came
    // second but stands at place 0, which becomes slot place 1, ahead of 1101 at 2.
    EXPECT_EQ(own.firstMember()->id, 1102);
    EXPECT_EQ(own.members.at(2).id, 1101);
    EXPECT_TRUE(own.members.at(2).isGuest);
    EXPECT_EQ(own.members.at(2).imgBg, "lag_tx_mk_bg_01");
    EXPECT_EQ(own.name, "王大人");
    ASSERT_EQ(d.teams[2].members.size(), 1u) << "a retainer without a t_menke row is skipped";

    const game::BattleSlot& npc = d.teams[4];
    ASSERT_EQ(npc.members.size(), 2u) << "a code without a t_battleMonster row is skipped";
    EXPECT_EQ(npc.name, "黄巾守军");
    EXPECT_EQ(npc.firstMember()->id, 30010);
    EXPECT_FALSE(npc.members.at(3).isGuest);
    EXPECT_EQ(npc.members.at(3).atlasHead, "atlas_npchead");
    // The code 30012 reads as team 3001, slot 2, so the picture is that slot's own and not the one
    // of the team's first fighter.
    EXPECT_EQ(npc.members.at(3).imgHead, "lag_tx_qxzl_004");

    const auto mine = d.hpOf(own, 1101);
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->curHP, 300);
    EXPECT_EQ(d.hpMap.at(kAlly).at(4).at(1101).curHP, 1) << "64-bit ids stay apart";
    // A retainer the reply gave no hit points for yields an empty result, which a caller can tell
    // apart from one with none left.
    EXPECT_FALSE(d.hpOf(d.teams[2], 1104).has_value());
}

// Of the five held retainers, 1101 and 1102 stand in team 1 and 1105 is exiled. That leaves 1104
// and the fallen 1103 free, and the living one is listed first although his id is higher.
TEST_F(CampWarModel, TheFormationReplyBuildsTeamsAndFreesEveryHeldRetainerNotInATeamNorExiled) {
    std::vector<game::p_guest> guests;
    for (std::int32_t sid : {1101, 1102, 1103, 1104, 1105}) guests.push_back(test::guest(sid, 10, 2200));
    game::menkeData->setMenkeList(guests);
    // The exile has to be set before the reply arrives, because the list of free retainers is
    // built while the reply is handled.
    game::menkeData->menkes.at(1105)->isLiufang = true;
    war().loadTeam();
    ASSERT_TRUE(net->answerLast(9100, 2, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        writeFormation(b, formation(1, 1, 1, {{1101, 0}, {1102, 3}}));
        writeFormation(b, formation(1, 1, 2, {}));
        // After the teams come the fallen, as retainer and a number that isDied hands back, then
        // the hit points, as player, team, retainer, current and largest.
        b.WriteShort(1);
        b.WriteInt(1103);
        b.WriteInt(2);
        b.WriteShort(1);
        b.WriteLong(1);
        b.WriteInt(0);
        b.WriteInt(1104);
        b.WriteInt(70);
        b.WriteInt(100);
    }));
    ASSERT_EQ(war().teams.size(), 2u);
    EXPECT_EQ(war().teams[0].guestsID, (std::map<int, std::int32_t>{{1, 1101}, {4, 1102}}));
    EXPECT_EQ(war().guestsID, (std::vector<std::int32_t>{1104, 1103}))
        << "the living first; the exiled never";
    EXPECT_EQ(war().isDied(1103), std::make_pair(true, 2));
    EXPECT_EQ(war().isDied(1104), std::make_pair(false, 0));
    EXPECT_EQ(war().guestsHP.at(1104).curHP, 70);
    war().removeGuest(1104);
    EXPECT_EQ(war().guestsID, (std::vector<std::int32_t>{1103}));

    war().expand();
    // The reply to an expansion carries just the new team's id, so the model appends an empty team
    // itself and keeps the two it had.
    ASSERT_TRUE(net->answerLast(9100, 9, [](host::ByteBuffer& b) { b.WriteInt(3); }));
    ASSERT_EQ(war().teams.size(), 3u);
    EXPECT_EQ(war().teams.back().id, 3);
    EXPECT_TRUE(war().teams.back().guestsID.empty());
    EXPECT_NE(war().getTeam(2), nullptr);
    EXPECT_EQ(war().getTeam(4), nullptr);
}

// Fills teams, camp, score and city holders first, so that anything surviving the second login
// shows up.
TEST_F(CampWarModel, ALoginOfAnotherAccountStartsWithoutThePreviousAccountsTeams) {
    game::menkeData->setMenkeList({test::guest(1101, 10, 2200)});
    war().loadTeam();
    ASSERT_TRUE(net->answerLast(9100, 2, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        writeFormation(b, formation(1, 1, 1, {{1101, 0}}));
        b.WriteShort(0);
        b.WriteShort(0);
    }));
    war().applyBattleInfo(info(1, {{1, 50, {2}}}));
    ASSERT_EQ(war().teams.size(), 1u);
    test::samples::SnapshotShape other;
    other.id = 77;
    other.name = "李大人";
    login(other);
    EXPECT_TRUE(war().teams.empty());
    EXPECT_TRUE(war().guestsID.empty());
    EXPECT_EQ(war().campID, 0);
    EXPECT_FALSE(war().hasInfo);
    EXPECT_EQ(war().camps.at(1).score, 0);
    // The six cities stay on the map after the login; what goes is who holds them.
    EXPECT_EQ(war().cities.size(), 6u);
    EXPECT_EQ(war().cities.at(2).campID, 0);
}

TEST_F(CampWarModel, EachAchievementPushReloadsTheListAndEachCityPushAsksForAReload) {
    // Neither request is answered before the next push, and still both go out: the achievement
    // list does not join an open request the way the war info does.
    push(30052);
    push(30052);
    EXPECT_EQ(sentOf(9100, 15), 2u);
    std::vector<std::int32_t> fronts;
    for (std::size_t i = 0; i < 2; ++i) {
        // Each reply carries the unique id of its own request, so the two open requests are
        // answered one by one and in order.
        host::ByteBuffer b = test::FakeNetwork::replyHead(9100, net->header(i).uniqueId, 15, 0);
        b.WriteShort(1);
        b.WriteInt(200 + static_cast<std::int32_t>(i));
        b.WriteInt(2);
        b.WriteLong(1 + static_cast<std::int64_t>(i));
        b.WriteBoolean(false);
        net->deliverNow(b);
        fronts.push_back(war().achievements.front().id);
    }
    EXPECT_EQ(fronts, (std::vector<std::int32_t>{200, 201})) << "each reply rebuilds the list whole";
    EXPECT_EQ(eventCount(game::EventType::RefreshBattleCityAchievement), 2u);

    push(30053);
    push(30053);
    EXPECT_EQ(eventCount(game::EventType::RequestBattleCityReload), 2u);
    EXPECT_EQ(net->sentCount(), 2u) << "a city push sends nothing itself";
}

// A save's or garrison's reply reloads the war, and so does the city push it raises on the open
// map: while the first load is unanswered the second sends nothing and gets the same reply.
TEST_F(CampWarModel, ALoadAskedWhileOneIsUnansweredJoinsIt) {
    // The callbacks add 1 and 10, so 11 proves that each ran exactly once; a callback run twice or
    // left out gives another sum.
    int done = 0;
    war().loadBattleInfo([&done] { ++done; });
    war().loadBattleInfo([&done] { done += 10; });
    EXPECT_EQ(sentOf(9100, 1), 1u);
    ASSERT_TRUE(net->answerLast(9100, 1, [](host::ByteBuffer& b) {
        game::wire::writeFields(b, info(1, {{1, 7, {2}}}));
    }));
    EXPECT_EQ(done, 11) << "both callers get the reply";
    EXPECT_EQ(war().camps.at(1).score, 7);
    war().loadBattleInfo();
    EXPECT_EQ(sentOf(9100, 1), 2u) << "answered: the next load asks again";
}

// The key is the block 9100 plus the command 5. The whole registry is walked instead of looked up,
// since a lookup would show one holder and hide a second.
TEST_F(CampWarModel, OnlyTheCityDecoderHoldsKey9105) {
    int held = 0;
    for (const game::MessageModule& m : game::messageRegistry())
        if (m.MsgId == 9105) {
            ++held;
            EXPECT_STREQ(m.name, "message_sc_BattleGetCityInfo");
        }
    EXPECT_EQ(held, 1);
}

}  // namespace
