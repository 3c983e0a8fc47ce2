// The real gameclient against the sandbox server: a new role on the own channel buys gold from
// the top-up window; the sandbox credits it only by its pushes.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

TEST(RechargeEndToEndTest, GoldBoughtOnTheOwnChannelArrivesWithTheServersPush) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login buyer 买家", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    // 8,888 less the opening's favour of 1211, 90 x 10.
    ASSERT_EQ(test::consoleState(client)["playerInfo"]["gold"], 7988);

    ASSERT_EQ(client.command("tap UIHouse uiZhuchengDing/btnAddYuanbao").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    const std::string row = "nodeBottom/nodeList/listChongZhi/View/Content/nodePrefab[0]";
    EXPECT_EQ(client.command("tree UIRecharge " + row + "/btn/txtTitle"),
              (std::vector<std::string>{"txtTitle [Text] \"60元宝\"", "ok"}));
    EXPECT_EQ(client.command("tree UIRecharge " + row + "/btn/imgTagBg/txtTagValue"),
              (std::vector<std::string>{"txtTagValue [Text] \"首充双倍\"", "ok"}));

    ASSERT_EQ(client.command("tap UIRecharge " + row + "/btn").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // Order id, direct charge, then the gold push: 60 and the first purchase's 60 more, 7,988 + 120.
    const auto json = test::consoleState(client);
    EXPECT_EQ(json["playerInfo"]["gold"], 8108) << client.log() << server.log();
    EXPECT_EQ(json["playerInfo"]["vipExp"], 6);
    EXPECT_EQ(json["states"]["10004"], 1);
    EXPECT_TRUE(json["pendingPurchases"].empty());
    EXPECT_EQ(client.command("tree UIRecharge nodePayTips/nodeWindow/txtValue"),
              (std::vector<std::string>{"txtValue [Text] \"120\"", "ok"}));
    EXPECT_EQ(client.command("tree UIHouse uiZhuchengDing/nodeGold/txtNum"),
              (std::vector<std::string>{"txtNum [Text] \"8108\"", "ok"}));
    EXPECT_TRUE(test::hasLine(client.command("tree UIRecharge " + row + "/btn/imgTagBg"),
                              "imgTagBg (hidden) [Image]"))
        << "the bonus is gone with the first purchase";
    // A publisher's notice for an order that is not open credits nothing.
    EXPECT_EQ(server.control("paid SBX-1-101"), std::optional<std::string>("error: no open order SBX-1-101"));
}

}  // namespace
