// The elimination contest's block 3100 (cities, one city, the contest arena) and the cross-server
// rankings and awards of block 1800 (commands 39 to 47), byte by byte: every request, every reply
// decoded whole, the refusals carrying the result alone.

#include "activity/ActivityTestSupport.h"
#include "items/ItemRecordSamples.h"
#include "support/RequestBytes.h"

#include "client/message/juedi/juediMsgs.h"
#include "client/message/juedi/juediYamenMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/message/profile/profileMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <tuple>

namespace {

using activitytest::Bytes;
using test::WireField;

// Two to the 53rd power plus one, the first positive whole number a double has to round. If an id
// or score passed through a double on its way, it would come back ending in 992 and the exact
// comparisons below would fail. The expected texts keep the final 3 because nlohmann parses
// whole-number literals as integers.
constexpr std::int64_t kPast53Bits = 9'007'199'254'740'993LL;  // not a double: ...992 would be

// Runs the writer on an empty buffer and hands back just the bytes it wrote, so a reply body is
// described by the order of its Write calls. No block, id or command is put in front; the reply's
// kind goes to the decoder separately, as its key.
Bytes fieldsOf(const std::function<void(host::ByteBuffer&)>& write) {
    host::ByteBuffer b;
    write(b);
    return b.bytes();
}

// The key is the block plus the command: 3121 is command 21 of block 3100, and 1839 is command 39
// of block 1800. The null check is an EXPECT because an ASSERT returns without a value and would
// not compile in a function that returns JSON. A failed decode therefore yields a null JSON value,
// which no expected object equals, and nothing null is dereferenced.
nlohmann::json decoded(int key, const std::function<void(host::ByteBuffer&)>& write) {
    const auto r = activitytest::decode(key, fieldsOf(write));
    EXPECT_NE(r, nullptr) << key;
    return r ? activitytest::jsonOf(*r) : nlohmann::json();
}

class JuediWire : public test::StoreFixture {};

TEST_F(JuediWire, EveryRequestMatchesTheWireFormat) {
    // One request and what it must look like on the wire. `build` is a callable, so the request is
    // created inside the loop, after the sent list has been cleared. Each entry of `fields` is a
    // value and its width in bytes, in wire order, and an empty list means the request has no
    // body.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block;
        int command;
        std::vector<WireField> fields;
    };
    using namespace game;
    // The first argument of each builder is the command, and it appears again as the expected
    // command, so the two must be changed together. Widths matter as much as values: a claim sends
    // its last number in 2 bytes, while the mission kind and the buy offer take 1.
    const Case cases[] = {
        {"cities", [] { return cs_JuediGetCities(21); }, 3100, 21, {}},
        {"city", [] { return cs_JuediGetCityInfo(22, 70'001); }, 3100, 22, {{70'001, 4}}},
        {"rank rush info", [] { return cs_Activity_ServerRankInfo(39, 1320); }, 1800, 39, {{1320, 4}}},
        {"war info", [] { return cs_Activity_ServerWarInfo(40, 1330); }, 1800, 40, {{1330, 4}}},
        {"rank rush awards", [] { return cs_Activity_ServerRankAwardList(41, 1320); }, 1800, 41, {{1320, 4}}},
        {"war awards", [] { return cs_Activity_ServerWarAwardList(42, 1310); }, 1800, 42, {{1310, 4}}},
        {"rank rush claim",
         [] { return cs_Activity_ServerRankAwardGet(43, 1320, 1); },
         1800,
         43,
         {{1320, 4}, {1, 2}}},
        {"war claim",
         [] { return cs_Activity_ServerWarAwardGet(44, 1310, 0); },
         1800,
         44,
         {{1310, 4}, {0, 2}}},
        {"player ranking", [] { return cs_Activity_ServerPlayerRankList(45, 1310); }, 1800, 45, {{1310, 4}}},
        {"server ranking", [] { return cs_Activity_ServerServerRankList(46, 1310); }, 1800, 46, {{1310, 4}}},
        {"card",
         [] { return cs_Activity_ServerServerPlayerGet(47, kPast53Bits, 7); },
         1800,
         47,
         {{kPast53Bits, 8}, {7, 4}}},
        {"arena info", [] { return cs_Juedi_YaMenGET_INFO(1); }, 3100, 1, {}},
        {"normal mission",
         [] { return cs_Juedi_YaMenmission(2, 1, 70'002, 0, 0); },
         3100,
         2,
         {{1, 1}, {70'002, 4}, {0, 8}, {0, 4}}},
        {"challenge",
         [] { return cs_Juedi_YaMenmission(2, 4, 70'003, kPast53Bits, 1105); },
         3100,
         2,
         {{4, 1}, {70'003, 4}, {kPast53Bits, 8}, {1105, 4}}},
        {"arrest fight", [] { return cs_Juedi_YaMenFIGHT(3, 1102); }, 3100, 3, {{1102, 4}}},
        {"buy offer", [] { return cs_Juedi_YaMenBUY_FIGHT_ADD(4, 2); }, 3100, 4, {{2, 1}}},
        {"server log", [] { return cs_Juedi_YaMenGET_SERVER_LOG(6); }, 3100, 6, {}},
        {"own logs", [] { return cs_Juedi_YaMenGET_MY_Player_LOG(7); }, 3100, 7, {}},
        // A typed player number of more than 15 digits reaches the server unchanged.
        {"target card",
         [] { return cs_Juedi_YaMenGET_TARGET_YAMEN(8, 12, 1'234'567'890'123'456'789LL); },
         3100,
         8,
         {{12, 4}, {1'234'567'890'123'456'789LL, 8}}},
        {"one key", [] { return cs_Juedi_YaMenONE_KEY_FIGHT(9); }, 3100, 9, {}},
    };
    for (const Case& c : cases) {
        // Clearing first lets the size check below count this case's request alone; otherwise the
        // earlier cases would still be in the list and index 0 would be the wrong one.
        net->clearSent();
        const BuiltRequest built = c.build();
        // These checks are ASSERTs because the next steps depend on them: a request that was not
        // built must not be sent, and `sent()[0]` may be read only when there is an entry.
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sent().size(), 1u) << c.name;
        // The unique id is read back from the built request rather than predicted, so the expected
        // bytes hold however many requests were built before.
        EXPECT_EQ(net->sent()[0], test::requestBytes(c.block, built.uniqueId, c.command, c.fields)) << c.name;
    }
    // The card request written out by hand, once, against the helper above.
    net->clearSent();
    // The loop would miss an error made alike by the helper and the sender, so here the 22 bytes
    // are literal. 1800 is 0x0708 and appears twice, then come 4 bytes of unique id, the command
    // 47 as 00 2F, the 8-byte player number as 00 20 00 00 00 00 00 01, and 7 in 4 bytes, all high
    // byte first.
    const BuiltRequest card = cs_Activity_ServerServerPlayerGet(47, kPast53Bits, 7);
    card.send();
    ASSERT_EQ(net->sent().size(), 1u);
    // Taken as unsigned so that the shifts bring in zero bits; each cast below then keeps the
    // lowest 8 bits of what is left.
    const auto u = static_cast<std::uint32_t>(card.uniqueId);
    EXPECT_EQ(net->sent()[0], (Bytes{0x07,
                                     0x08,
                                     0x07,
                                     0x08,
                                     static_cast<std::uint8_t>(u >> 24),
                                     static_cast<std::uint8_t>(u >> 16),
                                     static_cast<std::uint8_t>(u >> 8),
                                     static_cast<std::uint8_t>(u),
                                     0x00,
                                     0x2F,
                                     0x00,
                                     0x20,
                                     0x00,
                                     0x00,
                                     0x00,
                                     0x00,
                                     0x00,
                                     0x01,
                                     0x00,
                                     0x00,
                                     0x00,
                                     0x07}));
}

// The fixed part before the city list, shared by both replies in the next test and matched by
// `head` there. The five ints differ from one another, and so do the two shorts, so fields of one
// width read in the wrong order would show up in the JSON.
void citiesHead(host::ByteBuffer& b) {
    b.WriteShort(0);
    b.WriteLong(kPast53Bits);
    for (std::int32_t v : {500, 3725, 60, 4, 2}) b.WriteInt(v);
    b.WriteShort(2);
    b.WriteShort(1);
}

TEST_F(JuediWire, TheCitiesReplyReadsWhatFollowsTheList) {
    const nlohmann::json two = decoded(3121, [](host::ByteBuffer& b) {
        citiesHead(b);
        // A 2-byte count, then five 4-byte numbers for each city, 20 bytes a row. A row read too
        // short or too long would shift the rank, score and flag that follow the list.
        b.WriteShort(2);
        for (std::int32_t v : {70'001, 1, 4800, 200, 501}) b.WriteInt(v);
        for (std::int32_t v : {70'014, 14, 0, 5000, 0}) b.WriteInt(v);
        // Minus one has all bits set, so it comes back as -1 only if the rank is read as a signed
        // number; an unsigned read would give 4294967295.
        b.WriteInt(-1);
        b.WriteLong(300'000'120);
        b.WriteBoolean(false);
    });
    // Stops right after the `cities` key so that each case can append its own list and tail. Key
    // order in the text is free, since nlohmann compares objects by key, but the order of rows in
    // an array counts.
    const std::string head =
        R"({"result":0,"actDbId":9007199254740993,"eliminateSort":500,"turnCountdown":3725,"fightCD":60,)"
        R"("fightCount":4,"arrestCount":2,"qualified":2,"state":1,"cities":)";
    EXPECT_EQ(two,
              nlohmann::json::parse(
                  head +
                  R"([{"serverID":70001,"areaId":1,"livingMember":4800,"eliminateMember":200,"maxRank":501},)"
                  R"({"serverID":70014,"areaId":14,"livingMember":0,"eliminateMember":5000,"maxRank":0}],)"
                  R"("myRank":-1,"myScore":300000120,"isFightOver":false})"));
    // No city: the rank, the score and the flag behind the list are still read.
    const nlohmann::json none = decoded(3121, [](host::ByteBuffer& b) {
        citiesHead(b);
        b.WriteShort(0);
        b.WriteInt(37);
        b.WriteLong(-20);
        b.WriteBoolean(true);
    });
    EXPECT_EQ(none, nlohmann::json::parse(head + R"([],"myRank":37,"myScore":-20,"isFightOver":true})"));
}

TEST_F(JuediWire, TheCityReplyReadsItsPlayers) {
    const nlohmann::json city = decoded(3122, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(kPast53Bits);
        b.WriteInt(12);
        b.WriteInt(3);
        b.WriteShort(2);
        // Both tuples must have exactly the same type, or the braced list has no single element
        // type to loop over. That is why the second id is spelled as `std::int64_t` and both
        // scores carry LL. The second id, 5000000001, also needs more than 32 bits.
        for (const auto& [id, name, rank, score, out] :
             {std::tuple{kPast53Bits, "上官婉儿", 1, 300'000'120LL, false},
              std::tuple{std::int64_t{5'000'000'001}, "东方白", 600, 150'000'001LL, true}}) {
            b.WriteLong(id);
            b.WriteUTF(name);
            b.WriteInt(rank);
            b.WriteLong(score);
            b.WriteUTF("head_nan02");
            b.WriteBoolean(out);
        }
    });
    EXPECT_EQ(city, nlohmann::json::parse(R"({"result":0,"myNewValue":9007199254740993,"mySort":12,)"
                                          R"("serverSort":3,"players":[)"
                                          R"({"playerID":9007199254740993,"name":"上官婉儿","rank":1,)"
                                          R"("score":300000120,"head":"head_nan02","eliminate":false},)"
                                          R"({"playerID":5000000001,"name":"东方白","rank":600,)"
                                          R"("score":150000001,"head":"head_nan02","eliminate":true}]})"));
}

// One player row, laid out alike in the state reply 1839 and the ranking reply 1845. The id and
// the value take 8 bytes, the server and the area 4 each, and the flag closes the row.
void rankPlayer(host::ByteBuffer& b, std::int64_t id, const char* name, std::int32_t server,
                std::int32_t area, std::int64_t value, bool out) {
    b.WriteLong(id);
    b.WriteUTF(name);
    b.WriteInt(server);
    b.WriteInt(area);
    b.WriteLong(value);
    b.WriteBoolean(out);
}
// The JSON of one particular `rankPlayer` call, the one with these same six arguments. Both tests
// that use it repeat those arguments, so a changed value has to be changed here as well.
constexpr const char* kPlayerJson =
    R"({"id":9007199254740993,"name":"慕容雪","serverid":70001,"areaid":1,"value":300000000,"iseliminate":true})";

TEST_F(JuediWire, TheStateRepliesOfARankRushAndAServerWar) {
    // 1839 carries the own server's id and its area number; 1840 only the area number, under
    // `serverid`.
    const nlohmann::json rush = decoded(1839, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(kPast53Bits);
        b.WriteInt(0);
        b.WriteLong(88);
        for (std::int32_t v : {70'001, 1, 2}) b.WriteInt(v);
        b.WriteShort(1);
        b.WriteLong(3600);
        // Two shorts in a row with different meanings: 2 is `qualified`, and the 1 after it counts
        // the players. Read the other way round, the decoder would look for two player rows where
        // one was written.
        b.WriteShort(2);
        b.WriteShort(1);
        rankPlayer(b, kPast53Bits, "慕容雪", 70'001, 1, 300'000'000, true);
        b.WriteShort(2);
        // Each server row is a 4-byte area and an 8-byte value. Subtracting the area gives the
        // rows different values, ...992 for area 1 and ...991 for area 2, so mixed-up rows would
        // be seen.
        for (std::int32_t area : {1, 2}) {
            b.WriteInt(area);
            b.WriteLong(kPast53Bits - area);
        }
    });
    EXPECT_EQ(rush,
              nlohmann::json::parse(std::string(R"({"result":0,"id":9007199254740993,"rank":0,"value":88,)"
                                                R"("serverid":70001,"areaid":1,"winareaid":2,"state":1,)"
                                                R"("countdown":3600,"qualified":2,"playerList":[)") +
                                    kPlayerJson +
                                    R"(],"serverList":[{"areaid":1,"value":9007199254740992},)"
                                    R"({"areaid":2,"value":9007199254740991}]})"));
    const nlohmann::json war = decoded(1840, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(kPast53Bits);
        // A rank of -1 here and a countdown of -1 further down check the sign at both widths, 4
        // bytes and 8.
        b.WriteInt(-1);
        b.WriteLong(0);
        b.WriteInt(14);
        b.WriteInt(3);
        b.WriteLong(5'000'000'000);
        b.WriteShort(0);
        b.WriteLong(-1);
        // `qualified` and then two zero counts. An accepted reply with nothing to list still shows
        // both lists as empty arrays, unlike a refusal, where the keys are absent.
        b.WriteShort(0);
        b.WriteShort(0);
        b.WriteShort(0);
    });
    EXPECT_EQ(war,
              nlohmann::json::parse(R"({"result":0,"id":9007199254740993,"rank":-1,"value":0,"serverid":14,)"
                                    R"("serverrank":3,"servervalue":5000000000,"state":0,"countdown":-1,)"
                                    R"("qualified":0,"playerList":[],"serverList":[]})"));
}

TEST_F(JuediWire, TheAwardRankingAndClaimReplies) {
    // 1841 and 1842: one layout, two types.
    const auto tiers = [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteShort(2);
        b.WriteShort(3);
        b.WriteShort(2);
        for (std::int32_t v : {1, 1, 90'061, 2, 10, 90'062}) b.WriteInt(v);
        b.WriteShort(1);
        for (std::int32_t v : {1, 3, 90'071}) b.WriteInt(v);
    };
    const auto tiersJson = nlohmann::json::parse(
        R"({"result":0,"playerstate":2,"serverstate":3,"playerlist":[{"startrank":1,"endrank":1,"prizeid":90061},)"
        R"({"startrank":2,"endrank":10,"prizeid":90062}],"serverlist":[{"startrank":1,"endrank":3,"prizeid":90071}]})");
    for (int key : {1841, 1842}) EXPECT_EQ(decoded(key, tiers), tiersJson) << key;
    // The JSON is the same for both keys, so it can't tell which type was created. The cast can:
    // it gives null, and the check fails, if 1842 yields some other type or no object at all.
    EXPECT_NE(dynamic_cast<game::sc_Activity_ServerWarAwardList*>(
                  activitytest::decode(1842, fieldsOf(tiers)).get()),
              nullptr);

    EXPECT_EQ(decoded(1845,
                      [](host::ByteBuffer& b) {
                          b.WriteShort(0);
                          b.WriteInt(1);
                          b.WriteLong(300'000'000);
                          b.WriteInt(1);
                          b.WriteShort(1);
                          rankPlayer(b, kPast53Bits, "慕容雪", 70'001, 1, 300'000'000, true);
                      }),
              nlohmann::json::parse(std::string(R"({"result":0,"rank":1,"value":300000000,"areaid":1,)"
                                                R"("playerList":[)") +
                                    kPlayerJson + "]}"));
    EXPECT_EQ(decoded(1846,
                      [](host::ByteBuffer& b) {
                          b.WriteShort(0);
                          b.WriteInt(-1);
                          b.WriteLong(0);
                          b.WriteInt(3);
                          b.WriteShort(1);
                          b.WriteInt(14);
                          b.WriteLong(250'000'000);
                      }),
              nlohmann::json::parse(R"({"result":0,"rank":-1,"value":0,"areaid":3,)"
                                    R"("serverList":[{"areaid":14,"value":250000000}]})"));

    // 1843 is the award alone, 1844 the award and the rank it was given on (bytes left unread
    // would fail the decode).
    itemSamples::AwardFields granted;
    granted.gold = 200;
    granted.items = {5738, 2};
    // Makes the writer for either claim reply. The returned lambda outlives this call, so it
    // copies `withRank`, a parameter that is gone by then, while `granted` can stay a reference
    // because it lives until the end of the test.
    const auto claim = [&](bool withRank) {
        return [&granted, withRank](host::ByteBuffer& b) {
            b.WriteShort(0);
            itemSamples::writeAward(b, granted);
            if (withRank) b.WriteInt(3);
        };
    };
    const nlohmann::json rushClaim = decoded(1843, claim(false));
    const nlohmann::json warClaim = decoded(1844, claim(true));
    EXPECT_EQ(rushClaim.at("award").at("gold"), 200);
    // Braces around plain numbers make a JSON array, here [5738,2], the item list in the flat form
    // in which it was set.
    EXPECT_EQ(rushClaim.at("award").at("itemList"), (nlohmann::json{5738, 2}));
    EXPECT_EQ(warClaim.at("award"), rushClaim.at("award"));
    EXPECT_EQ(warClaim.at("rank"), 3);
    // Exactly `result`, `award` and `rank`, so a key added to the reply by mistake is noticed too.
    EXPECT_EQ(warClaim.size(), 3u);
}

TEST_F(JuediWire, ARefusalCarriesTheResultAlone) {
    // Every 3100 and 1800 reply key decoded in this suite is listed; a new reply belongs here as
    // well as in its own layout test.
    for (int key : {3121, 3122, 1839, 1840, 1841, 1842, 1843, 1844, 1845, 1846, 3101, 3102, 3103, 3104, 3106,
                    3107, 3108, 3109}) {
        // The whole body is one big-endian short, 7. A reader has to stop once the result is not
        // zero, since there are no further bytes for the fields an accepted reply would carry.
        const auto r = activitytest::decode(key, {0x00, 0x07});
        ASSERT_NE(r, nullptr) << key;
        // The doubled braces make an object with the one key `result`; with a pair of plain
        // numbers the same form would be an array. Equality with it also proves that no
        // default-valued fields are written out.
        EXPECT_EQ(activitytest::jsonOf(*r), (nlohmann::json{{"result", 7}})) << key;
    }
}

// The fight block embedded in replies 3101 to 3104. The mission kind is a parameter so that each
// reply can carry a different one. Both life values lie beyond a signed 32-bit number: 4000000000
// would turn negative if cut to 4 bytes.
void fightInfo(host::ByteBuffer& b, std::int8_t missionType) {
    for (std::int32_t v : {260, 1101, 800, 2}) b.WriteInt(v);
    b.WriteLong(5'000'000'000);
    b.WriteLong(4'000'000'000);
    for (std::int32_t v : {1500, 2500, 88, 1, 3, 2}) b.WriteInt(v);
    b.WriteByte(missionType);
    b.WriteShort(2);
    b.WriteInt(1102);
    b.WriteInt(1103);
}
// Fits only `fightInfo(b, 4)`, as the mission kind is fixed in the text. The callers passing 1, 2
// or 3 are compared with their twin reply instead.
constexpr const char* kFightInfoJson =
    R"({"score":260,"menKeSid":1101,"totalBookValue":800,"winCount":2,"maxLife":5000000000,)"
    R"("life":4000000000,"fightAdd":1500,"skillAdd":2500,"yamenCurrency":88,"buyAdd":1,)"
    R"("defFightMenKeTotalCount":3,"defFightMenKeCount":2,"missionType":4,"otherMissionMenkeSid":[1102,1103]})";

// One log row, used by 3106 once and by 3107 in each of its two lists, with `kLogJson` as its
// expected form. The power and the time need 8 bytes, and the score change of -3 needs a signed
// read.
void logRow(host::ByteBuffer& b) {
    b.WriteInt(70'009);
    b.WriteInt(9);
    b.WriteLong(kPast53Bits);
    b.WriteUTF("李四");
    for (std::int32_t v : {300, 0, 5}) b.WriteInt(v);
    b.WriteLong(12'345'678'901);
    b.WriteInt(1103);
    b.WriteBoolean(true);
    b.WriteInt(3);
    b.WriteLong(1'767'398'400'000);
    b.WriteInt(-3);
    b.WriteLong(42);
    b.WriteUTF("王五");
    b.WriteInt(3);
}
constexpr const char* kLogJson =
    R"({"attackServerId":70009,"attackServerSortId":9,"attackPlayerId":9007199254740993,)"
    R"("attackPlayerName":"李四","attackScore":300,"jueweiSid":0,"attackLv":5,"attackPower":12345678901,)"
    R"("attackMenKeSid":1103,"killAll":true,"killCount":3,"time":1767398400000,"changeScore":-3,)"
    R"("defPlayerId":42,"defPlayerName":"王五","missionType":3})";

TEST_F(JuediWire, TheArenaRepliesHaveTheCrossServerLayouts) {
    // The mission kind is one byte in the arena state and four in a log row.
    const nlohmann::json info = decoded(3101, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        for (std::int32_t v : {0, 5, 1}) b.WriteInt(v);
        fightInfo(b, 4);
        // The count is of single numbers, not of groups: 12 announces the twelve ints that follow,
        // and they come out as one flat array.
        b.WriteShort(12);
        for (std::int32_t v : {11, 30, 1, 2000, 3, 100, 2, 2500, 3, 300, 3, 5000}) b.WriteInt(v);
        b.WriteShort(1);
        b.WriteInt(70'002);
        b.WriteInt(2);
        b.WriteLong(kPast53Bits);
        b.WriteUTF("知府李四");
        b.WriteInt(5);
        b.WriteInt(318);
        b.WriteShort(1);
        for (std::int32_t v : {1105, 80, 3, 4321}) b.WriteInt(v);
    });
    EXPECT_EQ(
        info,
        nlohmann::json::parse(
            std::string(R"({"result":0,"cd":0,"surplusArrestMissionCount":5,"arrestMissionItemCount":1,)"
                        R"("myFightInfo":)") +
            kFightInfoJson +
            R"(,"allFightAddList":[11,30,1,2000,3,100,2,2500,3,300,3,5000],"enemyInfo":[{"serverId":70002,)"
            R"("serverSortId":2,"playerId":9007199254740993,"name":"知府李四","level":5,"score":318}],)"
            R"("enemyMenkeList":[{"sid":1105,"level":80,"title":3,"zizhi":4321}]})"));

    const nlohmann::json log = decoded(3106, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(5);
        b.WriteInt(70'009);
        b.WriteUTF("甲");
        b.WriteShort(1);
        logRow(b);
    });
    EXPECT_EQ(log,
              nlohmann::json::parse(std::string(R"({"result":0,"lastTargetId":5,"lastTargetServerId":70009,)"
                                                R"("lastTargetName":"甲","serverLog":[)") +
                                    kLogJson + "]}"));

    // The other keys read what their block-2600 twins read.
    struct Twin {
        int key;
        int twin;
        std::function<void(host::ByteBuffer&)> fields;
    };
    const Twin twins[] = {
        {3102, 2602,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             fightInfo(b, 2);
             b.WriteShort(0);
             b.WriteShort(0);
             b.WriteShort(0);
         }},
        {3103, 2603,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             b.WriteBoolean(true);
             b.WriteUTF("atkLife=900;defLife=600;isWin=1;defMenkeCount=0");
             b.WriteInt(0);
             fightInfo(b, 1);
             b.WriteShort(0);
             for (std::int32_t v : {10, 5715, 1}) b.WriteInt(v);
             b.WriteShort(1);
             for (std::int32_t v : {1102, 80, 2200, 4321}) b.WriteInt(v);
         }},
        {3104, 2604,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             fightInfo(b, 3);
         }},
        {3107, 2607,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             b.WriteShort(1);
             logRow(b);
             b.WriteShort(1);
             logRow(b);
         }},
        {3108, 2608,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             b.WriteInt(12);
             b.WriteLong(kPast53Bits);
             b.WriteUTF("赵六");
             b.WriteUTF("head_3");
             b.WriteInt(6);
             b.WriteInt(5);
             b.WriteLong(8'800'000'000);
             b.WriteInt(0);
             b.WriteUTF("1,2");
             b.WriteInt(-1);
             b.WriteInt(410);
             b.WriteInt(25);
         }},
        {3109, 2609,
         [](host::ByteBuffer& b) {
             b.WriteShort(0);
             b.WriteBoolean(true);
             for (std::int32_t v : {2, 4, 4, 4}) b.WriteInt(v);
             b.WriteShort(3);
             for (std::int32_t v : {20, 0, 8}) b.WriteInt(v);
         }},
    };
    for (const Twin& t : twins) {
        const nlohmann::json mine = decoded(t.key, t.fields);
        // Equal JSON from equal bytes shows that both types read the same layout under the same
        // names, without spelling the expected text out for each pair.
        EXPECT_EQ(mine, decoded(t.twin, t.fields)) << t.key;
        // Guards the comparison above, which two failed decodes would also pass, as null equals
        // null. A null value has size 0 and a bare result has size 1, so anything above 1 means
        // that real fields were read.
        EXPECT_GT(mine.size(), 1u) << t.key;
    }
    // Index 3 is the 3107 entry, so inserting a twin before it would feed this check the wrong
    // bytes. Here the names of the two log lists are compared with literal text, which the twin
    // comparison alone doesn't do.
    EXPECT_EQ(decoded(3107, twins[3].fields),
              nlohmann::json::parse(std::string(R"({"result":0,"fangshouLog":[)") + kLogJson +
                                    R"(],"jingdiLog":[)" + kLogJson + "]}"));
}

}  // namespace
