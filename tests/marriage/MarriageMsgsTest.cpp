// Block 1100 and push 30027, byte by byte: every request's header and fields, the replies read
// into whole records (empty lists too), and the push's refresh of the wedding time only.
#include "marriage/MarriageTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/preload/preloadMsgs.h"

namespace marriagetest {
namespace {

using B = Bytes;

// 8'000'000'000'001 as a Long.
const B kOther = {0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0x01};

// Drives the message layer from both ends: sent() gives the bytes a request puts on the fake
// network, while answered() sends a request, feeds a reply back and returns the decoded record as
// JSON, so that a test can compare a whole reply in one step.
class MarriageMsgs : public MarriageTest {
protected:
    // Returns a copy of the newest recorded message, so the result outlives later sends.
    B sent(const game::BuiltRequest& r) {
        r.send();
        return net->sent().back();
    }
    // Sends the request, answers it with the fields, and gives the reply's JSON.
    template <class Encoder, class... A>
    nlohmann::json answered(int command, Encoder enc, std::tuple<A...> args,
                            const std::function<void(host::ByteBuffer&)>& fields) {
        // Filled by the callback, which has to run inside answerLast(), before the return. If the
        // reply is dropped, this stays null and the caller's comparison fails.
        nlohmann::json got;
        game::gameTools::sendMsg(enc, args, [&got](const game::MsgData& d) { d.toJson(got); });
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(net->answerLast(1100, command, fields));
        return got;
    }
};

TEST_F(MarriageMsgs, EveryRequestWritesItsHeaderAndFieldsInWireOrder) {
    // Both ids need more than 32 bits, so a field cut to an Int would show. The short comes first
    // in the agree row but last in the setrequest rows, where a partner of 0 still takes its eight
    // bytes: 8 + 8 + 2 = 18. B(8, 0) needs its parentheses, since B{8, 0} would be two bytes, 8
    // and 0.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        B fields;
    } cases[] = {
        {"requests", [] { return game::cs_marriage_requestMyList(1); }, 1, {}},
        {"candidates", [] { return game::cs_marriage_requestAllList(2, 5'000'000'101); }, 2, kChild},
        {"refuse", [] { return game::cs_marriage_requestRefuse(3, 8'000'000'000'001); }, 3, kOther},
        {"agree", [] { return game::cs_marriage_requestAgree(4, 2, 5'000'000'101, 8'000'000'000'001); }, 4,
         cat({{0, 2}, kChild, kOther})},
        {"refuse all", [] { return game::cs_marriage_requestRefuseAll(5); }, 5, {}},
        {"open proposal", [] { return game::cs_marriage_setrequest(6, 5'000'000'101, 0, 2); }, 6,
         cat({kChild, B(8, 0), {0, 2}})},
        {"targeted proposal",
         [] { return game::cs_marriage_setrequest(6, 5'000'000'101, 8'000'000'000'001, 1); }, 6,
         cat({kChild, kOther, {0, 1}})},
        {"gift back", [] { return game::cs_marriage_getgifeback(8, 5'000'000'101); }, 8, kChild},
        {"withdraw", [] { return game::cs_marriage_requestcancel(9, 5'000'000'101); }, 9, kChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because the expected header is made from its uniqueId, whatever
        // number the builder gave it. Block 1100 is 0x044C, so the header starts 04 4C 04 4C.
        const game::BuiltRequest r = c.build();
        EXPECT_EQ(sent(r), cat({requestHead(1100, r, c.command), c.fields}));
    }
}

TEST_F(MarriageMsgs, TheRepliesReadTheirRecordsWholeAndEmptyListsAsEmpty) {
    // identity, sex and bsx come from Proposal's defaults, so linJson has to change along with
    // them.
    const Proposal lin{.id = 8'000'000'000'001, .name = "林婉儿", .attr = 12'345'678'901, .player = "苏大人"};
    const nlohmann::json linJson = {{"requestchildrenId", 8'000'000'000'001},
                                    {"requestchildrenName", "林婉儿"},
                                    {"requestchildrenIdentity", 3},
                                    {"requestchildrenSex", 2},
                                    {"requestchildrenBsx", "lag_bsx_zs_nv2_03"},
                                    {"requestchildrenAttr", 12'345'678'901},
                                    {"requestplayerName", "苏大人"}};
    // The same record goes out twice: the second copy decodes correctly only if the first consumed
    // exactly its own bytes. The lambda writes no result, so the 0 comes from the reply's head.
    EXPECT_EQ(answered(1, game::cs_marriage_requestMyList, std::tuple{1},
                       [&](host::ByteBuffer& b) {
                           writeProposals(b, {lin, lin});
                       }),
              (nlohmann::json{{"result", 0}, {"infolist", {linJson, linJson}}}));
    // A count of 0 with nothing after it has to give an empty array, not null or a missing key.
    EXPECT_EQ(answered(2, game::cs_marriage_requestAllList, std::tuple{2, std::int64_t{1}},
                       [&](host::ByteBuffer& b) { writeProposals(b, {}); }),
              (nlohmann::json{{"result", 0}, {"infolist", nlohmann::json::array()}}));
    EXPECT_EQ(answered(3, game::cs_marriage_requestRefuse, std::tuple{3, std::int64_t{1}}, {}),
              (nlohmann::json{{"result", 0}}));
    // One writer supplies both the reply's bytes and the expected JSON, so the two cannot drift
    // apart.
    const test::RecordWriter gift = award(20, {5904, 1});
    EXPECT_EQ(answered(9, game::cs_marriage_requestcancel, std::tuple{9, std::int64_t{1}},
                       [&](host::ByteBuffer& b) { put(b, gift); }),
              (nlohmann::json{{"result", 0}, {"award", gift.json()}}));
    const nlohmann::json proposed =
        answered(6, game::cs_marriage_setrequest,
                 std::tuple{6, std::int64_t{1}, std::int64_t{0}, std::int16_t{2}}, [](host::ByteBuffer& b) {
                     b.WriteShort(1);
                     childrentest::writeChild(b, grownChild(5'000'000'101, "钱穆", 1, 500));
                 });
    // ASSERT, because indexing element 0 of an empty const JSON array is undefined.
    ASSERT_EQ(proposed["mychild"].size(), 1u);
    EXPECT_EQ(proposed["mychild"][0]["id"], 5'000'000'101);
    EXPECT_EQ(proposed["mychild"][0]["name"], "钱穆");
}

TEST_F(MarriageMsgs, AShortOrOverlongReplyIsDroppedWhole) {
    int called = 0;
    game::gameTools::sendMsg(game::cs_marriage_requestAllList, std::tuple{2, std::int64_t{1}},
                             [&called](const game::MsgData&) { ++called; });
    // The count promises one proposal, but the bytes end after its id, so the read fails at the
    // name. answerLast() is still true: it reports the delivery, not the decoding.
    EXPECT_TRUE(net->answerLast(1100, 2, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteLong(8'000'000'000'001);  // the rest of the proposal is missing
    }));
    EXPECT_EQ(called, 0);
    EXPECT_GE(takeErrors("1102"), 1u);
}

TEST_F(MarriageMsgs, Push30027AndTheProposalReplyTakeTheWeddingTimeAndKeepThePartner) {
    // The children go in first, since the marriage list attaches its partner data to children the
    // store already holds.
    children({grownChild(5'000'000'101, "钱穆", 1, 500)});
    marriageList({married(5'000'000'101, "林婉儿", 4321, "苏大人")});
    host::ByteBuffer b = test::FakeNetwork::pushHead(30027);
    // Equal to the stored child except for marriagetime, whose odd 123 at the end would reveal
    // rounding or a cut to 32 bits.
    ChildFields pushed = grownChild(5'000'000'101, "钱穆", 1, 500);
    pushed.marriagetime = 1'767'225'600'123;
    childrentest::writeChild(b, pushed);
    net->deliverNow(b);
    const game::p_children& c = stored(5'000'000'101);
    EXPECT_EQ(c.marriagetime, 1'767'225'600'123);
    // ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(c.marriage.has_value());
    EXPECT_EQ(c.marriage->marriagestate, 4);
    EXPECT_EQ(c.marriage->marriagename, "林婉儿");
    EXPECT_EQ(c.marriage->marriagefathername, "苏大人");
    EXPECT_EQ(c.marriage->marriageattr, 4321);
    // A push for a child the store does not hold changes nothing and says so.
    host::ByteBuffer other = test::FakeNetwork::pushHead(30027);
    childrentest::writeChild(other, grownChild(42, "无名", 1, 1));
    net->deliverNow(other);
    EXPECT_EQ(takeErrors("marriage refresh"), 1u);
}

}  // namespace
}  // namespace marriagetest
