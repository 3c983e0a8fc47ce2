// The real gameclient against the sandbox server: the retainer list opens from the main city's
// bottom bar, a card opens the retainer's detail, and the level-up raises him, the sandbox
// keeping each level for the next request.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// The same, then the first card opens the detail of the retainer at level 151.
void openTheDetailAs(test::SandboxServerProcess& server, test::ClientProcess& client, const std::string& login) {
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(client.start(server.httpPort()));
    openTheListAs(server, client, login);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(client.command("tap UIMenke nodeWindow/list/View/Content/nodePrefab[0]/btnHead").back(), "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::treeHas(client.command("tree UIMenkeDetail nodeAttr/txtLevel"), "txtLevel", "151"))
        << client.log();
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
    test::ClientProcess client;
    openTheDetailAs(server, client, "dropUser 断线官");
    if (HasFatalFailure()) return;
    const auto level = [&] { return client.command("tree UIMenkeDetail nodeAttr/txtLevel"); };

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

// A level-up whose reply is lost, while the residence's bar polls the cross-server flag with the
// wait mask every 5 s: the retry prompt still comes 10 s after the level-up; its button waits 10 s
// more, and as the reply never comes the next time-out logs the player out.
TEST(MenkeEndToEndTest, ALostLevelUpReplyGivesTheRetryPromptWhileTheResidencePolls) {
    test::SandboxServerProcess server;
    test::ClientProcess client;
    openTheDetailAs(server, client, "lostUser 失联官");
    if (HasFatalFailure()) return;
    // The block-1400 requests the sandbox has received, from its "stats ... 1400=n ..." line.
    const auto polls = [&] {
        const std::string line = server.control("stats").value_or("");
        const auto at = line.find(" 1400=");
        return at == std::string::npos ? 0 : std::stoi(line.substr(at + 6));
    };
    const auto promptOpen = [&] { return test::hasLine(client.command("windows"), "uiPopupSingleConfirm Dialog"); };
    const int pollsBefore = polls();

    // Client time until the prompt opens, in half seconds (none within 15 s); then one frame
    // more, for the prompt to start.
    const auto secondsToThePrompt = [&]() -> std::optional<double> {
        for (int i = 1; i <= 30; ++i) {
            client.command("wait 0.5");
            if (!promptOpen()) continue;
            client.command("wait 0.1");
            return i * 0.5;
        }
        return std::nullopt;
    };
    const auto promptText = [&] { return client.command("tree uiPopupSingleConfirm nodeWindow/txtTiShi"); };

    ASSERT_EQ(server.control("silent 3000").value_or(""), "ok silent 3000");
    ASSERT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "error: input is blocked");
    const std::optional<double> first = secondsToThePrompt();
    ASSERT_TRUE(first.has_value()) << "no time-out prompt 16 s after the level-up\n" << client.log();
    EXPECT_LE(*first, 10.5);
    EXPECT_GE(polls() - pollsBefore, 1) << "the residence's bar polled meanwhile";
    EXPECT_TRUE(test::hasLine(promptText(), "txtTiShi [Text] \"网络繁忙，请稍后再试\""));
    // The bar's next poll does not put the mask over the prompt.
    const int pollsAtThePrompt = polls();
    ASSERT_EQ(client.command("wait 6").back(), "ok");
    EXPECT_GE(polls() - pollsAtThePrompt, 1);
    EXPECT_TRUE(promptOpen());

    // Its button waits 10 s more for the reply; the reply never comes, and the next time-out
    // offers only the logout.
    ASSERT_EQ(server.control("unsilent 3000").value_or(""), "ok unsilent 3000");
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("tap UIMenkeDetail nodeAttr/btnLevelUp").back(), "error: input is blocked");
    const std::optional<double> second = secondsToThePrompt();
    ASSERT_TRUE(second.has_value()) << client.log();
    EXPECT_TRUE(test::hasLine(promptText(), "txtTiShi [Text] \"登录已失效，请重新登录\""));
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_EQ(test::consoleState(client)["isLoggedIn"], false);
}

}  // namespace
