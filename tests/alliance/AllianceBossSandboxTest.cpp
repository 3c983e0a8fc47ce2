// The alliance boss against the sandbox over loopback: a retainer in an exile cage is refused
// (2302) and the boss keeps its hit points; out of the cage he strikes like any other. Only a
// retainer the role holds strikes: one it lacks is refused (9998) until it is granted.

#include "e2e/SandboxSocketTest.h"

#include "client/message/alliance/allianceBossMsgs.h"

#include <cstdint>

namespace bosssandbox {

class AllianceBossSandboxTest : public test::SandboxSocketTest {
protected:
    // Boss 1 (it runs at 150,000,000 of 400,000,000 in a new alliance) struck by `sid`: the hit
    // points left, or -1 when refused with `result`.
    std::int64_t strike(std::int32_t sid, std::int16_t result = 0) {
        host::ByteBuffer f;
        f.WriteInt(1);
        f.WriteInt(sid);
        ask(8100, 15, f);
        host::ByteBuffer b = replyAfterPushes(8100, 15, result);
        if (result != 0) return -1;
        EXPECT_FALSE(b.ReadBoolean()) << "not killed";
        (void)b.ReadLong();  // the damage
        return b.ReadLong();
    }
};

TEST_F(AllianceBossSandboxTest, ARetainerInACageDoesNotStrikeTheBoss) {
    createRole("e2eBossCaged", "流放盟员");
    ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
    (void)push(30037);
    // A new role's 1103 sits in the first cage.
    EXPECT_EQ(strike(1103, 2302), -1);
    // 15% of 400,000,000 and the retainer's id.
    EXPECT_EQ(strike(1104), 150'000'000 - 60'001'104);
    host::ByteBuffer recall;
    recall.WriteInt(1103);
    ask(2300, 4, recall);
    EXPECT_EQ(pushedTotal(30004), 8788);
    (void)reply(2300, 4);
    EXPECT_EQ(strike(1103), 150'000'000 - 60'001'104 - 60'001'103);
}

// A new role holds the ten retainers 1101 to 1110; 1120 and 1135 are shipped retainers it lacks
// until the control commands grant them (push 30024 each).
TEST_F(AllianceBossSandboxTest, OnlyARetainerTheRoleHoldsStrikesTheBoss) {
    createRole("e2eBossHeld", "门下盟员");
    ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
    (void)push(30037);
    EXPECT_EQ(strike(1120, 9998), -1);
    EXPECT_EQ(strike(1135, 9998), -1);
    EXPECT_EQ(strike(4242, 9998), -1) << "no retainer of the shipped table";
    ASSERT_EQ(server.control("guest 1120"), "ok guest 1120 1");
    (void)push(30024);
    // 15% of 400,000,000 and the retainer's id, from the 150,000,000 the refusals left whole.
    EXPECT_EQ(strike(1120), 150'000'000 - 60'001'120);
    EXPECT_EQ(strike(1135, 9998), -1) << "still not held";
    ASSERT_EQ(server.control("guest all"), "ok guest all 1");
    EXPECT_EQ(strike(1135), 150'000'000 - 60'001'120 - 60'001'135);  // after the grants' pushes
}

}  // namespace bosssandbox

namespace bosssandbox {

// The status list (8100/14): a killed boss counts down to its next change, the next day's
// opening at 00:00 UTC, so the list does not find a countdown run out and ask again; a running
// one counts down to its close.
TEST_F(AllianceBossSandboxTest, AKilledBossCountsDownToTheNextDay) {
    createRole("e2eBossKilled", "观战盟员");
    ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
    (void)push(30037);
    for (const char* shift : {"0", "43200"}) {
        SCOPED_TRACE(shift);
        ASSERT_EQ(server.control(std::string("clock ") + shift), std::string("ok clock ") + shift);
        ask(8100, 14);
        host::ByteBuffer b = reply(8100, 14);
        game::sc_AllianceActivityStatus status;
        game::wire::detail::readFields<game::sc_AllianceActivityStatus, 0>(b, status);
        ASSERT_FALSE(b.failed());
        int killed = 0;
        for (const game::p_alliance_activity_status& boss : status.activities) {
            if (boss.status == 2) {
                ++killed;
                EXPECT_GT(boss.cd, 0) << "boss " << boss.id;
                EXPECT_LE(boss.cd, 86'400) << "boss " << boss.id;
            }

        }
        EXPECT_EQ(killed, 1);
    }
}

}  // namespace bosssandbox
