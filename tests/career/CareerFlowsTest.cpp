// The journey windows' task and chest flows against a scripted server: what each reply stores,
// when the window is redrawn and what is sent at all.
#include "activity/ActivityTestSupport.h"
#include "items/ItemRecordSamples.h"
#include "career/JourneySamples.h"

#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/ui/career/careerFlows.h"

namespace {

using game::shiTu::Round;

using journeySamples::task;

// The items field is a flat run of sid and count, so this award is one stack of item 5952.
itemSamples::AwardFields tokens(std::int32_t count) {
    itemSamples::AwardFields a;
    a.items = {5952, count};
    return a;
}

// The body that the answers to a claim (command 2) and a gift (command 4) share: points, task,
// award, in that order. The points are the new total and not a gain, so 60 replaces the stored 50.
void writeTask(host::ByteBuffer& b, std::int32_t points, const game::p_sevenSign_Task& t) {
    b.WriteInt(points);
    game::wire::write(b, t);
    itemSamples::writeAward(b, tokens(1));  // items only: the item push shows them
}

class CareerFlows : public activitytest::ActivityTest {
protected:
    void SetUp() override {
        activitytest::ActivityTest::SetUp();
        game::sc_SevenSign_GET_INFO info;
        info.activePoint = 50;
        info.list = {task(2, 60), task(14, 0), task(29, 1)};  // day 1 claimable, day 1 gift, day 3
        game::shiTuZhiLvData->setShiTuActivityData(info);
        // Both rounds get the same info, so a test that changes one can check the other against
        // the same 50 points.
        game::shiTuZhiLvData->setShiTuActivityData2(info);
    }
    int rebinds = 0;
    // Stands in for the window's redraw. The callback keeps a pointer to the fixture, so it must
    // not be called after the test has ended.
    std::function<void()> rebind() {
        return [this] { ++rebinds; };
    }
    const game::sc_SevenSign_GET_INFO& stored(Round r) { return game::shiTuZhiLvData->round(r).reply; }
};

TEST_F(CareerFlows, AClaimStoresPointsAndTaskThenRebinds) {
    ASSERT_TRUE(game::careerFlows::claimTask(Round::A, 2, rebind()));
    EXPECT_EQ(rebinds, 0) << "nothing before the reply";
    ASSERT_TRUE(net->answerLast(2700, 2, [](host::ByteBuffer& b) { writeTask(b, 60, task(2, 60, true)); }));
    EXPECT_EQ(stored(Round::A).activePoint, 60);
    EXPECT_TRUE(stored(Round::A).list.at(0).getAward);
    EXPECT_EQ(rebinds, 1);
    EXPECT_EQ(stored(Round::B).activePoint, 50) << "round B untouched";

    net->clearSent();
    // Round B claims the same sid under command 12, where round A uses 2.
    ASSERT_TRUE(game::careerFlows::claimTask(Round::B, 2, rebind()));
    EXPECT_EQ(net->sentCountOf(2700, 12), 1u);
    ASSERT_TRUE(net->answerLast(2700, 12, {}, 5));  // refused: nothing changes
    EXPECT_EQ(stored(Round::B).activePoint, 50);
    EXPECT_EQ(rebinds, 1);
    ctx.get<engine::Logger>().clearCaptured();
}

TEST_F(CareerFlows, AGiftFetchesTheRoundAgainBeforeRebinding) {
    ASSERT_TRUE(game::careerFlows::buyGift(Round::A, 14, rebind()));
    ASSERT_TRUE(net->answerLast(2700, 4, [](host::ByteBuffer& b) { writeTask(b, 60, task(14, 1, true)); }));
    EXPECT_EQ(stored(Round::A).activePoint, 60);
    EXPECT_EQ(rebinds, 0) << "the round is asked for first";
    // The flow itself has sent command 1 on the gift's reply; the test did not ask for it.
    ASSERT_EQ(net->sentCountOf(2700, 1), 1u);
    ASSERT_TRUE(net->answerLast(2700, 1, [](host::ByteBuffer& b) {
        // The round's info in wire order: points, the number of claimed chests, the number of
        // tasks, then the tasks.
        b.WriteInt(70);
        b.WriteShort(0);
        b.WriteShort(1);
        game::wire::write(b, task(43, 0));  // day 4
    }));
    EXPECT_EQ(game::shiTuZhiLvData->getShiTuActivityData().curDayNum, 4);
    EXPECT_EQ(stored(Round::A).activePoint, 70);
    EXPECT_EQ(rebinds, 1);
}

TEST_F(CareerFlows, OnlyAFullChestIsClaimedAndRoundBSendsItsOwnSid) {
    game::shiTuZhiLvData->setShiTuActivePoint2(60);
    // The second argument is the chest's slot, 1 to 4. A refused claim returns false before
    // anything is sent.
    EXPECT_FALSE(game::careerFlows::claimChest(Round::B, 2, rebind())) << "60 of 250 points";
    EXPECT_EQ(net->sentCount(), 0u);
    ASSERT_TRUE(game::careerFlows::claimChest(Round::B, 1, rebind()));
    ASSERT_EQ(net->sentCountOf(2700, 13), 1u);
    // The sid starts at byte 10 of the message, as a short with the high byte first: slot 1 of
    // round B is chest 11.
    EXPECT_EQ(activitytest::Bytes(net->sent().back().begin() + 10, net->sent().back().end()),
              (activitytest::Bytes{0, 11}));
    ASSERT_TRUE(net->answerLast(2700, 13, [](host::ByteBuffer& b) {
        b.WriteShort(11);
        itemSamples::writeAward(b, tokens(2));
    }));
    // The reply's sid is stored as it came, which is why the next claim of slot 1 is refused.
    EXPECT_EQ(stored(Round::B).getActivePointList, (std::vector<std::int32_t>{11}));
    EXPECT_EQ(rebinds, 1);
    EXPECT_FALSE(game::careerFlows::claimChest(Round::B, 1, rebind())) << "claimed now";
}

}  // namespace
