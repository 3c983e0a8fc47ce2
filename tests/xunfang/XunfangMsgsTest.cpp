// Block 7100 byte by byte: every request's fields, every reply decoded whole, and 7102 read as
// the visit result alone.

#include "xunfang/XunfangTestSupport.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using xunfang::State;
using xunfang::Visit;

// Appends the low `width` bytes of v, highest byte first, so be(out, 7100, 2) adds 0x1B, 0xBC. The
// cast to unsigned comes before the shift so that a negative value gives its two's complement
// bytes. A value too wide for `width` loses its upper bytes without any sign.
void be(std::vector<std::uint8_t>& out, std::int64_t v, int width) {
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

class XunfangMsgsTest : public xunfang::XunfangTest {};

TEST_F(XunfangMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        // Given in wire order; a width of 1 or 2 is the number of bytes the field takes in the
        // frame.
        std::vector<std::pair<std::int64_t, int>> fields;  // value, width
    };
    // In each row the builder's first argument is the same number as the command expected in the
    // frame.
    const Case cases[] = {
        {"state", [] { return game::cs_xunfangGET_INFO(1); }, 1, {}},
        {"one visit", [] { return game::cs_xunfangXUNFANG(2, 0); }, 2, {{0, 1}}},
        {"one-key visit", [] { return game::cs_xunfangXUNFANG(2, 1); }, 2, {{1, 1}}},
        {"silver relief", [] { return game::cs_xunfangZHEN_ZAI(3, 2); }, 3, {{2, 1}}},
        {"gold relief", [] { return game::cs_xunfangZHEN_ZAI(3, 3); }, 3, {{3, 1}}},
        {"food relief", [] { return game::cs_xunfangZHEN_ZAI(3, 4); }, 3, {{4, 1}}},
        {"automatic relief",
         [] { return game::cs_xunfangSET_AUTO_ZHENZAI(4, 1, 0, 81); },
         4,
         {{1, 1}, {0, 1}, {81, 2}}},
    };
    for (const Case& c : cases) {
        // Without this, sent()[0] would still be the first case's frame and the count would grow
        // with each row.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sentCount(), 1u) << c.name;
        std::vector<std::uint8_t> expected;
        // A request starts with ten bytes of head: the block twice, the four-byte id, then the
        // command. Only after these come the row's fields.
        be(expected, 7100, 2);
        be(expected, 7100, 2);
        // The id is taken from the built request, since it is not a constant the table could hold.
        be(expected, built.uniqueId, 4);
        be(expected, c.command, 2);
        for (const auto& [value, width] : c.fields) be(expected, value, width);
        EXPECT_EQ(net->sent()[0], expected) << c.name;
    }
    // One spelled out: food, money, then the threshold in 16 bits.
    net->clearSent();
    const game::BuiltRequest setting = game::cs_xunfangSET_AUTO_ZHENZAI(4, 0, 1, 90);
    setting.send();
    // Only the lowest byte of the id is kept; the literal below has zeros for the other three, so
    // it matches while the id is under 256.
    const auto u = static_cast<std::uint8_t>(setting.uniqueId);
    EXPECT_EQ(net->sent()[0],
              (std::vector<std::uint8_t>{0x1B, 0xBC, 0x1B, 0xBC, 0, 0, 0, u, 0, 4, 0, 1, 0, 90}));
}

