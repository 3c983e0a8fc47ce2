// Numbers of the server-list reply at their limits: the server clock, and server numbers that
// the zones of ten cannot hold. Any number the reply may carry is either taken or read as none,
// never a conversion or a sum gone wrong.

#include "LoginUiTestSupport.h"

#include "client/ui/login/UIServerList.h"
#include "client/ui/login/serverDeco.h"

#include <climits>
#include <string>
#include <vector>

namespace test {
namespace {

// Feeds the login window replies whose numbers sit at or past the limits of 64 bits and checks
// what reaches the shared clock, the server numbers and the zones of the server list. A clock
// value that cannot be held leaves the old clock standing, while a server number out of range
// becomes 0 and its server stays in the list. The zone arithmetic is checked directly first, then
// through the opened list window, which reads the servers stored by the login window's reply.
class ServerListNumbersTest : public LoginUiTest {};

TEST_F(ServerListNumbersTest, TakesWholeMillisecondsAndKeepsTheClockForNumbersNoCountHolds) {
    struct Case {
        const char* name;
        const char* serverTime;
        // Milliseconds lose their fraction before the division: 1.8000000001239e12 is
        // 1800000000123.9 ms, taken as 1800000000123 and kept as 1800000000.123 s.
        double clock;  // the store's server clock afterwards, seconds
    };
    // Each reply starts from a clock of 1,700,000,000 s (kTwoServers).
    const Case cases[] = {
        {"integer", "1800000000123", 1800000000.123},
        {"float with a fraction", "1.8000000001239e12", 1800000000.123},
        {"negative", "-5000", -5.0},
        {"float beyond 64 bits", "1.7e35", 1700000000.0},
        {"float far beyond 64 bits", "-1e300", 1700000000.0},
        {"2^63 as a float", "9223372036854775808.0", 1700000000.0},
        {"unsigned beyond 64-bit signed", "18446744073709551615", 1700000000.0},
        {"largest 64-bit count", "9223372036854775807", 9223372036854775.807},
        {"a text", "\"1800000000123\"", 1700000000.0},
    };
    channelLogin("alice");
    for (const Case& c : cases) {
        // Puts the clock back, so a kept value can be told from one left by the previous case.
        ASSERT_TRUE(login()->applyServerListReply(kTwoServers, "")) << c.name;
        ASSERT_DOUBLE_EQ(game::gameDataManager->serverTime, 1700000000.0) << c.name;
        std::string body = kTwoServers;
        // 13 is the number of digits replaced; the new value may have any length, and the text
        // case brings its own quotes.
        body.replace(body.find("1700000000000"), 13, c.serverTime);
        // The list itself is taken either way.
        EXPECT_TRUE(login()->applyServerListReply(body, "")) << c.name;
        EXPECT_EQ(game::loginGlobals->t_serverList.size(), 2u) << c.name;
        EXPECT_DOUBLE_EQ(game::gameDataManager->serverTime, c.clock) << c.name;
    }
}

TEST_F(ServerListNumbersTest, ServerNumbersBeyondTheZonesCountAsNoneAndTheZonesStayInRange) {
    struct Case {
        const char* sort;
        long long number;
    };
    const Case numbers[] = {
        {"12", 12},
        {"-8", -8},
        {"999999999999999999", 999'999'999'999'999'999},
        {"-999999999999999999", -999'999'999'999'999'999},
        {"1000000000000000000", 0},
        {"9223372036854775807", 0},
        {"-9223372036854775808", 0},
        {"12a", 0},
    };
    for (const Case& c : numbers) {
        game::ServerRecord r;
        r.sort = c.sort;
        // Up to eighteen digits are taken, with either sign; nineteen give 0, and so does a number
        // with letters behind it.
        EXPECT_EQ(game::serverSortNumber(r), c.number) << c.sort;
    }
    // The zone is the number divided by ten and rounded up: 12 would be in zone 2. At LLONG_MAX,
    // adding 9 before dividing would overflow, so the extremes are tried directly.
    EXPECT_EQ(game::UIServerList::zoneOf(LLONG_MAX), 922'337'203'685'477'581);
    EXPECT_EQ(game::UIServerList::zoneOf(999'999'999'999'999'999), 100'000'000'000'000'000);
    EXPECT_EQ(game::UIServerList::zoneOf(LLONG_MIN), -922'337'203'685'477'580);

    channelLogin("alice", nullptr);
    ASSERT_TRUE(login()->applyServerListReply(R"({"servers":[
      {"id":"a","sort":"9223372036854775807","name":"A","address":"h:1","online":"1","showState":"0"},
      {"id":"b","sort":"999999999999999999","name":"B","address":"h:2","online":"1","showState":"0"},
      {"id":"c","sort":"-9223372036854775808","name":"C","address":"h:3","online":"1","showState":"0"}],
      "serverTime":1700000000000})",
                                              ""));
    game::uiMgr->openUIWith("UIServerList", true, std::string("alice"));
    frames(1);
    const auto window = game::uiMgr->getUIAs<game::UIServerList>("UIServerList");
    ASSERT_TRUE(window);
    std::vector<std::string> labels;
    for (const auto& zone : window->zones()) labels.push_back(zone.label);
    // Servers a and c have nineteen digits, count as 0 and share the zone from -9 to 0. Server b
    // falls in zone 100000000000000000, whose last number is ten times that and whose first is
    // nine less. The higher zone comes first.
    const std::vector<std::string> want = {"999999999999999991-1000000000000000000" + game::lang(30647),
                                           "-9-0" + game::lang(30647)};
    EXPECT_EQ(labels, want);
}

}  // namespace
}  // namespace test
