// Block 2500 and pushes 30043, 30044, 30045 and 30048, byte by byte: every request's header and
// fields (a reply letter with its mailID, a new one with 0), the in-laws list with nested and
// empty lists, the study and care replies, a letter too long for the wire, and the pushes.
#include "marriage/MarriageTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/qingjia/qingjiaMsgs.h"

namespace marriagetest {
namespace {

using B = Bytes;

// 8'000'000'000'001 as a Long.
const B kInLaw = {0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0x01};
// The same two ids as kInLaw and kChild, as numbers: the builders take these and the expected
// bytes use those, so each pair must change together.
constexpr std::int64_t kInLawId = 8'000'000'000'001, kChildId = 5'000'000'101;

// Unlike the fixture for block 1100, answered() here takes a request already built, so a test
// calls the cs_ function directly with its arguments.
class QingjiaMsgs : public MarriageTest {
protected:
    nlohmann::json answered(int command, const game::BuiltRequest& request,
                            const std::function<void(host::ByteBuffer&)>& fields) {
        // Written by the callback while answerLast() runs. It stays null if the reply cannot be
        // read, which makes the caller's comparison fail.
        nlohmann::json got;
        game::gameTools::sendMsg(request, [&got](const game::MsgData& d) { d.toJson(got); });
        EXPECT_TRUE(net->answerLast(2500, command, fields));
        return got;
    }
};

TEST_F(QingjiaMsgs, EveryRequestWritesItsHeaderAndFieldsInWireOrder) {
    // A text is written as a two-byte length and its UTF-8 bytes, and the length counts bytes: the
    // two characters 安好 take three each, hence 0, 6. An empty text is just 0, 0. The mailID
    // 4'294'967'297 is 2^32 + 1, so both of its halves hold a 1 and a lost upper half would show.
    // 1201 goes out as a four-byte Int, 0x04B1, and a flag as one byte.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        // The bytes expected after the ten-byte header; empty for a request that carries the
        // header alone.
        B fields;
    } cases[] = {
        {"list", [] { return game::cs_QingjiaList(1); }, 1, {}},
        {"new letter", [] { return game::cs_QingjiaMail(2, kInLawId, "安好", 0); }, 2,
         cat({kInLaw, {0, 6, 0xE5, 0xAE, 0x89, 0xE5, 0xA5, 0xBD}, B(8, 0)})},
        {"reply letter", [] { return game::cs_QingjiaMail(2, kInLawId, "", 4'294'967'297); }, 2,
         cat({kInLaw, {0, 0}, {0, 0, 0, 1, 0, 0, 0, 1}})},
        {"block", [] { return game::cs_QingjiaIgnore(3, kInLawId, true); }, 3, cat({kInLaw, {1}})},
        {"unblock", [] { return game::cs_QingjiaIgnore(3, kInLawId, false); }, 3, cat({kInLaw, {0}})},
        {"study", [] { return game::cs_QingjiaStudy(4, kInLawId, kChildId); }, 4, cat({kInLaw, kChild})},
        {"recall", [] { return game::cs_QingjiaBack(5, kInLawId, kChildId); }, 5, cat({kInLaw, kChild})},
        {"care", [] { return game::cs_QingjiaCarefor(6, kInLawId, kChildId, 1201); }, 6,
         cat({kInLaw, kChild, {0, 0, 0x04, 0xB1}})},
        {"refuse care", [] { return game::cs_QingjiaCareforReject(7, kInLawId, kChildId); }, 7,
         cat({kInLaw, kChild})},
        {"refuse all care", [] { return game::cs_QingjiaCareforRejectAll(8); }, 8, {}},
        {"children status", [] { return game::cs_QingjiaChildrenStatus(9); }, 9, {}},
        {"care status", [] { return game::cs_QingjiaCareforStatus(11); }, 11, {}},
        {"care requests", [] { return game::cs_QingjiaAccess(12); }, 12, {}},
        {"letter read", [] { return game::cs_QingjiaMailRead(13, kInLawId); }, 13, kInLaw},
        {"history read", [] { return game::cs_QingjiaStudyHistoryRead(14, kInLawId); }, 14, kInLaw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once and kept, because requestHead() needs the uniqueId of the very request that
        // was sent.
        const game::BuiltRequest r = c.build();
        r.send();
        EXPECT_EQ(net->sent().back(), cat({requestHead(2500, r, c.command), c.fields}));
    }
}

// 65536 is one more than a two-byte length can express (65535), so the encoder must give up rather
// than write a wrapped length of 0. sendMsg() then returns 0 and the count of sent letters stays
// as it was.
TEST_F(QingjiaMsgs, ALetterTooLongForTheWireIsNotSent) {
    const std::size_t before = sentOf(2500, 2);
    EXPECT_EQ(game::gameTools::sendMsg(game::cs_QingjiaMail(2, kInLawId, std::string(65536, 'a'), 0)), 0);
    EXPECT_EQ(sentOf(2500, 2), before);
    std::vector<std::string> errors;
    // rfind with position 0 tests for a prefix, so this keeps the lines that begin with "E " and
    // skips those that merely contain it. The lines are copied, so clearing the log afterwards
    // does not touch them.
    for (const auto& line : log().captured())
        if (line.rfind("E ", 0) == 0) errors.push_back(line);
    log().clearCaptured();
    // ASSERT guards the indexing below. The order is fixed: cs_QingjiaMail() runs first, as the
    // argument, and logs the length; sendMsg() then logs that it got no request.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("text of 65536 bytes is longer than a message text can be"), std::string::npos);
    EXPECT_NE(errors[1].find("the encoder built no request; nothing sent"), std::string::npos);
}

// The first in-law carries one letter and one history entry, the second carries neither. Since the
// second record follows the first one's nested lists, a nested field of the wrong width would
// shift it and spoil its values too.
TEST_F(QingjiaMsgs, TheInLawsListReadsNestedAndEmptyLists) {
    const nlohmann::json got = answered(1, game::cs_QingjiaList(1), [](host::ByteBuffer& b) {
        b.WriteShort(2);
        for (int k = 0; k < 2; ++k) {
            b.WriteLong(kInLawId + k);
            b.WriteUTF(k == 0 ? "苏大人" : "钱尚书");
            b.WriteUTF(k == 0 ? "青云盟" : "");
            b.WriteLong(12'345'678'901);
            b.WriteInt(88);
            // Differs between the two records, as do most fields here, so that a value read from
            // the wrong record is noticed.
            b.WriteBoolean(k == 1);
            b.WriteLong(k == 0 ? kChildId : 0);
            b.WriteInt(k == 0 ? 3600 : 0);
            b.WriteInt(k);
            b.WriteUTF("head_01");
            b.WriteInt(30);
            b.WriteInt(0);
            // Count of the letters that follow. It is written even when it is 0, and the history
            // count comes after the last letter.
            b.WriteShort(k == 0 ? 1 : 0);
            if (k == 0) {
                b.WriteLong(kInLawId);
                b.WriteLong(7);
                b.WriteLong(4'294'967'297);
                b.WriteUTF("亲家安好");
                b.WriteInt(1'798'000'000);
                // Two flags side by side get opposite values, so swapping read and reply would
                // fail.
                b.WriteBoolean(false);
                b.WriteBoolean(true);
            }
            b.WriteShort(k == 0 ? 1 : 0);
            if (k == 0) {
                b.WriteUTF("苏大人");
                b.WriteUTF("钱穆");
                b.WriteUTF("柳如烟");
                // isagree is a Short between texts and Longs; read as an Int it would take two
                // bytes of addpower.
                b.WriteShort(2);
                b.WriteLong(300);
                // 2^32 exactly, which would become 0 if cut to 32 bits.
                b.WriteLong(4'294'967'296);
            }
        }
    });
    // ASSERT, because the checks below index both elements.
    ASSERT_EQ(got["qingjias"].size(), 2u);
    // The outermost braces make an array of one element, and the list of key and value pairs
    // within becomes that element, an object.
    EXPECT_EQ(got["qingjias"][0]["mails"], (nlohmann::json{{{"senderID", kInLawId},
                                                            {"recieverID", 7},
                                                            {"mailID", 4'294'967'297},
                                                            {"content", "亲家安好"},
                                                            {"time", 1'798'000'000},
                                                            {"read", false},
                                                            {"reply", true}}}));
    EXPECT_EQ(got["qingjias"][0]["histores"], (nlohmann::json{{{"fathername", "苏大人"},
                                                               {"childname", "钱穆"},
                                                               {"wifename", "柳如烟"},
                                                               {"isagree", 2},
                                                               {"addpower", 300},
                                                               {"afterpower", 4'294'967'296}}}));
    EXPECT_EQ(got["qingjias"][0]["childID"], kChildId);
    EXPECT_EQ(got["qingjias"][1]["mails"], nlohmann::json::array());
    EXPECT_EQ(got["qingjias"][1]["histores"], nlohmann::json::array());
    EXPECT_EQ(got["qingjias"][1]["ignore"], true);
    EXPECT_EQ(got["qingjias"][1]["allianceName"], "");
}

TEST_F(QingjiaMsgs, TheStudyAndCareRepliesReadTheirLists) {
    EXPECT_EQ(answered(9, game::cs_QingjiaChildrenStatus(9),
                       [](host::ByteBuffer& b) {
                           // Three lists in a row, each with its own count: one id, then none,
                           // then one pair of id and Short. The 0 in the middle checks that an
                           // empty list takes its count and nothing more.
                           b.WriteShort(1);
                           b.WriteLong(kChildId);
                           b.WriteShort(0);
                           b.WriteShort(1);
                           b.WriteLong(kChildId);
                           b.WriteShort(3);
                       }),
              (nlohmann::json{{"result", 0},
                              {"childrenID_studying", {kChildId}},
                              {"childrenID_studied", nlohmann::json::array()},
                              {"childrenID_studycount", {{{"childid", kChildId}, {"count", 3}}}}}));
    // 4'294'967'546 is 2^32 + 250, so a total cut to 32 bits would read 250, the same as the
    // addition before it.
    EXPECT_EQ(
        answered(6, game::cs_QingjiaCarefor(6, kInLawId, kChildId, 1201),
                 [](host::ByteBuffer& b) {
                     b.WriteLong(250);
                     b.WriteLong(4'294'967'546);
                 }),
        (nlohmann::json{{"result", 0}, {"attribute_addition", 250}, {"attribute_current", 4'294'967'546}}));
    EXPECT_EQ(answered(11, game::cs_QingjiaCareforStatus(11),
                       [](host::ByteBuffer& b) {
                           // These ids are Ints, unlike the Long ids of children and in-laws.
                           b.WriteShort(2);
                           b.WriteInt(1201);
                           b.WriteInt(1203);
                       }),
              (nlohmann::json{{"result", 0}, {"wifesID", {1201, 1203}}}));
    // The two neighbouring Ints, 10 and 2, differ so that swapping childLevel and aptitude would
    // show, and childAttribute is beyond 32 bits.
    const nlohmann::json applies = answered(12, game::cs_QingjiaAccess(12), [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteLong(kInLawId);
        b.WriteUTF("苏大人");
        b.WriteLong(kChildId);
        b.WriteInt(10);
        b.WriteInt(2);
        b.WriteUTF("林婉儿");
        b.WriteUTF("lag_bsx_zs_nv2_03");
        b.WriteLong(9'000'000'000);
    });
    EXPECT_EQ(applies["applies"], (nlohmann::json{{{"fatherID", kInLawId},
                                                   {"fatherName", "苏大人"},
                                                   {"childID", kChildId},
                                                   {"childLevel", 10},
                                                   {"aptitude", 2},
                                                   {"childName", "林婉儿"},
                                                   {"childHead", "lag_bsx_zs_nv2_03"},
                                                   {"childAttribute", 9'000'000'000}}}));
}

TEST_F(QingjiaMsgs, ThePushesAreReadWholeAndAShortOneIsDropped) {
    host::ByteBuffer answer = test::FakeNetwork::pushHead(30045);
    answer.WriteBoolean(false);
    answer.WriteUTF("钱穆");
    answer.WriteUTF("柳如烟");
    answer.WriteLong(0);
    net->deliverNow(answer);
    // These three pushes are delivered as a head with no fields after it.
    for (int id : {30043, 30044, 30048}) net->deliverNow(test::FakeNetwork::pushHead(id));
    host::ByteBuffer cut = test::FakeNetwork::pushHead(30045);
    // Ends after the flag, so the read runs out at the first text.
    cut.WriteBoolean(true);
    net->deliverNow(cut);
    EXPECT_GE(takeErrors("30045"), 1u) << "the cut push is logged and dropped";
}

}  // namespace
}  // namespace marriagetest