TEST_F(XunfangMsgsTest, EveryReplyDecodesItsFields) {
    // All five values differ, so a decoder that swapped two fields would give a different JSON.
    const State state{25, 3, 47, 1234, 567};
    // A fragment without its opening brace, to be joined after the result in the rows below.
    const std::string stateJson = R"("maxCount":25,"count":3,"fortune":47,"xfcd":1234,"yscd":567)";
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        // Left empty when the reply is nothing but its head, as for 7104 and the refusal; it must
        // be tested before the call, because calling an empty std::function throws.
        std::function<void(host::ByteBuffer&)> fields;
        std::string json;
    };
    Visit confidante{1, 1207, 4, 0, 0, 0, {1207}, {}};
    // The food lost is beyond 32 bits, so a decoder that narrowed the field or dropped its sign
    // would not give -5000000000 back.
    Visit loss{4, 0, 0, 0, -5000000000, 0, {}, {}};
    const Case cases[] = {
        {"7101", [] { return game::cs_xunfangGET_INFO(1); }, 1, [&](host::ByteBuffer& b) { state.write(b); },
         "{\"result\":0," + stateJson + "}"},
        {"7103", [] { return game::cs_xunfangZHEN_ZAI(3, 2); }, 3,
         [&](host::ByteBuffer& b) { state.write(b); }, "{\"result\":0," + stateJson + "}"},
        {"7104", [] { return game::cs_xunfangSET_AUTO_ZHENZAI(4, 1, 1, 80); }, 4, {}, R"({"result":0})"},
        {"7101 refused", [] { return game::cs_xunfangGET_INFO(1); }, 1, {}, R"({"result":9990})"},
    };
    for (const Case& c : cases) {
        // Starts as null for each row, so a reply that never reaches the handler fails the
        // comparison instead of matching the previous row's JSON.
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        const game::BuiltRequest req = c.build();
        // The same handler fills both places, so the refused reply is captured like the accepted
        // ones.
        req.send(capture, capture);
        // The row's name decides the result code: a row whose name lacks "refused" is answered
        // with 0.
        const int result = std::string(c.name).find("refused") != std::string::npos ? 9990 : 0;
        host::ByteBuffer b = test::FakeNetwork::replyHead(7100, req.uniqueId, c.command, result);
        if (c.fields) c.fields(b);
        net->deliverNow(b);
        EXPECT_EQ(got, nlohmann::json::parse(c.json)) << c.name;
    }

    // 7102: the records in order, each award whole, then the state.
    std::optional<game::sc_xunfangXUNFANG> reply;
    const game::BuiltRequest req = game::cs_xunfangXUNFANG(2, 1);
    // The message is copied out so that it can be examined after the handler has returned.
    req.send([&](const game::MsgData& d) { reply = *game::msgAs<game::sc_xunfangXUNFANG>(d); });
    host::ByteBuffer b = test::FakeNetwork::replyHead(7100, req.uniqueId, 2, 0);
    xunfang::visits({confidante, loss}, state)(b);
    net->deliverNow(b);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->list.size(), 2u);
    EXPECT_EQ(reply->list[0].xunFangSid, 1);
    EXPECT_EQ(reply->list[0].beautySid, 1207);
    EXPECT_EQ(reply->list[0].nowHaoGanDu, 4);
    EXPECT_EQ(reply->list[0].award.wifeSid, std::vector<std::int32_t>{1207});
    EXPECT_EQ(reply->list[1].xunFangSid, 4);
    EXPECT_EQ(reply->list[1].award.food, -5000000000);
    // The state follows the list on the wire, so these five values come out right only if both
    // records before it were read to their exact length.
    EXPECT_EQ(reply->state.maxCount, 25);
    EXPECT_EQ(reply->state.count, 3);
    EXPECT_EQ(reply->state.fortune, 47);
    EXPECT_EQ(reply->state.xfcd, 1234);
    EXPECT_EQ(reply->state.yscd, 567);
}

// Both replies answer one request. The first must be dropped without using up the handler, and the
// second, with the same id, must still reach it.
TEST_F(XunfangMsgsTest, KeySevenOneOhTwoIsTheVisitResultAlone) {
    // The other layout of the key (a list of rewards, the counts, a cooldown and fondness pairs)
    // is not what the decoder reads: such a message is malformed and reaches nobody.
    int delivered = 0;
    const game::BuiltRequest req = game::cs_xunfangXUNFANG(2, 0);
    req.send([&](const game::MsgData& d) {
        ++delivered;
        EXPECT_NE(game::msgAs<game::sc_xunfangXUNFANG>(d), nullptr);
    });
    host::ByteBuffer other = test::FakeNetwork::replyHead(7100, req.uniqueId, 2, 0);
    other.WriteShort(1);  // one p_award
    host::ByteBuffer award;
    Visit{2, 0, 0, 120000}.write(award);
    const std::vector<std::uint8_t> bytes = award.bytes();
    // Skips the event, confidante and fondness, three 4-byte integers that Visit writes ahead of
    // its award, so that only the award's bytes are copied.
    for (std::size_t i = 12; i < bytes.size(); ++i) other.WriteByte(static_cast<std::int8_t>(bytes[i]));
    other.WriteShort(25);
    other.WriteShort(3);
    other.WriteInt(60);
    other.WriteShort(1);  // one p_haogandu
    other.WriteShort(1201);
    other.WriteShort(2);
    // The drop is logged as an error, and an error not allowed beforehand fails the test.
    allowError("7102");
    allowError("malformed");
    allowError("dropped");
    net->deliverNow(other);
    EXPECT_EQ(delivered, 0);

    host::ByteBuffer visit = test::FakeNetwork::replyHead(7100, req.uniqueId, 2, 0);
    xunfang::visits({Visit{3}}, State{25, 24, 88, 1799, 0})(visit);
    net->deliverNow(visit);
    EXPECT_EQ(delivered, 1);
}

}  // namespace
