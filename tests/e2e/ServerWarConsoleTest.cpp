// The sandbox's server war 1302 through the console of the real client: the war runs to the week's
// end, as its entry's accountTime says, and the activity clock steps it to settling and then to
// its award period, each step reaching the client as a push; the list it takes again after each
// move names the moments its countdowns run to.

#include "ConsoleSession.h"

#include <string>

namespace {

class ServerWarConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eServerWar", "争霸官"); }

    // The war's entry in the client's cross-server list; null when absent.
    nlohmann::json war() {
        const nlohmann::json s = state();
        for (const auto& e : s["activityData"]["serverActivityList"])
            if (e["sid"] == 1302) return e;
        return nullptr;
    }
    // Moves the activity clock on (by seconds, or to the week's end) until the client holds the
    // war in that state, from the list it takes again: the moments it names moved.
    void advance(const std::string& by, int wantState) {
        const nlohmann::json before = war();
        const auto answer = server.control("activity " + by);
        ASSERT_TRUE(test::activityMoved(answer)) << answer.value_or("no answer");
        run("wait 1");
        settle([&] {
            const nlohmann::json e = war();
            return !e.is_null() && e["curState"] == wantState && e["accountTime"] != before["accountTime"];
        });
    }
};

TEST_F(ServerWarConsoleTest, TheWarStepsFromRunningToSettlingToItsAwardPeriod) {
    run("wait 1");
    nlohmann::json e = war();
    ASSERT_FALSE(e.is_null()) << client.log();
    EXPECT_EQ(e["curState"], 1);
    // Its countdown runs to its accountTime, the week's end: days away, as the list reads it. (The
    // client counts the countdown down on the console's virtual time, which runs ahead of the
    // sandbox's through the opening: a minute's leeway.)
    const double serverTime = state()["serverTime"].get<double>();
    EXPECT_GT(e["countdown"].get<double>(), 86'400);
    EXPECT_NEAR(e["countdown"].get<double>(), e["accountTime"].get<double>() / 1000 - serverTime, 60);

    advance("end", 5);
    e = war();
    EXPECT_EQ(e["curState"], 5);
    EXPECT_LE(e["countdown"].get<double>(), 120);  // two minutes of settling
    EXPECT_GT(e["countdown"].get<double>(), 100);
    const std::int64_t settledAt = e["accountTime"].get<std::int64_t>();
    EXPECT_LE(settledAt / 1000, state()["serverTime"].get<double>() + 1)
        << "the list taken again names the moment passed";

    advance("120", 2);
    e = war();
    EXPECT_EQ(e["curState"], 2);
    EXPECT_GT(e["countdown"].get<double>(), 80'000);
    EXPECT_NEAR(e["countdown"].get<double>(),
                e["endTime"].get<double>() / 1000 - state()["serverTime"].get<double>(), 60);
    EXPECT_EQ(e["accountTime"].get<std::int64_t>(), settledAt - 120'000) << "moved on by the two minutes";
}

}  // namespace
