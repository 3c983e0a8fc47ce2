// The cross-server war's commands 30 to 36 byte by byte, and its replies read in wire order with
// their nested records and 64-bit values whole; a cut-short reply is dropped, a refusal reaches no
// success callback.

#include "AllianceTestSupport.h"
#include "WireBytes.h"

#include "client/common/sendMsg.h"
#include "client/message/alliance/allianceFightMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using alliancetest::be;
using alliancetest::Bytes;
using alliancetest::cat;
using alliancetest::utf;
using nlohmann::json;

// Checks requests against fields put together by hand, and feeds hand-made reply bodies through
// the fake network to compare what the decoder makes of them. The helper send keeps the decoded
// success reply in got_, and deliver answers whichever request was sent last, so each deliver has
// to follow its own send. A null got_ after an exchange means that the success callback did not
// run. Replies are compared as whole JSON objects, so a missing, extra or renamed key fails as
// surely as a wrong value.
class AllianceFightWireTest : public alliancetest::AllianceTest {
protected:
    // Sends the request and keeps what its success callback is handed.
    void send(const game::BuiltRequest& request) {
        // Cleared before every send, so that the reply of an earlier exchange cannot pass for this
        // one; the null checks on dropped and refused replies rest on it.
        got_ = nullptr;
        game::gameTools::sendMsg(request, [this](const game::MsgData& d) { d.toJson(got_); });
    }
    // Puts the raw body after a head that carries the last request's id. No length is added or
    // checked here, so a test can hand over a body that is cut short, and a non-zero result turns
    // the reply into a refusal.
    void deliver(int command, const Bytes& fields, int result = 0) {
        host::ByteBuffer b = test::FakeNetwork::replyHead(8100, net->lastUniqueId(), command, result);
        // The cast keeps the bit pattern: 0xFF goes in as -1 and is the same byte on the wire.
        for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
        net->deliverNow(b);
        frame();
    }
    // A success without fields still decodes to an object holding the result, so null is never
    // mistaken for an empty success.
    json got_;
};

