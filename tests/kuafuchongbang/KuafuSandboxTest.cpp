// The sandbox server's cross-server rank rush 1202, read by the client's own decoders: twenty
// players of two servers, no winner while it runs, area 2 once settled, both awards claimable
// once in the award period, on the activity clock the control command moves.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/message/ProtocolManager.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "platform/engine/Context.h"

#include <memory>
#include <set>

namespace test {
namespace {

class KuafuSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
    }
    template <class Reply>
    // A claim's gold and items come first, as the pushes 30004 and 30006.
    std::unique_ptr<Reply> ask1202(int command, std::optional<std::int16_t> kind = std::nullopt) {
        host::ByteBuffer f;
        f.WriteInt(1202);
        if (kind) f.WriteShort(*kind);
        ask(1800, command, f);
        if (command == 43) {
            (void)push(30004);
            host::ByteBuffer items = push(30006);
            EXPECT_TRUE(items.ReadBoolean());
            EXPECT_EQ(items.ReadShort(), 3) << "three items";
            EXPECT_EQ(items.ReadInt(), 5952);
        }
        host::ByteBuffer rest = reply(1800, command);
        return activitytest::decodeRest<Reply>(1800 + command, rest);
    }

    // A claim the sandbox refuses: the result alone (9943 not yet claimable, 9940 taken already).
    void refusedClaim(std::int16_t kind, std::int16_t result) {
        host::ByteBuffer f;
        f.WriteInt(1202);
        f.WriteShort(kind);
        ask(1800, 43, f);
        EXPECT_EQ(reply(1800, 43, result).remaining(), 0u);
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(KuafuSandbox, TwoServersRaceAWinnerOnceSettledAndAwardsClaimableOnce) {
    const auto running = ask1202<game::sc_Activity_ServerRankInfo>(39);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->id, 7'700'000'000'123LL);
    EXPECT_EQ(running->winareaid, 0);
    EXPECT_EQ(running->rank, 4);
    EXPECT_EQ(running->areaid, 1);
    ASSERT_EQ(running->playerList.size(), 20u);
    std::set<std::int32_t> servers;
    for (const auto& p : running->playerList) servers.insert(p.serverid);
    EXPECT_EQ(servers, (std::set<std::int32_t>{11, 12}));
    EXPECT_EQ(running->playerList[0].value, 9'000'000'000LL);
    ASSERT_EQ(running->serverList.size(), 2u);
    EXPECT_EQ(running->serverList[1].areaid, 2);
    EXPECT_GT(running->serverList[1].value, running->serverList[0].value);
    const auto early = ask1202<game::sc_Activity_ServerRankAwardList>(41);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->playerstate, 0);
    ASSERT_EQ(early->playerlist.size(), 5u);
    refusedClaim(0, 9943);

    // It settles at the week's end, days from now.
    const std::optional<ActivityMoved> end = activityMoved(server.control("activity end"));
    ASSERT_TRUE(end);
    EXPECT_GT(end->clock, 86'400);
    EXPECT_EQ(end->told, 0);
    const auto settling = ask1202<game::sc_Activity_ServerRankInfo>(39);
    ASSERT_NE(settling, nullptr);
    EXPECT_EQ(settling->winareaid, 2);
    EXPECT_EQ(ask1202<game::sc_Activity_ServerRankAwardList>(41)->serverstate, 5);

    EXPECT_EQ(server.control("activity 60").value_or(""),
              "ok activity " + std::to_string(end->clock + 60) + " 0");
    const auto awards = ask1202<game::sc_Activity_ServerRankAwardList>(41);
    ASSERT_NE(awards, nullptr);
    EXPECT_EQ(awards->playerstate, 2);
    EXPECT_EQ(awards->serverstate, 2);
    EXPECT_EQ(ask1202<game::sc_Activity_ServerRankInfo>(39)->state, 1);
    const auto got = ask1202<game::sc_Activity_ServerRankAwardGet>(43, 0);
    ASSERT_NE(got, nullptr);
    // t_prize 11, the tier of places 4 to 10.
    EXPECT_EQ(got->award.gold, 100);
    refusedClaim(0, 9940);
    ASSERT_NE(ask1202<game::sc_Activity_ServerRankAwardGet>(43, 1), nullptr);
    EXPECT_EQ(ask1202<game::sc_Activity_ServerRankInfo>(39)->state, 0);
    const auto claimed = ask1202<game::sc_Activity_ServerRankAwardList>(41);
    EXPECT_EQ(claimed->playerstate, 3);
    EXPECT_EQ(claimed->serverstate, 3);
    const auto ranking = ask1202<game::sc_Activity_ServerPlayerRankList>(45);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->rank, 4);
    EXPECT_EQ(ranking->playerList.size(), 20u);
}

}  // namespace
}  // namespace test
