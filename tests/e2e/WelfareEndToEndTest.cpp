// The welfare hub and the shop against the sandbox server, through the console as a player: the
// bottom bar's welfare button, today's sign (the server's counts arrive by state push and stay
// with the role), and a purchase that the shop's next list reflects.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The text of the first `tree` line of a node, or "".
std::string textOf(test::ClientProcess& client, const std::string& window, const std::string& path) {
    const auto lines = client.command("tree " + window + " " + path);
    if (lines.size() < 2) return "";
    const auto open = lines[0].find('"');
    const auto close = lines[0].rfind('"');
    return open == std::string::npos || close <= open ? "" : lines[0].substr(open + 1, close - open - 1);
}

const std::string kSign = "nodeWindow/nodeCenter/nodeQianDao/";

TEST(WelfareEndToEndTest, APlayerSignsInFromTheWelfareButtonAndTheCountsStayWithTheRole) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("login signer 签到官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("wait 2").back(), "ok");

    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnWelfare").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::hasLine(client.command("windows"), "UIFuli Popup")) << client.log();
    EXPECT_EQ(textOf(client, "UIFuli", "nodeWindow/txtTitle"), "每日签到");
    EXPECT_EQ(textOf(client, "UIFuli", kSign + "txtCount"), "本月已签到0天，累计签到0天");

    ASSERT_EQ(client.command("tap UIFuli " + kSign + "listDay/View/Content/nodePrefab[0]/btnClick").back(),
              "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(textOf(client, "UIFuli", kSign + "txtCount"), "本月已签到1天，累计签到1天") << client.log();
    auto json = test::consoleState(client);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["dailyStates"]["14"], 1);
    EXPECT_EQ(json["states"]["10005"], 1);
    EXPECT_EQ(json["states"]["10010"], 1);

    // A second tap on the first day: today is signed, so nothing is sent and nothing changes.
    ASSERT_EQ(client.command("tap UIFuli " + kSign + "listDay/View/Content/nodePrefab[0]/btnClick").back(),
              "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(textOf(client, "UIFuli", kSign + "txtCount"), "本月已签到1天，累计签到1天");
    ASSERT_EQ(client.command("tap UIFuli nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(test::hasLine(client.command("windows"), "UIFuli Popup"));

    // The shop: goods 103 has 9 left, so one tap buys one; the next list says 8.
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnShop").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(test::hasLine(client.command("windows"), "UIShangcheng Popup")) << client.log();
    const std::string row = "nodeWindow/pageDanPin/listDanPin/View/Content/nodePrefab[2]/";
    EXPECT_EQ(textOf(client, "UIShangcheng", row + "txtRemain"), "剩余次数：9");
    ASSERT_EQ(client.command("tap UIShangcheng " + row + "btnBuy").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(textOf(client, "UIShangcheng", row + "txtRemain"), "剩余次数：8") << client.log();
    json = test::consoleState(client);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["isShopDanPinRedDotTips"], false);

    // The next login of the role brings today's sign and the month's count with the record.
    ASSERT_EQ(client.command("quit").back(), "ok");
    test::ClientProcess again;
    ASSERT_TRUE(again.start(server.httpPort()));
    ASSERT_EQ(again.command("wait 1").back(), "ok");
    ASSERT_EQ(again.command("login signer", 30s).back(), "ok") << again.log();
    ASSERT_TRUE(test::leaveTheOpening(again));
    json = test::consoleState(again);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["dailyStates"]["14"], 1);
    EXPECT_EQ(json["states"]["10005"], 1);
    ASSERT_EQ(again.command("tap UIHouse uiZhuchengdi/btnWelfare").back(), "ok") << again.log();
    ASSERT_EQ(again.command("wait 1").back(), "ok");
    EXPECT_EQ(textOf(again, "UIFuli", kSign + "txtCount"), "本月已签到1天，累计签到1天");
}

}  // namespace
