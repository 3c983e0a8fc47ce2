// Block 3200 byte by byte, its replies decoded, and the stunt table lookups at the shipped rows.

#include "menke/MenkeTestSupport.h"

#include "client/gameData/menke/stuntTables.h"
#include "client/message/menke/stuntMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace test {
namespace {

// Checks the stunt messages in both directions and the table lookups that go with them. Requests
// are compared with the raw bytes the fake network recorded, replies are written field by field
// and compared as JSON, and the lookups are called directly without any message. Each test stands
// alone, but within a message test the request must be sent before its reply is built, since the
// reply repeats its unique id.
class StuntTest : public MenkeFixture {};

TEST_F(StuntTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        std::vector<std::uint8_t> after;  // bytes after the unique id
    };
    // The first two bytes are the command, and each number after it is an Int: 5291 is 0x14AB,
    // sent as 00 00 14 AB. The two LEARN rows differ only in the last byte, which carries the
    // token flag.
    const Case cases[] = {
        {"GET_INFO", [] { return game::cs_Stunt_GET_INFO(1, 1101); }, {0, 1, 0, 0, 0x04, 0x4D}},
        {"OPEN_SEAT",
         [] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 3); },
         {0, 2, 0, 0, 0x04, 0x4D, 0, 0, 0, 3}},
        {"LEARN with token",
         [] { return game::cs_Stunt_LEARN(3, 1102, 2, 5291, true); },
         {0, 3, 0, 0, 0x04, 0x4E, 0, 0, 0, 2, 0, 0, 0x14, 0xAB, 1}},
        {"LEARN without",
         [] { return game::cs_Stunt_LEARN(3, 1102, 2, 5291, false); },
         {0, 3, 0, 0, 0x04, 0x4E, 0, 0, 0, 2, 0, 0, 0x14, 0xAB, 0}},
        {"UP_LEVEL",
         [] { return game::cs_Stunt_UP_LEVEL(4, 1103, 102); },
         {0, 4, 0, 0, 0x04, 0x4F, 0, 0, 0, 102}},
        {"UP_STAR",
         [] { return game::cs_Stunt_UP_STAR(5, 1103, 100); },
         {0, 5, 0, 0, 0x04, 0x4F, 0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        net->clearSent();
        const game::BuiltRequest built = c.build();
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        // 3200 is 0x0C80 and opens the message twice. The loop then adds the unique id from its
        // highest byte to its lowest, shifting by 24, 16, 8 and 0.
        std::vector<std::uint8_t> expected{0x0C, 0x80, 0x0C, 0x80};
        for (int i = 3; i >= 0; --i) expected.push_back(static_cast<std::uint8_t>(built.uniqueId >> (8 * i)));
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
}

TEST_F(StuntTest, RepliesDecodeTheirFieldsOnlyOnSuccess) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        int result;
        std::function<void(host::ByteBuffer&)> fields;
        const char* json;
    };
    const Case cases[] = {
        {"list", [] { return game::cs_Stunt_GET_INFO(1, 1101); }, 1, 0,
         [](host::ByteBuffer& b) {
             // The Short announces two slots, and each slot is four Ints: seat, stuntsid, level
             // and star. The zeros after seat 2 are kept as an open slot with no stunt, and the
             // slots stay in the order they arrived.
             b.WriteShort(2);
             for (std::int32_t v : {2, 0, 0, 0, 1, 101, 12, 2}) b.WriteInt(v);
         },
         R"({"result":0,"stuntList":[{"seat":2,"stuntsid":0,"level":0,"star":0},
             {"seat":1,"stuntsid":101,"level":12,"star":2}]})"},
        {"no slot open", [] { return game::cs_Stunt_GET_INFO(1, 1101); }, 1, 0,
         [](host::ByteBuffer& b) { b.WriteShort(0); }, R"({"result":0,"stuntList":[]})"},
        {"learnt", [] { return game::cs_Stunt_LEARN(3, 1101, 1, 5290, false); }, 3, 0,
         [](host::ByteBuffer& b) { b.WriteBoolean(true); }, R"({"result":0,"ratioSucc":true})"},
        {"learn failed", [] { return game::cs_Stunt_LEARN(3, 1101, 1, 5290, true); }, 3, 0,
         [](host::ByteBuffer& b) { b.WriteBoolean(false); }, R"({"result":0,"ratioSucc":false})"},
        {"open", [] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 1); }, 2, 0, {}, R"({"result":0})"},
        {"level", [] { return game::cs_Stunt_UP_LEVEL(4, 1101, 100); }, 4, 0, {}, R"({"result":0})"},
        {"star", [] { return game::cs_Stunt_UP_STAR(5, 1101, 100); }, 5, 0, {}, R"({"result":0})"},
        {"refused list", [] { return game::cs_Stunt_GET_INFO(1, 1101); }, 1, 23, {}, R"({"result":23})"},
    };
    for (const Case& c : cases) {
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        const game::BuiltRequest req = c.build();
        req.send(capture, capture);
        host::ByteBuffer b = FakeNetwork::replyHead(3200, req.uniqueId, c.command, c.result);
        // Rows without a writer hold an empty std::function, and calling that would throw.
        if (c.fields) c.fields(b);
        net->deliverNow(b);
        EXPECT_EQ(got, nlohmann::json::parse(c.json)) << c.name;
    }
    // A list cut short inside a slot is dropped whole.
    bool called = false;
    const game::BuiltRequest req = game::cs_Stunt_GET_INFO(1, 1101);
    // Both listeners set the flag, so it stays false only if the reply reaches neither of them.
    req.send([&](const game::MsgData&) { called = true; }, [&](const game::MsgData&) { called = true; });
    host::ByteBuffer b = FakeNetwork::replyHead(3200, req.uniqueId, 1, 0);
    b.WriteShort(1);
    // One slot is announced, but only three of its four Ints follow.
    for (std::int32_t v : {1, 100, 3}) b.WriteInt(v);
    net->deliverNow(b);
    EXPECT_FALSE(called);
}

