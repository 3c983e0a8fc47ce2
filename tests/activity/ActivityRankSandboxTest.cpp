// The sandbox server's activity rankings and rank awards, read by the client's own decoders: a
// ranking follows its activity's kind (officials, alliances, or the request's choice where the
// activity has both) and shows the player's own kept score and alliance; the punishment's
// personal and alliance awards are claimed apart, each once, and only once the ranking settled
// at the end of the running phase.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/message/ProtocolManager.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityRankMsgs.h"
#include "platform/engine/Context.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {
namespace {

class ActivityRankSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
        createRole("ranked", "榜上有名");
    }

    std::unique_ptr<game::sc_Activity_GetRankList> rankList(std::int32_t sid, std::int8_t isalliance) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteByte(isalliance);
        ask(1800, 8, f);
        host::ByteBuffer rest = reply(1800, 8);
        return activitytest::decodeRest<game::sc_Activity_GetRankList>(1808, rest);
    }
    static std::vector<std::string> names(const game::sc_Activity_GetRankList& list) {
        std::vector<std::string> out;
        for (const auto& row : list.plist) out.push_back(row.name);
        return out;
    }

    // Buys three of item 240 of punishment 1 for 200,000 silver each and uses them: a rank score
    // of 3 x 3.
    void punishWithThreeItems() {
        host::ByteBuffer f;
        f.WriteInt(1);
        f.WriteInt(240);
        f.WriteInt(3);
        ask(1800, 7, f);
        host::ByteBuffer silver = push(30003);
        (void)silver.ReadShort();
        EXPECT_EQ(silver.ReadLong(), 123'456'789 - 600'000) << "the silver total";
        (void)push(30006);
        (void)reply(1800, 7);
        ask(1800, 3, f);
        (void)push(30006);  // the items used
        (void)push(30006);  // the scroll of three at once
        host::ByteBuffer hit = reply(1800, 3);
        (void)hit.ReadLong();
        (void)hit.ReadLong();
        EXPECT_EQ(hit.ReadLong(), 9) << "rank score";
    }

    // A rank-award claim (10 or 21 personal, 29 alliance) of activity sid (punishment 1 unless
    // told): the result, and the gold total pushed when it is granted (-1 without a gold push);
    // `items` the items its item push gained.
    std::int64_t claim(int command, std::int16_t result, std::int32_t sid = 1,
                       std::vector<std::pair<std::int32_t, std::int32_t>>* items = nullptr) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(1800, command, f);
        std::int64_t gold = -1;
        for (;;) {
            const std::optional<Bytes> frame = socket.readFrame();
            if (frame && frame->size() >= 2 && ((*frame)[0] << 8 | (*frame)[1]) >= kFirstPushId) {
                host::ByteBuffer b(*frame);
                const int id = b.ReadShort();
                (void)b.ReadShort();
                if (id == 30004) {
                    (void)b.ReadShort();
                    gold = b.ReadLong();
                } else if (id == 30006 && b.ReadBoolean() && items) {
                    for (int i = 0, n = b.ReadShort(); i < n && !b.failed(); ++i) {
                        const std::int32_t sid = b.ReadInt();
                        items->emplace_back(sid, b.ReadInt());
                    }
                }
                continue;
            }
            (void)replyOf(frame, 1800, command, result);
            return gold;
        }
    }
    // The award state and countdown of activity sid, punishment 1 unless told (6 or 20 personal,
    // 28 alliance).
    // The own place the award info (6, 20 or 28) of activity sid shows.
    std::int32_t awardRank(int command, std::int32_t sid) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(1800, command, f);
        return reply(1800, command).ReadInt();
    }
    std::pair<std::int16_t, std::int64_t> awardState(int command, std::int32_t sid = 1) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(1800, command, f);
        host::ByteBuffer b = reply(1800, command);
        (void)b.ReadInt();
        const std::int16_t state = b.ReadShort();
        return {state, b.ReadLong()};
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(ActivityRankSandbox, ARankingFollowsItsActivitysKindAndShowsTheOwnScoreAndAlliance) {
    struct Case {
        std::int32_t sid;
        std::int8_t isalliance;
        std::vector<std::string> names;
        std::int32_t rank;
        std::int64_t score;
    };
    // Before any punishment; the rank rush ranks the role's power (its ten retainers').
    const Case before[] = {
        {110, 1, {"清风阁", "翰墨盟"}, -1, 0},  // the alliance rush ranks alliances whatever is asked
        {107, 2, {"李尚书", "王侍郎", "榜上有名", "赵御史"}, 3, 2'934'580},
        {1, 1, {"李尚书", "王侍郎", "赵御史"}, -1, 0},
        {1, 2, {"清风阁", "翰墨盟"}, -1, 0},
    };
    for (const Case& c : before) {
        SCOPED_TRACE(c.sid * 10 + c.isalliance);
        const auto list = rankList(c.sid, c.isalliance);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(names(*list), c.names);
        EXPECT_EQ(list->rank, c.rank);
        EXPECT_EQ(list->score, c.score);
        EXPECT_EQ(list->alliancename, "") << "in no alliance";
        EXPECT_TRUE(list->amlist.empty());
    }

    punishWithThreeItems();
    const auto scored = rankList(1, 1);
    ASSERT_NE(scored, nullptr);
    EXPECT_EQ(names(*scored), (std::vector<std::string>{"李尚书", "王侍郎", "赵御史", "榜上有名"}));
    EXPECT_EQ(scored->rank, 4);
    EXPECT_EQ(scored->score, 9);

    // An alliance of its own: the punishment's alliance ranking carries it with the role's score.
    host::ByteBuffer found;
    for (const char* text : {"同心盟", "wx", "qq", "secret7", "欢迎"}) found.WriteUTF(text);
    found.WriteByte(0);
    ask(8100, 6, found);
    (void)push(30004);
    (void)reply(8100, 6);
    (void)push(30041);
    const auto alliances = rankList(1, 2);
    ASSERT_NE(alliances, nullptr);
    EXPECT_EQ(names(*alliances), (std::vector<std::string>{"清风阁", "翰墨盟", "同心盟"}));
    EXPECT_EQ(alliances->rank, 3);
    EXPECT_EQ(alliances->score, 9);
    EXPECT_EQ(alliances->alliancename, "同心盟");
    ASSERT_EQ(alliances->amlist.size(), 1u);
    EXPECT_EQ(alliances->amlist[0].name, "榜上有名");
    EXPECT_EQ(alliances->amlist[0].value, 9);

    host::ByteBuffer unknown;
    unknown.WriteInt(999);
    unknown.WriteByte(1);
    ask(1800, 8, unknown);
    EXPECT_EQ(reply(1800, 8, 9942).remaining(), 0u) << "no such activity";
}

