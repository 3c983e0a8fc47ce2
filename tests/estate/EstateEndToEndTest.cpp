// The estate and the affairs through the real client against the sandbox server: the steward
// opens the estate window on the server's counters, a collection arrives with its money push,
// the counters keep regenerating on the virtual clock after the window closed, and the
// secretary's affairs window answers a case and shows the next one.

#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether a line of a `tree` dump names the node and carries exactly the text.
bool treeHas(const std::vector<std::string>& tree, const std::string& node, const std::string& text) {
    for (const auto& l : tree)
        if (l.find(node) != std::string::npos && l.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
}

nlohmann::json state(test::ClientProcess& client) {
    const auto lines = client.command("state");
    if (lines.size() != 2 || lines[1] != "ok") return nullptr;
    return nlohmann::json::parse(lines[0], nullptr, false);
}

TEST(EstateEndToEndTest, CollectAndAnswerACaseAgainstTheSandbox) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("login estateUser 理财官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));

    // The steward: the server's estate state, then the window on it.
    ASSERT_EQ(
        client.command("tap UIHouse Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/nodeGuanJia/btnNpc")
            .back(),
        "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(hasLine(client.command("windows"), "UIJingYing Normal")) << client.log();
    auto tree = client.command("tree UIJingYing nodeWindow/nodeBusiness");
    EXPECT_TRUE(treeHas(tree, "txtCount", "2/3")) << client.log();

    ASSERT_EQ(client.command("tap UIJingYing nodeWindow/nodeBusiness/btnCollect").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    nlohmann::json s = state(client);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["playerInfo"]["business"], 1);
    // The money push carried the new total: 123,456,789 and the gain, the role's intelligence of
    // 691,056, as the window's yield line says.
    EXPECT_EQ(s["playerInfo"]["money"], 124'147'845LL);
    tree = client.command("tree UIJingYing nodeWindow/nodeTop/nodeMoney");
    EXPECT_TRUE(treeHas(tree, "txtNum", "1.241亿"));

    // Closed, the counters still regenerate on the virtual clock: conscription was spent and
    // comes back after its half hour.
    ASSERT_EQ(client.command("tap UIJingYing nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(hasLine(client.command("windows"), "UIJingYing Normal"));
    EXPECT_EQ(state(client)["playerInfo"]["recruit"], 0);
    ASSERT_EQ(client.command("wait 1800", 120s).back(), "ok");
    s = state(client);
    EXPECT_EQ(s["playerInfo"]["recruit"], 1) << s.dump();

    // The secretary: the affairs window on the case on top.
    ASSERT_EQ(
        client.command("tap UIHouse Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/nodeShiYe/btnNpc")
            .back(),
        "ok")
        << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(hasLine(client.command("windows"), "UIZhengWu Normal")) << client.log();
    tree = client.command("tree UIZhengWu");
    EXPECT_TRUE(treeHas(tree, "txtDesc", "城中商铺遭地痞滋扰，商户联名上书，请大人定夺。"));
    EXPECT_TRUE(treeHas(tree, "txtCount", "待处理政务：2/3"));

    ASSERT_EQ(client.command("tap UIZhengWu nodeWindow/btnAnswer1").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    s = state(client);
    EXPECT_EQ(s["playerInfo"]["zhengwuData"]["count"], 1);
    EXPECT_EQ(s["playerInfo"]["zhengwuData"]["eventSid"], 2);
    EXPECT_EQ(s["playerInfo"]["money"], 124'147'845LL + 557'844)
        << "with the money push of the answer, the amount the window showed";
    tree = client.command("tree UIZhengWu");
    EXPECT_TRUE(treeHas(tree, "txtDesc", "城外农田久旱无雨，百姓忧心秋收，请大人定夺。"));
    EXPECT_TRUE(treeHas(tree, "txtCount", "待处理政务：1/3"));

    // The second answer's political achievement arrives with the level push.
    ASSERT_EQ(client.command("tap UIZhengWu nodeWindow/btnAnswer2").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    s = state(client);
    EXPECT_EQ(s["playerInfo"]["exp"], 1) << "the level row's political achievement, as shown";
    EXPECT_EQ(s["playerInfo"]["zhengwuData"]["count"], 0);
    tree = client.command("tree UIZhengWu nodeWindow/nodeRefill");
    EXPECT_EQ(tree.front().rfind("nodeRefill", 0), 0u);
    EXPECT_EQ(tree.front().find("(hidden)"), std::string::npos) << "no case left: the refill panel shows";
}

}  // namespace
