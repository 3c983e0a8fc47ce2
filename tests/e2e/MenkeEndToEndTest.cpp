// The real gameclient against the sandbox server: the retainer list opens from the main city's
// bottom bar, a card opens the retainer's detail, and the level-up raises him, the sandbox
// keeping each level for the next request.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A new role logged in, with the silver for many level-ups (fifty levels past 151 cost about 412
// million, more than a new role holds), then from the main city: leave the residence, then the
// bottom bar's retainer button opens the list.
void openTheListAs(test::SandboxServerProcess& server, test::ClientProcess& client, const std::string& login) {
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("login " + login, 30s).back(), "ok") << client.log();
    ASSERT_EQ(server.control("money 500000000"), "ok money 500000000 1");
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity uiZhuchengdi/btnMenke").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
}

TEST(MenkeEndToEndTest, TheListOpensFromTheMainCityAndLevelUpsRaiseTheRetainerToHisCap) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    openTheListAs(server, client, "menkeUser 门客官");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(test::hasLine(client.command("windows"), "UIMenke Normal")) << client.log();
    const auto list = client.command("tree UIMenke nodeWindow/list");
    // 1101 has the highest total aptitude; 1103 is exiled and listed last.
    EXPECT_TRUE(test::treeHas(list, "txtName", "李文渊")) << client.log();
    EXPECT_TRUE(test::treeHas(list, "txtLevel", "151"));
    const auto count = client.command("tree UIMenke nodeWindow/txtCount");
    EXPECT_TRUE(test::treeHas(count, "txtCount", "9")) << "nine retainers not in exile";

    ASSERT_EQ(client.command("tap UIMenke nodeWindow/list/View/Content/nodePrefab[0]/btnHead").back(), "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::hasLine(client.command("windows"), "UIMenkeDetail Normal")) << client.log();
    EXPECT_TRUE(test::treeHas(client.command("tree UIMenkeDetail nodeAttr/txtLevel"), "txtLevel", "151"));

    // The batch level-up: ten levels a request, kept by the sandbox, up to title 2202's cap.
    for (const char* level : {"161", "171", "181", "191", "200"}) {
        ASSERT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "ok") << client.log();
        ASSERT_EQ(client.command("wait 2").back(), "ok");
        EXPECT_TRUE(test::treeHas(client.command("tree UIMenkeDetail nodeAttr/txtLevel"), "txtLevel", level))
            << level << "\n"
            << client.log();
    }
    // At the cap the level-up gives way to the promotion.
    EXPECT_NE(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "ok");
    EXPECT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnPromote").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(test::hasLine(client.command("windows"), "UIMenkePromote Popup")) << client.log();
    // The list behind redraws its card in place.
    EXPECT_TRUE(test::treeHas(client.command("tree UIMenke nodeWindow/list"), "txtLevel", "200"));

    EXPECT_EQ(client.command("quit").back(), "ok");
    EXPECT_TRUE(client.waitExit(5s).has_value());
}

// A level-up still unanswered when the connection drops fails with it: after the reconnect the
// button sends again and the retainer rises, instead of the window waiting for a reply that the
// dropped connection took with it.
TEST(MenkeEndToEndTest, ALevelUpCaughtByADroppedConnectionWorksAgainAfterTheReconnect) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    openTheListAs(server, client, "dropUser 断线官");
    if (HasFatalFailure()) return;
    ASSERT_EQ(client.command("tap UIMenke nodeWindow/list/View/Content/nodePrefab[0]/btnHead").back(), "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const auto level = [&] { return client.command("tree UIMenkeDetail nodeAttr/txtLevel"); };
    ASSERT_TRUE(test::treeHas(level(), "txtLevel", "151")) << client.log();

    // The server holds the reply; the connection drops before it comes.
    ASSERT_EQ(server.control("lag 3000").value_or(""), "ok lag 3000");
    ASSERT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 0.5").back(), "ok");
    ASSERT_TRUE(server.control("drop"));
    ASSERT_EQ(server.control("lag 0").value_or(""), "ok lag 0");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::hasLine(client.command("windows"), "uiPopupTwoButtons Dialog")) << client.log();
    ASSERT_EQ(client.command("tap uiPopupTwoButtons imgBg/nodeButton/btnOk").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    ASSERT_EQ(test::consoleState(client)["isLoggedIn"], true) << client.log() << server.log();
    EXPECT_TRUE(test::treeHas(level(), "txtLevel", "151")) << "the dropped level-up was never made";

    ASSERT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_TRUE(test::treeHas(level(), "txtLevel", "161")) << client.log();
}

}  // namespace
