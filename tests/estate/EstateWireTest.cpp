// Blocks 6000 (estate) and 7000 (affairs and promotion): every request byte by byte in the wire
// format, every reply and the estate push decoded field by field from literal bytes, and a reply
// cut short dropped whole.

#include "EstateTestSupport.h"

#include "client/message/estate/estateMsgs.h"
#include "client/message/house/houseMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/profile/profileMsgs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `width` bytes of v, highest byte first, so 6000 in two bytes is 17 70. The cast
// to unsigned comes before the shift so that a negative value gives its two's complement bytes: -1
// in two bytes is FF FF. Bits above the width are dropped without notice, so the caller picks a
// width that holds the value.
void be(Bytes& out, std::int64_t v, int width) {
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

struct Field {
    std::int64_t value;
    int width;
};

// Joins the fields in list order with no padding or separator. An empty list gives no bytes, which
// the commands without fields rely on.
Bytes bytesOf(const std::vector<Field>& fields) {
    Bytes out;
    for (const Field& f : fields) be(out, f.value, f.width);
    return out;
}

class EstateWireTest : public estatetest::WindowTest {};

TEST_F(EstateWireTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int block;
        int command;
        std::vector<Field> fields;
    };
    // The number passed to a builder is the command that must turn up in the bytes. Only the
    // refill kind and the two answers carry a further field, two bytes wide.
    const Case cases[] = {
        {"commerce", [] { return game::cs_operate_business(1); }, 6000, 1, {}},
        {"farming", [] { return game::cs_operate_agriculture(2); }, 6000, 2, {}},
        {"conscription", [] { return game::cs_operate_recruit(3); }, 6000, 3, {}},
        {"one-key", [] { return game::cs_operate_onekey(5); }, 6000, 5, {}},
        {"refill kind", [] { return game::cs_operate_recovery(4, 9); }, 6000, 4, {{9, 2}}},
        {"estate state", [] { return game::cs_operate_getstate(6); }, 6000, 6, {}},
        {"affairs state", [] { return game::cs_governmentGET_GOVERNMENT_INFO(2); }, 7000, 2, {}},
        {"first answer", [] { return game::cs_governmentGET_GOVERNMENT_AWARD(3, 0); }, 7000, 3, {{0, 2}}},
        {"second answer", [] { return game::cs_governmentGET_GOVERNMENT_AWARD(3, 1); }, 7000, 3, {{1, 2}}},
        {"promotion totals", [] { return game::cs_GET_GOVERNMENT_LV_INFO(4); }, 7000, 4, {}},
        {"promotion", [] { return game::cs_governmentLV_UP(1); }, 7000, 1, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a count of 1 and index 0 below refer to this case's
        // request alone.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        // A request that could not be built ends the test here, before it is sent.
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        // The head is the block twice, the request's id and the command: 2 + 2 + 4 + 2 = 10 bytes.
        // The id is taken from the built request, so the test does not depend on how many ids were
        // handed out before. The refill case reads 17 70 17 70, the id, 00 04, then 00 09.
        Bytes expected = bytesOf({{c.block, 2}, {c.block, 2}, {built.uniqueId, 4}, {c.command, 2}});
        const Bytes fields = bytesOf(c.fields);
        expected.insert(expected.end(), fields.begin(), fields.end());
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
}

// The reply fields after the result, as a server writes them, and what the decoder must make of
// them.
struct ReplyCase {
    const char* name;
    // Held as a function so that the request is built inside the loop, just before its own reply
    // is delivered.
    std::function<game::BuiltRequest()> build;
    int block;
    int command;
    std::function<void(host::ByteBuffer&)> fields;
    // Compared as a whole, so a missing, renamed or extra key fails the case as much as a wrong
    // value does. It includes the result, which `fields` does not write.
    nlohmann::json decoded;
};

std::vector<ReplyCase> replyCases() {
    return {
        {"commerce 6001",
         [] { return game::cs_operate_business(1); },
         6000,
         1,
         [](host::ByteBuffer& b) {
             // Above 2,147,483,647 on purpose: cut to a signed 32-bit number it would come out as
             // -1,194,859,740.
             b.WriteLong(3'100'107'556);
             b.WriteInt(1);
             b.WriteInt(1800);
         },
         {{"result", 0}, {"money", 3'100'107'556}, {"count", 1}, {"cd", 1800}}},
        {"farming 6002",
         [] { return game::cs_operate_agriculture(2); },
         6000,
         2,
         [](host::ByteBuffer& b) {
             b.WriteLong(2'900'096'489);
             b.WriteInt(0);
             b.WriteInt(59);
         },
         {{"result", 0}, {"food", 2'900'096'489}, {"count", 0}, {"cd", 59}}},
        {"conscription 6003",
         [] { return game::cs_operate_recruit(3); },
         6000,
         3,
         [](host::ByteBuffer& b) {
             b.WriteLong(-1);  // taken as it comes: the record's totals come from the pushes
             b.WriteInt(2);
             b.WriteInt(0);
         },
         {{"result", 0}, {"soldier", -1}, {"count", 2}, {"cd", 0}}},
        {"one-key 6005",
         [] { return game::cs_operate_onekey(5); },
         6000,
         5,
         [](host::ByteBuffer& b) {
             // This is 2^53 + 1, the first whole number a double cannot hold. A decoder that went
             // through a double would give a number ending in 992.
             b.WriteLong(9'007'199'254'740'993);
             b.WriteLong(0);
             b.WriteLong(7);
             // All three counts come first, then all three cooldowns, in the order money, food,
             // soldiers. The six values differ, so two swapped fields show up.
             for (int v : {0, 1, 2, 1800, 1799, 1798}) b.WriteInt(v);
         },
         {{"result", 0},
          {"money", 9'007'199'254'740'993},
          {"food", 0},
          {"soldier", 7},
          {"moneycount", 0},
          {"foodcount", 1},
          {"soldiercount", 2},
          {"moneycd", 1800},
          {"foodcd", 1799},
          {"soldiercd", 1798}}},
        {"estate state 6006",
         [] { return game::cs_operate_getstate(6); },
         6000,
         6,
         [](host::ByteBuffer& b) {
             // Here each count is followed by its own cooldown, unlike the one-key reply. The last
             // value is the largest a signed 32-bit field can hold.
             for (int v : {2, 1800, 0, 59, 3, 2147483647}) b.WriteInt(v);
         },
         {{"result", 0},
          {"business", 2},
          {"businesscd", 1800},
          {"agriculture", 0},
          {"agriculturecd", 59},
          {"recruit", 3},
          {"recruitcd", 2147483647}}},
        {"promotion totals 7004",
         [] { return game::cs_GET_GOVERNMENT_LV_INFO(4); },
         7000,
         4,
         [](host::ByteBuffer& b) {
             // 32-bit and 64-bit fields are mixed, so one field read at the wrong width shifts all
             // that follow it. Power, wifeIntimacy and xunFangCount are given values too large for
             // a signed 32-bit field.
             b.WriteInt(85);
             b.WriteLong(25'000'000'000);
             b.WriteLong(5'000'000'005);
             b.WriteInt(152);
             for (int v : {15, 40, 100, 200}) b.WriteInt(v);
             b.WriteLong(4'000'000'001);
             b.WriteLong(300);
             b.WriteInt(5);
         },
         {{"result", 0},
          {"newLevel", 85},
          {"power", 25'000'000'000},
          {"wifeIntimacy", 5'000'000'005},
          {"chapterSid", 152},
          {"wifeCount", 15},
          {"guestCount", 40},
          {"childrenCount", 100},
          {"marriageCount", 200},
          {"xunFangCount", 4'000'000'001},
          {"yaMenFightCount", 300},
          {"guestTitleCount", 5}}},
        {"affairs state 7002",
         [] { return game::cs_governmentGET_GOVERNMENT_INFO(2); },
         7000,
         2,
         [](host::ByteBuffer& b) {
             // The limit is written before the count, both as shorts like the event, and only the
             // cooldown is an int.
             b.WriteShort(3);
             b.WriteShort(2);
             b.WriteShort(4);
             b.WriteInt(1799);
         },
         {{"result", 0}, {"maxCount", 3}, {"count", 2}, {"eventSid", 4}, {"cd", 1799}}},
    };
}

TEST_F(EstateWireTest, EveryReplyIsDecodedFieldByField) {
    for (const ReplyCase& c : replyCases()) {
        net->clearSent();
        // Starts as null for each case. If the callback never runs it stays null and the
        // comparison fails, so an unanswered request cannot pass.
        nlohmann::json got;
        c.build().send([&](const game::MsgData& d) { d.toJson(got); });
        reply(c.block, c.command, c.fields);
        EXPECT_EQ(got, c.decoded) << c.name;
    }
}

TEST_F(EstateWireTest, AnAnswerReplyCarriesTheAwardAndTheNextState) {
    net->clearSent();
    // Holds a copy of the message, because the checks run after the callback has returned. It
    // stays empty if the callback is not called.
    std::optional<game::sc_governmentGET_GOVERNMENT_AWARD> got;
    game::cs_governmentGET_GOVERNMENT_AWARD(3, 0).send(
        [&](const game::MsgData& d) { got = *game::msgAs<game::sc_governmentGET_GOVERNMENT_AWARD>(d); });
    // The award comes first and the next state follows it directly. The state is right only if the
    // decoder takes exactly the award's bytes, item list included.
    reply(7000, 3, [](host::ByteBuffer& b) {
        estatetest::writeAward(b, 3'100'107, 6, {5201, 1});
        // The state after the answer.
        b.WriteShort(3);
        b.WriteShort(1);
        b.WriteShort(2);
        b.WriteInt(1800);
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->award.money, 3'100'107);
    EXPECT_EQ(got->award.exp, 6);
    EXPECT_EQ(got->award.itemList, (std::vector<std::int32_t>{5201, 1}));
    EXPECT_EQ(got->maxCount, 3);
    EXPECT_EQ(got->count, 1);
    EXPECT_EQ(got->eventSid, 2);
    EXPECT_EQ(got->cd, 1800);
}

TEST_F(EstateWireTest, AReplyCutShortIsDroppedWhole) {
    // Declared before the short reply is delivered, since the error about missing fields is an
    // expected outcome of this test.
    allowError("ends before its fields do");
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    // Differs from the count of 1 in the reply below, so a decoder that stored the fields it
    // managed to read would change it.
    p.business = 2;
    bool called = false;
    game::cs_operate_business(1).send([&](const game::MsgData&) { called = true; });
    reply(6000, 1, [](host::ByteBuffer& b) {
        b.WriteLong(5);
        b.WriteInt(1);  // the cooldown is missing
    });
    // The money and the count arrived complete, yet neither may be used: the callback is not
    // called and the record keeps its 2.
    EXPECT_FALSE(called);
    EXPECT_EQ(p.business, 2);
}

TEST_F(EstateWireTest, TheEstatePushIsReadAndChangesNothing) {
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    p.business = 1;
    p.businesscd = 30;
    // Reset so that the check for an empty buCDAcc below speaks of this push and not of something
    // set earlier.
    game::jingYingStatic.get() = {};
    // A push answers no request, so its head is made from the message number alone, with no
    // request id to match.
    host::ByteBuffer b = test::FakeNetwork::pushHead(30018);
    // The first pair is 3 and 60 where the record holds 1 and 30, so a push that was copied into
    // the record would be noticed.
    for (std::int32_t v : {3, 60, 2, 120, 1, 1800}) b.WriteInt(v);
    net->deliverNow(b);
    EXPECT_EQ(p.business, 1);
    EXPECT_EQ(p.businesscd, 30);
    EXPECT_FALSE(game::jingYingStatic->buCDAcc.has_value());
    // Fails only when both texts were logged; either one alone is accepted.
    EXPECT_FALSE(logged("30018") && logged("dropped"));
}

}  // namespace
