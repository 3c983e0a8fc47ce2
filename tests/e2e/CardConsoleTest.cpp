// The welfare hub through the console of the real client against the sandbox. A card bought
// there: the server credits it with the gold push and sends its buy time in the state push after
// it; from then on the panel shows the card held and offers no second payment. The first charge's
// gift is then taken once, and before any recharge its "前往充值" opens the top-up window where the
// player's finger reaches it, above the hub.

#include "ConsoleSession.h"

#include <algorithm>
#include <string>

namespace {

class CardConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eCard", "买卡官"); }
};

const std::string kBookCardPanel = "nodeWindow/nodeCenter/nodetianshuka/";

TEST_F(CardConsoleTest, TheBookCardIsBoughtOnceOnly) {
    run("tap UIHouse uiZhuchengdi/btnWelfare");
    run("wait 1");
    ASSERT_TRUE(open("UIFuli")) << client.log();
    ASSERT_EQ(line("UIFuli", "nodeWindow/listTab/View/Content/nodePrefab[2]/txtName"),
              "txtName [Text] \"天书卡\"");
    run("tap UIFuli nodeWindow/listTab/View/Content/nodePrefab[2]/imgBg");
    run("wait 1");
    ASSERT_EQ(line("UIFuli", kBookCardPanel + "btnGouMai/txtGouMai"), "txtGouMai [Text] \"立即购买\"");

    run("tap UIFuli " + kBookCardPanel + "btnGouMai");
    run("wait 1");
    EXPECT_EQ(line("UIFuli", kBookCardPanel + "btnGouMai"), "btnGouMai (hidden) [Image Button]")
        << client.log();
    EXPECT_EQ(line("UIFuli", kBookCardPanel + "nodeRewardNo/txtSign"), "txtSign [Text] \"已激活\"");
    EXPECT_NE(client.command("tap UIFuli " + kBookCardPanel + "btnGouMai").back(), "ok")
        << "nothing to pay for twice";
    run("wait 1");
    const nlohmann::json s = state();
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["states"]["10004"], 1) << "one recharge";
    EXPECT_TRUE(s["states"].contains("12014")) << "the card's buy time";
}

// After a first recharge (the book card) the first charge's button takes the gift: its 200 gold
// arrive by the gold push, and the panel offers it no more.
TEST_F(CardConsoleTest, TheFirstChargeGiftIsTakenOnceAfterACardIsBought) {
    run("tap UIHouse uiZhuchengdi/btnWelfare");
    run("wait 1");
    ASSERT_TRUE(open("UIFuli")) << client.log();
    run("tap UIFuli nodeWindow/listTab/View/Content/nodePrefab[2]/imgBg");
    run("wait 1");
    run("tap UIFuli " + kBookCardPanel + "btnGouMai");
    run("wait 1");
    // The opening's favour of 1211 took 90 x 10 of the 8,888 before the card's 280.
    ASSERT_EQ(state()["playerInfo"]["gold"], 8888 - 900 + 280) << client.log();

    const std::string tab = "nodeWindow/listTab/View/Content/nodePrefab[8]/";
    ASSERT_EQ(line("UIFuli", tab + "txtName"), "txtName [Text] \"首充\"");
    run("tap UIFuli " + tab + "imgBg");
    run("wait 1");
    const std::string panel = "nodeWindow/nodeCenter/nodeShouChong/";
    ASSERT_EQ(line("UIFuli", panel + "btnChongZhi/txtChongZhi"), "txtChongZhi [Text] \"领取\"")
        << client.log();
    // The panel shows the gift's items alone (t_prize 10: 5952 x1, 5953 x2, 5954 x1, 5412 x10):
    // those are given, and no gold.
    const auto heldOf = [this](const std::string& sid) {
        const auto lines = client.command("state items");
        const nlohmann::json bag =
            lines.size() == 2 ? nlohmann::json::parse(lines.front(), nullptr, false) : nlohmann::json();
        return bag.is_object() && bag.contains(sid) ? bag[sid].get<int>() : 0;
    };
    const int tokens = heldOf("5412");
    run("tap UIFuli " + panel + "btnChongZhi");
    run("wait 1");
    EXPECT_EQ(heldOf("5412"), tokens + 10) << client.log();
    EXPECT_EQ(state()["playerInfo"]["gold"], 8888 - 900 + 280) << client.log();
    EXPECT_EQ(line("UIFuli", panel + "btnChongZhi"), "btnChongZhi (hidden) [Image Button]");
    EXPECT_NE(client.command("tap UIFuli " + panel + "btnChongZhi").back(), "ok") << "nothing to take twice";
    EXPECT_EQ(heldOf("5412"), tokens + 10);
    EXPECT_EQ(state()["playerInfo"]["gold"], 8888 - 900 + 280);
}

TEST_F(CardConsoleTest, TheFirstChargeLeadsToATopUpWindowAboveTheHub) {
    run("tap UIHouse uiZhuchengdi/btnWelfare");
    run("wait 1");
    ASSERT_TRUE(open("UIFuli")) << client.log();
    const std::string tab = "nodeWindow/listTab/View/Content/nodePrefab[8]/";
    ASSERT_EQ(line("UIFuli", tab + "txtName"), "txtName [Text] \"首充\"");
    run("tap UIFuli " + tab + "imgBg");
    run("wait 1");
    const std::string panel = "nodeWindow/nodeCenter/nodeShouChong/";
    ASSERT_EQ(line("UIFuli", panel + "btnChongZhi/txtChongZhi"), "txtChongZhi [Text] \"前往充值\"");

    run("tap UIFuli " + panel + "btnChongZhi");
    run("wait 1");
    const auto windows = client.command("windows");
    const auto at = [&windows](const std::string& line) {
        return std::find(windows.begin(), windows.end(), line);
    };
    ASSERT_NE(at("UIRecharge Popup"), windows.end()) << client.log();
    EXPECT_GT(at("UIRecharge Popup"), at("UIFuli Popup")) << "drawn over the hub";
    // The hub's full-screen mask does not cover it: its close takes the finger and gives the hub back.
    run("tap UIRecharge nodeTop/btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIRecharge"));
    ASSERT_TRUE(open("UIFuli"));
    run("tap UIFuli nodeWindow/listTab/View/Content/nodePrefab[0]/imgBg");
}

}  // namespace
