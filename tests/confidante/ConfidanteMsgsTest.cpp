// Blocks 2000 and 2400, the activity parameter (1800/56) and pushes 30025 and 30028, byte by byte.
#include "confidante/ConfidanteTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/confidante/liufangWifeMsgs.h"

namespace confidantetest {
namespace {

// body() is the helper that sends, while head() only looks at the last message sent, so head()
// belongs after body(). Both split a message at byte 10: two bytes of block, the same two again,
// four of unique id and two of command.
class ConfidanteMsgs : public ConfidanteTest {
protected:
    // The sent body after the header, as bytes.
    std::vector<std::uint8_t> body(const game::BuiltRequest& r) {
        r.send();
        const std::vector<std::uint8_t>& all = net->sent().back();
        const test::FakeNetwork::Header h = net->header(net->sentCount() - 1);
        EXPECT_EQ(h.uniqueId, r.uniqueId);
        return std::vector<std::uint8_t>(all.begin() + 10, all.end());
    }
    // The header: block twice, unique id, command.
    std::vector<std::uint8_t> head() {
        const std::vector<std::uint8_t>& all = net->sent().back();
        return std::vector<std::uint8_t>(all.begin(), all.begin() + 10);
    }
    // Sends the request, answers it with `fields`, and gives the reply's JSON.
    template <class Encoder, class... A>
    nlohmann::json answered(int block, int command, Encoder enc, std::tuple<A...> args,
                            const std::function<void(host::ByteBuffer&)>& fields) {
        nlohmann::json got;
        // The reply is written into a local through a reference, so the callback has to run inside
        // answerLast, before this method returns. If it did not run, got would stay null and the
        // caller's comparison would fail.
        game::gameTools::sendMsg(enc, args, [&got](const game::MsgData& d) { d.toJson(got); });
        EXPECT_TRUE(net->answerLast(block, command, fields));
        return got;
    }
};

// The first argument of each encoder here is the command number, which goes into the header and
// not into the fields: favor (2, 1201) has only 1201, 0x04B1, as its body. Numbers are written
// high byte first in four bytes, except the last one of standing, which takes two.
TEST_F(ConfidanteMsgs, EveryRequestWritesItsHeaderAndFieldsInWireOrder) {
    using B = std::vector<std::uint8_t>;
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block, command;
        B fields;
    } cases[] = {
        {"summon", [] { return game::cs_RandomWifePort(1); }, 2000, 1, {}},
        {"favor", [] { return game::cs_ChooseWifePort(2, 1201); }, 2000, 2, {0, 0, 0x04, 0xB1}},
        {"skill",
         [] { return game::cs_SkillLevelUpWifePort(3, 1201, 4201, 1); },
         2000,
         3,
         {0, 0, 0x04, 0xB1, 0, 0, 0x10, 0x69, 0, 0, 0, 1}},
        {"gift",
         [] { return game::cs_GiftWifePort(4, 1202, 5910, 11); },
         2000,
         4,
         {0, 0, 0x04, 0xB2, 0, 0, 0x17, 0x16, 0, 0, 0, 11}},
        {"one-key", [] { return game::cs_OnekeyWifePort(5); }, 2000, 5, {}},
        {"pills", [] { return game::cs_WifeUsePill(6, 2); }, 2000, 6, {0, 0, 0, 2}},
        {"standing",
         [] { return game::cs_SetWifeStanding(8, 1203, 10); },
         2000,
         8,
         {0, 0, 0x04, 0xB3, 0, 10}},
        {"standing list", [] { return game::cs_getWifeStandingList(9); }, 2000, 9, {}},
        {"dress",
         [] { return game::cs_WifeDressUp(10, 1201, 20101); },
         2000,
         10,
         {0, 0, 0x04, 0xB1, 0, 0, 0x4E, 0x85}},
        {"seat list", [] { return game::cs_LiufangWife_GetList(1); }, 2400, 1, {}},
        {"buy a seat", [] { return game::cs_LiufangWife_AddSize(2); }, 2400, 2, {}},
        {"put in",
         [] { return game::cs_LiufangWife_PutIn(3, 2, 1204); },
         2400,
         3,
         {0, 0, 0, 2, 0, 0, 0x04, 0xB4}},
        {"take out", [] { return game::cs_LiufangWife_PutOut(4, 1204); }, 2400, 4, {0, 0, 0x04, 0xB4}},
        {"activity parameter",
         [] { return game::cs_Activity_GetParameterInfo(56, 1911); },
         1800,
         56,
         {0, 0, 0x07, 0x77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest r = c.build();
        // This call sends the request, so it has to come before head(), which would otherwise read
        // the message of the previous case.
        EXPECT_EQ(body(r), c.fields);
        // Block 2000 is 0x07D0, so its messages open with 07 D0 07 D0. The commands in the table
        // all fit in one byte, which is why the high byte of the command is a plain 0 below.
        const auto b = static_cast<std::uint8_t>(c.block >> 8),
                   b2 = static_cast<std::uint8_t>(c.block & 0xFF);
        const auto u = static_cast<std::uint32_t>(r.uniqueId);
        EXPECT_EQ(head(), (B{b, b2, b, b2, static_cast<std::uint8_t>(u >> 24),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u), 0, static_cast<std::uint8_t>(c.command)}));
    }
}

TEST_F(ConfidanteMsgs, RepliesReadTheirFieldsIntoWholeRecords) {
    // The experience and the child ids are beyond 32 bits, so a four-byte read would give wrong
    // values and shift everything after it. The short before the children is their count.
    nlohmann::json summon =
        answered(2000, 1, game::cs_RandomWifePort, std::tuple{1}, [](host::ByteBuffer& b) {
            b.WriteInt(1202);
            b.WriteLong(5'000'000'000);
            b.WriteShort(2);
            writeChild(b, 9'000'000'001, 1202);
            writeChild(b, 9'000'000'002, 1202);
        });
    EXPECT_EQ(summon["sid"], 1202);
    EXPECT_EQ(summon["addexp"], 5'000'000'000);
    ASSERT_EQ(summon["child"].size(), 2u);
    EXPECT_EQ(summon["child"][1]["id"], 9'000'000'002);
    EXPECT_EQ(summon["child"][0]["fatherid"], 5'000'000'001);

    // The first short is the energy used and the second the number of records; each record is then
    // 4 + 8 + 1 bytes for sid, experience and miracle flag. The result of 0 is not among the
    // fields written here, yet the reply's JSON carries it.
    EXPECT_EQ(answered(2000, 5, game::cs_OnekeyWifePort, std::tuple{5},
                       [](host::ByteBuffer& b) {
                           b.WriteShort(2);
                           b.WriteShort(2);
                           b.WriteInt(1201);
                           b.WriteLong(150);
                           b.WriteBoolean(true);
                           b.WriteInt(1203);
                           b.WriteLong(90);
                           b.WriteBoolean(false);
                       }),
              nlohmann::json::parse(R"({"result": 0, "energyuse": 2, "wifelist": [
                  {"sid": 1201, "addexp": 150, "ismiracle": true}, {"sid": 1203, "addexp": 90, "ismiracle": false}]})"));

    EXPECT_EQ(answered(2000, 3, game::cs_SkillLevelUpWifePort, std::tuple{3, 1201, 4201, 1},
                       [](host::ByteBuffer& b) {
                           b.WriteInt(1201);
                           b.WriteInt(4201);
                           b.WriteInt(6);
                           b.WriteLong(7'000'000'000);
                       }),
              nlohmann::json::parse(
                  R"({"result": 0, "sid": 1201, "skillsid": 4201, "skilllevel": 6, "exp": 7000000000})"));

    // Record k of the standing list is rank k, an empty list a rank without holders.
    nlohmann::json list =
        answered(2000, 9, game::cs_getWifeStandingList, std::tuple{9}, [](host::ByteBuffer& b) {
            b.WriteShort(11);
            // A rank is known only by its place in the list, so one without holders still writes
            // its zero count. Leaving those out would move 1203 from index 9, rank 10, to a lower
            // one, and the count of 11 would make the reader take energy and cd for records.
            for (int k = 1; k <= 11; ++k) {
                b.WriteShort(k == 1 || k == 10 ? 1 : 0);
                if (k == 1) b.WriteInt(1201);
                if (k == 10) b.WriteInt(1203);
            }
            b.WriteInt(3);
            b.WriteInt(1799);
        });
    ASSERT_EQ(list["weifenList"].size(), 11u);
    EXPECT_EQ(list["weifenList"][0]["wifeIdList"], nlohmann::json::parse("[1201]"));
    EXPECT_EQ(list["weifenList"][9]["wifeIdList"], nlohmann::json::parse("[1203]"));
    EXPECT_EQ(list["weifenList"][4]["wifeIdList"], nlohmann::json::array());
    EXPECT_EQ(list["energy"], 3);
    EXPECT_EQ(list["cd"], 1799);

    EXPECT_EQ(answered(2400, 1, game::cs_LiufangWife_GetList, std::tuple{1},
                       [](host::ByteBuffer& b) {
                           b.WriteInt(2);
                           b.WriteShort(2);
                           // Three ints for each seat: position, confidante, time. Seat 2 is empty
                           // and is still sent, with 0 for the other two.
                           for (int v : {1, 1204, 90061, 2, 0, 0}) b.WriteInt(v);
                       }),
              nlohmann::json::parse(R"({"result": 0, "size": 2, "wifes": [
                  {"position": 1, "wifeID": 1204, "time": 90061.0}, {"position": 2, "wifeID": 0, "time": 0.0}]})"));

    // The parameter stays text in the reply; turning it into a factor is left to withPrice, tested
    // next.
    EXPECT_EQ(answered(1800, 56, game::cs_Activity_GetParameterInfo, std::tuple{56, 1911},
                       [](host::ByteBuffer& b) {
                           b.WriteBoolean(true);
                           b.WriteUTF("2");
                       }),
              nlohmann::json::parse(R"({"result": 0, "isstarting": true, "parameter": "2"})"));
}

// The price comes through the callback once the answer is in. A factor may be a fraction: 12340
// times 1.5 is 18510. An empty text, one that is no number, zero and a negative all count as 1,
// and a factor of 2 is ignored while the activity is not running, so these cases end at the plain
// 12340.
TEST_F(ConfidanteMsgs, APriceAskedOfAnActivityIsMultipliedOnlyWhileItRunsAndABadTextCountsOne) {
    struct Case {
        bool running;
        const char* parameter;
        std::optional<std::int64_t> price;
    } cases[] = {{true, "2", 24680},  {false, "2", 12340}, {true, "1.5", 18510}, {true, "", 12340},
                 {true, "x2", 12340}, {true, "0", 12340},  {true, "-3", 12340}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // Empty until the callback runs, so a price that never came cannot pass for a number.
        std::optional<std::int64_t> got;
        game::activityParameter::withPrice(1911, 12340, [&got](std::int64_t price) { got = price; });
        EXPECT_EQ(net->header(net->sentCount() - 1).commandType, 56);
        ASSERT_TRUE(net->answerLast(1800, 56, [&c](host::ByteBuffer& b) {
            b.WriteBoolean(c.running);
            b.WriteUTF(c.parameter);
        }));
        EXPECT_EQ(got, c.price);
    }
    log().clearCaptured();  // the bad texts are logged on purpose
}

TEST_F(ConfidanteMsgs, AMessageCutShortChangesNoRecord) {
    ownFour();
    host::ByteBuffer full = test::FakeNetwork::pushHead(30025);
    writeWife(full, {.sid = 1201, .intimacy = 99});
    std::vector<std::uint8_t> bytes = full.bytes();
    // The push is complete but for its last three bytes, so the reader runs out near the very end.
    // Nothing read up to there may reach the player's list: 1201 keeps the intimacy of 1234 it had
    // before and does not take the 99.
    bytes.resize(bytes.size() - 3);
    net->deliverNow(host::ByteBuffer(bytes));
    EXPECT_EQ(model().getWifeDataById(1201)->intimacy, 1234);
    log().clearCaptured();
}

}  // namespace
}  // namespace confidantetest
