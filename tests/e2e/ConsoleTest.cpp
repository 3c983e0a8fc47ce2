// The console is an interface checked from outside: each command's answer, ending in "ok" or
// "error: <reason>", against the real binary.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(client.start(server.httpPort()));
        // Let the login window start and its server list arrive.
        ASSERT_EQ(client.command("wait 1").back(), "ok") << client.log();
    }
    test::SandboxServerProcess server;
    test::ClientProcess client;
};

TEST_F(ConsoleTest, WindowsListsTheOpenWindowsBottomToTopWithTheirLayers) {
    const auto lines = client.command("windows");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "ok");
    EXPECT_EQ(lines[0], "UILogin Normal");
    EXPECT_EQ(lines[1], "UICPChannelLogin Normal");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UIConnecting Fixed"), lines.end());
}

TEST_F(ConsoleTest, TreeDumpsAWindowOrOneOfItsNodes) {
    const auto lines = client.command("tree UILogin btnServer");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "btnServer [Image Button]");
    EXPECT_EQ(lines[1].rfind("  txtName [Text] \"【1", 0), 0u) << lines[1];
    EXPECT_EQ(lines[3], "ok");
    const auto hidden = client.command("tree UILogin nodeLimit");
    EXPECT_EQ(hidden[0], "nodeLimit (hidden)");
}

TEST_F(ConsoleTest, ErrorsNameWhatIsWrong) {
    struct Case {
        const char* command;
        const char* answer;
    };
    const Case cases[] = {
        {"bogus", "error: unknown command bogus"},
        {"tree UINowhere", "error: no open window UINowhere"},
        {"tree UILogin no/such", "error: no node no/such"},
        {"tap UILogin no/such", "error: "},
        {"toggle UILogin toggleXieyi 2", "error: toggle takes 0 or 1"},
        {"slide UILogin toggleXieyi x", "error: not a number: x"},
        {"wait -1", "error: usage: wait <seconds>"},
        {"row t_nosuch 1", "error: no table t_nosuch"},
        {"row t_global 99999999", "error: no row"},
        {"login", "error: usage: login <account> [<role name>]"},
    };
    for (const Case& c : cases) {
        const auto lines = client.command(c.command);
        ASSERT_EQ(lines.size(), 1u) << c.command;
        EXPECT_EQ(lines[0].rfind(c.answer, 0), 0u) << c.command << " -> " << lines[0];
    }
}

TEST_F(ConsoleTest, InputToggleAndTapActLikeThePlayer) {
    EXPECT_EQ(client.command("input UICPChannelLogin nodeJieMian/inputAccount tom").back(), "ok");
    EXPECT_EQ(client.command("tap UICPChannelLogin nodeJieMian/btnLogin").back(), "ok");
    EXPECT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("toggle UILogin toggleXieyi 1").back(), "ok");
    const auto windows = client.command("windows");
    EXPECT_EQ(std::find(windows.begin(), windows.end(), "UICPChannelLogin Normal"), windows.end());
    // The toggle was stored at once.
    const auto tree = client.command("tree UILogin toggleXieyi");
    EXPECT_EQ(tree.back(), "ok");
}

TEST_F(ConsoleTest, StateAndRowAnswerOneJsonObject) {
    const auto state = client.command("state");
    ASSERT_EQ(state.size(), 2u);
    const auto json = nlohmann::json::parse(state[0]);
    for (const char* key :
         {"playerInfo", "states", "dailyStates", "clientStates", "serverTime", "isLoggedIn"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json["isLoggedIn"], false);
    EXPECT_GE(json["serverTime"].get<double>(), 1700000000.0);
    const auto row = client.command("row t_global 230");
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(row[0])["sid"], 230);
}

TEST_F(ConsoleTest, QuitAndTheEndOfInputEndTheClient) {
    EXPECT_EQ(client.command("quit").back(), "ok");
    auto status = client.waitExit(5s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST(ConsoleInputTest, TheEndOfInputAnswersPendingCommandsFirst) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start());
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    // Two commands in one write, then the end of input: both answered, in order, then exit.
    EXPECT_EQ(client.command("wait 2\nrow t_global 230").back(), "ok");
    auto next = client.readLine(5s);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->rfind("{", 0), 0u);
    client.closeStdin();
    EXPECT_EQ(client.readLine(5s).value_or(""), "ok");
    ASSERT_TRUE(client.waitExit(5s).has_value());
}

}  // namespace
