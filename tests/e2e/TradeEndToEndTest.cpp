// The caravan trade through the console against the sandbox server: the level push opens the
// trade building, the first city is won at the formula's cost out of the role's own silver, its
// prizes (gold, food, an item) arrive by their pushes before the reply, the caravan walks on, and
// the second city, beyond the silver left, is lost. A role without silver is refused: by the
// window itself on a single trade, by the server (20, 银两不足) on a one-key trade the window let
// through.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The bag as `state items` gives it: sid to count.
nlohmann::json bagOf(test::ClientProcess& client) {
    const auto lines = client.command("state items");
    if (lines.size() != 2 || lines.back() != "ok") return nlohmann::json::object();
    return nlohmann::json::parse(lines.front(), nullptr, false);
}

// The trade requests (block 2100) the sandbox has received so far, as its stats count them.
int tradeRequests(test::SandboxServerProcess& server) {
    const std::string line = server.control("stats").value_or("");
    const std::size_t at = line.find(" 2100=");
    return at == std::string::npos ? 0 : std::stoi(line.substr(at + 6));
}

// A new role at level 40 in front of the open trade map.
void openTheTradeMap(test::SandboxServerProcess& server, test::ClientProcess& client,
                     const std::string& login) {
    ASSERT_EQ(client.command("login " + login, 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(server.control("level 40").value_or(""), "ok level 40 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnTongshang").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UITradeMain")) << client.log();
}

// Trades the n-th city of the first page, the current one, and closes the won panel once the
// caravan has walked on.
void winCity(test::ClientProcess& client, int n) {
    ASSERT_EQ(client.command("tap UITradeMain map/page1/city" + std::to_string(n)).back(), "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UITradeBuildInfo nodeWindow/btnTrade").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 5").back(), "ok");
    ASSERT_EQ(client.command("tap UITradeProcess panelWin/nodeWindow/btnClose").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 3").back(), "ok");
}

TEST(TradeEndToEndTest, ACityIsWonAtTheFormulasCostAndTheNextIsLost) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login trader 行商", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));

    // Out of the residence into the city; trade opens at level 36, the sandbox's new role is level 1.
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnTongshang").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("windows"), "UITradeMain"));
    ASSERT_EQ(server.control("level 40").value_or(""), "ok level 40 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(test::consoleState(client)["playerInfo"]["level"], 40);

    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnTongshang").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UITradeMain")) << client.log();
    EXPECT_TRUE(has(client.command("tree UITradeMain map/page1/city1"), "\"1.长安\""));

    ASSERT_EQ(client.command("tap UITradeMain map/page1/city1").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UITradeBuildInfo"));
    EXPECT_TRUE(has(client.command("tree UITradeBuildInfo nodeWindow/txtMoney"), "\"银两：3000000\""));
    ASSERT_EQ(client.command("tap UITradeBuildInfo nodeWindow/btnTrade").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // The role's 123,456,789 silver less 3,000,000 / (1 + 3 atan((691,056 / 303,000 - 1) / 3)) =
    // 1,357,191 at the role's intelligence, its retainers' total.
    const auto afterWin = test::consoleState(client);
    EXPECT_EQ(afterWin["playerInfo"]["money"], 122099598);
    // The city's prizes (t_prize 3600 and 3500), pushed before the reply: the estate's 99,999,999
    // food + 50,000, the 7,988 gold the role leaves the opening with (8,888 less the guided
    // favour's 900) + 20, and the bag's 5 of item 5711 + 1.
    EXPECT_EQ(afterWin["playerInfo"]["food"], 100049999);
    EXPECT_EQ(afterWin["playerInfo"]["gold"], 8008);
    EXPECT_EQ(bagOf(client).value("5711", 0), 6) << client.log();
    EXPECT_EQ(afterWin["states"]["10029"], 10111) << "the highest city won";
    ASSERT_TRUE(has(client.command("windows"), "UITradeProcess"));
    EXPECT_FALSE(has(client.command("windows"), "UITradeBuildInfo"));

    ASSERT_EQ(client.command("wait 4").back(), "ok");
    const auto win = client.command("tree UITradeProcess panelWin");
    EXPECT_TRUE(has(win, "\"成功与长安通商\"")) << client.log();
    EXPECT_TRUE(has(win, "\"通商积分+1\""));
    ASSERT_EQ(client.command("tap UITradeProcess panelWin/nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 3").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UITradeMain map/page1/city1"), "\"已完成\""));
    const auto second = client.command("tree UITradeMain map/page1/city2");
    EXPECT_TRUE(has(second, "\"2.洛阳\""));
    EXPECT_FALSE(has(second, "imgArrow (hidden)")) << "the caravan's next city";
    EXPECT_TRUE(has(client.command("tree UITradeMain effectMask"), "effectMask (hidden)"))
        << "the walk is over";

    // 3,300,000 / (1 + 3 atan((691,056 / 336,330 - 1) / 3)) = 1,638,362 for the second city is
    // beyond a role left with 500,000 silver: all of it goes, the city holds less, no prize comes.
    ASSERT_EQ(server.control("silver 500000").value_or(""), "ok silver 500000 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(test::consoleState(client)["playerInfo"]["money"], 500000);
    ASSERT_EQ(client.command("tap UITradeMain map/page1/city2").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UITradeBuildInfo nodeWindow/btnTrade").back(), "ok");
    ASSERT_EQ(client.command("wait 5").back(), "ok");
    const auto afterLoss = test::consoleState(client);
    EXPECT_EQ(afterLoss["playerInfo"]["money"], 0);
    EXPECT_EQ(afterLoss["playerInfo"]["gold"], 8008) << "a loss gives no prize";
    EXPECT_EQ(afterLoss["playerInfo"]["food"], 100049999);
    EXPECT_EQ(bagOf(client).value("5711", 0), 6);
    EXPECT_TRUE(
        has(client.command("tree UITradeProcess panelFail"), "\"通商失败，城池银两已减少，请再接再厉\""));
    ASSERT_EQ(client.command("tap UITradeProcess panelFail/nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("tree UITradeMain map/page1/city2"), "imgArrow (hidden)"))
        << "still the city to trade";

    // With no silver left the trade window refuses by itself, with the text of code 20.
    ASSERT_EQ(client.command("tap UITradeMain map/page1/city2").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const int asked = tradeRequests(server);
    ASSERT_EQ(client.command("tap UITradeBuildInfo nodeWindow/btnTrade").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "银两不足")) << client.log();
    EXPECT_EQ(tradeRequests(server), asked) << "nothing sent";
    EXPECT_FALSE(has(client.command("windows"), "UITradeProcess"));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

// Five cities won one by one open the one-key trade (t_global 61: 10115 won); each city's prizes
// are its t_prize rows'. The one-key panel, opened while the role could pay, is sent after the
// silver is set to 0: the server refuses it with 20 and the client shows that code's text.
TEST(TradeEndToEndTest, EachCityGivesItsTablesPrizesAndAOneKeyTradeWithoutSilverIsRefused) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_NO_FATAL_FAILURE(openTheTradeMap(server, client, "caravan 驼队"));
    EXPECT_TRUE(has(client.command("tree UITradeMain nodeOneKey/btnOneKey"), "btnOneKey (hidden)"));
    for (int n = 1; n <= 5; ++n) ASSERT_NO_FATAL_FAILURE(winCity(client, n));

    const auto won = test::consoleState(client);
    EXPECT_EQ(won["states"]["10029"], 10115) << client.log();
    // 1,357,191 + 1,638,362 + 2,039,721 + 2,601,029 + 3,377,122 = 11,013,425 for the five cities
    // at intelligence 691,056: 123,456,789 - 11,013,425.
    EXPECT_EQ(won["playerInfo"]["money"], 112443364);
    // Their prizes: 3600 (20 gold, 50,000 food) for the first two, 3601 (30 gold, 80,000 food)
    // for the next three; 3500 (5711 x1), 3501 (5903 x1), 3502 (5711 x2) twice, 3520 (5903 x3).
    EXPECT_EQ(won["playerInfo"]["gold"], 8118) << "7,988 + 20 + 20 + 30 + 30 + 30";
    EXPECT_EQ(won["playerInfo"]["food"], 100339999) << "99,999,999 + 2 x 50,000 + 3 x 80,000";
    const nlohmann::json bag = bagOf(client);
    EXPECT_EQ(bag.value("5711", 0), 10) << "5 + 1 + 2 + 2";
    EXPECT_EQ(bag.value("5903", 0), 4) << "1 + 3, none in a new role's bag";

    ASSERT_FALSE(has(client.command("tree UITradeMain nodeOneKey/btnOneKey"), "btnOneKey (hidden)"));
    ASSERT_EQ(client.command("tap UITradeMain nodeOneKey/btnOneKey").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_FALSE(has(client.command("tree UITradeMain panelOneKey"), "panelOneKey (hidden)")) << client.log();
    ASSERT_EQ(server.control("silver 0").value_or(""), "ok silver 0 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(test::consoleState(client)["playerInfo"]["money"], 0);
    const int asked = tradeRequests(server);
    ASSERT_EQ(client.command("tap UITradeMain panelOneKey/nodeWindow/btnTrade").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(tradeRequests(server), asked + 1) << "the one-key trade reached the server";
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "银两不足")) << client.log();
    EXPECT_FALSE(has(client.command("windows"), "UITradeProcess"));
    const auto refused = test::consoleState(client);
    EXPECT_EQ(refused["states"]["10029"], 10115) << "nothing won";
    EXPECT_EQ(refused["playerInfo"]["gold"], 8118) << "nothing credited";
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace

namespace {

TEST(PalaceEndToEndTest, AHallWithHoldersIsWorshippedOnce) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login courtier 朝臣", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnHuanggong").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("tree UIPalaceMain nodeBuild/build1"), "\"太和殿\"")) << client.log();
    ASSERT_EQ(client.command("tap UIPalaceMain nodeBuild/build1").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const auto hall = client.command("tree UIPalace");
    EXPECT_TRUE(has(hall, "\"天子\"")) << client.log();
    EXPECT_TRUE(has(hall, "txtSalary [Text] \"20\"")) << "level 1's 10, doubled by activity 1914";
    EXPECT_TRUE(has(hall, "imgWorshipped (hidden)"));
    ASSERT_EQ(client.command("tap UIPalace btnMobai").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("tree UIPalace imgWorshipped"), "(hidden)"));
    EXPECT_EQ(client.command("tap UIPalace btnMobai").back(),
              "error: the node does not take input: btnMobai is hidden (tree UIPalace shows it)");

    // The server remembers: the hall opened again shows the worship taken.
    ASSERT_EQ(client.command("tap UIPalace btnClose").back(), "ok");
    ASSERT_EQ(client.command("tap UIPalaceMain nodeBuild/build2").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIPalace btnMobai"), "btnMobai (hidden)"));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
