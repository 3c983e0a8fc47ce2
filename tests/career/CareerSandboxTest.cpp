// The sandbox server's career journey over loopback: a claim adds ten points and returns the
// task as claimed, a chest is given once its points are reached and only once, a gift is bought
// whatever its progress for its 500 gold, and round B answers under its own command types with its
// own chests. Every award arrives as the silver, gold and item pushes before the reply.

#include "e2e/SandboxSocketTest.h"

#include "client/message/career/careerMsgs.h"
#include "client/message/records/RecordRead.h"
#include "client/message/records/p_award.h"

namespace {

class CareerSandboxTest : public test::SandboxSocketTest {
protected:
    void askSid(int command, std::int16_t sid) {
        host::ByteBuffer f;
        f.WriteShort(sid);
        ask(2700, command, f);
    }
    static void whole(host::ByteBuffer& b) {
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
    }
    // The next push is the silver (30003) or gold (30004) push of that total.
    void expectTotal(int id, std::int64_t total) {
        host::ByteBuffer b = push(id);
        EXPECT_EQ(b.ReadShort(), 0) << "reason";
        EXPECT_EQ(b.ReadLong(), total) << id;
        whole(b);
    }
    // The next push is the item push of these gains.
    void expectGains(const std::vector<std::pair<std::int32_t, std::int32_t>>& gains) {
        host::ByteBuffer b = push(30006);
        EXPECT_TRUE(b.ReadBoolean());
        ASSERT_EQ(b.ReadShort(), static_cast<std::int16_t>(gains.size()));
        for (auto [sid, count] : gains) {
            EXPECT_EQ(b.ReadInt(), sid);
            EXPECT_EQ(b.ReadInt(), count);
        }
        whole(b);
    }
};

TEST_F(CareerSandboxTest, ClaimsChestsAndGiftsMoveTheRoundOnce) {
    createRole("career", "行路人");
    ask(2700, 1);
    host::ByteBuffer info = reply(2700, 1);
    EXPECT_EQ(info.ReadInt(), 250);
    EXPECT_EQ(game::recordRead::ints(info), (std::vector<std::int32_t>{1}));
    const auto tasks = game::wire::readList<game::p_sevenSign_Task>(info);
    ASSERT_EQ(tasks.size(), 42u);
    whole(info);

    askSid(2, 29);
    expectTotal(30003, 123'456'789 + 5'000);
    expectTotal(30004, 8888 + 20);
    host::ByteBuffer claim = reply(2700, 2);
    EXPECT_EQ(claim.ReadInt(), 260);
    const game::p_sevenSign_Task claimed = game::wire::read<game::p_sevenSign_Task>(claim);
    EXPECT_EQ(claimed.sid, 29);
    EXPECT_TRUE(claimed.getAward);
    EXPECT_EQ(game::wire::read<game::p_award>(claim).money, 5000);
    whole(claim);
    askSid(2, 29);
    reply(2700, 2, 9978);  // claimed already
    askSid(2, 32);
    reply(2700, 2, 9977);  // 900 seconds not reached

    askSid(3, 2);
    expectTotal(30003, 123'461'789 + 40'000);
    expectTotal(30004, 8908 + 100);
    expectGains({{5952, 2}});
    host::ByteBuffer chest = reply(2700, 3);
    EXPECT_EQ(chest.ReadShort(), 2);
    EXPECT_EQ(game::wire::read<game::p_award>(chest).gold, 100);
    whole(chest);
    askSid(3, 2);
    reply(2700, 3, 9978);
    askSid(3, 3);
    reply(2700, 3, 9977);  // 260 of 420

    askSid(4, 42);  // a gift below its need: its 500 gold taken, then its award
    expectTotal(30004, 9008 - 500);
    expectTotal(30004, 8508 + 200);
    expectGains({{5952, 3}, {5953, 2}});
    host::ByteBuffer gift = reply(2700, 4);
    EXPECT_EQ(gift.ReadInt(), 270);
    EXPECT_TRUE(game::wire::read<game::p_sevenSign_Task>(gift).getAward);
    EXPECT_EQ(game::wire::read<game::p_award>(gift).gold, 200);
    whole(gift);

    askSid(12, 99);
    expectTotal(30003, 123'501'789 + 5'000);
    expectTotal(30004, 8708 + 20);
    host::ByteBuffer roundB = reply(2700, 12);
    EXPECT_EQ(roundB.ReadInt(), 270);
    EXPECT_EQ(game::wire::read<game::p_sevenSign_Task>(roundB).sid, 99);
    askSid(13, 2);
    reply(2700, 13, 9976);  // round B's chests are 11 to 14
    askSid(13, 12);
    expectTotal(30003, 123'506'789 + 40'000);
    expectTotal(30004, 8728 + 100);
    expectGains({{5952, 2}});
    host::ByteBuffer chestB = reply(2700, 13);
    EXPECT_EQ(chestB.ReadShort(), 12);

    // A gift the role cannot pay for is refused and stays unbought; with the gold it is bought.
    EXPECT_EQ(server.control("spend-gold 8500"), "ok spend-gold 8500 1");
    expectTotal(30004, 328);
    askSid(4, 14);
    reply(2700, 4, 17);
    EXPECT_EQ(server.control("gold 172"), "ok gold 172 1");
    expectTotal(30004, 500);
    askSid(4, 14);
    expectTotal(30004, 0);
    expectTotal(30004, 200);
    expectGains({{5952, 3}, {5953, 2}});
    host::ByteBuffer bought = reply(2700, 4);
    EXPECT_EQ(bought.ReadInt(), 280);
    EXPECT_EQ(game::wire::read<game::p_sevenSign_Task>(bought).sid, 14);
    askSid(4, 14);
    reply(2700, 4, 9978);
}

}  // namespace
