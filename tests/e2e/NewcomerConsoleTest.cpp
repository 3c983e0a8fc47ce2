// A new player's first minutes at the console, as the README tells them: windows that cover
// others take the finger, what a tap caused is printed before its answer, the models the windows
// show can be read, and a script learns from the exit status that its run failed.

#include "ConsoleSession.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

class NewcomerConsoleTest : public test::ConsoleSession {
protected:
    // The retainer of that name in `state retainers`; null when none.
    nlohmann::json retainer(const std::string& name) {
        const auto lines = client.command("state retainers");
        if (lines.size() != 2 || lines[1] != "ok") return nullptr;
        for (const auto& r : nlohmann::json::parse(lines[0], nullptr, false))
            if (r.value("name", "") == name) return r;
        return nullptr;
    }
};

// Each cover, from the top down, refuses a tap on the residence under it with its name, and the
// tap goes through once the player has closed them all.
TEST_F(NewcomerConsoleTest, ACoveredWindowRefusesTheTapUntilItsCoversAreClosed) {
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("login cover 盖住", 30s).back(), "ok") << client.log();
    const std::string tap = "tap UIHouse uiZhuchengdi/btnMenke";
    EXPECT_EQ(client.command(tap), std::vector<std::string>{"error: covered by UIJuqing"});
    // The finger is refused the same way for a toggle, a slider and a text field.
    EXPECT_EQ(client.command("toggle UIHouse uiZhuchengdi/btnMenke 1"),
              std::vector<std::string>{"error: covered by UIJuqing"});
    // The cover itself takes the tap (its opening holds taps for six seconds).
    ASSERT_EQ(client.command("wait 7").back(), "ok");
    EXPECT_EQ(client.command("tap UIJuqing nodePanel3/btnFull"), std::vector<std::string>{"ok"});
    // Under the story the notice, itself covered while the story plays.
    EXPECT_EQ(client.command("tap UIGonggao nodeWindow/btnClose"),
              std::vector<std::string>{"error: covered by UIJuqing"});
    ASSERT_TRUE(test::leaveTheOpening(client));
    EXPECT_EQ(client.command(tap), std::vector<std::string>{"ok"});
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(open("UIMenke"));
}

// A building behind its level gate answers with the toast the player sees, before the `ok`; once
// the level is reached the same tap opens the window and prints no toast. A popup over it then
// covers it.
TEST_F(NewcomerConsoleTest, ATapPrintsTheToastItCausedBeforeItsAnswer) {
    start("gate", "门外");
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    const std::string tap = "tap UIMainCity imgBg/btnLianmeng";
    EXPECT_EQ(client.command(tap), (std::vector<std::string>{"toast: 达到13级后开启", "ok"}));
    // A later command does not repeat it.
    EXPECT_EQ(client.command("wait 1"), std::vector<std::string>{"ok"});
    ASSERT_EQ(server.control("level 13").value_or("").rfind("ok level 13", 0), 0u);
    ASSERT_TRUE(settle([&] { return state()["playerInfo"].value("level", 0) == 13; })) << state().dump();
    EXPECT_EQ(client.command(tap), std::vector<std::string>{"ok"});
    ASSERT_TRUE(settle([&] { return open("UIAllianceOutside"); })) << client.log();
    // The creation form, a popup whose prefab leaves its size to the screen, takes the finger
    // from the screen under it until it is closed.
    ASSERT_EQ(server.control("vip 3").value_or("").rfind("ok vip 3", 0), 0u);
    run("wait 1");
    run("tap UIAllianceOutside btnCreate");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCreate")) << client.log();
    EXPECT_EQ(client.command("tap UIAllianceOutside btnRank"),
              std::vector<std::string>{
                  "error: covered by UIAllianceCreate (tap UIAllianceCreate btnClose to close it)"});
    run("tap UIAllianceCreate btnClose");
    run("wait 1");
    EXPECT_EQ(client.command("tap UIAllianceOutside btnRank"), std::vector<std::string>{"ok"});
}

// `state retainers` holds what the detail window shows: the level, and the silver of the next
// level (`costMoney`) less what was paid towards it (`exp`), before and after a level-up.
TEST_F(NewcomerConsoleTest, StateShowsARetainersLevelAndCostAfterALevelUp) {
    start("steward", "门下");
    run("tap UIHouse uiZhuchengdi/btnMenke");
    run("wait 1");
    run("tap UIMenke nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
    run("wait 1");
    EXPECT_EQ(line("UIMenkeDetail", "nodeAttr/txtExp"), "txtExp [Text] \"升级所需银两：4073800\"");
    const nlohmann::json before = retainer("李文渊");
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before["level"], 151);
    EXPECT_EQ(before["costMoney"], 5323800);
    EXPECT_EQ(before["exp"], 1250000);
    EXPECT_EQ(before["titleName"], "举人");
    run("tap UIMenkeDetail nodeAttr/btnLevelUp");
    run("wait 1");
    EXPECT_EQ(line("UIMenkeDetail", "nodeAttr/txtLevel"), "txtLevel [Text] \"161\"");
    EXPECT_EQ(line("UIMenkeDetail", "nodeAttr/txtExp"), "txtExp [Text] \"升级所需银两：6439500\"");
    const nlohmann::json after = retainer("李文渊");
    EXPECT_EQ(after["level"], 161);
    EXPECT_EQ(after["costMoney"], 6439500);
    EXPECT_EQ(after["exp"], 0);
    for (const char* model : {"confidantes", "children", "alliance", "activities"})
        EXPECT_EQ(client.command(std::string("state ") + model).back(), "ok") << model;
    EXPECT_EQ(
        client.command("state nobody"),
        std::vector<std::string>{"error: usage: state [retainers|confidantes|children|alliance|items|activities]"});
}

// After `quit` or the end of input: a failed login exits 1, and under --strict so does any
// command that answered an error; otherwise 0.
TEST(NewcomerExitTest, TheExitStatusTellsAScriptThatItsRunFailed) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> commands;
        int status;
    };
    const Case cases[] = {
        {{}, {"login tester \"x y\"", "quit"}, 1},
        {{}, {"login tester \"x y\""}, 1},
        {{}, {"login", "quit"}, 0},  // a usage error is no failed login
        {{}, {"bogus", "quit"}, 0},
        {{"--strict"}, {"bogus", "quit"}, 1},
        {{"--strict"}, {"wait 1", "quit"}, 0},
    };
    for (const Case& c : cases) {
        test::SandboxServerProcess server;
        ASSERT_TRUE(server.start()) << server.log();
        test::ClientProcess client;
        ASSERT_TRUE(client.start(server.httpPort(), c.args));
        ASSERT_EQ(client.command("wait 1").back(), "ok");
        for (const std::string& command : c.commands) client.command(command, 30s);
        client.closeStdin();
        const auto status = client.waitExit(30s);
        ASSERT_TRUE(status.has_value()) << c.commands.front();
        EXPECT_EQ(WEXITSTATUS(*status), c.status) << c.commands.front() << " " << c.args.size();
    }
}

}  // namespace
