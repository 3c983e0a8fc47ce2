// The sandbox server's monthly sign-in over loopback: a make-up costs the gold the sign-in window
// asks (50, 100, then 200 a make-up in a month) before it gives the day's reward, a role that
// cannot pay is refused with 17 and nothing changes, and every sign's item goes into the bag.

#include "e2e/SandboxCallTest.h"

#include <chrono>
#include <ctime>

namespace {

using test::Gold;
using test::ItemPushes;
using test::Seen;

class SignInSandboxTest : public test::SandboxCallTest {
protected:
    static host::ByteBuffer repair(bool makeUp) {
        host::ByteBuffer f;
        f.WriteBoolean(makeUp);
        return f;
    }
};

TEST_F(SignInSandboxTest, AMakeUpCostsTheWindowsPriceAndIsRefusedWhenShortOfGold) {
    // Three make-ups after today's sign need the fourth day of the month or later.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    if (utc.tm_mday < 4) {
        const std::string shift = std::to_string((4 - utc.tm_mday) * 86400);
        ASSERT_EQ(server.control("clock " + shift), "ok clock " + shift);
    }
    createRole("signer", "补签人");

    Seen early = call(7600, 3, repair(true));
    EXPECT_EQ(early.result, 9202) << "nothing to make up before today's sign";
    nothingMoved(early);

    Seen sign = call(7600, 3, repair(false));
    ASSERT_EQ(sign.result, 0);
    EXPECT_EQ(sign.gold, (Gold{{0, 8888 + 20}}));
    EXPECT_EQ(sign.items, (ItemPushes{{true, {{1001, 1}}}}));
    EXPECT_EQ(held(1001), 1);

    Seen first = call(7600, 3, repair(true));
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(first.gold, (Gold{{0, 8908 - 50}, {0, 8858 + 20}})) << "the price, then the day's gold";
    EXPECT_EQ(first.items, (ItemPushes{{true, {{1001, 1}}}}));
    EXPECT_EQ(first.states.front(), (std::pair<std::int32_t, std::int32_t>{12002, 1}));
    Seen second = call(7600, 3, repair(true));
    ASSERT_EQ(second.result, 0);
    EXPECT_EQ(second.gold, (Gold{{0, 8878 - 100}, {0, 8778 + 20}}));
    EXPECT_EQ(held(1001), 3);

    ASSERT_EQ(server.control("spend-gold 8700"), "ok spend-gold 8700 1");
    (void)socket.readFrame();  // its gold push
    Seen refused = call(7600, 3, repair(true));
    EXPECT_EQ(refused.result, 17) << "98 gold of 200";
    nothingMoved(refused);
    EXPECT_EQ(held(1001), 3);

    ASSERT_EQ(server.control("gold 102"), "ok gold 102 1");
    (void)socket.readFrame();
    Seen third = call(7600, 3, repair(true));
    ASSERT_EQ(third.result, 0);
    EXPECT_EQ(third.gold, (Gold{{0, 0}, {0, 20}}));
    EXPECT_EQ(third.states.front(), (std::pair<std::int32_t, std::int32_t>{12002, 3}));
    EXPECT_EQ(held(1001), 4);
}

}  // namespace
