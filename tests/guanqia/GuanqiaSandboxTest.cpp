// The sandbox server's stages over loopback: a boss loses life strike by strike, a retainer
// strikes once until revived, the strike that empties the boss wins and names the next chapter's
// first wave, with the level push just before the reply.

#include "e2e/SandboxServerProcess.h"

#include "platform/host/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using test::Bytes;

constexpr int kEmptyAwardBytes = 122;  // a p_award of amounts and empty lists

class GuanqiaSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }
    void ask(int command, const host::ByteBuffer& fields = {}) {
        ASSERT_TRUE(socket.sendFrame(test::requestBody(7500, ++uid, command, fields)));
    }
    // The next frame: its id, then (for a reply) the rest after the result.
    host::ByteBuffer next(int& id) {
        const std::optional<Bytes> frame = socket.readFrame();
        EXPECT_TRUE(frame);
        host::ByteBuffer b(frame.value_or(Bytes{}));
        id = b.ReadShort();
        return b;
    }
    host::ByteBuffer reply(int command, std::int16_t result = 0) {
        int id = 0;
        host::ByteBuffer b = next(id);
        EXPECT_EQ(id, 7500);
        (void)b.ReadInt();    // unique id
        (void)b.ReadShort();  // reserved
        EXPECT_EQ(b.ReadShort(), command);
        EXPECT_EQ(b.ReadShort(), result);
        return b;
    }
    struct State {
        std::int32_t wave;
        std::int64_t maxLife, life;
        std::vector<std::int16_t> menke;
    };
    static State state(host::ByteBuffer& b) {
        State s{};
        s.wave = b.ReadInt();
        (void)b.ReadByte();
        (void)b.ReadLong();
        s.maxLife = b.ReadLong();
        s.life = b.ReadLong();
        for (int n = b.ReadShort(); n > 0; --n) s.menke.push_back(b.ReadShort());
        return s;
    }
    host::ByteBuffer strike(std::int16_t sid, std::int16_t result = 0) {
        host::ByteBuffer f;
        f.WriteShort(sid);
        ask(2, f);
        return reply(2, result);
    }

    test::SandboxServerProcess server;
    test::FrameSocket socket;
    std::int32_t uid = 0;
};

TEST_F(GuanqiaSandboxTest, ABossFallsStrikeByStrike) {
    ASSERT_EQ(server.control("stage-wave 10161").value_or(""), "ok stage-wave 10161");
    ask(1);
    host::ByteBuffer info = reply(1);
    const State before = state(info);
    EXPECT_EQ(before.wave, 10161);
    EXPECT_EQ(before.life, 5'000'000);

    host::ByteBuffer first = strike(1101);
    EXPECT_EQ(first.ReadByte(), 0);
    EXPECT_EQ(first.ReadInt(), 10161);
    for (int i = 0; i < kEmptyAwardBytes; ++i) (void)first.ReadByte();
    const State hit = state(first);
    EXPECT_EQ(hit.life, 5'000'000 - 3'101'000);
    EXPECT_EQ(hit.menke, std::vector<std::int16_t>{1101});
    EXPECT_EQ(first.ReadLong(), 3'101'000);
    EXPECT_EQ(first.remaining(), 0u);

    strike(1101, 7510);  // once a boss
    host::ByteBuffer revive;
    revive.WriteInt(1101);
    ask(4, revive);
    reply(4);

    host::ByteBuffer f;
    f.WriteShort(1102);
    ask(2, f);
    int id = 0;
    (void)next(id);
    EXPECT_EQ(id, 30003) << "the boss's silver is pushed before the winning strike's reply";
    host::ByteBuffer level = next(id);
    EXPECT_EQ(id, 30010) << "the level push comes before the winning strike's reply";
    host::ByteBuffer won = reply(2);
    EXPECT_EQ(won.ReadByte(), 1);
    EXPECT_EQ(won.ReadInt(), 10161);
    for (int i = 0; i < kEmptyAwardBytes; ++i) (void)won.ReadByte();
    const State after = state(won);
    EXPECT_EQ(after.wave, 10211) << "the next chapter's first wave";
    EXPECT_EQ(after.life, 2'360);
    EXPECT_TRUE(after.menke.empty());
    EXPECT_EQ(won.ReadLong(), 1'899'000) << "the last strike takes what was left";
}

}  // namespace