TEST_F(ActivityRankSandbox, PunishmentAwardsSettleAtTheEndOfTheRunningPhaseAndAreClaimedApart) {
    punishWithThreeItems();
    // Still running: both refused, the award windows count down to the settlement.
    claim(10, 9924);
    claim(29, 9924);
    for (const int command : {6, 28}) {
        const auto [state, countdown] = awardState(command);
        EXPECT_EQ(state, 0) << command;
        EXPECT_GT(countdown, 3 * 86'400) << "the week has five days to run";
        EXPECT_LE(countdown, 5 * 86'400);
    }

    // A week on: the ranking has settled.
    ASSERT_EQ(server.control("clock 604800").value_or(""), "ok clock 604800");
    EXPECT_EQ(awardState(6).first, 2);
    // Fourth of its ranking: the band of places 4 to 10 (t_prize 30404, the six awards and the gold
    // the punishment's eight-box band shows) pushes the 8,888 gold a new role holds and its 1,000.
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    EXPECT_EQ(claim(10, 0, 1, &items), 9888);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.front(), (std::pair<std::int32_t, std::int32_t>{5101, 1}));
    EXPECT_EQ(items.back(), (std::pair<std::int32_t, std::int32_t>{5180, 1}));
    claim(10, 9940);
    EXPECT_EQ(awardState(6).first, 3);
    EXPECT_EQ(awardState(28).first, 1) << "settled, and the player in no alliance: nothing to take";
    // Outside every alliance the player stands on no alliance ranking: nothing to take.
    items.clear();
    EXPECT_EQ(claim(29, 9943, 1, &items), -1);
    EXPECT_TRUE(items.empty());
}

// The activity list's every countdown runs to the moment its entry names: a running entry's to its
// accountTime, one in its award period to its endTime, so the list and the windows read one
// time. The scripted contests (the cross-server rank rush 1202, the server war 1302 and the rank
// rush 108, which opens as the week ends) stand by the week too, before and after the activity
// clock moves them to its end and on, when every one of their moments comes that much sooner.
TEST_F(ActivityRankSandbox, EveryListedCountdownRunsToTheMomentItsEntryNames) {
    struct Step {
        const char* control;                            // moves the activity clock first; none at the start
        std::map<std::int32_t, std::int16_t> scripted;  // states of 1202, 1302, 108 (absent: not listed)
    };
    const Step steps[] = {{nullptr, {{1202, 1}, {1302, 1}}},
                          {"activity end", {{1202, 5}, {1302, 5}, {108, 1}}},
                          {"activity 120", {{1202, 2}, {1302, 2}, {108, 2}}}};
    std::int64_t weekEnd = 0;  // the cross-server contests' accountTime at the start
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control ? step.control : "at the start");
        std::int64_t moved = 0;
        if (step.control) {
            const std::optional<ActivityMoved> answer = activityMoved(server.control(step.control));
            ASSERT_TRUE(answer);
            moved = answer->clock;
        }
        ask(1800, 1);
        host::ByteBuffer rest = replyAfterPushes(1800, 1);
        const double nowS =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        const auto list = activitytest::decodeRest<game::sc_Activity_GetInfoList>(1801, rest);
        ASSERT_NE(list, nullptr);

        std::map<std::int32_t, std::int16_t> scripted;
        int checked = 0;
        const auto check = [&](const auto& family) {
            for (const auto& e : family) {
                SCOPED_TRACE(e.sid);
                if (e.sid == 1202 || e.sid == 1302 || e.sid == 108) scripted[e.sid] = e.curState;
                if (e.curState != 1 && e.curState != 2) continue;
                const double moment = static_cast<double>(e.curState == 1 ? e.accountTime : e.endTime) / 1000;
                EXPECT_NEAR(e.countdown, moment - nowS, 2);
                ++checked;
            }
        };
        check(list->ranklist);
        check(list->awardlist);
        check(list->recruitlist);
        check(list->chargelist);
        check(list->allianceranklist);
        check(list->jijinList);
        check(list->serverActivityList);
        check(list->festivalchargelist);
        check(list->loginlist);
        check(list->festivalgolduselist);
        check(list->multipleawardchargelist);
        check(list->grouppurchaselist);
        EXPECT_GE(checked, 20);
        EXPECT_EQ(scripted, step.scripted);
        for (const auto& e : list->serverActivityList) {
            if (e.sid != 1202) continue;
            // Days away at the start; as many seconds sooner as the clock moved on.
            if (!step.control) {
                weekEnd = e.accountTime;
                EXPECT_GT(e.accountTime / 1000 - nowS, 86'400);
            }
            EXPECT_EQ(e.accountTime, weekEnd - moved * 1000);
        }
    }
}

