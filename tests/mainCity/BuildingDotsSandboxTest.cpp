// The main city's building dots as the sandbox's heartbeat reply carries them, over loopback: the
// school's, the visits', the palace's and the prison's follow what the account holds (a free seat
// or a finished study, stamina left, the day's salary not taken, prestige for the current
// prisoner's punishment), each going out and coming back as the player acts and the clock moves;
// the control's digits force a dot on over whatever the account holds.

#include "e2e/SandboxCallTest.h"

#include <string>

namespace {

using test::Gold;
using test::Seen;

class BuildingDotsSandboxTest : public test::SandboxCallTest {
protected:
    void SetUp() override {
        SandboxCallTest::SetUp();
        createRole("dots", "红点");
    }
    // The seven flags of a heartbeat reply as digits, in reply order: school, visits, office,
    // palace, rankings, tavern, prison.
    std::string dots() {
        Seen beat = call(1003, 0);
        EXPECT_EQ(beat.result, 0);
        (void)beat.reply.ReadLong();  // server time
        std::string out;
        for (int i = 0; i < 7; ++i) out += beat.reply.ReadBoolean() ? '1' : '0';
        EXPECT_FALSE(beat.reply.failed());
        EXPECT_EQ(beat.reply.remaining(), 0u);
        return out;
    }
    std::int16_t seat(std::int32_t sid, std::int16_t pos) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteShort(pos);
        return call(1200, 3, f).result;
    }
    std::int16_t collectStudy(std::int32_t sid) { return call(1200, 4, intField(sid)).result; }
    void clock(int seconds) {
        EXPECT_EQ(server.control("clock " + std::to_string(seconds)), "ok clock " + std::to_string(seconds));
    }
    std::int16_t punish(std::int32_t sid) {
        host::ByteBuffer f;
        f.WriteShort(1);  // one key: until the prisoner is finished or the prestige runs out
        f.WriteInt(sid);
        return call(1300, 2, f).result;
    }
};

// A new role's school: five seats, 1101 studying another half hour in the first, 1102 finished in
// the third. Free seats and the finished study both light the dot.
TEST_F(BuildingDotsSandboxTest, TheSchoolsDotFollowsFreeSeatsAndFinishedStudies) {
    EXPECT_EQ(dots()[0], '1') << "three free seats and 1102 finished";
    ASSERT_EQ(collectStudy(1102), 0);
    EXPECT_EQ(dots()[0], '1') << "four free seats";

    // Every seat taken by a study still running: nothing to do at the school.
    ASSERT_EQ(seat(1104, 1), 0);
    ASSERT_EQ(seat(1105, 2), 0);
    ASSERT_EQ(seat(1106, 3), 0);
    EXPECT_EQ(dots()[0], '1') << "seat 5 still free";
    ASSERT_EQ(seat(1107, 4), 0);
    EXPECT_EQ(dots()[0], '0') << "five seats, five studies running";

    // Half an hour on 1101's study is over and waits to be collected.
    clock(1799);
    EXPECT_EQ(dots()[0], '0') << "a second of 1101's study left";
    clock(1);
    EXPECT_EQ(dots()[0], '1') << "1101 finished";

    // Collected, his seat stands free; a new study there puts the dot out again.
    ASSERT_EQ(collectStudy(1101), 0);
    EXPECT_EQ(dots()[0], '1') << "the first seat free";
    ASSERT_EQ(seat(1102, 0), 0);
    EXPECT_EQ(dots()[0], '0') << "five studies running again";

    // The four seated an hour ago finish half an hour later.
    clock(1800);
    EXPECT_EQ(dots()[0], '1');
}

// Five stamina at the start; a one-key visit spends them all, and one comes back each half hour.
TEST_F(BuildingDotsSandboxTest, TheVisitsDotFollowsTheStaminaLeft) {
    EXPECT_EQ(dots()[1], '1') << "five stamina";
    host::ByteBuffer oneKey;
    oneKey.WriteByte(1);
    ASSERT_EQ(call(7100, 2, oneKey).result, 0);
    EXPECT_EQ(dots()[1], '0') << "no stamina left";
    clock(1799);
    EXPECT_EQ(dots()[1], '0') << "a second before the first point comes back";
    clock(1);
    EXPECT_EQ(dots()[1], '1') << "one stamina back";
}

// The palace's salary waits until the account worships once; the worship pays the hall's salary.
TEST_F(BuildingDotsSandboxTest, ThePalacesDotGoesOutWithTheWorship) {
    EXPECT_EQ(dots()[3], '1') << "the salary not yet taken";
    host::ByteBuffer worship;
    worship.WriteLong(0);  // a title without a holder
    Seen paid = call(7400, 3, worship);
    ASSERT_EQ(paid.result, 0);
    EXPECT_EQ(paid.gold, (Gold{{0, 8888 + 20}})) << "level 1's salary 10, doubled by event 1914";
    EXPECT_EQ(paid.reply.ReadInt(), 20);
    EXPECT_EQ(dots()[3], '0') << "taken";

    Seen again = call(7400, 3, worship);
    EXPECT_EQ(again.result, 9940);
    nothingMoved(again);
    EXPECT_EQ(dots()[3], '0');
}

// 120 prestige at the start, 10 a punishment of officials 1 and 2 (t_prisoner).
TEST_F(BuildingDotsSandboxTest, ThePrisonsDotFollowsThePrestigeForTheCurrentPrisoner) {
    EXPECT_EQ(dots()[6], '1') << "120 prestige, official 1 costs 10";
    // Official 1's 100 health at 10 a punishment: ten punishments, 120 - 100 = 20 prestige left.
    ASSERT_EQ(punish(1), 0);
    EXPECT_EQ(dots()[6], '1') << "20 prestige pays for official 2";
    // Two punishments of official 2 spend the last 20; his 120 health falls to 100.
    ASSERT_EQ(punish(2), 0);
    EXPECT_EQ(dots()[6], '0') << "no prestige for official 2, still standing";
}

// The control's digits force dots on; a 0 leaves a dot to what the account holds.
TEST_F(BuildingDotsSandboxTest, TheControlForcesDotsOnOverTheAccountsState) {
    EXPECT_EQ(dots(), "1101001") << "school, visits, palace and prison lit by a new role's state";
    EXPECT_EQ(server.control("reddot 0010110"), "ok reddot 0010110");
    EXPECT_EQ(dots(), "1111111") << "office, rankings and tavern forced on";

    host::ByteBuffer worship;
    worship.WriteLong(0);
    ASSERT_EQ(call(7400, 3, worship).result, 0);
    EXPECT_EQ(dots(), "1110111") << "the palace follows the worship again";
    EXPECT_EQ(server.control("reddot 0001000"), "ok reddot 0001000");
    EXPECT_EQ(dots(), "1101001") << "the palace forced on, the others the account's";
    EXPECT_EQ(server.control("reddot 0000000"), "ok reddot 0000000");
    EXPECT_EQ(dots(), "1100001");
}

}  // namespace
