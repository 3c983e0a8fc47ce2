// The stages through the console against the sandbox server: the main city's stage building
// opens the map, the first wave is won (the soldier push arrives before the reply) and the next
// wave set up; a scripted loss of part of the soldiers ends its battle too, on the loss panel.

#include "e2e/EndToEndClient.h"
#include "e2e/SandboxServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Whether the answer holds the line whole.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

nlohmann::json state(test::ClientProcess& client) {
    const auto lines = client.command("state");
    if (lines.size() != 2 || lines[1] != "ok") return nullptr;
    return nlohmann::json::parse(lines[0], nullptr, false);
}

TEST(GuanqiaEndToEndTest, AWaveIsWonAndTheNextLostWithPartOfTheSoldiers) {
    test::SandboxServerProcess server;
    ASSERT_TRUE(server.start()) << server.log();
    test::ClientProcess client;
    ASSERT_TRUE(client.start(server.httpPort()));
    ASSERT_EQ(client.command("login general 出征", 30s).back(), "ok") << client.log();
    ASSERT_TRUE(test::leaveTheOpening(client));

    ASSERT_EQ(client.command("tap UIHouse uiZhuchengdi/btnSwitch").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_EQ(client.command("tap UIMainCity imgBg/btnGuanka").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIGuanqia")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIGuanqia txtChapterName"), "\"第一章 初入京城\""));

    ASSERT_EQ(client.command("tap UIGuanqia imgMap/point1/look1").back(), "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    ASSERT_TRUE(has(client.command("windows"), "UIGuanqiaFight")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIGuanqiaFight nodeEnemy/txtName"), "\"街头流氓\""));

    // 100,000,000 soldiers against 800: won, losing one and a half times the enemy.
    ASSERT_EQ(client.command("tap UIGuanqiaFight btnFight").back(), "ok");
    const std::vector<std::string> won = client.command("wait 6");
    ASSERT_EQ(won.back(), "ok");
    // The console says what the win opened: the level-up popup, with its texts.
    EXPECT_TRUE(holds(won,
                      "window UILevelUp: 恭喜升至3级 | 升级奖励 | 经商次数 | 3 | 4 | 务农次数 | 3 | 4 | 俸禄 "
                      "| 10 | 14 | 3000 | 3000 | 1"))
        << joined(won);
    EXPECT_FALSE(has(client.command("tree UIGuanqiaFight panelWin"), "panelWin (hidden)")) << client.log();
    EXPECT_EQ(state(client)["playerInfo"]["soldier"], 99'998'800);
    // The level-up popup the win brought covers the battle; the player closes it first.
    ASSERT_EQ(client.command("tap UIGuanqiaFight panelWin/mask").back(), "error: covered by UILevelUp");
    ASSERT_EQ(client.command("tap UILevelUp imgMask").back(), "ok");
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    // Two levels at once may bring a second popup, depending on when the level push comes: the
    // player closes that too (a tap on one still closing answers an error and does nothing).
    std::string answer = client.command("tap UIGuanqiaFight panelWin/mask").back();
    for (int i = 0; i < 3 && answer == "error: covered by UILevelUp"; ++i) {
        client.command("tap UILevelUp imgMask");
        client.command("wait 1");
        answer = client.command("tap UIGuanqiaFight panelWin/mask").back();
    }
    ASSERT_EQ(answer, "ok") << client.log();
    ASSERT_EQ(client.command("wait 1").back(), "ok");
    EXPECT_TRUE(has(client.command("tree UIGuanqiaFight nodeEnemy/txtName"), "\"山寨喽啰\"")) << client.log();
    // 30 political achievement take level 1 (10) and level 2 (20): the level push came before the reply.
    EXPECT_EQ(state(client)["playerInfo"]["level"], 3);

    // The script: the next fight is lost, 30,000,000 of the soldiers with it.
    ASSERT_EQ(server.control("stage-lose 30000000").value_or(""), "ok stage-lose 30000000");
    ASSERT_EQ(client.command("tap UIGuanqiaFight btnFight").back(), "ok");
    const std::vector<std::string> lost = client.command("wait 8");
    ASSERT_EQ(lost.back(), "ok");
    EXPECT_TRUE(holds(lost, "window UIPopupEntry: 士兵不足，是否前往经营？ | 前往")) << joined(lost);
    EXPECT_FALSE(has(client.command("tree UIGuanqiaFight panelFail"), "panelFail (hidden)"))
        << "a loss of part of the soldiers still ends the battle\n"
        << client.log();
    EXPECT_EQ(state(client)["playerInfo"]["soldier"], 69'998'800);
    EXPECT_TRUE(has(client.command("tree UIGuanqiaFight nodeEnemy/txtBlood"), "\"620\""))
        << "930 less a third";
    EXPECT_TRUE(has(client.command("windows"), "UIPopupEntry"));
}

}  // namespace
