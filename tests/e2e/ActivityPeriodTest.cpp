// The sandbox's activities' week: unpinned it starts two days before the day the server started
// (UTC), so the run command shows the activities running on any day; `--epoch-day` pins its first
// day, and a text that is no date is refused at start.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Period = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // start, account, end (ms)

constexpr std::int64_t kDayMs = 86'400'000;

// Every distinct (startTime, accountTime, endTime) of the activity list's entries, as the
// client's store holds them after a login.
std::set<Period> listedPeriods(const std::vector<std::string>& serverArgs) {
    test::SandboxServerProcess server;
    EXPECT_TRUE(server.start(serverArgs)) << server.log();
    test::ClientProcess client;
    EXPECT_TRUE(client.start(server.httpPort()));
    const auto login = client.command("login periodUser 周期", 30s);
    EXPECT_TRUE(!login.empty() && login.back() == "ok") << client.log();
    const auto answer = client.command("state");
    std::set<Period> out;
    if (answer.size() != 2u) {
        ADD_FAILURE() << "no state";
        return out;
    }
    const nlohmann::json state = nlohmann::json::parse(answer[0]);
    for (const auto& [family, entries] : state.at("activityData").items())
        for (const nlohmann::json& e : entries)
            if (e.contains("startTime"))
                out.insert({e.at("startTime").get<std::int64_t>(), e.at("accountTime").get<std::int64_t>(),
                            e.at("endTime").get<std::int64_t>()});
    return out;
}

std::int64_t utcDayStartMs() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return now / kDayMs * kDayMs;
}

TEST(SandboxActivityPeriodTest, UnpinnedTheWeekBeganTwoDaysBeforeTodayAndPinnedOnTheGivenDay) {
    const std::int64_t before = utcDayStartMs();
    const std::set<Period> unpinned = listedPeriods({});
    const std::int64_t after = utcDayStartMs();
    ASSERT_EQ(unpinned.size(), 1u) << "every entry runs through the same week";
    const auto [start, account, end] = *unpinned.begin();
    EXPECT_TRUE(start == before - 2 * kDayMs || start == after - 2 * kDayMs) << start;
    EXPECT_EQ(account, start + 7 * kDayMs);
    EXPECT_EQ(end, start + 9 * kDayMs);

    // 2027-03-01 00:00 UTC, the week to 2027-03-08 and the awards to 2027-03-10.
    EXPECT_EQ(listedPeriods({"--epoch-day", "2027-03-01"}),
              (std::set<Period>{{1'803'859'200'000, 1'804'464'000'000, 1'804'636'800'000}}));
}

TEST(SandboxActivityPeriodTest, ADayThatIsNoDateIsRefusedAtStart) {
    for (const char* day : {"2027-02-30", "2027-3-01", "2027-13-01", "1969-12-31", "tomorrow"}) {
        SCOPED_TRACE(day);
        test::SandboxServerProcess server;
        EXPECT_FALSE(server.start({"--epoch-day", day}, 3000ms));
        const auto status = server.waitExit(3000ms);
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2);
        EXPECT_NE(server.log().find("--epoch-day needs a date as YYYY-MM-DD"), std::string::npos)
            << server.log();
    }
}

}  // namespace
