// Blocks 7700 and 2600: every request byte by byte, the replies decoded (the own server's rows
// widened with server 0, the cross-server rows with their servers), and the decoder table: every
// key held by one decoder only, the logs and the target card on 7707 and 7708.

#include "menke/MenkeTestSupport.h"

#include "client/message/yamen/yamenMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace test {
namespace {

// Each request is sent through the fake network and compared with bytes assembled by be(), while
// replies are written field by field into a ByteBuffer, delivered through roundTrip and compared
// as JSON. Rows common to both blocks come from one shared writer, with the server fields of block
// 2600 added by a flag or by the caller. The writers and the JSON fragments describe the same
// sample values, so a change to one needs the same change in the other. The last test sends
// nothing and reads the registered decoders instead.
void be(std::vector<std::uint8_t>& out, std::int64_t v, int width) {
    // The highest byte goes first: be(out, 7700, 2) appends 0x1E, then 0x14. The shift works on an
    // unsigned copy, so a negative value gives its two's complement bytes. A value too large for
    // the width keeps its low bytes only, and the width must stay within 8.
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

// One expected field after the request head. The width is in bytes, and the value is held in 64
// bits so that the same type serves for a byte, an Int and a Long.
struct Field {
    std::int64_t value;
    int width;
};

constexpr std::int64_t kDb = 9'000'000'000'123;  // an activity id beyond 32 bits

class YamenMsgsTest : public MenkeFixture {
protected:
    // Sends the request, answers it at once with a reply carrying the same unique id, and returns
    // the decoded message as JSON. The fields function writes what follows the reply head, in wire
    // order.
    nlohmann::json roundTrip(const game::BuiltRequest& req, int block, int command, int result,
                             const std::function<void(host::ByteBuffer&)>& fields) {
        // Stays null when no callback runs, so an undelivered or undecoded reply fails the
        // caller's comparison instead of passing as an empty object.
        nlohmann::json got = nullptr;
        // Holds a reference to the local result, so the callback has to run inside deliverNow,
        // before this method returns.
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        // The same handler is given for both callbacks, so the JSON is captured whichever one the
        // reply triggers. The refusal with result 128 is read this way too.
        req.send(capture, capture);
        host::ByteBuffer b = FakeNetwork::replyHead(block, req.uniqueId, command, result);
        // An empty function, passed as {}, leaves a reply that ends after its head.
        if (fields) fields(b);
        net->deliverNow(b);
        return got;
    }
};

TEST_F(YamenMsgsTest, EveryRequestOfBothBlocksMatchesTheWireFormat) {
    // The build step is a function so that each request is created inside the loop, just before it
    // is sent. The fields list only what follows the head, which the loop adds itself.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block;
        int command;
        std::vector<Field> fields;
    };
    using namespace game;
    // The sample ids are chosen to expose truncation: 4'294'967'296 is 2^32, so its low four bytes
    // are all zero, and 5'000'000'007 does not fit in 32 bits either. In the 2600 rows the
    // activity id always comes first.
    const Case cases[] = {
        {"GET_INFO", [] { return cs_YaMenGET_INFO(1); }, 7700, 1, {}},
        {"mission normal", [] { return cs_YaMenmission(2, 1, 0, 0); }, 7700, 2, {{1, 1}, {0, 8}, {0, 4}}},
        {"mission pursuit",
         [] { return cs_YaMenmission(2, 3, 5'000'000'007, 1102); },
         7700,
         2,
         {{3, 1}, {5'000'000'007, 8}, {1102, 4}}},
        {"FIGHT", [] { return cs_YaMenFIGHT(3, 1105); }, 7700, 3, {{1105, 4}}},
        {"BUY_FIGHT_ADD", [] { return cs_YaMenBUY_FIGHT_ADD(4, 2); }, 7700, 4, {{2, 1}}},
        {"TOP_RANK", [] { return cs_YaMenGET_TOP_RANK(5); }, 7700, 5, {}},
        {"SERVER_LOG", [] { return cs_YaMenGET_SERVER_LOG(6); }, 7700, 6, {}},
        {"MY_Player_LOG", [] { return cs_YaMenGET_MY_Player_LOG(7); }, 7700, 7, {}},
        {"TARGET_YAMEN",
         [] { return cs_YaMenGET_TARGET_YAMEN(8, 4'294'967'296); },
         7700,
         8,
         {{4'294'967'296, 8}}},
        {"ONE_KEY_FIGHT", [] { return cs_YaMenONE_KEY_FIGHT(9); }, 7700, 9, {}},
        {"AddArrestMissionCount", [] { return cs_YaMenAddArrestMissionCount(10); }, 7700, 10, {}},
        {"CLEAR_CD", [] { return cs_CLEAR_CD(11); }, 7700, 11, {}},
        {"kuafu GET_INFO", [] { return cs_kuafu_YaMenGET_INFO(1, kDb); }, 2600, 1, {{kDb, 8}}},
        {"kuafu mission",
         [] { return cs_kuafu_YaMenmission(2, kDb, 2, 7, 5'000'000'007, 1101); },
         2600,
         2,
         {{kDb, 8}, {2, 1}, {7, 4}, {5'000'000'007, 8}, {1101, 4}}},
        {"kuafu FIGHT", [] { return cs_kuafu_YaMenFIGHT(3, kDb, 1105); }, 2600, 3, {{kDb, 8}, {1105, 4}}},
        {"kuafu BUY", [] { return cs_kuafu_YaMenBUY_FIGHT_ADD(4, kDb, 0); }, 2600, 4, {{kDb, 8}, {0, 1}}},
        {"kuafu TOP_RANK", [] { return cs_kuafu_YaMenGET_TOP_RANK(5, kDb); }, 2600, 5, {{kDb, 8}}},
        {"kuafu SERVER_LOG", [] { return cs_kuafu_YaMenGET_SERVER_LOG(6, kDb); }, 2600, 6, {{kDb, 8}}},
        {"kuafu MY_LOG", [] { return cs_kuafu_YaMenGET_MY_Player_LOG(7, kDb); }, 2600, 7, {{kDb, 8}}},
        {"kuafu TARGET",
         [] { return cs_kuafu_YaMenGET_TARGET_YAMEN(8, kDb, 12, 5'000'000'007); },
         2600,
         8,
         {{kDb, 8}, {12, 4}, {5'000'000'007, 8}}},
        {"kuafu ONE_KEY", [] { return cs_kuafu_YaMenONE_KEY_FIGHT(9, kDb); }, 2600, 9, {{kDb, 8}}},
        {"kuafu AddCount", [] { return cs_kuafu_YaMenAddArrestMissionCount(10, kDb); }, 2600, 10, {{kDb, 8}}},
        {"kuafu CLEAR_CD", [] { return cs_Server_CLEAR_CD(11, kDb); }, 2600, 11, {{kDb, 8}}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's message, so that the count below must be 1 and index 0 is this
        // request.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        // A request that was not built ends the test here, with the case's name, before anything
        // is sent.
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        std::vector<std::uint8_t> expected;
        be(expected, c.block, 2);
        // The head carries the block number twice, then a 4-byte unique id and a 2-byte command,
        // which makes 10 bytes before the first field.
        be(expected, c.block, 2);
        // The id is read back from the built request, so the check does not depend on how ids are
        // assigned.
        be(expected, built.uniqueId, 4);
        be(expected, c.command, 2);
        for (const Field& f : c.fields) be(expected, f.value, f.width);
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
    // One spelled out: the normal mission is a byte between the command type and a zero Long.
    net->clearSent();
    // These literal bytes do not pass through be(), so an error in that helper cannot hide here.
    // The message has 23 bytes: 10 of head, then 1 + 8 + 4 for the type, the Long and the Int.
    const game::BuiltRequest m = game::cs_YaMenmission(2, 1, 0, 0);
    m.send();
    // Only the low byte of the id is kept, and the three bytes before it are expected to be zero,
    // so the id must be below 256.
    const auto u = static_cast<std::uint8_t>(m.uniqueId);
    EXPECT_EQ(net->sent()[0], (std::vector<std::uint8_t>{0x1E, 0x14, 0x1E, 0x14, 0, 0, 0, u, 0, 2, 1, 0,
                                                         0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0}));
}

// Writes the record nested in both the info and the fight replies. Callers that compare with
// kFightInfoJson must pass mission type 1 and the single entry 1102, because the text has those
// values fixed.
void writeFightInfo(host::ByteBuffer& b, std::int8_t missionType, std::vector<std::int32_t> sent) {
    for (std::int32_t v : {120, 1101, 800, 2}) b.WriteInt(v);
    // Both life values exceed 32 bits, so reading either as an Int would give a wrong number and
    // shift every field after it.
    b.WriteLong(6'000'000'000);
    b.WriteLong(4'500'000'000);
    for (std::int32_t v : {1500, 2500, 77, 0, 3, 2}) b.WriteInt(v);
    b.WriteByte(missionType);
    // Lists are sent as a Short count followed by their elements; here that is 1, then 1102.
    b.WriteShort(static_cast<std::int16_t>(sent.size()));
    for (std::int32_t s : sent) b.WriteInt(s);
}

// A complete JSON object, closing brace included, to be placed after a key. Its values follow the
// order in which writeFightInfo writes them.
constexpr const char* kFightInfoJson =
    R"({"score":120,"menKeSid":1101,"totalBookValue":800,"winCount":2,"maxLife":6000000000,)"
    R"("life":4500000000,"fightAdd":1500,"skillAdd":2500,"yamenCurrency":77,"buyAdd":0,)"
    R"("defFightMenKeTotalCount":3,"defFightMenKeCount":2,"missionType":1,"otherMissionMenkeSid":[1102]})";

TEST_F(YamenMsgsTest, TheInfoReplyOfEachBlockReadsItsOwnRows) {
    // Builds the writer for one block. The inner lambda copies the flag because it is called after
    // the outer one has returned.
    const auto fields = [](bool cross) {
        return [cross](host::ByteBuffer& b) {
            b.WriteInt(61);
            b.WriteInt(3);
            b.WriteInt(1);
            writeFightInfo(b, 1, {1102});
            // Two entries follow for allFightAddList, 11 and 30; the next Short counts the
            // enemyInfo rows.
            b.WriteShort(2);
            b.WriteInt(11);
            b.WriteInt(30);
            b.WriteShort(1);
            // The server id and its sort id come before the player id, and only in the
            // cross-server row. Left out of step, the player's Long would be read from the wrong
            // bytes.
            if (cross) {
                b.WriteInt(7);
                b.WriteInt(70);
            }
            b.WriteLong(5'000'000'007);
            b.WriteUTF("县令张三");
            b.WriteInt(4);
            b.WriteInt(260);
            b.WriteShort(1);
            for (std::int32_t v : {1105, 80, 3, 4321}) b.WriteInt(v);
        };
    };
    const nlohmann::json own = roundTrip(game::cs_YaMenGET_INFO(1), 7700, 1, 0, fields(false));
    const nlohmann::json cross = roundTrip(game::cs_kuafu_YaMenGET_INFO(1, kDb), 2600, 1, 0, fields(true));
    // The head stops inside the open enemyInfo array and the tail starts with a comma, so the
    // server pair placed between them is the only difference between the two expected texts.
    const std::string head =
        R"({"result":0,"cd":61,"surplusArrestMissionCount":3,"arrestMissionItemCount":1,)"
        R"("myFightInfo":)" +
        std::string(kFightInfoJson) + R"(,"allFightAddList":[11,30],"enemyInfo":[)";
    const std::string tail = R"(,"playerId":5000000007,"name":"县令张三","level":4,"score":260}],)"
                             R"("enemyMenkeList":[{"sid":1105,"level":80,"title":3,"zizhi":4321}]})";
    // The own block sends no server fields, yet the decoded row still has both keys, set to 0.
    EXPECT_EQ(own, nlohmann::json::parse(head + R"({"serverId":0,"serverSortId":0)" + tail));
    EXPECT_EQ(cross, nlohmann::json::parse(head + R"({"serverId":7,"serverSortId":70)" + tail));
}

TEST_F(YamenMsgsTest, FightLogTargetAndOneKeyRepliesDecodeWhole) {
    // 7703: the script, a cooldown, the mission state, the offers, the streak award, defenders.
    const nlohmann::json fight = roundTrip(game::cs_YaMenFIGHT(3, 1105), 7700, 3, 0, [](host::ByteBuffer& b) {
        b.WriteBoolean(true);
        b.WriteUTF("atkLife=900;defLife=600;isWin=1;defMenkeCount=0");
        b.WriteInt(0);
        writeFightInfo(b, 1, {1102});
        // A zero count stands for an empty list, which must decode to [] and not to a missing key.
        // The same holds for the defenders at the end of the reply.
        b.WriteShort(0);
        // These are awardType, awardSid and awardValue, in that order.
        for (std::int32_t v : {10, 5715, 1}) b.WriteInt(v);
        b.WriteShort(0);
    });
    EXPECT_EQ(fight, nlohmann::json::parse(std::string(R"({"result":0,"isFightEnd":true,)") +
                                           R"("fightStr":"atkLife=900;defLife=600;isWin=1;defMenkeCount=0",)"
                                           R"("cd":0,"yamenFightInfo":)" +
                                           kFightInfoJson +
                                           R"(,"allFightAddList":[],"awardType":10,"awardSid":5715,)"
                                           R"("awardValue":1,"defMenKeSimpleInfo":[]})"));

    // 7706 and 2606: the cross-server log names the last target's server and the attacker's.
    const auto logRow = [](host::ByteBuffer& b, bool cross) {
        if (cross) {
            b.WriteInt(9);
            b.WriteInt(90);
        }
        b.WriteLong(5'000'000'008);
        b.WriteUTF("李四");
        b.WriteInt(300);
        b.WriteInt(0);
        b.WriteInt(5);
        b.WriteLong(12'345'678'901);
        b.WriteInt(1103);
        b.WriteBoolean(false);
        b.WriteInt(2);
        b.WriteLong(1'767'398'400'000);
        b.WriteInt(-3);
        b.WriteLong(42);
        b.WriteUTF("王五");
        b.WriteInt(3);
    };
    // Starts after the server pair and closes the entry's object, so each caller opens the entry
    // with its own server values and then closes the list.
    const std::string row =
        R"("attackPlayerId":5000000008,"attackPlayerName":"李四","attackScore":300,"jueweiSid":0,)"
        R"("attackLv":5,"attackPower":12345678901,"attackMenKeSid":1103,"killAll":false,"killCount":2,)"
        R"("time":1767398400000,"changeScore":-3,"defPlayerId":42,"defPlayerName":"王五","missionType":3})";
    const nlohmann::json ownLog =
        roundTrip(game::cs_YaMenGET_SERVER_LOG(6), 7700, 6, 0, [&](host::ByteBuffer& b) {
            b.WriteLong(5);
            b.WriteUTF("甲");
            b.WriteShort(1);
            logRow(b, false);
        });
    EXPECT_EQ(ownLog, nlohmann::json::parse(R"({"result":0,"lastTargetId":5,"lastTargetServerId":0,)"
                                            R"("lastTargetName":"甲","serverLog":[{"attackServerId":0,)"
                                            R"("attackServerSortId":0,)" +
                                            row + "]}"));
    const nlohmann::json crossLog =
        roundTrip(game::cs_kuafu_YaMenGET_SERVER_LOG(6, kDb), 2600, 6, 0, [&](host::ByteBuffer& b) {
            b.WriteLong(5);
            // The last target's server sits between its id and its name, whereas in the own
            // server's reply the name follows the id directly.
            b.WriteInt(9);
            b.WriteUTF("甲");
            b.WriteShort(1);
            logRow(b, true);
        });
    EXPECT_EQ(crossLog, nlohmann::json::parse(R"({"result":0,"lastTargetId":5,"lastTargetServerId":9,)"
                                              R"("lastTargetName":"甲","serverLog":[{"attackServerId":9,)"
                                              R"("attackServerSortId":90,)" +
                                              row + "]}"));

    // 7707 on its own key: both lists, never an empty body.
    const nlohmann::json mine =
        roundTrip(game::cs_YaMenGET_MY_Player_LOG(7), 7700, 7, 0, [&](host::ByteBuffer& b) {
            // The first count belongs to fangshouLog and the second to jingdiLog. With one entry
            // in the first and none in the second, swapped lists would fail the comparison.
            b.WriteShort(1);
            logRow(b, false);
            b.WriteShort(0);
        });
    EXPECT_EQ(mine, nlohmann::json::parse(
                        R"({"result":0,"fangshouLog":[{"attackServerId":0,"attackServerSortId":0,)" + row +
                        R"(],"jingdiLog":[]})"));

    // 7708 and 2608: the card; the cross-server one begins with the server, rank -1 unranked.
    const auto card = [](host::ByteBuffer& b) {
        // The eleven fields shared by both cards. The lambda writes no server id, so the
        // cross-server caller has to write it before calling this.
        b.WriteLong(5'000'000'009);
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
    };
    const std::string cardJson =
        R"("id":5000000009,"name":"赵六","head":"head_3","level":6,"vipLv":5,"power":8800000000,)"
        R"("newFashionSid":0,"allPalaceSid":"1,2","yamenRank":-1,"yamenScore":410,"menkeCount":25})";
    EXPECT_EQ(roundTrip(game::cs_YaMenGET_TARGET_YAMEN(8, 5'000'000'009), 7700, 8, 0, card),
              nlohmann::json::parse(R"({"result":0,"serverId":0,)" + cardJson));
    EXPECT_EQ(roundTrip(game::cs_kuafu_YaMenGET_TARGET_YAMEN(8, kDb, 12, 5'000'000'009), 2600, 8, 0,
                        [&](host::ByteBuffer& b) {
                            b.WriteInt(12);
                            card(b);
                        }),
              nlohmann::json::parse(R"({"result":0,"serverId":12,)" + cardJson));

    // 7709, 7710 and 7711.
    EXPECT_EQ(
        roundTrip(game::cs_YaMenONE_KEY_FIGHT(9), 7700, 9, 0,
                  [](host::ByteBuffer& b) {
                      b.WriteBoolean(false);
                      for (std::int32_t v : {2, 4, 4, 4}) b.WriteInt(v);
                      // Three entries follow, and the zero in the middle must keep its place in
                      // winCountAward.
                      b.WriteShort(3);
                      for (std::int32_t v : {20, 0, 8}) b.WriteInt(v);
                  }),
        nlohmann::json::parse(R"({"result":0,"win":false,"winCount":2,"totalAddScore":4,)"
                              R"("totalAddYamenCurrency":4,"totalAddBookExp":4,"winCountAward":[20,0,8]})"));
    EXPECT_EQ(
        roundTrip(game::cs_YaMenAddArrestMissionCount(10), 7700, 10, 0,
                  [](host::ByteBuffer& b) {
                      b.WriteInt(1);
                      b.WriteInt(2);
                  }),
        nlohmann::json::parse(R"({"result":0,"surplusArrestMissionCount":1,"arrestMissionItemCount":2})"));
    EXPECT_EQ(roundTrip(game::cs_Server_CLEAR_CD(11, kDb), 2600, 11, 0, {}),
              nlohmann::json::parse(R"({"result":0})"));
    // A refusal carries the result alone.
    EXPECT_EQ(roundTrip(game::cs_YaMenGET_INFO(1), 7700, 1, 128, {}),
              nlohmann::json::parse(R"({"result":128})"));
}

TEST_F(YamenMsgsTest, NoKeyIsHeldByTwoDecoders) {
    // A later registration replaces an earlier one, so a key held twice silently loses a decoder.
    std::map<int, std::vector<std::string>> holders;
    // Goes through the list of registrations, where two holders of one key both appear, and groups
    // their names by key. A failure then prints all the names in conflict.
    for (const game::MessageModule& m : game::messageRegistry()) holders[m.MsgId].push_back(m.name);
    for (const auto& [key, names] : holders)
        EXPECT_EQ(names.size(), 1u) << key << ": " << ::testing::PrintToString(names);
    // A key with a single holder could still belong to the wrong decoder, so these two are also
    // checked by name in the table of the protocol manager.
    EXPECT_STREQ(game::ProtocolManager::state().protocol.at(7707).name, "message_sc_YaMenGET_MY_Player_LOG");
    EXPECT_STREQ(game::ProtocolManager::state().protocol.at(7708).name, "message_sc_YaMenGET_TARGET_YAMEN");
}

}  // namespace
}  // namespace test
