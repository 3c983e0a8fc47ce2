// The caravan trade through the console against the sandbox server: the level push opens the
// trade building, the first city is won at the formula's cost (the silver push arrives before the
// reply), the caravan walks on, and the second city, beyond the silver left, is lost.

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
    // 123,456,789 silver less 3,000,000 / (1 + 3 atan((691,056 / 303,000 - 1) / 3)) = 1,357,191
    // at the role's intelligence, its retainers' total.
    const auto afterWin = test::consoleState(client);
    EXPECT_EQ(afterWin["playerInfo"]["money"], 122099598);
    EXPECT_EQ(afterWin["playerInfo"]["food"], 100049999) << "the award's food, pushed before the reply";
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

    // 577,790 for the second city is beyond a caravan left with 500,000: all of it goes, the city
    // holds less.
    ASSERT_EQ(server.control("trade-silver 500000").value_or(""), "ok trade-silver 500000 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(test::consoleState(client)["playerInfo"]["money"], 500000);
    ASSERT_EQ(client.command("tap UITradeMain map/page1/city2").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UITradeBuildInfo nodeWindow/btnTrade").back(), "ok");
    ASSERT_EQ(client.command("wait 5").back(), "ok");
    EXPECT_EQ(test::consoleState(client)["playerInfo"]["money"], 0);
    EXPECT_TRUE(
        has(client.command("tree UITradeProcess panelFail"), "\"通商失败，城池银两已减少，请再接再厉\""));
    ASSERT_EQ(client.command("tap UITradeProcess panelFail/nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("tree UITradeMain map/page1/city2"), "imgArrow (hidden)"))
        << "still the city to trade";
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
    EXPECT_EQ(client.command("tap UIPalace btnMobai").back(), "error: the node does not take input");

    // The server remembers: the hall opened again shows the worship taken.
    ASSERT_EQ(client.command("tap UIPalace btnClose").back(), "ok");
    ASSERT_EQ(client.command("tap UIPalaceMain nodeBuild/build2").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIPalace btnMobai"), "btnMobai (hidden)"));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
