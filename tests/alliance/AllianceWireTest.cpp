// Block 8100 byte by byte: every request of the membership, management and recharge commands
// with its fields in wire order, and the replies read in wire order (a cut-short one dropped).

#include "AllianceTestSupport.h"
#include "WireBytes.h"

#include "client/common/sendMsg.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using alliancetest::be;
using alliancetest::Bytes;
using alliancetest::cat;
using alliancetest::utf;

// Checks the alliance messages from both sides of a fake network. Going out, a builder returns a
// request, send() hands it to net, and the last sent message is compared whole. Coming in,
// reload() registers a callback and sends the request, then a hand-made reply carrying that
// request's unique id is delivered and the callback's JSON is compared. The reload has to come
// before its reply, because the id is taken from the last request sent.
class AllianceWireTest : public alliancetest::AllianceTest {};

TEST_F(AllianceWireTest, EveryRequestWritesItsFieldsInWireOrder) {
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would give
    // 9007199254740992 and fail the comparison.
    const std::int64_t big = 9007199254740993LL;
    const Bytes id = be(static_cast<std::uint64_t>(big), 8);
    const Bytes minusOne = be(~0ull, 8);
    // The build is deferred so that each request is made in the loop, under its own trace and just
    // before it is sent. The fields leave out the message head, which allianceRequest adds.
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        std::uint16_t command;
        Bytes fields;
    };
    // Widths matter as much as order. A -1 is eight 0xFF bytes as an alliance id but four as a log
    // count or a position, and the build type and the flags take a single byte. Promote and expel
    // pass no password yet still write an empty string, so the field is present in all three uses
    // of command 8.
    const std::vector<Case> cases = {
        {"info", [=] { return game::cs_AllianceInfo(1); }, 1, {}},
        {"query", [=] { return game::cs_AllianceQuery(2, big); }, 2, id},
        {"power rank", [=] { return game::cs_AlliancePowerRank(3); }, 3, {}},
        {"log newest", [=] { return game::cs_AllianceLog(4, 1); }, 4, be(1, 4)},
        {"log all", [=] { return game::cs_AllianceLog(4, -1); }, 4, be(0xFFFFFFFFu, 4)},
        {"random join", [=] { return game::cs_AllianceJoin(5, -1); }, 5, minusOne},
        {"apply", [=] { return game::cs_AllianceJoin(5, big); }, 5, id},
        {"create",
         [=] { return game::cs_AllianceCreate(6, "凌云阁", "wx号", "12345", "pass123", "宣言", 1); }, 6,
         cat({utf("凌云阁"), utf("wx号"), utf("12345"), utf("pass123"), utf("宣言"), {0x01}})},
        {"exit", [=] { return game::cs_AllianceExit(7); }, 7, {}},
        {"promote", [=] { return game::cs_AllianceReposition(8, big, 2, ""); }, 8,
         cat({id, be(2, 4), utf("")})},
        {"expel", [=] { return game::cs_AllianceReposition(8, big, -1, ""); }, 8,
         cat({id, be(0xFFFFFFFFu, 4), utf("")})},
        {"transfer", [=] { return game::cs_AllianceReposition(8, big, 3, "盟主密码"); }, 8,
         cat({id, be(3, 4), utf("盟主密码")})},
        {"agree", [=] { return game::cs_AllianceJoinAgree(9, big); }, 9, id},
        {"build", [=] { return game::cs_AllianceBuild(10, 5); }, 10, {0x05}},
        {"dissolve", [=] { return game::cs_AllianceDissolve(11, "secret1"); }, 11, utf("secret1")},
        {"password", [=] { return game::cs_AlliancePassword(12, "secret2"); }, 12, utf("secret2")},
        {"rename", [=] { return game::cs_AllianceRename(18, "新名字"); }, 18, utf("新名字")},
        {"change info", [=] { return game::cs_AllianceChangeInfo(19, "w", "q", "内", "外"); }, 19,
         cat({utf("w"), utf("q"), utf("内"), utf("外")})},
        {"auto on", [=] { return game::cs_AllianceAutoJoin(20, true); }, 20, {0x01}},
        {"auto off", [=] { return game::cs_AllianceAutoJoin(20, false); }, 20, {0x00}},
        {"clear applies", [=] { return game::cs_AllianceApplyClear(21); }, 21, {}},
        {"apply list", [=] { return game::cs_AllianceApplyList(22); }, 22, {}},
        {"disagree", [=] { return game::cs_AllianceJoinDisagree(23, big); }, 23, id},
        {"shop list", [=] { return game::cs_AllianceShopList(24); }, 24, {}},
        {"shop buy", [=] { return game::cs_AllianceShopBuy(25, 32); }, 25, be(32, 4)},
        {"limit list", [=] { return game::cs_AllianceLimitList(27); }, 27, {}},
        {"limit claim", [=] { return game::cs_AllianceLimitRecieve(28, 301, 2); }, 28,
         cat({be(301, 4), be(2, 4)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuiltRequest request = c.build();
        request.send();
        // The unique id comes from the request itself, as it is not known beforehand. Comparing
        // the whole message also catches a surplus byte at the end.
        EXPECT_EQ(net->sent().back(), alliancetest::allianceRequest(request.uniqueId, c.command, c.fields));
    }
}

TEST_F(AllianceWireTest, RepliesAreReadInWireOrderAndACutOneIsDropped) {
    // The small numbers all differ, so two fields read in swapped order would show up in the JSON.
    // The power exceeds 32 bits and would be cut if read as four bytes.
    const Bytes member =
        cat({be(9007199254741001ull, 8), utf("慕容雪"), utf("head_nan01"), be(4, 4), be(3, 4), be(2, 4),
             be(12345678901ull, 8), be(100, 4), be(300, 4), be(2678400, 4), be(7, 4)});
    // The exp of 123456 would fit four bytes but takes eight; a four-byte read would give 0 and
    // shift all that follows. The two-byte 1 before the member is the list's count.
    const Bytes alliance =
        cat({be(9007199254740993ull, 8), utf("凌云阁"), utf("内"), utf("外"), utf("wx"), utf("qq"), be(5, 4),
             be(123456, 8), be(9876543210ull, 8), be(12345678901ull, 8), be(1, 2), member});
    const Bytes info = cat({be(4, 4), {0x02}, {0x01}, be(90, 4), alliance, {0x01}, {0x00}});
    nlohmann::json got;
    game::allianceData->reload([&](const game::sc_AllianceInfo& d) { d.toJson(got); });
    // The unique id is read at each call, so one lambda serves both reloads.
    auto deliver = [&](const Bytes& fields) {
        host::ByteBuffer b = test::FakeNetwork::replyHead(8100, net->lastUniqueId(), 1, 0);
        for (std::uint8_t c : fields) b.WriteByte(static_cast<std::int8_t>(c));
        net->deliverNow(b);
    };
    deliver(info);
    const nlohmann::json row = {{"id", 9007199254741001LL},
                                {"name", "慕容雪"},
                                {"head", "head_nan01"},
                                {"level", 4},
                                {"position", 3},
                                {"build", 2},
                                {"power", 12345678901LL},
                                {"score", 100},
                                {"scoreMax", 300},
                                {"loginTime", 2678400},
                                {"herohouse_score", 7}};
    // JSON objects compare by key, not by order, so it is the values that prove the wire order.
    // The result is not among the fields: it comes from the 0 in the reply head.
    EXPECT_EQ(got, (nlohmann::json{{"result", 0},
                                   {"status", 4},
                                   {"build", 2},
                                   {"auto", true},
                                   {"cd", 90},
                                   {"allianceInfo",
                                    {{"id", 9007199254740993LL},
                                     {"name", "凌云阁"},
                                     {"innotice", "内"},
                                     {"outnotice", "外"},
                                     {"weixin", "wx"},
                                     {"qq", "qq"},
                                     {"level", 5},
                                     {"exp", 123456},
                                     {"money", 9876543210LL},
                                     {"power", 12345678901LL},
                                     {"members", {row}}}},
                                   {"isDisplayBattle", true},
                                   {"isCrossFightOpen", false}}));
    EXPECT_EQ(game::allianceData->info.id, 9007199254740993LL) << "64 bits kept whole";

    allowError("8101");
    // Reset to null so that a callback that never runs can be told from one that filled in the
    // earlier reply.
    got = nullptr;
    game::allianceData->reload([&](const game::sc_AllianceInfo& d) { d.toJson(got); });
    // Just the last byte, the isCrossFightOpen flag, is missing. Everything before it could be
    // read, yet the callback must not see a partly filled reply.
    deliver(Bytes(info.begin(), info.end() - 1));
    EXPECT_TRUE(got.is_null());
    EXPECT_EQ(game::allianceData->status, 4) << "the model keeps the last whole reply";
}

}  // namespace
