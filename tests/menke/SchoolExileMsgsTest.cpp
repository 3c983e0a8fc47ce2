// The school block 1200, the exile cages' changes of block 2300 and the doubling-event query
// (1800, 56): every request byte by byte, every reply decoded from raw bytes, refusals carrying no
// fields, replies cut short dropped whole, and the multiplier applied as the reply gives it.

#include "menke/MenkeTestSupport.h"

#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/menke/liufangMsgs.h"
#include "client/message/school/schoolMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the ten bytes that open a request: the block id twice as 16 bits, the unique id as 32
// bits and the command as 16 bits, high byte first. Each cast keeps the low eight bits of the
// shifted value, so 2300 (0x08FC) gives 08 FC 08 FC.
Bytes head(int id, int uniqueId, int command) {
    return {static_cast<std::uint8_t>(id >> 8),        static_cast<std::uint8_t>(id),
            static_cast<std::uint8_t>(id >> 8),        static_cast<std::uint8_t>(id),
            static_cast<std::uint8_t>(uniqueId >> 24), static_cast<std::uint8_t>(uniqueId >> 16),
            static_cast<std::uint8_t>(uniqueId >> 8),  static_cast<std::uint8_t>(uniqueId),
            static_cast<std::uint8_t>(command >> 8),   static_cast<std::uint8_t>(command)};
}

// Takes the left operand by value, so the result of head() can be extended without touching any
// other vector.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SchoolExileMsgsTest : public MenkeFixture {
protected:
    // Sends the request with a capturing listener and delivers the reply `id` with the raw bytes
    // after its result; returns the JSON the listener got (null when none was called).
    nlohmann::json answer(const game::BuiltRequest& req, int id, int command, int result,
                          const Bytes& fields) {
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        // The same listener fills both slots of send, so got is written whichever of them the
        // reply reaches.
        req.send(capture, capture);
        // The reply repeats the request's own unique id, which ties it to the listener registered
        // just above.
        host::ByteBuffer b = FakeNetwork::replyHead(id, req.uniqueId, command, result);
        // The fields are already in wire order. The cast changes the type and not the bits: 0xB0
        // goes in as -80 and is still B0 on the wire.
        for (std::uint8_t byte : fields) b.WriteByte(static_cast<std::int8_t>(byte));
        net->deliverNow(b);
        return got;
    }
};

TEST_F(SchoolExileMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block, command;
        Bytes fields;
    };
    // In each row the builder's first argument equals the command expected in the header. Int
    // fields take four bytes, high byte first, so 1917 = 7 * 256 + 125 becomes 00 00 07 7D. An
    // empty field list means the request ends with its header.
    const Case cases[] = {
        {"School_GetList", [] { return game::cs_School_GetList(1); }, 1200, 1, {}},
        {"School_BuySeat", [] { return game::cs_School_BuySeat(2); }, 1200, 2, {}},
        // sid as Int, the seat as Short
        {"School_AddStudent",
         [] { return game::cs_School_AddStudent(3, 1102, 4); },
         1200,
         3,
         {0x00, 0x00, 0x04, 0x4E, 0x00, 0x04}},
        {"School_StudyFinish",
         [] { return game::cs_School_StudyFinish(4, 1101); },
         1200,
         4,
         {0x00, 0x00, 0x04, 0x4D}},
        {"School_OneKeyFinish", [] { return game::cs_School_OneKeyFinish(5); }, 1200, 5, {}},
        {"LiufangMenke_AddSize", [] { return game::cs_LiufangMenke_AddSize(2); }, 2300, 2, {}},
        {"LiufangMenke_PutIn",
         [] { return game::cs_LiufangMenke_PutIn(3, 2, 1103); },
         2300,
         3,
         {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x04, 0x4F}},
        {"LiufangMenke_PutOut",
         [] { return game::cs_LiufangMenke_PutOut(4, 1103); },
         2300,
         4,
         {0x00, 0x00, 0x04, 0x4F}},
        {"Activity_GetParameterInfo",
         [] { return game::cs_Activity_GetParameterInfo(56, 1917); },
         1800,
         56,
         {0x00, 0x00, 0x07, 0x7D}},
    };
    for (const Case& c : cases) {
        // Clearing first makes the count of 1 and the index 0 below refer to this row's request
        // alone.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        // The expected header takes the unique id from the built request, so the comparison does
        // not depend on which number was handed out.
        EXPECT_EQ(net->sent()[0], head(c.block, built.uniqueId, c.command) + c.fields) << c.name;
    }
    // One in full: 1200 is 0x04B0.
    net->clearSent();
    const game::BuiltRequest seat = game::cs_School_AddStudent(3, 1101, 0);
    seat.send();
    // Only the low byte of the unique id is kept and the three bytes above it are written as
    // zeros, so this check relies on an id below 256. It spells out the header without using
    // head().
    const auto u = static_cast<std::uint8_t>(seat.uniqueId);
    EXPECT_EQ(net->sent()[0], (Bytes{0x04, 0xB0, 0x04, 0xB0, 0, 0, 0, u, 0, 3, 0, 0, 0x04, 0x4D, 0, 0}));
}

