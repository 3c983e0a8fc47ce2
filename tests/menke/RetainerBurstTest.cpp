// Many retainers pushed at once: the office readiness (7000/4) is asked once for the burst, and
// again for a retainer pushed after its reply.

#include "menke/MenkeTestSupport.h"

#include "client/gameData/gameDataManager.h"

namespace test {
namespace {

// Feeds retainers in through the fake network and counts the readiness requests that follow.
// pushRetainer delivers its push on the spot, so the count can be read right after the loop, and
// answerReadiness ends the outstanding request with the guest count expected in levelUpData. The
// reply has to come between the two stages, because a second request is expected only once the
// first has been answered.
class RetainerBurst : public MenkeFixture {
protected:
    void pushRetainer(std::int32_t sid) {
        host::ByteBuffer push = FakeNetwork::pushHead(30024);
        writeGuest(push, guest(sid, 1, 2200));
        net->deliverNow(push);
    }
    // guestCount must stay the sixth value written. A failed ASSERT leaves only this helper, and
    // the test goes on.
    void answerReadiness(std::int32_t guestCount) {
        ASSERT_TRUE(net->answerLast(7000, 4, [guestCount](host::ByteBuffer& b) {
            b.WriteInt(10);
            b.WriteLong(6000);
            b.WriteLong(0);
            b.WriteInt(2);
            b.WriteInt(1);
            b.WriteInt(guestCount);
            for (int i = 0; i < 2; ++i) b.WriteInt(0);
            for (int i = 0; i < 2; ++i) b.WriteLong(0);
            b.WriteInt(0);
        }));
    }
};

TEST_F(RetainerBurst, TwentyRetainersInOnePushAskForTheReadinessOnceAndALaterOneAsksAgain) {
    for (std::int32_t sid = 1101; sid <= 1120; ++sid) pushRetainer(sid);
    EXPECT_EQ(model().getCount(), 20u);
    EXPECT_EQ(net->sentCountOf(7000, 4), 1u) << "one request in flight serves the whole burst";

    answerReadiness(20);
    ASSERT_TRUE(game::gameDataManager->levelUpData.has_value());
    EXPECT_EQ(game::gameDataManager->levelUpData->guestCount, 20);

    pushRetainer(1121);
    EXPECT_EQ(net->sentCountOf(7000, 4), 2u) << "answered: the next retainer asks again";
    answerReadiness(21);
    EXPECT_EQ(game::gameDataManager->levelUpData->guestCount, 21);
}

}  // namespace
}  // namespace test
