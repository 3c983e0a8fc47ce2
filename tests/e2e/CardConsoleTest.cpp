// A card bought in the welfare hub, through the console of the real client against the sandbox:
// the server credits it with the gold push and sends its buy time in the state push after it;
// from then on the panel shows the card held and offers no second payment.

#include "ConsoleSession.h"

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

}  // namespace
