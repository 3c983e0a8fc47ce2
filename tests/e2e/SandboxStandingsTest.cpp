// What the sandbox tells a player about his own standing reads the same wherever he looks: the
// campaign runs through nine chapters to the last boss, the chapter the office gates count is the
// one reached, the trial's points are its stage table's, the camp war's entry keeps the war's own
// phase clock, the power ranking places him by his power, a proposal goes only to a player who
// exists, and the main task counts the stage fights he has won.

#include "e2e/SandboxSocketTest.h"

#include "client/message/activity/activityMsgs.h"
#include "client/message/dwzhengduo/battleMsgs.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/rank/rankMsgs.h"
#include "client/message/records/playerRecords.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kEmptyAwardBytes = 122;  // a p_award of amounts and empty lists

// Reads the record and leaves the buffer after it.
template <class T>
T readRecord(host::ByteBuffer& b) {
    T out;
    game::wire::detail::readFields<T, 0>(b, out);
    EXPECT_FALSE(b.failed());
    return out;
}

class SandboxStandingsTest : public test::SandboxSocketTest {
protected:
    struct Stage {
        bool win = false;
        std::int32_t fought = 0, wave = 0;
        std::int64_t life = 0;
    };
    // A fight of the current wave: 0 for a soldier wave, a retainer for a boss.
    Stage fight(std::int16_t menkeSid = 0) {
        host::ByteBuffer f;
        f.WriteShort(menkeSid);
        ask(7500, 2, f);
        host::ByteBuffer b = replyAfterPushes(7500, 2);
        Stage s;
        s.win = b.ReadByte() == 1;
        s.fought = b.ReadInt();
        for (int i = 0; i < kEmptyAwardBytes; ++i) (void)b.ReadByte();
        s.wave = b.ReadInt();
        (void)b.ReadByte();
        (void)b.ReadLong();
        (void)b.ReadLong();
        s.life = b.ReadLong();
        EXPECT_FALSE(b.failed());
        return s;
    }
    // The chapter the promotion totals report.
    std::int32_t chapterReached() {
        ask(7000, 4);
        host::ByteBuffer b = reply(7000, 4);
        (void)b.ReadInt();
        (void)b.ReadLong();
        (void)b.ReadLong();
        return b.ReadInt();
    }
    // A control line, answered "ok" and the line (and what it reached, for some).
    void control(const std::string& line) {
        const std::string answer = server.control(line).value_or("");
        ASSERT_EQ(answer.rfind("ok " + line, 0), 0u) << answer;
    }
};

TEST_F(SandboxStandingsTest, TheCampaignRunsThroughNineChaptersAndTheGatesCountTheChapterReached) {
    createRole("e2eCampaign", "征战官");
    EXPECT_EQ(chapterReached(), 1) << "a new role stands in the first chapter";

    // The second chapter's boss opens the third chapter, whose first stage holds six waves.
    control("stage-wave 10261");
    EXPECT_EQ(chapterReached(), 2);
    EXPECT_FALSE(fight(1101).win);
    const Stage second = fight(1102);
    EXPECT_TRUE(second.win);
    EXPECT_EQ(second.fought, 10261);
    EXPECT_EQ(second.wave, 10311);
    EXPECT_EQ(second.life, 3'920);
    EXPECT_EQ(chapterReached(), 3) << "two chapters cleared: office 3's gate is met";

    // The ninth chapter's boss ends the campaign: no wave follows and every chapter is cleared.
    control("stage-wave 10961");
    EXPECT_EQ(chapterReached(), 9);
    EXPECT_FALSE(fight(1101).win);
    EXPECT_FALSE(fight(1102).win);
    const Stage last = fight(1104);
    EXPECT_TRUE(last.win);
    EXPECT_EQ(last.wave, 10961);
    EXPECT_EQ(last.life, 0);
    EXPECT_EQ(chapterReached(), 10);
}

TEST_F(SandboxStandingsTest, TheTrialPointsOfAWinAreTheStageTablesPoints) {
    createRole("e2eTrialPoints", "积分官");
    const auto win = [this](std::int32_t sid) {
        host::ByteBuffer f;
        for (std::int32_t s : {sid, -1, -1}) f.WriteInt(s);
        ask(3400, 2, f);
        host::ByteBuffer b = reply(3400, 2);
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            (void)b.ReadInt();
            for (int k = 0; k < 3; ++k) (void)b.ReadLong();
        }
        const bool won = b.ReadBoolean();
        const std::int32_t points = b.ReadInt();
        return std::pair{won, points};
    };
    EXPECT_EQ(win(1101), (std::pair{true, 500})) << "stage 1";
    EXPECT_EQ(win(1101), (std::pair{true, 600})) << "stage 2";
}

