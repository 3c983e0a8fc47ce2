// The real gameclient against the sandbox server over loopback: a new user's road through the
// own-account window into the main city, then the heartbeat on the virtual clock.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// "stats 1000=1 1003=5 http=1" -> {"1000": 1, "1003": 5, "http": 1}
std::map<std::string, int> parseStats(const std::string& line) {
    std::map<std::string, int> out;
    std::istringstream in(line);
    std::string word;
    in >> word;  // "stats"
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos) out[word.substr(0, eq)] = std::stoi(word.substr(eq + 1));
    }
    return out;
}

int heartbeats(test::SandboxServerProcess& server) {
    const auto line = server.control("stats");
    return line ? parseStats(*line)["1003"] : -1;
}

// The `state` answer, parsed.
// The text of a t_language row as the client has it.
std::string language(test::ClientProcess& client, int id) {
    const auto lines = client.command("row t_language " + std::to_string(id));
    if (lines.size() != 2) return "<no row " + std::to_string(id) + ">";
    const auto row = nlohmann::json::parse(lines[0], nullptr, false);
    return row.is_object() && row.contains("content") ? row["content"].get<std::string>() : "<no content>";
}

// Connections the sandbox server has accepted so far (its log has one line each).
int connectionsOpened(test::SandboxServerProcess& server) {
    static const std::regex opened(R"(connection \d+ opened)");
    const std::string log = server.log();
    return static_cast<int>(
        std::distance(std::sregex_iterator(log.begin(), log.end(), opened), std::sregex_iterator()));
}

TEST(EndToEndTest, NewUserReachesTheMainCityAndHeartbeatsEveryTenVirtualSeconds) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));

    // A password typed into the form is never shown: not in the window line `login` prints.
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("input UICPChannelLogin nodeJieMian/inputPassword hunter2").back(), "ok");
    const auto login = client.command("login e2eUser 新官", 30s);
    ASSERT_FALSE(login.empty()) << client.log();
    ASSERT_EQ(login.back(), "ok") << client.log();
    // Every window of the road was printed as it opened.
    std::string printed;
    for (const auto& l : login) printed += l + "\n";
    for (const char* w :
         {"window UILogin:", "window UICPChannelLogin:", "window UICreateRole:", "window UILoading:"})
        EXPECT_NE(printed.find(w), std::string::npos) << w << "\n" << printed;
    EXPECT_NE(printed.find("window UICPChannelLogin: 账号登录 | ******* | 登录\n"), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("hunter2"), std::string::npos) << printed;

    // The store holds the new role, logged in.
    const auto json = test::consoleState(client);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["isLoggedIn"], true);
    EXPECT_EQ(json["playerInfo"]["name"], "新官");
    EXPECT_EQ(json["playerInfo"]["userId"], "e2eUser");

    // In the main city `login` cannot start: it says so at once.
    EXPECT_EQ(client.command("login e2eUser 新官", 2s),
              std::vector<std::string>{"error: already in the main city"});

    // The main city is open and its top bar shows the sandbox's amounts of the new role.
    const auto windows = client.command("windows");
    EXPECT_NE(std::find(windows.begin(), windows.end(), "UIMainCity Normal"), windows.end()) << client.log();
    const auto tree = client.command("tree UIMainCity");
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.back(), "ok");
    auto lineWith = [&tree](const std::string& node, const std::string& text) {
        return test::treeHas(tree, node, text);
    };
    EXPECT_TRUE(lineWith("txtName", "新官"));
    for (const char* amount : {"1.234亿", "8888", "99999999", "1亿"})
        EXPECT_TRUE(lineWith("txtNum", amount)) << amount;
    EXPECT_TRUE(lineWith("txtName", "府邸")) << "the plates carry their names";

    // The residence lies over the city; the bottom bar's switch leaves it and enters it again.
    EXPECT_TRUE(test::hasLine(windows, "UIHouse Normal")) << client.log();
    const auto house = client.command("tree UIHouse");
    EXPECT_TRUE(test::treeHas(house, "txtNpcName", "管家"));
    EXPECT_TRUE(test::treeHas(house, "txtNpcName", "换衣坊"));
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(test::hasLine(client.command("windows"), "UIHouse Normal")) << "hidden by the switch";
    ASSERT_EQ(client.command("tap UIMainCity uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(test::hasLine(client.command("windows"), "UIHouse Normal")) << "shown again";

    // The virtual clock stands still between commands, so only `wait` moves the heartbeat.
    ASSERT_EQ(client.command("wait 10").back(), "ok");
    const int before = heartbeats(server);
    ASSERT_GE(before, 1);
    EXPECT_EQ(heartbeats(server), before);
    ASSERT_EQ(client.command("wait 60", 20s).back(), "ok");
    const int after = heartbeats(server);
    // One every 10 s (plus at most a frame of drift each): 5 or 6 in 60 s.
    EXPECT_GE(after - before, 5);
    EXPECT_LE(after - before, 6);

    EXPECT_EQ(client.command("quit").back(), "ok");
    const auto status = client.waitExit(5s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(EndToEndTest, ARoleOfAnEarlierRunLogsStraightInAndANameTakenIsShown) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    {
        test::ClientProcess first;
        ASSERT_TRUE(first.start(server.httpPort()));
        ASSERT_EQ(first.command("login owner 重名", 30s).back(), "ok") << first.log();
    }
    // Another account asking for the same role name is shown lang(30215) and stays out.
    test::ClientProcess second;
    ASSERT_TRUE(second.start(server.httpPort()));
    const auto refused = second.command("login other 重名", 30s);
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.back(), "error: " + language(second, 30215));
    EXPECT_EQ(test::consoleState(second)["isLoggedIn"], false);
    // The owner logs in again without role creation.
    test::ClientProcess again;
    ASSERT_TRUE(again.start(server.httpPort()));
    const auto back = again.command("login owner", 30s);
    ASSERT_EQ(back.back(), "ok") << again.log();
}

TEST(EndToEndTest, ABannedAccountIsShownTheBanAndNeverEntersTheCity) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(server.control("ban badUser 3600 cheating"));
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    const auto answer = client.command("login badUser Role", 30s);
    ASSERT_FALSE(answer.empty());
    // The reason, the text 30273 and the ban's end written with the pattern of text 30531.
    const std::regex shown("error: cheating" + language(client, 30273) +
                           R"(\d{4}年\d{2}月\d{2}日 \d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(answer.back(), shown)) << answer.back();
    EXPECT_EQ(test::consoleState(client)["isLoggedIn"], false);
}

TEST(EndToEndTest, AnAccountNameWithBlanksIsWarnedAboutAndStillLogsIn) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    const auto login = client.command("login \"tom  \\\"jerry\\\"\" 新官\\\"甲", 30s);
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(login.back(), "ok") << client.log();
    const auto json = test::consoleState(client);
    EXPECT_EQ(json["playerInfo"]["userId"], "tom  \"jerry\"");
    // Outside quotes a word is taken as typed, backslash included.
    EXPECT_EQ(json["playerInfo"]["name"], R"(新官\"甲)");
}

