// Block 1300 and push 30026 byte by byte: the punishment request, the list, punishment and
// one-key replies (a message cut short or with a negative count is dropped whole), and the
// new-prisoner push, which only writes the message log.

#include "PrisonTestSupport.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/message/preload/preloadMsgs.h"

#include <nlohmann/json.hpp>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The tests here spell out messages as raw bytes instead of using the fixture's reply(), so that
// field widths and order are checked against fixed bytes. A reply is laid out as the block number,
// the unique id of its request, two reserved bytes, the command and the result, then the fields.
class PrisonWireTest : public prisontest::PrisonTest {
protected:
    // WriteByte takes a signed byte. The cast keeps the bits, so 0xFF is written as -1 and comes
    // out as 0xFF again.
    static host::ByteBuffer body(const Bytes& bytes) {
        host::ByteBuffer b;
        for (std::uint8_t c : bytes) b.WriteByte(static_cast<std::int8_t>(c));
        return b;
    }
    // The id is written high byte first, as the other numbers on the wire: 258 becomes 00 00 01
    // 02.
    static Bytes uid(int id) {
        return {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    }
    static Bytes cat(std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    // Sends the request and delivers the reply bytes (after the reply's unique id); the decoded
    // reply's JSON, or null when nothing was delivered to the callback.
    nlohmann::json exchange(const game::BuiltRequest& request, const Bytes& head, const Bytes& rest) {
        // This stays null unless the success callback fills it, which is how the tests recognise a
        // dropped or refused reply.
        nlohmann::json got;
        game::gameTools::sendMsg(request, [&](const game::MsgData& d) { d.toJson(got); });
        // The unique id is known only after sending, so the reply is put together here, between
        // the caller's two halves. The callback writes to a local variable and must therefore have
        // run before the return.
        net->deliverNow(body(cat({head, uid(net->lastUniqueId()), rest})));
        return got;
    }
};

// A request carries the block number twice (0x0514 is 1300), then its unique id and the command.
// For command 2 the flag 1 follows in two bytes and sid 10 in four; the list request ends after
// its command.
TEST_F(PrisonWireTest, PunishRequestCarriesTheFlagInSixteenBitsAndTheSidInThirtyTwo) {
    game::gameTools::sendMsg(game::cs_Prison_Punish(2, 1, 10));
    const int id = net->lastUniqueId();
    EXPECT_EQ(net->sent().back(),
              cat({{0x05, 0x14, 0x05, 0x14}, uid(id), {0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0A}}));
    game::gameTools::sendMsg(game::cs_Prison_GetList(1));
    EXPECT_EQ(net->sent().back(), cat({{0x05, 0x14, 0x05, 0x14}, uid(net->lastUniqueId()), {0x00, 0x01}}));
}

TEST_F(PrisonWireTest, ListRepliesAreReadInWireOrderAndMalformedOnesDropped) {
    // In the list a sid takes two bytes and the health four, so one prisoner is six bytes. In the
    // punishment request the sid takes four.
    const Bytes fields = {0x00, 0x00, 0x00, 0x78,               // nowfame 120
                          0x00, 0x00, 0x00, 0x32,               // addfame 50
                          0x00, 0x00, 0x03, 0xE8,               // maxfame 1000
                          0x00, 0x02,                           // two prisoners
                          0x00, 0x01, 0x00, 0x00, 0x00, 0x00,   // sid 1, finished
                          0x00, 0x0A, 0x00, 0x98, 0x96, 0x80};  // sid 10, 10000000
    const Bytes head = {0x05, 0x14};
    const Bytes tail = {0x00, 0x00, 0x00, 0x01, 0x00, 0x00};  // reserved, command 1, result 0
    EXPECT_EQ(exchange(game::cs_Prison_GetList(1), head, cat({tail, fields})),
              (nlohmann::json{{"result", 0},
                              {"nowfame", 120},
                              {"addfame", 50},
                              {"maxfame", 1000},
                              {"prisoners", {{{"sid", 1}, {"hp", 0}}, {{"sid", 10}, {"hp", 10000000}}}}}));

    allowError("1301");
    // Losing one byte leaves the last health with three. The first prisoner and the prestige are
    // complete, but they must not be delivered either.
    Bytes cut(fields.begin(), fields.end() - 1);
    EXPECT_TRUE(exchange(game::cs_Prison_GetList(1), head, cat({tail, cut})).is_null()) << "cut short";
    // A newer server's appended field: the known ones are delivered (the client's rule, logged once).
    EXPECT_EQ(exchange(game::cs_Prison_GetList(1), head, cat({tail, fields, {0x00}}))["maxfame"], 1000);
    // The count is a signed 16-bit number, so FF FF reads as -1. The prestige fields before it are
    // valid and are dropped with it.
    EXPECT_TRUE(
        exchange(
            game::cs_Prison_GetList(1), head,
            cat({tail, {0x00, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x03, 0xE8, 0xFF, 0xFF}}))
            .is_null())
        << "a negative count";
}

TEST_F(PrisonWireTest, PunishAndOneKeyRepliesCarryPrestigeHealthAndTheReward) {
    host::ByteBuffer award;
    // The money is 2 to the 53rd plus 1, the first whole number a double cannot hold. Passing
    // through a double anywhere on the way would turn the final 3 into a 2.
    estatetest::writeAward(award, 9007199254740993, 0, {5710, 2});
    const Bytes awardBytes = award.bytes();
    // The same message is sent twice, first ending after the health and then with the reward. In
    // two's complement FF FF FF F6 is -10.
    nlohmann::json got = exchange(game::cs_Prison_Punish(2, 0, 3), {0x05, 0x14},
                                  cat({{0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
                                       {0x00, 0x00, 0x01, 0xEA},     // nowfame 490
                                       {0xFF, 0xFF, 0xFF, 0xF6}}));  // nowhp -10
    EXPECT_TRUE(got.is_null()) << "the reward is missing: dropped";
    allowError("1302");
    got = exchange(game::cs_Prison_Punish(2, 0, 3), {0x05, 0x14},
                   cat({{0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
                        {0x00, 0x00, 0x01, 0xEA},
                        {0xFF, 0xFF, 0xFF, 0xF6},
                        awardBytes}));
    EXPECT_EQ(got["nowfame"], 490);
    // Health below zero is passed on as received; decoding does not raise it to 0.
    EXPECT_EQ(got["nowhp"], -10);
    EXPECT_EQ(got["award"]["money"], 9007199254740993);
    EXPECT_EQ(got["award"]["itemList"], (nlohmann::json{5710, 2}));

    // The one-key reply has command 3 and no health field: the reward follows the prestige
    // directly. Reading a health here would take the first bytes of the reward.
    got = exchange(game::cs_Prison_OneKeyPunish(3), {0x05, 0x14},
                   cat({{0x00, 0x00, 0x00, 0x03, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, awardBytes}));
    EXPECT_EQ(got["result"], 0);
    EXPECT_EQ(got["nowfame"], 0);
    EXPECT_EQ(got["award"]["itemList"], (nlohmann::json{5710, 2}));

    // A refusal carries its result alone; the common handler shows it and nothing changes.
    allowError("9988");
    hold({{3, 500}}, 5);
    // The result 27 04 is 9988, and the message ends with it. A refusal must not be taken for a
    // reply cut short.
    got = exchange(game::cs_Prison_Punish(2, 0, 3), {0x05, 0x14}, {0x00, 0x00, 0x00, 0x02, 0x27, 0x04});
    EXPECT_TRUE(got.is_null()) << "no success callback";
    EXPECT_EQ(game::gameDataManager->playerInfo.laofangData->nowfame, 5);
}

// The starting list differs from the answer in prestige, health and length, so a merge with the
// old list would show up in the comparison.
TEST_F(PrisonWireTest, AskedListReplacesTheStoredOneUnlessRefused) {
    hold({{1, 100}}, 120);
    int stored = 0;
    game::prisonData::askList([&] { ++stored; });
    // The writes follow the wire order: three prestige numbers, the count, then sid in 16 bits and
    // health in 32 for each prisoner.
    reply(1300, 1, [](host::ByteBuffer& b) {
        b.WriteInt(100);
        b.WriteInt(50);
        b.WriteInt(1000);
        b.WriteShort(2);
        b.WriteShort(1);
        b.WriteInt(90);
        b.WriteShort(4);
        b.WriteInt(150);
    });
    EXPECT_EQ(stored, 1);
    nlohmann::json list;
    game::gameDataManager->playerInfo.laofangData->toJson(list);
    EXPECT_EQ(list, (nlohmann::json{{"result", 0},
                                    {"nowfame", 100},
                                    {"addfame", 50},
                                    {"maxfame", 1000},
                                    {"prisoners", {{{"sid", 1}, {"hp", 90}}, {{"sid", 4}, {"hp", 150}}}}}));

    allowError("9999");
    game::prisonData::askList([&] { ++stored; });
    reply(1300, 1, {}, 9999);
    EXPECT_EQ(stored, 1) << "a refusal calls nothing";
    // Two prisoners are those of the first answer, so the refused request neither emptied nor
    // replaced the list.
    EXPECT_EQ(game::gameDataManager->playerInfo.laofangData->prisoners.size(), 2u);
}

TEST_F(PrisonWireTest, NewPrisonerPushIsOnlyLogged) {
    hold({{1, 100}}, 120);
    // The whole player data is compared before and after, so a change in any part that it writes
    // to JSON is noticed, not only one in the prison list.
    const nlohmann::json before = game::gameDataManager->toJson();
    // A push has no unique id: the number 0x754A, which is 30026, is followed at once by its
    // fields. Here the sid takes four bytes, unlike in the list.
    net->deliverNow(body({0x75, 0x4A, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x96}));
    EXPECT_TRUE(logged("广播消息 : 30026")) << "the push reached its handler";
    EXPECT_TRUE(logged("sid: 4, hp: 150"));
    EXPECT_EQ(game::gameDataManager->toJson(), before) << "the store is unchanged";
    ASSERT_EQ(game::gameDataManager->playerInfo.laofangData->prisoners.size(), 1u);

    allowError("30026");
    // The health has two of its four bytes, so the message is dropped and the data must still
    // match the first snapshot.
    net->deliverNow(body({0x75, 0x4A, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00}));
    EXPECT_EQ(game::gameDataManager->toJson(), before);
}

}  // namespace
