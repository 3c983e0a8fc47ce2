// The sandbox's direct purchases (7800, 3) over loopback keep to the day's number the role's VIP
// row allows, the number the purchase prompt counts against (t_vip: 6 a day at VIP 0, 9 at VIP 1,
// for the estate, affairs, confidante and visit items alike): within it a purchase is paid, past
// it refused with 9982 before any gold is taken.

#include "e2e/SandboxSocketTest.h"
#include "support/PurseFrames.h"

#include <gtest/gtest.h>

namespace {

struct Kind {
    const char* what;
    std::int32_t kind;
    std::int32_t item;
    std::int64_t target;
};

class DirectBuyLimitSandboxTest : public test::SandboxSocketTest, public ::testing::WithParamInterface<Kind> {
protected:
    void buy(std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(GetParam().kind);
        f.WriteInt(GetParam().item);
        f.WriteLong(GetParam().target);
        f.WriteInt(count);
        ask(7800, 3, f);
    }
};

TEST_P(DirectBuyLimitSandboxTest, TheDaysPurchasesAreTheVipLevelsRow) {
    createRole(std::string("direct-") + GetParam().what, "直购客");
    // 20 + 40 + 4 x 80 gold for the day's first six.
    buy(6);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8508);
    (void)replyAfterPushes(7800, 3);
    buy(1);
    (void)reply(7800, 3, 9982);  // the seventh: no gold push comes before the refusal

    ASSERT_EQ(server.control("vip 1"), "ok vip 1 1");
    (void)push(30019);
    buy(4);
    (void)reply(7800, 3, 9982);  // 6 + 4 passes VIP 1's 9
    buy(3);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8268) << "three more at 80";
    (void)replyAfterPushes(7800, 3);
    buy(1);
    (void)reply(7800, 3, 9982);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DirectBuyLimitSandboxTest,
                         ::testing::Values(Kind{"estate", 24, 5710, 7}, Kind{"affairs", 25, 5711, -1},
                                           Kind{"energy", 26, 5902, 0}, Kind{"visit", 28, 5903, 0}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.what); });

}  // namespace