TEST_F(SandboxStandingsTest, TheCampWarEntryTellsThePhaseAndTheCountdownOfTheWarsMap) {
    createRole("e2eCampEntry", "阵营官");
    const auto entry = [this] {
        ask(1800, 1);
        host::ByteBuffer b = replyAfterPushes(1800, 1);
        const auto lists = readRecord<game::sc_Activity_GetInfoList>(b);
        EXPECT_EQ(lists.battlecitylist.size(), 1u);
        return lists.battlecitylist.empty() ? game::p_battlecity_activity{} : lists.battlecitylist[0];
    };
    const auto map = [this] {
        ask(9100, 1);
        host::ByteBuffer b = replyAfterPushes(9100, 1);
        const auto info = readRecord<game::sc_BattleGetInfo>(b);
        return std::pair{info.status, info.countdown};
    };
    for (const std::int32_t phase : {1, 2}) {
        if (phase == 2) control("campwar 2");
        const game::p_battlecity_activity shown = entry();
        const auto [status, countdown] = map();
        EXPECT_EQ(shown.curState, phase);
        EXPECT_EQ(status, phase);
        // Two hours a phase, on one clock: the entry and the map a second apart at most.
        EXPECT_LE(shown.countdown, 7200) << phase;
        EXPECT_GE(shown.countdown, 7190) << phase;
        EXPECT_LE(std::abs(static_cast<std::int64_t>(shown.countdown) - countdown), 1) << phase;
    }
}

TEST_F(SandboxStandingsTest, ThePowerRankingPlacesThePlayerByHisPower) {
    createRole("e2eRankPower", "榜上官");
    const auto ranking = [this](std::int16_t kind) {
        host::ByteBuffer f;
        f.WriteShort(kind);
        ask(1400, 1, f);
        host::ByteBuffer b = reply(1400, 1);
        return readRecord<game::sc_Rank_GetRank>(b);
    };
    // His 2,934,580 stands between the fourth's 5,000,000 and the fifth's 1,234,567.
    const game::sc_Rank_GetRank power = ranking(0);
    EXPECT_EQ(power.rankcount, 5);
    ASSERT_EQ(power.ranklist.size(), 5u);
    EXPECT_EQ(power.ranklist[3].value, 5'000'000);
    EXPECT_EQ(power.ranklist[4].name, "榜上官");
    EXPECT_EQ(power.ranklist[4].value, 2'934'580);
    EXPECT_EQ(power.ranklist[4].level, 1) << "his office grade";

    // His first wave is behind every wave the stage ranking lists: not ranked, the rows as they were.
    const game::sc_Rank_GetRank stages = ranking(1);
    EXPECT_EQ(stages.rankcount, -1);
    ASSERT_EQ(stages.ranklist.size(), 5u);
    EXPECT_EQ(stages.ranklist[4].value, 10'131);
}

TEST_F(SandboxStandingsTest, AProposalToAPlayerWhoDoesNotExistIsRefusedAndTakesNothing) {
    // A second role, 100001, for the proposal that reaches somebody; this one is 100002.
    {
        test::FrameSocket other;
        ASSERT_TRUE(other.connect(server.gamePort()));
        std::int32_t otherUid = 0;
        ASSERT_TRUE(test::createRoleOn(other, otherUid, "e2eSuitor", "邻家官"));
    }
    createRole("e2eMatch", "求亲官");
    const std::int64_t grownSon = 5'000'000'000 + 100'002LL * 100 + 3;
    const auto propose = [this, grownSon](std::int64_t to, std::int16_t result) {
        host::ByteBuffer f;
        f.WriteLong(grownSon);
        f.WriteLong(to);
        f.WriteShort(2);  // paid with the item
        ask(1100, 6, f);
        return replyAfterPushes(1100, 6, result);
    };
    (void)propose(123, 9946);      // nobody has id 123
    (void)propose(100'002, 9946);  // nor may he ask himself
    // Nothing was taken: the proposal to the other role is paid with the one item 5904.
    host::ByteBuffer f;
    f.WriteLong(grownSon);
    f.WriteLong(100'001);
    f.WriteShort(2);
    ask(1100, 6, f);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{5904, 1}}}));
    host::ByteBuffer done = reply(1100, 6);
    const auto proposed = readRecord<game::sc_marriage_setrequest>(done);
    ASSERT_EQ(proposed.mychild.size(), 1u);
    EXPECT_EQ(proposed.mychild[0].id, grownSon);
}

