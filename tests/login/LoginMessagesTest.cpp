// The login-cycle requests byte for byte, their replies, the delivery of every login result, the
// two pushes, and that no token reaches the log.

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/message_heart.h"
#include "login/LoginTestSupport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the wire form by hand (big-endian, 16-bit length before UTF-8), independent of the
// client's buffer.
struct Wire {
    // Each writer appends here and returns *this, so a chain reads in wire order and ends with .b
    // to take the bytes.
    Bytes b;
    // High byte first: 1000 is 0x03E8 and goes out as 03 E8.
    Wire& s16(int v) {
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
        b.push_back(static_cast<std::uint8_t>(v & 0xff));
        return *this;
    }
    // Four bytes from the top down, keeping the low 32 bits of v: 42 becomes 00 00 00 2A.
    Wire& s32(std::int64_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
        return *this;
    }
    Wire& s8(int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xff));
        return *this;
    }
    // The length counts bytes, not characters: "王五" is two characters but six UTF-8 bytes, so its
    // prefix is 00 06.
    Wire& utf(const std::string& t) {
        s16(static_cast<int>(t.size()));
        b.insert(b.end(), t.begin(), t.end());
        return *this;
    }
    // Ten bytes: the block twice, the request's number, then a zero. Block 1001 with number 1 is
    // 03 E9 03 E9 00 00 00 01 00 00.
    Wire& head(int block, int uniqueId) { return s16(block).s16(block).s32(uniqueId).s16(0); }
};

// Supplies the server record the requests are built from and the body expected for it; the two
// must agree, since the tests compare whole byte vectors.
class LoginMessagesTest : public test::LoginTest {
protected:
    // Some tests here provoke logged errors on purpose and check them with takeError.
    LoginMessagesTest() { expectNoErrors = false; }

    // id and sort are text here but travel as 32-bit numbers, the 7 and the 3 in cerifyBody.
    game::ServerRecord server(std::string id = "7", std::string sort = "3") {
        game::ServerRecord s;
        s.id = std::move(id);
        s.sort = std::move(sort);
        s.name = "Sandbox";
        s.address = "127.0.0.1:8702";
        return s;
    }
    Bytes cerifyBody(int block, int uniqueId, const std::string& token) {
        return Wire{}
            .head(block, uniqueId)
            .s32(7)
            .utf("uid-1")
            .utf(token)
            .utf("tavrin")
            .utf("sub9")
            .utf("phone")
            .utf("dev-1")
            .utf("com.example.game")
            .utf("2.5.13")
            .s32(42)
            .utf("pay7")
            .s32(3)
            .b;
    }
};

TEST_F(LoginMessagesTest, AccountCheckAndReconnectCarryTheTwelveFieldsWithTheVersionCutToThreeParts) {
    const game::ChannelLoginInfo login{"uid-1", std::string("tok-A"), "tavrin", "sub9"};
    game::cs_cerify(0, game::makeCerifyFields(login, server())).send();
    game::cs_reconnect(0, game::makeCerifyFields(login, server())).send();
    ASSERT_EQ(net_.sentCount(), 2u);
    // Numbers start at 1 in a fresh context and go up with each request of either kind, so the
    // reconnect carries 2.
    EXPECT_EQ(net_.sent()[0], cerifyBody(1000, 1, "tok-A"));
    EXPECT_EQ(net_.sent()[1], cerifyBody(1005, 2, "tok-A"));
}

TEST_F(LoginMessagesTest, OwnChannelSendsTheEmptyTokenAndAnAbsentTokenIsEmptyToo) {
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        // Keeps this pass's request at index 0.
        net_.clearSent();
        const game::ChannelLoginInfo login{"uid-1", token, "tavrin", "sub9"};
        const game::BuiltRequest r = game::cs_cerify(0, game::makeCerifyFields(login, server()));
        r.send();
        ASSERT_EQ(net_.sentCount(), 1u);
        // The number keeps rising between passes, so the expected body takes it from the request
        // instead of a fixed 1.
        EXPECT_EQ(net_.sent()[0], cerifyBody(1000, r.uniqueId, ""));
    }
}

TEST_F(LoginMessagesTest, VersionKeepsItsFirstThreeParts) {
    EXPECT_EQ(game::versionFirstThree("2.5.13.907"), "2.5.13");
    EXPECT_EQ(game::versionFirstThree("2.5.13"), "2.5.13");
    // A version with fewer than three parts comes back unchanged, not padded.
    EXPECT_EQ(game::versionFirstThree("2.5"), "2.5");
    EXPECT_EQ(game::versionFirstThree("1.2.3.4.5"), "1.2.3");
}