// The rank rush 107 and the hunt 1101 settle at the week's end like the punishments: refused
// with 9924 before it, taken once after it, each award apart; a ranking the player is not on
// gives nothing (9943).
TEST_F(ActivityRankSandbox, TheRankRushAndTheHuntAwardsSettleAtTheWeeksEndAndAreTakenOnce) {
    struct Case {
        std::int32_t sid;
        int info, get;
        std::int16_t settled;    // the award state once settled: 2 to take, 1 nothing (no band)
        std::int16_t result;     // of the claim after the settlement
        std::int64_t goldAfter;  // the gold total pushed once granted
    };
    // The rank rush ranks the retainers' power: third, the band of places 2 and 3 (t_prize
    // 30402: 1,000 gold, doubled by the rush's reward multiple 2 as its band boxes show it). The
    // hunt's score is none: unranked, personally and as an alliance; so is the alliance rush's of
    // a role in no alliance, which settles at the week's end as its list entry tells: the windows
    // grey their claim buttons there (state 1), and a claim all the same gives nothing.
    const Case cases[] = {{107, 20, 21, 2, 0, 8888 + 2000},
                          {1101, 6, 10, 1, 9943, -1},
                          {1101, 28, 29, 1, 9943, -1},
                          {110, 28, 29, 1, 9943, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sid) + " claimed by " + std::to_string(c.get));
        claim(c.get, 9924, c.sid);
        const auto [state, countdown] = awardState(c.info, c.sid);
        EXPECT_EQ(state, 0);
        EXPECT_GT(countdown, 3 * 86'400) << "the week has five days to run";
        EXPECT_LE(countdown, 5 * 86'400);
    }

    // The award window's place is the list's: third by the retainers' power.
    EXPECT_EQ(awardRank(20, 107), 3);
    EXPECT_EQ(rankList(107, 1)->rank, 3);
    EXPECT_EQ(awardRank(6, 1101), -1) << "not on the hunt's list";

    ASSERT_EQ(server.control("clock 604800").value_or(""), "ok clock 604800");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sid) + " claimed by " + std::to_string(c.get));
        EXPECT_EQ(awardState(c.info, c.sid), (std::pair<std::int16_t, std::int64_t>{c.settled, 0}));
        std::vector<std::pair<std::int32_t, std::int32_t>> items;
        EXPECT_EQ(claim(c.get, c.result, c.sid, &items), c.goldAfter);
        if (c.result != 0) continue;
        EXPECT_EQ(items, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5101, 2}}));
        claim(c.get, 9940, c.sid);
        EXPECT_EQ(awardState(c.info, c.sid).first, 3);
    }
}

}  // namespace
}  // namespace test
