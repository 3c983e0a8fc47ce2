// The real client against the sandbox through the console: what a road costs or gives arrives
// as the server's pushes, so the player's totals move by exactly that, and a claim is granted once.

#include "EndToEndClient.h"
#include "SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using namespace std::chrono_literals;

class SpendAndGainConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(client.start(server.httpPort()));
        ASSERT_EQ(client.command("wait 1").back(), "ok");
    }
    void enter(const std::string& account, const std::string& role) {
        ASSERT_EQ(client.command("login " + account + " " + role, 30s).back(), "ok") << client.log();
        ASSERT_TRUE(test::leaveTheOpening(client));
    }
    void tap(const std::string& window, const std::string& path) {
        ASSERT_EQ(client.command("tap " + window + " " + path).back(), "ok") << path << "\n" << client.log();
        ASSERT_EQ(client.command("wait 1").back(), "ok");
    }
    nlohmann::json player() {
        const nlohmann::json state = test::consoleState(client);
        return state.is_object() ? state["playerInfo"] : nlohmann::json();
    }

    test::SandboxServerProcess server;
    test::ClientProcess client;
};

// Without --wide-values the played role's numbers are a player's, not the 64-bit fields' tests'.
TEST_F(SpendAndGainConsoleTest, ThePlayedRoleCarriesPlausibleNumbers) {
    enter("player", "寻常官");
    const nlohmann::json p = player();
    // The opening's favour (the guide's) redraws another confidante's record, which may come first.
    nlohmann::json first;
    for (const auto& w : p["wifeList"])
        if (w["sid"] == 1201) first = w;
    ASSERT_FALSE(first.is_null()) << p["wifeList"].dump().substr(0, 400);
    EXPECT_EQ(first["intimacy"], 3200);
    EXPECT_EQ(first["charm"], 18000);
    ASSERT_FALSE(p["chlidrenlist"].empty()) << p.dump().substr(0, 400);
    EXPECT_EQ(p["chlidrenlist"][0]["name"], "赵乾");
    EXPECT_EQ(p["chlidrenlist"][0]["fight"], 420);
    // 李文渊 at level 151 and the role's power, the ten retainers' attributes together.
    ASSERT_FALSE(p["guestList"].empty()) << p.dump().substr(0, 400);
    EXPECT_EQ(p["guestList"][0]["sid"], 1101);
    EXPECT_EQ(p["guestList"][0]["fight"], 486123);
    EXPECT_EQ(p["power"], 2934580);
}

TEST_F(SpendAndGainConsoleTest, ARetainerLevelUpTakesItsSilverThroughTheMoneyPush) {
    enter("spender", "花银官");
    EXPECT_EQ(player()["money"], 123456789);
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "uiZhuchengdi/btnMenke");
    tap("UIMenke", "nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
    // Ten levels of 李文渊 from 151: 58,141,830 silver less the 1,250,000 his experience holds.
    tap("UIMenkeDetail", "nodeAttr/btnLevelUp");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_TRUE(test::treeHas(client.command("tree UIMenkeDetail nodeAttr/txtLevel"), "txtLevel", "161"))
        << client.log();
    EXPECT_EQ(player()["money"], 66564959);
}

// Awakening from the main city: 李文渊's step from star 2 takes the 30 of 5170 and of 6101 the bag
// holds, through the item push; the window then shows star 3 and the next step's 45 and 40 unmet.
TEST_F(SpendAndGainConsoleTest, AnAwakeningTakesItsItemsThroughTheItemPush) {
    enter("awakener", "觉醒官");
    ASSERT_EQ(server.control("level 50").value_or(""), "ok level 50 1");  // awakening opens at 50
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "uiZhuchengdi/btnMenke");
    tap("UIMenke", "nodeWindow/list/View/Content/nodePrefab[0]/btnHead");
    tap("UIMenkeDetail", "nodePortrait/btnJuexing");
    auto tree = client.command("tree UIJuexing nodeWindow");
    EXPECT_TRUE(test::treeHas(tree, "txtStarLevel", "觉醒等级：二")) << client.log();
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "30/30")) << "both items held, in green";
    tap("UIJuexing", "nodeWindow/btnAwaken");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    tree = client.command("tree UIJuexing nodeWindow");
    EXPECT_TRUE(test::treeHas(tree, "txtStarLevel", "觉醒等级：三")) << client.log();
    // The counts held come from the bag, which only the item push lowered.
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "0/45"));
    EXPECT_TRUE(test::treeHas(tree, "txtCount", "0/40"));
}

TEST_F(SpendAndGainConsoleTest, AMailAttachmentIsTakenOnceAndTheMailIsGoneOnReopen) {
    enter("reader", "收信官");
    EXPECT_EQ(player()["gold"], 8888);
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "btnMail");
    // The letter is listed first, the maintenance mail with its attachment second.
    tap("UIMailList", "nodeWindow/list/View/Content/nodePrefab[1]/btnRow");
    tap("UIMailList", "nodeDetail/btnClaim");
    // The maintenance mail's 100 gold arrive by the gold push.
    EXPECT_EQ(player()["gold"], 8988) << client.log();
    tap("UIMailList", "nodeWindow/btnClose");
    tap("UIMainCity", "btnMail");
    const nlohmann::json state = test::consoleState(client);
    ASSERT_TRUE(state.is_object());
    ASSERT_EQ(state["mailListData"].size(), 1u) << state["mailListData"].dump();
    EXPECT_EQ(state["mailListData"][0]["title"], "同僚来信");
}

TEST_F(SpendAndGainConsoleTest, TheDailySignRaisesGoldAndSilverThroughTheirPushes) {
    enter("signer2", "签到者");
    tap("UIHouse", "uiZhuchengdi/btnWelfare");
    tap("UIFuli", "nodeWindow/nodeCenter/nodeQianDao/listDay/View/Content/nodePrefab[0]/btnClick");
    const nlohmann::json p = player();
    EXPECT_EQ(p["gold"], 8908) << client.log();
    EXPECT_EQ(p["money"], 123476789);
}

TEST_F(SpendAndGainConsoleTest, ARewardCodePaysOnceAndASecondUseIsRefusedWithItsText) {
    enter("redeemer", "兑换官");
    tap("UIHouse", "uiZhuchengdi/btnSwitch");
    tap("UIMainCity", "btnConfig");
    tap("UISettings", "nodeWindow/btnCDKey");
    ASSERT_EQ(client.command("input UICDKey nodeWindow/inputCode SANDBOX888").back(), "ok");
    tap("UICDKey", "nodeWindow/btnExchange");
    EXPECT_EQ(player()["gold"], 5'000'008'888) << client.log();
    EXPECT_FALSE(test::hasLine(client.command("windows"), "uiPopupWarning Dialog"));
    tap("UICDKey", "nodeWindow/btnExchange");
    EXPECT_TRUE(test::treeHas(client.command("tree uiPopupWarning"), "txtTiShi", "输入的奖励码不正确"))
        << client.log();
    EXPECT_EQ(player()["gold"], 5'000'008'888);
}

}  // namespace
