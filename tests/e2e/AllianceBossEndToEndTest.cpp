// The alliance's daily build, its contribution shop and a boss fight through the console against
// the sandbox server: a member builds once for gold under the sandbox's contribution doubling,
// spends the contribution in the shop and attacks the running boss with a retainer.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

using test::has;

constexpr const char* kRow = "nodeWindow/listBuild/View/Content/nodePrefab";

// The alliance requests (block 8100) the sandbox has received, from its "stats 8100=n ..." line.
int allianceRequestsReceived(test::SandboxServerProcess& server) {
    const std::string line = server.control("stats").value_or("");
    const auto at = line.find(" 8100=");
    return at == std::string::npos ? 0 : std::stoi(line.substr(at + 6));
}

TEST(AllianceBossEndToEndTest, AMemberBuildsBuysAndAttacksABoss) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login builder 建设者", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    for (const char* step :
         {"tap UIHouse uiZhuchengdi/btnSwitch", "tap UIMainCity imgBg/btnLianmeng",
          "tap UIAllianceOutside btnJoin", "tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk",
          "tap UIAllianceMain btnFigure"}) {
        ASSERT_EQ(client.command(step).back(), "ok") << step << "\n" << client.log();
        ASSERT_EQ(client.command("wait 1").back(), "ok");
    }

    // The build: the three doubling queries, then one gold build; the sandbox doubles contribution.
    ASSERT_EQ(client.command("tap UIAllianceMain nodeButtons/btnBuild").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(
        has(client.command("tree UIAllianceBuild nodeWindow/listBuild/View/Content/nodePrefab[0]/txtDesc"),
            "\"联盟经验+10，联盟财富+10，个人贡献+20\""))
        << client.log();
    auto queries = [&server] {
        std::vector<std::size_t> n;
        for (int command : {1, 14, 22, 4}) n.push_back(test::requestsReceived(server, 8100, command));
        return n;
    };
    const std::vector<std::size_t> queried = queries();
    ASSERT_EQ(
        client.command("tap UIAllianceBuild nodeWindow/listBuild/View/Content/nodePrefab[0]/btnBuild").back(),
        "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    // The build's reply and its push (30040) each reload and redraw; every query goes out once
    // (a plain member asks for no applications).
    const std::vector<std::size_t> after = queries();
    EXPECT_EQ(after[0], queried[0] + 1) << "the information";
    EXPECT_EQ(after[1], queried[1] + 1) << "the activity states";
    EXPECT_EQ(after[2], queried[2]) << "the applications";
    EXPECT_EQ(after[3], queried[3] + 1) << "the newest log entry";
    // The opening's favour of 1211 took 90 x 10 gold before the build's 4,000.
    EXPECT_EQ(test::consoleState(client)["playerInfo"]["gold"], 8888 - 900 - 4000);
    EXPECT_TRUE(has(client.command("tree UIAllianceBuild " + std::string(kRow) + "[0]/imgBuilt"),
                    "imgBuilt [Image]"));
    EXPECT_TRUE(has(client.command("tree UIAllianceBuild " + std::string(kRow) + "[1]/btnBuild"),
                    "btnBuild (hidden)"))
        << "one build a day";
    ASSERT_EQ(client.command("tap UIAllianceBuild nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIAllianceMain nodeInfo/txtScore"), "\"我的贡献：20/20\""))
        << client.log();

    // The shop: good 1 costs 10.
    ASSERT_EQ(client.command("tap UIAllianceMain nodeButtons/btnExchange").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIAllianceExchange nodeWindow/txtScore"), "\"我的贡献：20/20\""));
    ASSERT_EQ(client.command("tap UIAllianceExchange nodeWindow/listGoods/View/Content/nodePrefab[0]/btnBuy")
                  .back(),
              "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIAllianceExchange nodeWindow/txtScore"), "\"我的贡献：10/20\""))
        << client.log();
    EXPECT_TRUE(has(
        client.command("tree UIAllianceExchange nodeWindow/listGoods/View/Content/nodePrefab[0]/imgCount"),
        "\"4\""));
    ASSERT_EQ(client.command("tap UIAllianceExchange nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");

    // The boss: boss 1 runs at 150,000,000 of 400,000,000; a blow takes 60,000,000 and the id.
    ASSERT_EQ(client.command("tap UIAllianceMain nodeButtons/btnActivity").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(
        client.command("tree UIAllianceActivityList nodeWindow/listBoss/View/Content/nodePrefab[0]/txtInfo"),
        "\"剩余血量：37.5%\""))
        << client.log();
    // Open for half a minute: the killed boss counts down to the next day, so no countdown runs
    // out and the list does not ask again.
    const int before = allianceRequestsReceived(server);
    ASSERT_EQ(client.command("wait 30").back(), "ok");
    EXPECT_EQ(allianceRequestsReceived(server) - before, 0) << client.log();
    ASSERT_EQ(
        client.command("tap UIAllianceActivityList nodeWindow/listBoss/View/Content/nodePrefab[0]/btnEnter")
            .back(),
        "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIAllianceActivityFight nodeWindow/btnAttack").back(), "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 3").back(), "ok");
    const auto result = client.command("tree UIAllianceActivityFight nodeResult");
    EXPECT_TRUE(has(result, "造成6000")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceActivityFight nodeWindow/txtHp"), "\"22.5"))
        << client.log();

    // The boss closes on the server between two blows: the next one is answered `closed`.
    ASSERT_EQ(client.command("tap UIAllianceActivityFight nodeResult/btnMask").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(server.control("alliance boss-close").value_or(""), "ok alliance boss-close 1");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIAllianceActivityFight nodeWindow/btnAttack").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(
        has(client.command("tree uiPopupSingleConfirm nodeWindow/txtTiShi"), "首领已结束，无法继续挑战"))
        << client.log();
    ASSERT_EQ(client.command("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(has(client.command("windows"), "UIAllianceActivityFight"));
    EXPECT_TRUE(has(
        client.command("tree UIAllianceActivityList nodeWindow/listBoss/View/Content/nodePrefab[0]/txtInfo"),
        "已逃跑"))
        << client.log();
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