TEST_F(AllianceFightWireTest, EveryRequestWritesItsFieldsInWireOrder) {
    // Odd and above 2^53 (9007199254740992), where a double holds only even whole numbers; an id
    // that passed through a double anywhere would come out changed.
    const std::int64_t big = 9007199254790001LL;
    // The request is made by a function so that each one is built, and gets its unique id, just
    // before it is sent. The fields are the body alone; the id and the command are added at the
    // comparison.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        std::uint16_t command;
        Bytes fields;
    };
    // Several rows differ in one argument only, so that its place on the wire shows: dispatch and
    // withdraw differ in the first byte, 0x01 against 0x00. The log count is a signed 32-bit
    // value, so -1 goes out as four 0xFF bytes.
    const std::vector<Case> cases = {
        {"entry", [] { return game::cs_AllianceFightEntry(30); }, 30, {}},
        {"rank", [=] { return game::cs_AllianceFightRank(31, big); }, 31, be(big, 8)},
        {"log newest", [] { return game::cs_AllianceFightLog(32, 1); }, 32, be(1, 4)},
        {"log all", [] { return game::cs_AllianceFightLog(32, -1); }, 32, be(0xFFFFFFFFu, 4)},
        {"dispatch", [] { return game::cs_AllianceFightMenke(33, true, 1003); }, 33,
         cat({{0x01}, be(1003, 4)})},
        {"withdraw", [] { return game::cs_AllianceFightMenke(33, false, 1003); }, 33,
         cat({{0x00}, be(1003, 4)})},
        {"review", [=] { return game::cs_AllianceFightReview(34, big); }, 34, be(big, 8)},
        {"box", [] { return game::cs_AllianceFightUseItem(35, 5804); }, 35, be(5804, 4)},
        {"alliance award", [] { return game::cs_AllianceFightGetAward(36, 1); }, 36, be(1, 4)},
        {"personal award", [] { return game::cs_AllianceFightGetAward(36, 0); }, 36, be(0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest request = c.build();
        request.send();
        // The whole message is compared, so a surplus byte at the end fails as well.
        EXPECT_EQ(net->sent().back(), alliancetest::allianceRequest(request.uniqueId, c.command, c.fields));
    }
}

TEST_F(AllianceFightWireTest, TheEntryReplyReadsEveryNestedRecordAndACutOneIsDropped) {
    // Two blocks of the same shape, the alliance's first and the personal one second. Their got
    // flags differ and the second name is empty, so swapped blocks or a mishandled empty string
    // would show.
    const Bytes award = cat({{0x01},
                             {0x01},
                             utf("慕容雪"),
                             be(5000000000ull, 8),
                             be(30102, 4),  //
                             {0x01},
                             {0x00},
                             utf(""),
                             be(12000, 8),
                             be(30103, 4)});
    // The 2-byte 1 is the member count. The item id 5804 stands twice because usedItems exists at
    // both levels: once before the list and once as the last field of the member.
    const Bytes dispatch = cat({be(5804, 4), be(1, 2), be(3, 4), utf("司马青云"), be(1003, 4), be(1002, 4),
                                be(3200000000ull, 8), be(1250000000ull, 8), be(5804, 4)});
    const Bytes left = cat({be(8800000000000123ull, 8), utf("head_nan01"), be(8, 4), be(0, 4), utf("1,3"),
                            be(3, 4), utf("凌云阁"), be(1, 2), be(2, 4), utf("欧阳明月")});
    // The empty side of the pair: a member count of 0 must give an empty list, and the area
    // 0xFFFFFFFF must be read as signed, giving -1.
    const Bytes right = cat({be(9007199254790001ull, 8), utf("head_nv02"), be(7, 4), be(5002, 4), utf(""),
                             be(0xFFFFFFFFu, 4), utf("九霄殿"), be(0, 2)});
    // The nested blocks carry no length or marker of their own, so one field read at the wrong
    // width shifts everything behind it. The be(0, 4) between dispatch and left is the usedItems
    // of the waiting block.
    const Bytes entry = cat({be(2, 4),
                             be(1200, 4),
                             be(600, 4),
                             award,
                             be(9800000000ull, 8),
                             be(1003, 4),
                             be(1002, 4),
                             be(3200000000ull, 8),
                             dispatch,
                             be(0, 4),
                             left,
                             right,
                             be(1, 4),
                             be(12, 4),
                             {0x01},
                             be(27, 4),
                             utf("九霄殿"),
                             be(6, 4)});
    send(game::cs_AllianceFightEntry(30));
    deliver(30, entry);
    // JSON objects compare without regard to key order, so the wire order is proved by the
    // distinct values and not by the order written here. An empty list is spelled json::array()
    // because plain braces cannot express one.
    const json expected = {
        {"result", 0},
        {"state", 2},
        {"countdown", 1200},
        {"countdown_award", 600},
        {"award",
         {{"alliance",
           {{"visible", true}, {"got", true}, {"name", "慕容雪"}, {"exp", 5000000000LL}, {"prizeID", 30102}}},
          {"personal",
           {{"visible", true}, {"got", false}, {"name", ""}, {"exp", 12000}, {"prizeID", 30103}}}}},
        {"fightpower", 9800000000LL},
        {"menkeID", 1003},
        {"menkeID_extra", 1002},
        {"menkeFightpower", 3200000000LL},
        {"dispatch",
         {{"usedItems", 5804},
          {"members",
           {{{"position", 3},
             {"name", "司马青云"},
             {"menkeID", 1003},
             {"menkeID_extra", 1002},
             {"fightpower", 3200000000LL},
             {"fightpower_extra", 1250000000LL},
             {"usedItems", 5804}}}}}},
        {"waiting",
         {{"usedItems", 0},
          {"left",
           {{"id", 8800000000000123LL},
            {"head", "head_nan01"},
            {"level", 8},
            {"fashionSid", 0},
            {"allPalaceSid", "1,3"},
            {"area", 3},
            {"allianceName", "凌云阁"},
            {"members", {{{"position", 2}, {"name", "欧阳明月"}}}}}},
          {"right",
           {{"id", 9007199254790001LL},
            {"head", "head_nv02"},
            {"level", 7},
            {"fashionSid", 5002},
            {"allPalaceSid", ""},
            {"area", -1},
            {"allianceName", "九霄殿"},
            {"members", json::array()}}}}},
        {"finish", {{"isWin", 1}, {"score", 12}}},
        {"isFirst", true},
        {"enemyareaid", 27},
        {"enemyname", "九霄殿"},
        {"enemylevel", 6}};
    EXPECT_EQ(got_, expected);

    allowError("8130");
    send(game::cs_AllianceFightEntry(30));
    // Only the final byte is missing, in the middle of the 4-byte enemylevel. All earlier fields
    // can still be read, yet no partly filled reply may be handed on.
    deliver(30, Bytes(entry.begin(), entry.end() - 1));
    EXPECT_TRUE(got_.is_null()) << "a reply a byte short reaches nobody";
}

TEST_F(AllianceFightWireTest, ReviewRankAndLogRepliesKeepTheir64BitValuesWhole) {
    // Here usedItems comes before the two power values, while in the entry reply's dispatch member
    // it comes after them; the two records cannot share one reader.
    const Bytes member =
        cat({be(3, 4), utf("司马青云"), be(1003, 4), be(1002, 4), be(5804, 4), be(3000000000ull, 8),
             be(1250000000ull, 8), be(1500, 4), be(1000, 4), be(500, 4), be(3, 4)});
    send(game::cs_AllianceFightReview(34, 8800000000000123LL));
    // Each side is area, name, power and a counted member list, and the counted log pairs follow
    // both sides. The second pair is all zeros and must still be kept as an entry.
    deliver(34, cat({be(3, 4), utf("凌云阁"), be(4250000000ull, 8), be(1, 2), member,  //
                     be(27, 4), utf("九霄殿"), be(0, 8), be(0, 2),                     //
                     be(2, 2), be(5000000000ull, 8), be(0, 8), be(0, 8), be(0, 8)}));
    EXPECT_EQ(
        got_,
        (json{{"result", 0},
              {"left",
               {{"area", 3},
                {"name", "凌云阁"},
                {"fightpower", 4250000000LL},
                {"members",
                 {{{"position", 3},
                   {"name", "司马青云"},
                   {"menkeID", 1003},
                   {"menkeID_extra", 1002},
                   {"usedItems", 5804},
                   {"fightpower", 3000000000LL},
                   {"fightpower_extra", 1250000000LL},
                   {"addition_office", 1500},
                   {"addition_inc", 1000},
                   {"addition_dec", 500},
                   {"fightCount", 3}}}}}},
              {"right", {{"area", 27}, {"name", "九霄殿"}, {"fightpower", 0}, {"members", json::array()}}},
              {"logs",
               {{{"fightpower1", 5000000000LL}, {"fightpower2", 0}},
                {{"fightpower1", 0}, {"fightpower2", 0}}}}}));

    send(game::cs_AllianceFightRank(31, 8800000000000123LL));
    // The winning side comes first. The losing side has a count of 0 and must still appear with
    // its area, its name and an empty list.
    deliver(31, cat({be(3, 4), utf("凌云阁"), be(1, 2), utf("司马青云"), be(2, 4), be(7000000000ull, 8),  //
                     be(27, 4), utf("九霄殿"), be(0, 2)}));
    EXPECT_EQ(got_, (json{{"result", 0},
                          {"rank_win",
                           {{"area", 3},
                            {"name", "凌云阁"},
                            {"items", {{{"name", "司马青云"}, {"wins", 2}, {"damage", 7000000000LL}}}}}},
                          {"rank_fail", {{"area", 27}, {"name", "九霄殿"}, {"items", json::array()}}}}));

    send(game::cs_AllianceFightLog(32, 1));
    deliver(32, cat({be(1, 2), be(9007199254790001ull, 8), be(27, 4), utf("九霄殿"), be(12345678901ull, 8),
                     be(3, 4), utf("凌云阁"), be(1700000000123ull, 8), be(4, 4)}));
    EXPECT_EQ(got_, (json{{"result", 0},
                          {"logs",
                           {{{"winid", 9007199254790001LL},
                             {"winareaid", 27},
                             {"winname", "九霄殿"},
                             {"winfight", 12345678901LL},
                             {"loseareaid", 3},
                             {"losename", "凌云阁"},
                             {"addtiem", 1700000000123LL},
                             {"score", 4}}}}}));
    // The time is in milliseconds, so it has to be taken out as 64 bits before the division:
    // 1700000000123 / 1000 drops the 123.
    EXPECT_EQ(got_["logs"][0]["addtiem"].get<std::int64_t>() / 1000, 1700000000) << "whole seconds";

    // A count of 0 is a valid reply: the logs key must be there with an empty array, not be left
    // out.
    send(game::cs_AllianceFightLog(32, 1));
    deliver(32, be(0, 2));
    EXPECT_EQ(got_, (json{{"result", 0}, {"logs", json::array()}}));
}

TEST_F(AllianceFightWireTest, ResultOnlyRepliesCallBackOnSuccessAndARefusalReachesNoCallback) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
    };
    const std::vector<Case> cases = {
        {"dispatch", [] { return game::cs_AllianceFightMenke(33, true, 1003); }, 33},
        {"box", [] { return game::cs_AllianceFightUseItem(35, 5801); }, 35},
        {"award", [] { return game::cs_AllianceFightGetAward(36, 1); }, 36},
    };
    allowError("错误码");  // the common failure handler names the unknown refusal
    // Each request is sent twice, first answered with success and then refused. The success proves
    // that the callback is wired up; without it the null after the refusal would prove nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        send(c.build());
        deliver(c.command, {});
        EXPECT_EQ(got_, (json{{"result", 0}}));
        send(c.build());
        deliver(c.command, {}, 9960);
        EXPECT_TRUE(got_.is_null());
    }
}

}  // namespace