TEST_F(StuntTest, TableLookupsAtTheShippedRows) {
    namespace st = game::stunt;
    // The bonus grows by 150 a level: 30 * 150 = 4500 and 7 * 150 = 1050. Kind 2 gives stunt 100 a
    // bonus of 0.0 at a valid level, while level 31 lies beyond the table.
    EXPECT_EQ(st::levelBonus(100, 1, 1), 150.0);
    EXPECT_EQ(st::levelBonus(100, 30, 1), 4500.0);
    EXPECT_EQ(st::levelBonus(100, 30, 2), 0.0);
    EXPECT_EQ(st::levelBonus(101, 7, 2), 1050.0);
    EXPECT_EQ(st::levelBonus(102, 7, 3), 1050.0) << "kind 3 is charm";
    EXPECT_FALSE(st::levelBonus(100, 31, 1));
    // The cost is looked up by the level being left and is five items per level, 29 * 5 = 145.
    // Level 29 is therefore the last with a next step.
    const struct {
        std::int64_t level;
        std::int64_t count;
    } levels[] = {{1, 5}, {2, 10}, {29, 145}};
    for (const auto& c : levels) {
        const auto cost = st::levelCost(100, c.level);
        ASSERT_TRUE(cost) << c.level;
        EXPECT_EQ(cost->sid, 5180);
        EXPECT_EQ(cost->count, c.count) << c.level;
    }
    EXPECT_FALSE(st::levelCost(100, 30)) << "no step beyond level 30";
    const auto star0 = st::starCost(101, 0);
    const auto star4 = st::starCost(101, 4);
    // Both lookups must have found a row before they are dereferenced below. The count is 2 *
    // (star + 1), giving 2 at star 0 and 10 at star 4, and star 5 has no further step.
    ASSERT_TRUE(star0 && star4);
    EXPECT_EQ(star0->sid, 5291);
    EXPECT_EQ(star0->count, 2);
    EXPECT_EQ(star4->count, 10);
    EXPECT_FALSE(st::starCost(101, 5));
    EXPECT_EQ(st::iconItem(102), 5292);
    EXPECT_FALSE(st::iconItem(999));
    EXPECT_TRUE(logged("no t_stunt row 999"));
    const auto seat1 = st::seatCost(1);
    const auto seat10 = st::seatCost(10);
    ASSERT_TRUE(seat1 && seat10);
    EXPECT_EQ(seat1->sid, 5181);
    EXPECT_EQ(seat1->count, 1);
    EXPECT_EQ(seat10->count, 10);
    EXPECT_FALSE(st::seatCost(11));
    // The cap rises by five levels a star, from 5 at star 0 to 30 at star 5, the same level at
    // which levelCost finds no next step.
    const std::pair<std::int64_t, std::int64_t> caps[] = {{0, 5}, {1, 10}, {4, 25}, {5, 30}};
    for (auto [star, cap] : caps) EXPECT_EQ(st::levelCap(star), cap) << star;
}

}  // namespace
}  // namespace test