TEST_F(LoginMessagesTest, ANonNumericServerIdIsLoggedAndSentAsZero) {
    const game::ChannelLoginInfo login{"uid-1", std::string("t"), "tavrin", "sub9"};
    const game::CerifyFields f = game::makeCerifyFields(login, server("abc", "3x"));
    EXPECT_EQ(f.serverId, 0);
    // "3x" starts with a digit but still gives 0, not 3: the whole text has to be a number.
    EXPECT_EQ(f.serverSortId, 0);
    EXPECT_TRUE(takeError("is not a number"));
}

TEST_F(LoginMessagesTest, LoginCreateRoleHeartbeatAndExitAreByteExact) {
    game::cs_login(0, "gtok").send();
    game::cs_CreatPort(0, "gtok", "王五", 2, "head_3").send();
    game::cs_heart(0).send();
    game::cs_exit(0).send();
    ASSERT_EQ(net_.sentCount(), 4u);
    EXPECT_EQ(net_.sent()[0], Wire{}.head(1001, 1).utf("gtok").b);
    // The 2 goes out as a single byte, between the name and the head.
    EXPECT_EQ(net_.sent()[1], Wire{}.head(1002, 2).utf("gtok").utf("王五").s8(2).utf("head_3").b);
    // Heartbeat and exit are the ten-byte head alone.
    EXPECT_EQ(net_.sent()[2], Wire{}.head(1003, 3).b);
    EXPECT_EQ(net_.sent()[3], Wire{}.head(1004, 4).b);
}

// What a reply delivered to a request's callbacks.
struct Delivered {
    // Counters rather than flags, so a reply delivered twice shows up as 2.
    int success = 0;
    int failure = 0;
    // Starts at -1, which is none of the tested results, so a callback that never ran cannot pass
    // for result 0.
    int result = -1;
    std::string reason;
    int time = 0;
    bool record = false;
};

