// The sandbox server's server war 1302, read by the client's own decoders: twenty players of two
// servers, the claim states over the activity clock (not settled, being computed, claimable), the
// claims once each, credited to the role's gold and bag with their pushes, and both rankings.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/message/ProtocolManager.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "platform/engine/Context.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace test {
namespace {

class ServerWarSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
    }

    template <class Reply>
    // `pushes` reads what comes before the reply.
    std::unique_ptr<Reply> ask1302(int command, int key, std::optional<std::int16_t> kind = std::nullopt,
                                   std::int16_t result = 0, const std::function<void()>& pushes = {}) {
        host::ByteBuffer f;
        f.WriteInt(1302);
        if (kind) f.WriteShort(*kind);
        ask(1800, command, f);
        if (pushes) pushes();
        host::ByteBuffer rest =
            clockMoved ? replyAfterPushes(1800, command, result) : reply(1800, command, result);
        clockMoved = false;
        if (result != 0) return nullptr;
        return activitytest::decodeRest<Reply>(key, rest);
    }
    // A logged-in role hears the clock's steps before the next reply: moved by seconds, or to the
    // week's end.
    void clock(const std::string& by) {
        ASSERT_TRUE(activityMoved(server.control("activity " + by)));
        clockMoved = true;
    }
    bool clockMoved = false;

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(ServerWarSandbox, TwentyPlayersOfTwoServersAndTheOwnStanding) {
    const auto d = ask1302<game::sc_Activity_ServerWarInfo>(40, 1840);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, 9'007'199'254'740'997LL);
    EXPECT_EQ(d->rank, 4);
    EXPECT_EQ(d->serverid, 1);
    EXPECT_EQ(d->serverrank, 2);
    EXPECT_EQ(d->qualified, 1);
    EXPECT_EQ(d->state, 0);
    ASSERT_EQ(d->playerList.size(), 20u);
    std::set<std::int32_t> areas;
    for (const auto& p : d->playerList) areas.insert(p.areaid);
    EXPECT_EQ(areas, (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(d->playerList[0].value, 8'600'000'000LL);
    EXPECT_EQ(d->playerList[0].name, "司马青云1");
    ASSERT_EQ(d->serverList.size(), 2u);
    EXPECT_EQ(d->serverList[0].areaid, 2);
    EXPECT_EQ(d->serverList[1].value, 52'500'000'000LL);
}

TEST_F(ServerWarSandbox, TheClaimStatesFollowTheClockAndEachClaimIsGivenOnce) {
    createRole("e2eServerWar", "跨服官");
    struct Step {
        const char* advance;
        std::int16_t state;
    };
    // Settled at the week's end, its awards open two minutes later.
    for (const Step& s : {Step{"0", 0}, Step{"end", 5}, Step{"110", 5}, Step{"10", 2}}) {
        clock(s.advance);
        const auto tiers = ask1302<game::sc_Activity_ServerWarAwardList>(42, 1842);
        ASSERT_NE(tiers, nullptr);
        EXPECT_EQ(tiers->playerstate, s.state) << s.advance;
        EXPECT_EQ(tiers->serverstate, s.state) << s.advance;
        ASSERT_EQ(tiers->playerlist.size(), 4u);
        EXPECT_EQ(tiers->playerlist[1].startrank, 2);
        EXPECT_EQ(tiers->playerlist[1].endrank, 3);
        ASSERT_EQ(tiers->serverlist.size(), 2u);
    }
    // The award is credited before the reply that shows it: rank 4's tier, t_prize 11 (100 gold,
    // 5952, 5953 and 5954 once each), on the role's 8,888 gold.
    const auto personal = ask1302<game::sc_Activity_ServerWarAwardGet>(44, 1844, 0, 0, [this] {
        EXPECT_EQ(pushedTotal(30004), 8988);
        EXPECT_EQ(pushedItems(), (ItemPush{true, {{5952, 1}, {5953, 1}, {5954, 1}}}));
    });
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(personal->rank, 4);
    EXPECT_EQ(personal->award.gold, 100);
    ask1302<game::sc_Activity_ServerWarAwardGet>(44, 1844, 0, 9940);  // taken already, nothing credited
    const auto tiers = ask1302<game::sc_Activity_ServerWarAwardList>(42, 1842);
    ASSERT_NE(tiers, nullptr);
    EXPECT_EQ(tiers->playerstate, 3);
    EXPECT_EQ(tiers->serverstate, 2);
    const auto d = ask1302<game::sc_Activity_ServerWarInfo>(40, 1840);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->state, 1) << "the server award still waits";

    // The server award, rank 2's t_prize 14 (400 gold, 5952x4, 5953 and 5954), then the bag holds
    // both awards' items beyond the role's five of each.
    const auto server = ask1302<game::sc_Activity_ServerWarAwardGet>(44, 1844, 1, 0, [this] {
        EXPECT_EQ(pushedTotal(30004), 9388);
        EXPECT_EQ(pushedItems(), (ItemPush{true, {{5952, 4}, {5953, 1}, {5954, 1}}}));
    });
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->award.gold, 400);
    ask(4000, 1);
    host::ByteBuffer bag = reply(4000, 1);
    std::map<std::int32_t, std::int32_t> held;
    for (int n = bag.ReadShort(); n > 0 && !bag.failed(); --n) {
        const std::int32_t sid = bag.ReadInt();
        held[sid] = bag.ReadInt();
        (void)bag.ReadLong();
        (void)bag.ReadByte();
    }
    EXPECT_EQ(held[5952], 10);
    EXPECT_EQ(held[5953], 7);
}

// When the activity clock moves, the list a client asks again (told by 30031) is followed by the
// cross-server entries' states (30023, serverranksid), the push an open cross-server list redraws
// its dates on; a list asked without the clock moving is followed by nothing.
TEST_F(ServerWarSandbox, AListAskedAgainAfterTheClockMovedIsFollowedByTheCrossServerStates) {
    createRole("e2eServerList", "跨服官");
    // The next frame is the reply to a second list, not a push after the first.
    const auto nothingFollows = [this](const char* when) {
        SCOPED_TRACE(when);
        ask(1800, 1);
        (void)reply(1800, 1);
    };
    ask(1800, 1);
    (void)replyAfterPushes(1800, 1);
    nothingFollows("the first list");

    clock("60");
    ask(1800, 1);
    (void)replyAfterPushes(1800, 1);
    host::ByteBuffer states = push(30023);
    std::vector<std::vector<std::pair<std::int32_t, int>>> lists;
    for (int i = 0; i < 12; ++i) {
        auto& list = lists.emplace_back();
        for (int n = states.ReadShort(); n > 0 && !states.failed(); --n) {
            const std::int32_t sid = states.ReadInt();
            list.emplace_back(sid, states.ReadByte());
        }
    }
    EXPECT_EQ(states.remaining(), 0u);
    EXPECT_EQ(lists[5], (std::vector<std::pair<std::int32_t, int>>{{1202, 0}, {1302, 0}, {1310, 1}}))
        << "serverranksid: the rank rush, the war, the elimination contest";
    for (int i = 0; i < 12; ++i) {
        if (i == 5) continue;
        EXPECT_TRUE(lists[static_cast<std::size_t>(i)].empty()) << "list " << i;
    }
    nothingFollows("a list asked again without the clock moving");
}

TEST_F(ServerWarSandbox, BothRankingsAnswer) {
    const auto players = ask1302<game::sc_Activity_ServerPlayerRankList>(45, 1845);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->rank, 4);
    EXPECT_EQ(players->areaid, 1);
    EXPECT_EQ(players->playerList.size(), 20u);
    const auto servers = ask1302<game::sc_Activity_ServerServerRankList>(46, 1846);
    ASSERT_NE(servers, nullptr);
    EXPECT_EQ(servers->rank, 2);
    ASSERT_EQ(servers->serverList.size(), 2u);
    EXPECT_EQ(servers->serverList[0].value, 61'000'000'000LL);
}

}  // namespace
}  // namespace test
