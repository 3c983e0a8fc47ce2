// The alliance information query is shared by the roads that ask it at once. A refusal ends the
// wait (the next ask sends again), is shown once however many asks shared it, and a clearing of
// the pending requests (as a reconnect does) ends it too: an id handed out again to another
// request is not the old ask, and the old ask's callbacks never run on that request's reply.
#include "alliance/AllianceTestSupport.h"

#include "client/gameData/alliance/allianceData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/message_heart.h"

#include <string>
#include <vector>

namespace {

using alliancetest::member;

class AllianceInfoQuery : public alliancetest::AllianceTest {
protected:
    // Asks through the model; each reply a callback sees is recorded under its name.
    void ask(const std::string& name) {
        game::allianceData->reload([this, name](const game::sc_AllianceInfo& r) {
            seen.push_back(name + ":" + std::to_string(r.allianceInfo.level));
        });
    }
    std::vector<std::string> seen;
};

TEST_F(AllianceInfoQuery, ARefusalEndsTheWaitAndIsShownOnceForEveryAskThatSharedIt) {
    ask("first");
    ask("second");
    EXPECT_EQ(sentOf(8100, 1), 1u) << "the second ask waits for the first's reply";
    reply(8100, 1, {}, 5);
    EXPECT_EQ(toasts(), std::vector<std::string>{"服务器状态异常，请联系客服"});
    EXPECT_TRUE(seen.empty());

    ask("third");
    EXPECT_EQ(sentOf(8100, 1), 2u) << "a refused query is not pending";
    answerInfo(1, alliancetest::alliance(4, 3, {member(11, "盟主甲", 2)}));
    EXPECT_EQ(seen, std::vector<std::string>{"third:4"});
    EXPECT_EQ(game::allianceData->info.level, 4);
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(AllianceInfoQuery, AfterAClearingAnIdHandedOutAgainIsNotTheOldAsk) {
    game::ProtocolManager::clearCommuniCallBack();
    ask("before");
    ASSERT_EQ(net->lastUniqueId(), 1);
    game::ProtocolManager::clearCommuniCallBack();

    // Another request takes the same id under its own key.
    const game::BuiltRequest heart = game::cs_heart(0);
    ASSERT_EQ(heart.uniqueId, 1);
    heart.send();

    ask("after");
    EXPECT_EQ(sentOf(8100, 1), 2u) << "the cleared ask no longer stands for the query";
    host::ByteBuffer beat = test::FakeNetwork::replyHead(1003, 1, 0, 0);
    beat.WriteLong(1'700'000'000'000);
    for (int i = 0; i < 7; ++i) beat.WriteBoolean(false);
    net->deliverNow(beat);
    EXPECT_TRUE(seen.empty()) << "the heartbeat's reply answers no information ask";

    answerInfo(1, alliancetest::alliance(6, 3, {member(11, "盟主甲", 2)}));
    EXPECT_EQ(seen, std::vector<std::string>{"after:6"});
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
