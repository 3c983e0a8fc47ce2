// The sandbox server's career journey over loopback: a claim adds ten points and returns the
// task as claimed, a chest is given once its points are reached and only once, a gift is bought
// whatever its progress, and round B answers under its own command types with its own chests.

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
};

TEST_F(CareerSandboxTest, ClaimsChestsAndGiftsMoveTheRoundOnce) {
    ask(2700, 1);
    host::ByteBuffer info = reply(2700, 1);
    EXPECT_EQ(info.ReadInt(), 250);
    EXPECT_EQ(game::recordRead::ints(info), (std::vector<std::int32_t>{1}));
    const auto tasks = game::recordRead::list<game::p_sevenSign_Task>(info, game::p_sevenSign_Task_read);
    ASSERT_EQ(tasks.size(), 42u);
    whole(info);

    askSid(2, 29);
    host::ByteBuffer claim = reply(2700, 2);
    EXPECT_EQ(claim.ReadInt(), 260);
    const game::p_sevenSign_Task claimed = game::p_sevenSign_Task_read(claim);
    EXPECT_EQ(claimed.sid, 29);
    EXPECT_TRUE(claimed.getAward);
    EXPECT_EQ(game::p_award_read(claim).money, 5000);
    whole(claim);
    askSid(2, 29);
    reply(2700, 2, 9978);  // claimed already
    askSid(2, 32);
    reply(2700, 2, 9977);  // 900 seconds not reached

    askSid(3, 2);
    host::ByteBuffer chest = reply(2700, 3);
    EXPECT_EQ(chest.ReadShort(), 2);
    EXPECT_EQ(game::p_award_read(chest).gold, 100);
    whole(chest);
    askSid(3, 2);
    reply(2700, 3, 9978);
    askSid(3, 3);
    reply(2700, 3, 9977);  // 260 of 420

    askSid(4, 42);  // a gift below its need
    host::ByteBuffer gift = reply(2700, 4);
    EXPECT_EQ(gift.ReadInt(), 270);
    EXPECT_TRUE(game::p_sevenSign_Task_read(gift).getAward);
    EXPECT_EQ(game::p_award_read(gift).gold, 200);
    whole(gift);

    askSid(12, 99);
    host::ByteBuffer roundB = reply(2700, 12);
    EXPECT_EQ(roundB.ReadInt(), 270);
    EXPECT_EQ(game::p_sevenSign_Task_read(roundB).sid, 99);
    askSid(13, 2);
    reply(2700, 13, 9976);  // round B's chests are 11 to 14
    askSid(13, 12);
    host::ByteBuffer chestB = reply(2700, 13);
    EXPECT_EQ(chestB.ReadShort(), 12);
}

}  // namespace
