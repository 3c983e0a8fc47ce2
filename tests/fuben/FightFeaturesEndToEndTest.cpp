// The dungeon, the expedition and the trial ground through the console against the sandbox
// server, on a role whose level opens all three: a wave felled in the dungeon's army phase, an
// expedition target beaten as a soldier battle, and a trial stage fought and replayed.

#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(FightFeaturesEndToEndTest, ADungeonWaveAnExpeditionTargetAndATrialStage) {
    test::SandboxServerProcess server;
    // The 64-bit values' retainers: 1101's force of 5,000,000,123 fells a dungeon wave at a blow.
    ASSERT_TRUE(server.start({"--role-level", "60", "--wide-values"})) << server.log();
    ASSERT_EQ(server.control("dungeon 12:30").value_or(""), "ok dungeon 12:30");
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login veteran 老将", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));
    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");

    // The dungeon, in the army phase. The proposed retainer (here the weakest, 1109, whose 9,800
    // force strikes for 980) wears the first wave down; the proposals that follow fell it.
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnFuben").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIFubenMain")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIFubenMain txtState"), "蛮军攻城中，剩余时间："))
        << joined(client.command("tree UIFubenMain"));
    EXPECT_TRUE(has(client.command("tree UIFubenMain btnEnter"), "\"进入\""));
    ASSERT_EQ(client.command("tap UIFubenMain btnEnter").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIFubenFight")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIFubenFight txtTitle"), "\"蛮军斥候\""));
    EXPECT_TRUE(has(client.command("tree UIFubenFight btnFight"), "\"战斗\""));
    // The retainer choice lies over the fight button with its mask: the button takes no finger
    // until the choice is closed, while the choice's own buttons, drawn above the mask, take it.
    ASSERT_EQ(client.command("tap UIFubenFight nodePortrait").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_EQ(client.command("tap UIFubenFight btnFight").back(),
              "error: covered by panelChoose/mask of UIFubenFight "
              "(tap UIFubenFight panelChoose/nodeWindow/btnClose to close it)");
    EXPECT_EQ(client.command("tap UIFubenFight panelChoose/nodeWindow/btnSort").back(), "ok");
    ASSERT_EQ(client.command("tap UIFubenFight panelChoose/nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIFubenFight btnFight").back(), "ok");
    ASSERT_EQ(client.command("wait 3").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIFubenFight panelLose/nodeWindow/txtText"),
                    "\"第1波蛮军受到980点伤害，尚未击退\""))
        << client.log();
    bool felled = false;
    for (int strike = 2; strike <= 10 && !felled; ++strike) {
        ASSERT_EQ(client.command("tap UIFubenFight panelLose/mask").back(), "ok") << strike;
        ASSERT_EQ(client.command("wait 1").back(), "ok");
        ASSERT_EQ(client.command("tap UIFubenFight btnFight").back(), "ok") << strike;
        ASSERT_EQ(client.command("wait 3").back(), "ok");
        felled =
            has(client.command("tree UIFubenFight panelWin/nodeWindow/txtWave"), "\"成功击退第1波蛮军\"");
    }
    ASSERT_TRUE(felled) << client.log();
    EXPECT_TRUE(has(client.command("tree UIFubenFight txtTitle"), "\"蛮军游骑\""));
    // The won wave's panel shrinks away before its mask lets the close button have the finger.
    ASSERT_EQ(client.command("tap UIFubenFight panelWin/mask").back(), "ok");
    EXPECT_EQ(client.command("tap UIFubenFight btnClose").back(),
              "error: covered by panelWin/mask of UIFubenFight");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIFubenFight btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIFubenMain btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");

    // The expedition: the first target of wave 1 falls to 100,000,000 soldiers.
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnTaofa").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UITaoFaMain")) << client.log();
    EXPECT_TRUE(has(client.command("tree UITaoFaMain txtWave"), "\"第1波\""));
    ASSERT_EQ(client.command("tap UITaoFaMain nodeTargets/nodeTaoFaMuBiao1/btnFight").back(), "ok");
    ASSERT_EQ(client.command("wait 12").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UITaoFaWinPanel")) << client.log();
    EXPECT_TRUE(has(client.command("tree UITaoFaWinPanel nodeWin/txtDesc"), "成功讨伐第1波：叛军先锋"));
    ASSERT_EQ(client.command("tap UITaoFaWinPanel mask").back(), "ok");
    ASSERT_EQ(client.command("wait 2").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UITaoFaMain txtWave"), "\"第2波\"")) << client.log();
    ASSERT_EQ(client.command("tap UITaoFaMain btnClose").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");

    // The trial ground: stage 1 with the strongest retainer, replayed to its end.
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnShilianzhidi").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIShilianzhidi")) << client.log();
    ASSERT_EQ(client.command("tap UIShilianzhidi nodeTower/stage1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIShilianzhidi panelChoose/nodeWindow/btnFight"), "\"战斗\""));
    EXPECT_TRUE(
        has(client.command("tree UIShilianzhidi panelChoose/nodeWindow/list/content/item0/btnChuZhan"),
            "\"出战\""));
    ASSERT_EQ(
        client.command("tap UIShilianzhidi panelChoose/nodeWindow/list/content/item0/btnChuZhan").back(),
        "ok")
        << client.log();
    ASSERT_EQ(client.command("tap UIShilianzhidi panelChoose/nodeWindow/btnFight").back(), "ok");
    ASSERT_EQ(client.command("wait 20").back(), "ok");
    const bool won = !has(client.command("tree UIShilianzhidi panelWin"), "panelWin (hidden)");
    const bool lost = !has(client.command("tree UIShilianzhidi panelLose"), "panelLose (hidden)");
    EXPECT_TRUE(won || lost) << client.log();
}

}  // namespace
