// The sandbox's server war 1302 through the console of the real client: the war runs from the
// activity list's first answer, and the activity clock steps it to settling and then to its award
// period, each step reaching the client as a push.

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
    void advance(int seconds, int wantState) {
        const auto answer = server.control("activity " + std::to_string(seconds));
        ASSERT_TRUE(answer && answer->rfind("ok activity", 0) == 0) << (answer ? *answer : "no answer");
        run("wait 1");
        settle([&] {
            const nlohmann::json e = war();
            return !e.is_null() && e["curState"] == wantState;
        });
    }
};

TEST_F(ServerWarConsoleTest, TheWarStepsFromRunningToSettlingToItsAwardPeriod) {
    run("wait 1");
    nlohmann::json e = war();
    ASSERT_FALSE(e.is_null()) << client.log();
    EXPECT_EQ(e["curState"], 1);
    // The opening (its story, notice and the guide's first chain) takes about half a minute of the
    // running stage's two.
    EXPECT_GT(e["countdown"].get<double>(), 60);
    EXPECT_LE(e["countdown"].get<double>(), 120);

    advance(130, 5);
    e = war();
    EXPECT_EQ(e["curState"], 5);
    EXPECT_LE(e["countdown"].get<double>(), 110);

    advance(120, 2);
    e = war();
    EXPECT_EQ(e["curState"], 2);
    EXPECT_GT(e["countdown"].get<double>(), 80'000);
}

}  // namespace
