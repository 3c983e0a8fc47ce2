// Block 7600: the bytes each request writes, and the replies read through the dispatcher.
#include "client/message/player/playerMsgs.h"
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class PlayerRequests : public test::StoreFixture {};

// The leading short counts integers, not pairs: the two pairs here give 4, and then 1314, 3,
// 20015, 1 follow as ints. Zero bytes remaining shows that nothing is written after them.
TEST_F(PlayerRequests, SavingTwoClientStatesWritesTheCountOfFourThenThePairs) {
    const std::int32_t kv[] = {1314, 3, 20015, 1};
    game::cs_playerSET_CLIENT_STATES(6, kv).send();
    ASSERT_EQ(net->sentCount(), 1u);
    EXPECT_EQ(net->header(0).blockId, 7600);
    EXPECT_EQ(net->header(0).blockIdAgain, 7600);
    EXPECT_EQ(net->header(0).commandType, 6);
    host::ByteBuffer f = net->fields(0);
    EXPECT_EQ(f.ReadShort(), 4);
    for (std::int32_t v : kv) EXPECT_EQ(f.ReadInt(), v);
    EXPECT_EQ(f.remaining(), 0u);
}

// The trailing 7 is a key without a value. The encoder still returns a BuiltRequest, but one that
// tests false, and calling send() on it must leave the network untouched.
TEST_F(PlayerRequests, AnOddClientStateListIsRefusedAndNothingGoesOut) {
    const std::int32_t kv[] = {1314, 3, 7};
    const game::BuiltRequest r = game::cs_playerSET_CLIENT_STATES(6, kv);
    EXPECT_FALSE(r);
    r.send();
    EXPECT_EQ(net->sentCount(), 0u);
}

TEST_F(PlayerRequests, TheOtherEncodersWriteTheirFields) {
    game::cs_playerGET_PLAYER_INFO(1, kBig).send();
    game::cs_playerGET_REWARDCODE_AWARD(2, "VIP888").send();
    game::cs_playerGET_ALL_NOTICE(5).send();
    game::cs_playerGET_POWER_AWARD_MENKE_WIFE(7).send();
    ASSERT_EQ(net->sentCount(), 4u);
    // fields(i) follows the order of sending, so 0 is the card request, 1 the code, 2 the notices
    // and 3 the power award.
    host::ByteBuffer card = net->fields(0);
    EXPECT_EQ(card.ReadLong(), kBig);
    host::ByteBuffer code = net->fields(1);
    EXPECT_EQ(code.ReadUTF(), "VIP888");
    EXPECT_EQ(net->fields(2).remaining(), 0u);
    EXPECT_EQ(net->header(3).commandType, 7);
    EXPECT_EQ(net->fields(3).remaining(), 0u);
}

TEST_F(PlayerRequests, RepliesAreReadOnlyOnSuccess) {
    std::vector<std::int64_t> cards;
    // Collecting ids in a vector checks the value and the number of calls together: a callback run
    // twice would leave two entries.
    game::cs_playerGET_PLAYER_INFO(1, 5).send([&](const game::MsgData& d) {
        cards.push_back(game::msgAs<game::sc_playerGET_PLAYER_INFO>(d)->player.id);
    });
    // The fields carry no names, so they have to be written in exactly the order the reader takes
    // them. Only the leading long, the player id, is checked afterwards.
    reply(7600, 1, 0, [](host::ByteBuffer& b) {
        b.WriteLong(kBig);
        b.WriteUTF("n");
        b.WriteUTF("h");
        for (int i = 0; i < 4; ++i) b.WriteInt(i);
        for (int i = 0; i < 5; ++i) b.WriteLong(i);
        b.WriteInt(1);
        b.WriteInt(2);
        b.WriteInt(0);
        b.WriteUTF("");
        b.WriteLong(0);
        b.WriteUTF("");
    });
    EXPECT_EQ(cards, std::vector<std::int64_t>{kBig});

    int failures = 0;
    // The empty first argument is the success callback; the second one receives replies whose
    // result is not 0.
    game::cs_playerGET_REWARDCODE_AWARD(2, "bad").send({}, [&](const game::MsgData& d) {
        ++failures;
        EXPECT_EQ(d.result, 21);
    });
    reply(7600, 2, 21);  // the result alone: the reward is not read
    EXPECT_EQ(failures, 1);
}

TEST_F(PlayerRequests, ANoticesReplyWithNoneGivesAnEmptyList) {
    // An empty optional differs from 0, so the final check also fails if the callback never runs.
    std::optional<std::size_t> count;
    game::cs_playerGET_ALL_NOTICE(5).send([&](const game::MsgData& d) {
        count = game::msgAs<game::sc_playerGET_ALL_NOTICE>(d)->notices.size();
    });
    reply(7600, 5, 0, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(count, 0u);
}

// checkShiLiValue() has to send 7600/7 by itself, because reply() stops with a failure when it
// finds no such request.
TEST_F(PlayerRequests, ThePowerAwardCheckHandsTheReplyToItsCallback) {
    int got = -1;
    game::gameTools::checkShiLiValue([&](const game::MsgData& d) { got = d.result; });
    reply(7600, 7, 0);
    EXPECT_EQ(got, 0);
}

}  // namespace
