// The alliance through the console against the sandbox server: the main city's entry opens the
// outside screen, the creation form makes an alliance for its gold, the main screen greets it
// with the creation notice and its log and member list come from the sandbox; the password the
// player typed is in neither the client's log nor the server's.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

using test::has;

// The whole founding runs in one session: raise the player's level and VIP, walk to the outside
// screen, fill the form, confirm, check windows and state, then search both logs. Each step needs
// the window the previous one opened, so taps use ASSERT and end the test at the first failure,
// while checks on the result mostly use EXPECT so that one run reports them all.
TEST(AllianceEndToEndTest, APlayerCreatesAnAllianceAndNoLogHoldsItsPassword) {
    // The server is declared before the client because locals are destroyed in reverse order: the
    // client goes first, while its server still exists. The port is also read from the started
    // server.
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    // A command answers with a list of lines whose last one is the status, so back() compares with
    // "ok" and any output comes before it. The login gets its own limit of 30 seconds.
    ASSERT_EQ(client.command("login founder 盟主大人", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    // The alliance opens at player level 13; creation takes VIP 3 (or a recharge of 300).
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    ASSERT_TRUE(server.control("vip 3").value_or("").rfind("ok vip 3", 0) == 0);
    // Both control commands act on the server, so the client needs this moment to take in the new
    // level and VIP before the alliance entry is tapped.
    ASSERT_EQ(client.command("wait 1").back(), "ok");

    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnLianmeng").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIAllianceOutside")) << client.log();

    ASSERT_EQ(client.command("tap UIAllianceOutside btnCreate").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // One constant is typed, looked for in the form and looked for in both logs, so the checks
    // cannot drift apart. It begins with the alliance's name, which may be logged freely: the
    // searches match only the whole string, and "龙门" alone does not trip them.
    const std::string password = "龙门客栈99";
    for (const auto& [path, text] :
         std::vector<std::pair<std::string, std::string>>{{"inputName", "龙门"},
                                                          {"inputWeixin", "lm_10086"},
                                                          {"inputQQ", "10086"},
                                                          {"inputPassword", password},
                                                          {"inputNotice", "侠之大者"}}) {
        ASSERT_EQ(client.command("input UIAllianceCreate " + path + " " + text).back(), "ok") << path;
    }
    EXPECT_FALSE(has(client.command("tree UIAllianceCreate inputPassword"), password)) << "masked";
    ASSERT_EQ(client.command("tap UIAllianceCreate btnCreate").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The form's button leads to a box with two buttons, and the founding goes ahead only from its
    // btnOk.
    ASSERT_EQ(client.command("tap uiPopupTwoButtons imgBg/nodeButton/btnOk").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 2").back(), "ok");

    const auto windows = client.command("windows");
    EXPECT_TRUE(has(windows, "UIAllianceMain")) << client.log();
    EXPECT_TRUE(has(windows, "UIAllianceTips")) << "the creation notice";
    EXPECT_FALSE(has(windows, "UIAllianceOutside"));
    EXPECT_TRUE(has(client.command("tree UIAllianceMain txtName"), "\"龙门\""));
    // The founder is the only member, hence 1 of 11 places.
    EXPECT_TRUE(has(client.command("tree UIAllianceMain txtMembers"), "\"联盟成员：1/11\""));
    const nlohmann::json state = test::consoleState(client);
    EXPECT_EQ(state["playerInfo"]["isAllianceMember"], true);
    // The opening's favour of 1211 took 90 x 10 gold before the founding's 2,000.
    EXPECT_EQ(state["playerInfo"]["gold"], 8888 - 900 - 2000) << "the gold push came before the reply";

    // The client quits before the logs are searched, so the search also covers what is written up
    // to the end of the session.
    EXPECT_EQ(client.command("quit").back(), "ok");
    EXPECT_EQ(client.log().find(password), std::string::npos) << "the client's log";
    EXPECT_EQ(server.log().find(password), std::string::npos) << "the server's log";
    // This is the counterpart to the two searches above: the notice was typed into the same form,
    // so finding it shows that the log does record the form's request and that the missing
    // password is not just the result of an empty log.
    EXPECT_NE(client.log().find("侠之大者"), std::string::npos) << "the request itself is logged";
}

// Membership changes twice here, and both times the client's state and its windows are checked
// separately, because the window changes only once the player confirms a box.
TEST(AllianceEndToEndTest, ARandomJoinArrivesAsItsPushAndAnExpulsionLeadsBackOutside) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login wanderer 侠客", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnLianmeng").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIAllianceOutside btnRank").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // Read before joining, this is the ranking's text for a player without an alliance.
    EXPECT_TRUE(has(client.command("tree UIAllianceRank nodePower/txtMyAlliance"), "\"我的联盟：暂无联盟\""))
        << client.log();
    // The ranking's background covers the outside window: the player closes it first.
    ASSERT_EQ(client.command("tap UIAllianceOutside btnJoin").back(),
              "error: covered by UIAllianceRank (tap UIAllianceRank btnClose to close it)");
    ASSERT_EQ(client.command("tap UIAllianceRank btnClose").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIAllianceOutside btnJoin").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The box names the alliance joined and asks whether to go there; confirming it below replaces
    // the outside window with the main one.
    EXPECT_TRUE(has(client.command("tree uiPopupSingleConfirm nodeWindow/txtTiShi"),
                    "恭喜大人加入联盟【凌云阁】，是否立即前往？"))
        << client.log();
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("windows"), "UIAllianceRank")) << "joining closes the ranking";
    EXPECT_TRUE(has(client.command("windows"), "UIAllianceMain"));
    EXPECT_FALSE(has(client.command("windows"), "UIAllianceOutside"));
    // The id is larger than 32 bits can hold, so narrowing it anywhere on its way to the label
    // would show another number.
    EXPECT_TRUE(has(client.command("tree UIAllianceMain txtId"), "\"联盟ID：9007199254741\""));
    EXPECT_EQ(test::consoleState(client)["playerInfo"]["isAllianceMember"], true);
    ASSERT_EQ(client.command("tap UIAllianceMain btnLevel").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The search stops at the opening bracket, so the name must match in full while the text
    // inside the brackets is left open.
    EXPECT_TRUE(has(client.command("tree UIAllianceInfo txtName"), "凌云阁（")) << client.log();
    ASSERT_EQ(client.command("tap UIAllianceInfo btnClose").back(), "ok");

    // The expulsion is made on the server without any tap in the client, so what follows can only
    // come from what the server sends.
    ASSERT_EQ(server.control("alliance expel").value_or(""), "ok alliance expel 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("windows"), "UIAllianceMain")) << "on screen until the box is confirmed";
    // The state already says the player is no member while the main window is still up; both must
    // hold at this point, before the box is confirmed.
    EXPECT_EQ(test::consoleState(client)["playerInfo"]["isAllianceMember"], false);
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("windows"), "UIAllianceMain"));
    EXPECT_TRUE(has(client.command("windows"), "UIAllianceOutside"));
    EXPECT_TRUE(has(client.command("tree UIAllianceOutside imgBubble/txtBubble"), "退出联盟冷却中"))
        << "the sandbox's rejoin cooldown";
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
