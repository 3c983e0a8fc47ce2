// The prison through the console against the sandbox server: the prison building opens on the
// three prisoners held, the first one's intro is closed, a punishment takes ten of his health and
// pays its silver, and a prisoner caught meanwhile shows only in the next list.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

using test::has;

TEST(PrisonEndToEndTest, APrisonerIsPunishedForSilverAndANewOneComesWithTheNextList) {
    test::SandboxServerProcess server;
    // The order matters: the client is given the port of a server that is already up. ASSERT stops
    // the test where later steps could not run, while EXPECT lets the remaining checks report too.
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    // The last line of a console answer is its status, so back() tells whether the command was
    // accepted.
    ASSERT_EQ(client.command("login jailer 狱官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));

    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnLaofang").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UILaoFang")) << client.log();
    EXPECT_TRUE(has(client.command("tree UILaoFang txtCount"), "\"3/10\""));
    // Three are held, one short of the four this label asks for, so it still names the condition.
    EXPECT_TRUE(has(client.command("tree UILaoFang txtOneKey"), "\"关押4名犯人开启一键惩罚\""));
    EXPECT_TRUE(has(client.command("tree UILaoFang nodePrisoner/sliderHp/txtHp"), "\"100/100\""));
    // The tree marks an inactive node with "(hidden)"; without that mark the intro is up, and it
    // has to be tapped away before the punishment.
    EXPECT_FALSE(has(client.command("tree UILaoFang panelIntro"), "panelIntro (hidden)")) << "his intro";
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UILaoFang panelIntro").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UILaoFang panelIntro"), "panelIntro (hidden)"));

    ASSERT_EQ(client.command("tap UILaoFang nodePrisoner/btnPunish").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    const auto after = test::consoleState(client);
    // The silver goes from 123,456,789 to 123,481,789.
    EXPECT_EQ(after["playerInfo"]["money"], 123456789 + 25000) << "the silver push came before the reply";
    // The whole object is compared, so an extra or missing field fails as well. Only prisoner 1
    // changes, from 100 to 90.
    EXPECT_EQ(
        after["playerInfo"]["laofangData"],
        (nlohmann::json{{"nowfame", 110},
                        {"addfame", 50},
                        {"maxfame", 1000},
                        {"prisoners",
                         {{{"sid", 1}, {"hp", 90}}, {{"sid", 2}, {"hp", 120}}, {{"sid", 3}, {"hp", 500}}}}}));
    EXPECT_TRUE(has(client.command("tree UILaoFang nodePrisoner/sliderHp/txtHp"), "\"90/100\""));
    EXPECT_TRUE(has(client.command("tree UILaoFang txtFame"), "\"威望：110/1000\""));

    // A corrupt official caught: the push changes nothing until the list is asked for again.
    ASSERT_EQ(server.control("prisoner 4").value_or(""), "ok prisoner 4 1");
    // This wait gives the push time to arrive; without it the comparison below could pass merely
    // because nothing had come yet.
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(test::consoleState(client)["playerInfo"]["laofangData"], after["playerInfo"]["laofangData"]);
    ASSERT_EQ(client.command("tap UILaoFang btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The window must really be gone, so that the next tap opens it afresh and the counts below
    // come from a new list.
    EXPECT_FALSE(has(client.command("windows"), "UILaoFang"));
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnLaofang").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UILaoFang txtCount"), "\"4/10\""));
    // With prisoner 4 the count reaches four, and the label drops its condition.
    EXPECT_TRUE(has(client.command("tree UILaoFang txtOneKey"), "\"一键惩罚\""));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