TEST_F(LoginMessagesTest, EveryLoginResultEndsTheWaitAndReachesItsListener) {
    // 0 is the one success; 5 stands for a code with no handling of its own, which must still end
    // the wait and be logged.
    for (int result : {0, 7, 11, 118, 5}) {
        SCOPED_TRACE("result " + std::to_string(result));
        // Without this, last() below could find the close call of an earlier pass.
        shown().clear();
        Delivered d;
        // Both callbacks share this body; the counter passed in tells which of them ran.
        auto take = [&d](const game::MsgData& data, int& counter) {
            ++counter;
            d.result = data.result;
            if (const auto* r = game::msgAs<game::LoginReply>(data)) {
                d.reason = r->reason;
                d.time = r->time;
                d.record = r->player_bytesWriteFore != nullptr;
            }
        };
        const int id = game::gameTools::sendMsg(
            game::cs_login(0, "gtok"), [&](const game::MsgData& data) { take(data, d.success); },
            [&](const game::MsgData& data) { take(data, d.failure); });
        // The reply repeats the request's number, by which the dispatcher finds the waiting
        // callbacks.
        host::ByteBuffer reply = test::FakeNetwork::replyHead(1001, id, 0, result);
        // Only 118 adds fields after the head: a reason, then a time. Result 0 needs no bytes
        // either, as the fixture's record reader ignores the buffer.
        if (result == 118) {
            reply.WriteUTF("cheating");
            reply.WriteInt(1'800'000'000);
        }
        net_.deliverNow(reply);

        EXPECT_EQ(d.success, result == 0 ? 1 : 0);
        EXPECT_EQ(d.failure, result == 0 ? 0 : 1);
        EXPECT_EQ(d.result, result);
        EXPECT_EQ(d.record, result == 0);
        if (result == 118) {
            EXPECT_EQ(d.reason, "cheating");
            EXPECT_EQ(d.time, 1'800'000'000);
        }
        const game::UiHookCall* closed = shown().last(game::uiHookName::kCloseConnnecting);
        ASSERT_NE(closed, nullptr) << "the wait mask was not ended";
        EXPECT_EQ(closed->uniqueId, id);
        // The waiting entry must go on failure as well as on success.
        EXPECT_TRUE(game::ProtocolManager::state().communiCallBack.empty());
        // Checks both ways: the unhandled-code error is logged for 5 and for none of the others.
        EXPECT_EQ(takeError("未处理的错误码: 5"), result == 5);
    }
}

TEST_F(LoginMessagesTest, AccountCheckRoleCreationAndExitRepliesAreDecoded) {
    std::optional<game::sc_cerify> cerify;
    int id = game::gameTools::sendMsg(game::cs_cerify(0, {}), [&](const game::MsgData& data) {
        if (const auto* r = game::msgAs<game::sc_cerify>(data)) cerify = *r;
    });
    host::ByteBuffer reply = test::FakeNetwork::replyHead(1000, id, 0, 0);
    reply.WriteUTF("0123456789abcdef");
    reply.WriteUTF("extra");
    net_.deliverNow(reply);
    ASSERT_TRUE(cerify);
    EXPECT_EQ(cerify->gameToken, "0123456789abcdef");
    EXPECT_EQ(cerify->extraParameter, "extra");

    int refused = 0;
    // The success callback is left empty, so refused can change only through the failure path.
    id = game::gameTools::sendMsg(game::cs_cerify(0, {}), game::MsgCallback{},
                                  [&](const game::MsgData& d) { refused = d.result; });
    net_.deliverNow(test::FakeNetwork::replyHead(1000, id, 0, 9995));
    EXPECT_EQ(refused, 9995) << "a refused check carries the result alone";

    bool created = false;
    id = game::gameTools::sendMsg(game::cs_CreatPort(0, "g", "n", 1, "h"), [&](const game::MsgData& data) {
        const auto* r = game::msgAs<game::sc_CreatPort>(data);
        // The reply holds no record bytes; a record that is not null shows that the fixture's
        // reader was called.
        created = r && r->player_bytesWriteFore;
    });
    net_.deliverNow(test::FakeNetwork::replyHead(1002, id, 0, 0));
    EXPECT_TRUE(created);

    int exitResult = -1;
    id = game::gameTools::sendMsg(game::cs_exit(0), [&](const game::MsgData& d) { exitResult = d.result; });
    net_.deliverNow(test::FakeNetwork::replyHead(1004, id, 0, 0));
    EXPECT_EQ(exitResult, 0);
}

TEST_F(LoginMessagesTest, ACollisionPushMarksTheLoginElsewhereAndAKickChangesNothing) {
    net_.deliverNow(test::FakeNetwork::pushHead(30049));  // cut short: no closeType, no text
    EXPECT_TRUE(takeError("ends before its fields do"));

    host::ByteBuffer kick = test::FakeNetwork::pushHead(30049);
    kick.WriteByte(1);
    kick.WriteUTF("kicked");
    net_.deliverNow(kick);
    // Checked before the 30002 push below, which does set the flag.
    EXPECT_FALSE(game::gameDataManager->isLoginOtherPlace);
    bool logged = false;
    for (const auto& line : log().captured()) logged = logged || line.find("kicked") != std::string::npos;
    EXPECT_TRUE(logged);

    net_.deliverNow(test::FakeNetwork::pushHead(30002));
    EXPECT_TRUE(game::gameDataManager->isLoginOtherPlace);
}

TEST_F(LoginMessagesTest, TokensNeverReachTheLog) {
    // Turned on first, since with message logging off the search below would find no token and
    // prove nothing.
    game::gameDef->MsgLogEnable = true;
    const game::ChannelLoginInfo login{"uid-1", std::string("SDK-SECRET-1"), "tavrin", "sub9"};
    game::gameTools::sendMsg(game::cs_cerify(0, game::makeCerifyFields(login, server())));
    game::gameTools::sendMsg(game::cs_reconnect(0, game::makeCerifyFields(login, server())));
    game::gameTools::sendMsg(game::cs_login(0, "GAME-SECRET-2"));
    game::gameTools::sendMsg(game::cs_CreatPort(0, "GAME-SECRET-3", "name", 1, "h"));
    // Number 1 belongs to the account check, the first request sent above, so this reply is
    // decoded as its answer and a received token is covered too.
    host::ByteBuffer reply = test::FakeNetwork::replyHead(1000, 1, 0, 0);
    reply.WriteUTF("GAME-SECRET-4");
    reply.WriteUTF("");
    net_.deliverNow(reply);

    bool sawFields = false;
    for (const auto& line : log().captured()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        // The device id is in the requests, so finding it shows that their fields were really
        // logged and the search did not pass on an empty log.
        sawFields = sawFields || line.find("dev-1") != std::string::npos;
    }
    EXPECT_TRUE(sawFields) << "the requests' other fields are logged";
}

}  // namespace