TEST_F(SandboxStandingsTest, TheFirstMainTaskCountsTheStageFightsWon) {
    createRole("e2eTaskWins", "初战官");
    const auto task = [this] {
        ask(1700, 1);
        host::ByteBuffer b = reply(1700, 1);
        const std::int32_t sid = b.ReadInt();
        return std::pair{sid, b.ReadLong()};
    };
    EXPECT_EQ(task(), (std::pair{101, std::int64_t{0}})) << "no stage fought yet";
    ask(1700, 2);
    (void)reply(1700, 2, 9001);

    EXPECT_TRUE(fight().win);
    EXPECT_EQ(task(), (std::pair{101, std::int64_t{1}}));
    control("stage-lose 100");
    EXPECT_FALSE(fight().win);
    EXPECT_EQ(task(), (std::pair{101, std::int64_t{1}})) << "a lost fight is no win";
    EXPECT_TRUE(fight().win);
    EXPECT_EQ(task(), (std::pair{101, std::int64_t{2}}));
    ask(1700, 2);
    (void)replyAfterPushes(1700, 2);
}

// A stage win moves the main task, and its push (30013: sid, value, claimed) comes before the
// fight's reply, so the task window shows the count without asking; a lost fight sends none.
TEST_F(SandboxStandingsTest, AStageWinPushesTheMainTasksNewCount) {
    createRole("e2eTaskPush", "初战官");
    // The fight's pushes before its reply: each main-task push as (sid, value, claimed).
    const auto taskPushes = [this] {
        host::ByteBuffer f;
        f.WriteShort(0);
        ask(7500, 2, f);
        std::vector<std::tuple<std::int32_t, std::int64_t, bool>> seen;
        for (;;) {
            const std::optional<Bytes> frame = socket.readFrame();
            if (!frame || frame->size() < 2) break;
            const int id = (*frame)[0] << 8 | (*frame)[1];
            if (id < kFirstPushId) break;
            if (id != 30013) continue;
            host::ByteBuffer b(*frame);
            (void)b.ReadShort();
            (void)b.ReadShort();
            const std::int32_t sid = b.ReadInt();
            const std::int64_t value = b.ReadLong();
            seen.emplace_back(sid, value, b.ReadBoolean());
            EXPECT_EQ(b.remaining(), 0u);
        }
        return seen;
    };
    using Seen = std::vector<std::tuple<std::int32_t, std::int64_t, bool>>;
    EXPECT_EQ(taskPushes(), (Seen{{101, 1, false}}));
    control("stage-lose 100");
    EXPECT_EQ(taskPushes(), Seen{}) << "a lost fight moves nothing";
    EXPECT_EQ(taskPushes(), (Seen{{101, 2, false}}));
    EXPECT_EQ(taskPushes(), Seen{}) << "the task stands at its need";
}

}  // namespace
