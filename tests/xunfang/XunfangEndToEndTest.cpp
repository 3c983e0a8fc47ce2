// The shipped client against the sandbox server: a role that has reached the visits' level
// leaves the residence, taps the visit building, sees its stamina, visits once and reads the
// result card, and finds the stamina spent in the state the server sends back.

#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The text of the one node a `tree <window> <path>` answer shows: `name [Text] "text"`.
std::string shownText(const std::vector<std::string>& answer) {
    if (answer.empty()) return {};
    const std::string& line = answer.front();
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    return open == std::string::npos || close <= open ? std::string()
                                                      : line.substr(open + 1, close - open - 1);
}

// Whether `windows` lists a window of that key.
bool isOpen(test::ClientProcess& client, const std::string& key) {
    const auto windows = client.command("windows");
    return std::any_of(windows.begin(), windows.end(),
                       [&](const std::string& l) { return l.rfind(key + " ", 0) == 0; });
}

TEST(XunfangEndToEndTest, ARoleVisitsTheTownFromTheMainCity) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login visitUser 寻访官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));

    // Below level 6 the building says why it stays shut and asks nothing.
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnXunfang").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_FALSE(isOpen(client, "UIXunfang"));
    EXPECT_TRUE(isOpen(client, "uiPopupWarning")) << "the gate's toast";

    ASSERT_EQ(server.control("level 6"), std::optional<std::string>("ok level 6 1"));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnXunfang").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(isOpen(client, "UIXunfang")) << client.log();
    EXPECT_EQ(shownText(client.command("tree UIXunfang nodeBottom/txtStamina")), "5/5");

    ASSERT_EQ(client.command("tap UIXunfang nodeBottom/btnXunfang").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 5").back(), "ok");
    EXPECT_EQ(shownText(client.command("tree UIXunfang nodeBottom/txtStamina")), "4/5");
    const auto cardTree = client.command("tree UIXunfang nodeResult");
    ASSERT_FALSE(cardTree.empty());
    EXPECT_EQ(cardTree.front().find("(hidden)"), std::string::npos) << cardTree.front();
    EXPECT_FALSE(shownText(client.command("tree UIXunfang nodeResult/nodeContent/txtBuilding")).empty());
    ASSERT_EQ(client.command("tap UIXunfang nodeResult/btnClose").back(), "ok");
    ASSERT_EQ(client.command("tap UIXunfang nodeTop/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("quit").back(), "ok");
}

TEST(XunfangEndToEndTest, TheSandboxCanStartNewRolesAtTheVisitsLevel) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start({"--role-level", "6"})) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login levelUser 六品官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    const auto state = client.command("state");
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(state[0]).at("playerInfo").at("level"), 6);
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnXunfang").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(isOpen(client, "UIXunfang")) << client.log();
    EXPECT_EQ(client.command("quit").back(), "ok");
}

// The relief window's silver and food reliefs lower the top bar's totals by their cost, and a
// grant afterwards adds to what the relief left: the visits spend the role's own silver.
TEST(XunfangEndToEndTest, AReliefFromTheVisitsWindowLowersTheTopBar) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start({"--role-level", "6"})) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login reliefUser 赈灾官", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnXunfang").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(isOpen(client, "UIXunfang")) << client.log();
    const auto bar = [&](const char* field) {
        return shownText(client.command(std::string("tree UIXunfang nodeTop/") + field));
    };

    // Two visits lower fortune from the reliefs' cap of 90 to 86, room for two reliefs; what
    // they find may move the totals.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(client.command("tap UIXunfang nodeBottom/btnXunfang").back(), "ok") << client.log();
        ASSERT_EQ(client.command("wait 5").back(), "ok");
        ASSERT_EQ(client.command("tap UIXunfang nodeResult/btnClose").back(), "ok");
    }
    // The bar shows silver above a hundred million in its short form; the record holds the total.
    const auto state = client.command("state");
    ASSERT_EQ(state.size(), 2u);
    const nlohmann::json player = nlohmann::json::parse(state[0]).at("playerInfo");
    const std::int64_t silver = player.at("money").get<std::int64_t>();
    const std::int64_t food = player.at("food").get<std::int64_t>();
    EXPECT_EQ(bar("txtFood"), std::to_string(food));
    EXPECT_GT(silver, 123'000'000);
    EXPECT_GT(food, 99'000'000);

    ASSERT_EQ(client.command("tap UIXunfang nodeBottom/btnAddFate").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(shownText(client.command("tree UIXunfang nodeRelief/nodeWindow/btnMoney/txtCost")), "32000000");
    ASSERT_EQ(client.command("tap UIXunfang nodeRelief/nodeWindow/btnMoney").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(bar("txtMoney"), std::to_string(silver - 32'000'000));
    EXPECT_EQ(bar("txtFood"), std::to_string(food));
    EXPECT_EQ(shownText(client.command("tree UIXunfang nodeRelief/nodeWindow/btnFood/txtCost")), "64000000");

    ASSERT_EQ(client.command("tap UIXunfang nodeRelief/nodeWindow/btnFood").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(bar("txtFood"), std::to_string(food - 64'000'000));
    EXPECT_EQ(bar("txtMoney"), std::to_string(silver - 32'000'000));

    ASSERT_EQ(server.control("money 5"), std::optional<std::string>("ok money 5 1"));
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(bar("txtMoney"), std::to_string(silver - 32'000'000 + 5));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