TEST_F(SchoolExileMsgsTest, EveryReplyDecodesItsFields) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int id, command;
        Bytes fields;
        const char* json;
    };
    // Replies carry a sid as a Short, where the requests send it as an Int: 1101 is 04 4D here.
    // The experience values are eight bytes wide and chosen to show a narrower read, since
    // 6000000001 does not fit in 32 bits and 3000000002 does not fit in a signed Int. Text is a
    // two-byte length followed by its characters.
    const Case cases[] = {
        {"1201",
         [] { return game::cs_School_GetList(1); },
         1200,
         1,
         {0x00, 0x05,                                       // seatcount
          0x00, 0x02,                                       // students
          0x04, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x10,   // 1101 in seat 0, 3600 s
          0x04, 0x4E, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00},  // 1102 in seat 3, finished
         R"({"result":0,"seatcount":5,"students":[{"sid":1101,"pos":0,"countdown":3600},
             {"sid":1102,"pos":3,"countdown":0}]})"},
        {"1202",
         [] { return game::cs_School_BuySeat(2); },
         1200,
         2,
         {0x00, 0x06},
         R"({"result":0,"seatcount":6})"},
        {"1203", [] { return game::cs_School_AddStudent(3, 1101, 1); }, 1200, 3, {}, R"({"result":0})"},
        {"1204",
         [] { return game::cs_School_StudyFinish(4, 1101); },
         1200,
         4,
         {0x00, 0x00, 0x00, 0x01, 0x65, 0xA0, 0xBC, 0x01,   // 6000000001
          0x00, 0x00, 0x00, 0x00, 0xB2, 0xD0, 0x5E, 0x02},  // 3000000002
         R"({"result":0,"bookexp":6000000001,"skillexp":3000000002})"},
        {"1205",
         [] { return game::cs_School_OneKeyFinish(5); },
         1200,
         5,
         {0x00, 0x01, 0x04, 0x4E, 0x00, 0x00, 0x00, 0x01, 0x65, 0xA0,
          0xBC, 0x01, 0x00, 0x00, 0x00, 0x00, 0xB2, 0xD0, 0x5E, 0x02},
         R"({"result":0,"studentids":[{"sid":1102,"bookexp":6000000001,"skillexp":3000000002}]})"},
        {"1205 empty",
         [] { return game::cs_School_OneKeyFinish(5); },
         1200,
         5,
         {0x00, 0x00},
         R"({"result":0,"studentids":[]})"},
        {"2302", [] { return game::cs_LiufangMenke_AddSize(2); }, 2300, 2, {}, R"({"result":0})"},
        {"2303", [] { return game::cs_LiufangMenke_PutIn(3, 1, 1101); }, 2300, 3, {}, R"({"result":0})"},
        {"2304", [] { return game::cs_LiufangMenke_PutOut(4, 1101); }, 2300, 4, {}, R"({"result":0})"},
        {"1856",
         [] { return game::cs_Activity_GetParameterInfo(56, 1900); },
         1800,
         56,
         {0x01, 0x00, 0x03, '1', '.', '5'},
         R"({"result":0,"isstarting":true,"parameter":"1.5"})"},
    };
    // The comparison covers the whole JSON object, so an extra key fails a row just as a missing
    // one does. The empty one-key reply must therefore give an empty array and not leave
    // studentids out.
    for (const Case& c : cases)
        EXPECT_EQ(answer(c.build(), c.id, c.command, 0, c.fields), nlohmann::json::parse(c.json)) << c.name;

    // A refusal carries the result alone and reaches the listener as such.
    EXPECT_EQ(answer(game::cs_School_BuySeat(2), 1200, 2, 21, {}), nlohmann::json::parse(R"({"result":21})"));
    EXPECT_EQ(answer(game::cs_LiufangMenke_PutIn(3, 1, 1101), 2300, 3, 7, {}),
              nlohmann::json::parse(R"({"result":7})"));
}