TEST(EndToEndTest, TwoTapsOnEnterInOneBatchOpenOneConnection) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("input UICPChannelLogin nodeJieMian/inputAccount twice").back(), "ok");
    ASSERT_EQ(client.command("tap UICPChannelLogin nodeJieMian/btnLogin").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("toggle UILogin toggleXieyi 1").back(), "ok");
    // Both lines in one write: they run between the same two frames.
    EXPECT_EQ(client.command("tap UILogin btnEnter\ntap UILogin btnEnter").back(), "ok");
    EXPECT_EQ(client.readLine(5s).value_or(""), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_EQ(connectionsOpened(server), 1) << server.log();
    const auto stats = parseStats(server.control("stats").value_or(""));
    EXPECT_EQ(stats.count("1000") ? stats.at("1000") : 0, 1);
}

TEST(EndToEndTest, AConnectionLostWhileTheLoginWaitsIsShownAtOnce) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(server.control("silent 1001"));
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    // Start the login, and drop the connection once the login request is in.
    client.command("login lost 断线", 0ms);
    // As long as the other waits here: on a loaded machine the start and the login's first
    // requests alone took more than the 2.5 s this once allowed.
    bool asked = false;
    for (const auto until = std::chrono::steady_clock::now() + 20s;
         !asked && std::chrono::steady_clock::now() < until;) {
        asked = parseStats(server.control("stats").value_or("")).count("1001") > 0;
        if (!asked) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(asked) << client.log();
    ASSERT_TRUE(server.control("drop"));
    std::string last;
    while (auto line = client.readLine(20s)) {
        last = *line;
        if (last == "ok" || last.rfind("error: ", 0) == 0) break;
    }
    // The text of the lost connection, not the wait's time-out ("网络繁忙，请稍后再试").
    EXPECT_EQ(last, "error: " + language(client, 30017)) << client.log();
}

TEST(EndToEndTest, LoginAfterAReturnFromTheMainCityWaitsForTheListAndGoesOn) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login back 回城", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(server.control("drop"));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The player gives up the reconnect: back to the login scene, the list fetched anew.
    ASSERT_EQ(client.command("tap uiPopupTwoButtons imgBg/nodeButton/btnCancel").back(), "ok");
    const auto again = client.command("login back", 30s);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.back(), "ok") << client.log();
    EXPECT_EQ(test::consoleState(client)["isLoggedIn"], true);
}

}  // namespace

namespace {

// Logged in, then the sandbox drops the connection: the reconnect prompt comes; its confirm
// reconnects through the host and the reconnect request restores the login.
TEST(EndToEndReconnectTest, ADroppedConnectionIsResumedFromThePrompt) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login again 重连", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(server.control("drop"));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::hasLine(client.command("windows"), "uiPopupTwoButtons Dialog")) << client.log();
    EXPECT_EQ(test::consoleState(client)["isLoggedIn"], false);

    ASSERT_EQ(client.command("tap uiPopupTwoButtons imgBg/nodeButton/btnOk").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    const auto stats = parseStats(server.control("stats").value_or(""));
    EXPECT_EQ(stats.count("1005") ? stats.at("1005") : 0, 1);
    const auto json = test::consoleState(client);
    EXPECT_EQ(json["isLoggedIn"], true) << client.log() << server.log();
    EXPECT_EQ(json["playerInfo"]["name"], "重连");
    EXPECT_FALSE(test::hasLine(client.command("windows"), "uiPopupTwoButtons Dialog"));
}

TEST(EndToEndReconnectTest, ABannedAccountIsRefusedTheReconnectAndLedBackToLogin) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login cheat 作弊者", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(server.control("ban cheat 3600 caught"));
    ASSERT_TRUE(server.control("drop"));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap uiPopupTwoButtons imgBg/nodeButton/btnOk").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    // The one-button popup with the reason; its button returns to the login scene.
    const auto popup = client.command("tree uiPopupSingleConfirm nodeWindow/txtTiShi");
    ASSERT_EQ(popup.back(), "ok") << [&] {
        std::string w;
        for (const auto& l : client.command("windows")) w += l + "\n";
        return w;
    }() << client.log();
    EXPECT_EQ(popup[0].rfind("txtTiShi [Text] \"caught", 0), 0u) << popup[0];
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(test::hasLine(client.command("windows"), "UILogin Normal"));
    EXPECT_EQ(test::consoleState(client)["isLoggedIn"], false);
}

}  // namespace
