// Every request the client can send gets an answer from the sandbox: the client registers a
// decoder under each reply key it expects (block + command type), and the sandbox must answer
// each of them with something other than 9999, the code of a request it does not script. The
// requests carry no fields, so a scripted one answers as its handler decides (most with 9998).

#include "e2e/SandboxServerProcess.h"

#include "client/message/ProtocolManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

constexpr std::int16_t kUnscripted = 9999;
// The horse race's block: the client reads its replies but has no screen or encoder that asks.
constexpr int kDecodersOnlyBlock = 6400;

// The request a reply key answers: the login cycle's blocks 1000 to 1005 take command 0, every
// other block is a multiple of 100 and the rest is the command type.
std::pair<int, int> coverageRequestOf(int key) {
    if (key >= 1000 && key <= 1005) return {key, 0};
    return {key / 100 * 100, key % 100};
}

class SandboxCoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }

    // Sends the request and gives the result of its reply (pushes before it are skipped); nullopt
    // when no reply came.
    std::optional<std::int16_t> resultOf(int block, int command, const host::ByteBuffer& fields = {}) {
        const std::int32_t uid = ++lastUid;
        if (!socket.sendFrame(requestBody(block, uid, command, fields))) return std::nullopt;
        for (int frames = 0; frames < 64; ++frames) {
            const std::optional<Bytes> frame = socket.readFrame();
            if (!frame) return std::nullopt;
            host::ByteBuffer b(*frame);
            const std::int32_t id = b.ReadShort() & 0xFFFF;
            if (id >= 30000) continue;  // a push
            if (b.ReadInt() != uid) continue;
            (void)b.ReadShort();  // reserved
            (void)b.ReadShort();  // command type
            const std::int16_t result = b.ReadShort();
            if (b.failed()) return std::nullopt;
            return result;
        }
        return std::nullopt;
    }

    // Account check and role creation on the raw connection.
    void enterWithNewRole() {
        host::ByteBuffer check;
        check.WriteInt(1);
        ++entries;
        check.WriteUTF("coverage-" + std::to_string(entries));
        for (const char* text : {"token", "tavrin", "sub", "device", "guid", "bundle", "1.0.0"})
            check.WriteUTF(text);
        check.WriteInt(1);
        check.WriteUTF("");
        check.WriteInt(1);
        ASSERT_TRUE(socket.sendFrame(requestBody(1000, ++lastUid, 0, check)));
        const std::optional<Bytes> reply = socket.readFrame();
        ASSERT_TRUE(reply);
        host::ByteBuffer b(*reply);
        for (int i = 0; i < 5; ++i) (void)b.ReadShort();  // id, uid (two), reserved, command
        ASSERT_EQ(b.ReadShort(), 0);
        const std::string token = b.ReadUTF();
        host::ByteBuffer role;
        role.WriteUTF(token);
        role.WriteUTF("遍历者" + std::to_string(entries));
        role.WriteByte(1);
        role.WriteUTF("head_1");
        ASSERT_EQ(resultOf(1002, 0, role), std::optional<std::int16_t>(0));
    }

    SandboxServerProcess server;
    FrameSocket socket;
    std::int32_t lastUid = 0;
    int entries = 0;
};

TEST_F(SandboxCoverageTest, EveryRequestTheClientExpectsAReplyToIsScripted) {
    enterWithNewRole();
    std::set<int> keys;
    for (const game::MessageModule& m : game::messageRegistry())
        if (m.MsgId < game::ProtocolManager::kFirstPushId && (m.MsgId < 1000 || m.MsgId > 1005) &&
            coverageRequestOf(m.MsgId).first != kDecodersOnlyBlock)
            keys.insert(m.MsgId);
    ASSERT_GT(keys.size(), 300u) << "the client's reply decoders";
    std::vector<int> unscripted, unanswered;
    for (int key : keys) {
        const auto [block, command] = coverageRequestOf(key);
        const std::optional<std::int16_t> result = resultOf(block, command);
        if (!result) {
            unanswered.push_back(key);
            socket.close();  // a lost reply leaves the stream unsure: start again
            ASSERT_TRUE(socket.connect(server.gamePort()));
            enterWithNewRole();
        } else if (*result == kUnscripted) {
            unscripted.push_back(key);
        }
    }
    EXPECT_EQ(unscripted, std::vector<int>{}) << "block * 100 + command answered 9999";
    EXPECT_EQ(unanswered, std::vector<int>{}) << "no reply";
}

// The requests whose road the fields choose: the card of a player on this server, the direct
// purchases of estate rounds (24, the target naming the counter), affairs (25), energy (26) and a
// child's vigour (27), the banquet seats (as many a day as VIP 5 allows); each paid from the new
// role's 8,888 gold.
TEST_F(SandboxCoverageTest, RequestsChosenByTheirFieldsAreAnsweredAndPaid) {
    enterWithNewRole();
    ASSERT_EQ(server.control("vip 5"), "ok vip 5 1");
    auto purchase = [](std::int32_t kind, std::int64_t target, std::int32_t count) {
        host::ByteBuffer b;
        b.WriteInt(kind);
        b.WriteInt(5710);
        b.WriteLong(target);
        b.WriteInt(count);
        return b;
    };
    host::ByteBuffer card;
    card.WriteLong(100001);
    auto seats = [](std::int32_t count) {
        host::ByteBuffer b;
        b.WriteInt(count);
        return b;
    };
    const struct {
        const char* what;
        int block, command;
        host::ByteBuffer fields;
        std::int16_t result;
    } cases[] = {
        {"own card", 7600, 1, card, 0},
        {"commerce rounds", 7800, 3, purchase(24, 7, 2), 0},
        {"rounds of no counter", 7800, 3, purchase(24, 6, 1), 9206},
        {"affairs", 7800, 3, purchase(25, -1, 1), 0},
        {"energy", 7800, 3, purchase(26, 1201, 1), 0},
        {"a child's vigour", 7800, 3, purchase(27, 5010000101, 1), 0},
        {"an unknown kind", 7800, 3, purchase(23, -1, 1), 9206},
        {"banquet seats: VIP 5's two a day", 7800, 4, seats(2), 0},
        {"a third seat of the day", 7800, 4, seats(1), 9982},
        {"cut short", 7800, 3, host::ByteBuffer{}, 9998},
    };
    for (const auto& c : cases) EXPECT_EQ(resultOf(c.block, c.command, c.fields), c.result) << c.what;
}

}  // namespace
}  // namespace test