TEST_F(SchoolExileMsgsTest, RepliesCutShortAreDroppedWhole) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int id, command;
        Bytes fields;
    };
    // Each row breaks off at a different place. The first list announces two students of eight
    // bytes each but holds one and the sid of the next; FF FF read as a signed Short is -1; the
    // collect reply has one of its two Longs; the text announces four characters and brings one.
    const Case cases[] = {
        {"list cut inside a student",
         [] { return game::cs_School_GetList(1); },
         1200,
         1,
         {0x00, 0x05, 0x00, 0x02, 0x04, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x10, 0x04, 0x4E}},
        {"list with a negative count",
         [] { return game::cs_School_GetList(1); },
         1200,
         1,
         {0x00, 0x05, 0xFF, 0xFF}},
        {"collect without skill experience",
         [] { return game::cs_School_StudyFinish(4, 1101); },
         1200,
         4,
         {0, 0, 0, 1, 0x65, 0xA0, 0xBC, 0x01}},
        {"parameter text cut",
         [] { return game::cs_Activity_GetParameterInfo(56, 1917); },
         1800,
         56,
         {0x01, 0x00, 0x04, '2'}},
    };
    for (const Case& c : cases) {
        // The first two rows share the key 1201, so without clearing, the line logged for one
        // would satisfy the check for the other.
        log().clearCaptured();
        // The result sent is 0, so it is the fields alone that make the reply fail. A null JSON
        // proves that neither listener was called, not even with the part decoded before the cut.
        EXPECT_EQ(answer(c.build(), c.id, c.command, 0, c.fields), nullptr) << c.name;
        // The key is the block id plus the command, for example 1200 + 4 = 1204.
        EXPECT_TRUE(logged(std::to_string(c.id + c.command)))
            << c.name << ": the drop is logged with its key";
    }
}

TEST_F(SchoolExileMsgsTest, TheDoublingEventMultipliesThePriceOnlyWhileItRuns) {
    struct Case {
        bool isstarting;
        const char* parameter;
        std::int64_t price;
    };
    // A running event with no usable multiplier counts as 1.
    const Case cases[] = {
        {false, "2", 12000},  {false, "", 12000}, {true, "2", 24000},  {true, "1.5", 18000},
        {true, "abc", 12000}, {true, "", 12000},  {true, "-2", 12000}, {true, "2,3", 12000},
    };
    // The reply struct is filled by hand, so this exercises the price arithmetic without the
    // network. With 12000 as the base, "1.5" gives 18000. "2,3" must stay at 12000: reading just
    // its leading 2 would give 24000, so the text has to be a number as a whole.
    for (const Case& c : cases) {
        game::sc_Activity_GetParameterInfo r;
        r.isstarting = c.isstarting;
        r.parameter = c.parameter;
        EXPECT_EQ(game::activityParameter::applyMultiplier(12000, r), c.price)
            << c.isstarting << " " << c.parameter;
    }
}

}  // namespace
}  // namespace test
