// Recruitment and the career journey through the console of the real client against the sandbox:
// the residence's strip opens the recruitment window, whose token recruits a retainer (the tokens
// spent, the retainer listed as owned); the journey's icon opens round A, where a task and a chest
// are claimed.

#include "ConsoleSession.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using test::has;

class CareerConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eCareer", "仕途官"); }

    // Taps the strip's icon of that label; whether the window then is open.
    bool openFromStrip(const std::string& label, const std::string& window) {
        const std::string icon = stripIcon(label);
        if (icon.empty()) return false;
        const auto tapped = client.command("tap UIHouse " + icon);
        client.command("wait 1");
        return !tapped.empty() && tapped.back() == "ok" && open(window);
    }
    // The tree line of the node at path under the window.
    std::string line(const std::string& window, const std::string& path) {
        const auto lines = client.command("tree " + window + " " + path);
        return lines.empty() ? std::string() : lines.front();
    }
    static bool hidden(const std::string& treeLine) { return treeLine.find("(hidden)") != std::string::npos; }
};

TEST_F(CareerConsoleTest, ARetainerIsRecruitedAndAJourneyTaskAndChestAreClaimed) {
    run("wait 2");
    ASSERT_TRUE(openFromStrip("名士招募", "UIZhaoMuJinGuo")) << client.log();
    const std::string rows = "nodeWindow/list/View/Content/";
    auto tree = client.command("tree UIZhaoMuJinGuo " + rows + "nodePrefab[0]");
    ASSERT_TRUE(has(tree, "\"沈砚秋\"")) << "the one unowned offer within 40 tokens comes first";
    EXPECT_TRUE(has(tree, "40/20"));

    run("tap UIZhaoMuJinGuo " + rows + "nodePrefab[0]/nodeCost/btnToken");
    run("wait 1");
    tree = client.command("tree UIZhaoMuJinGuo " + rows + "nodePrefab[2]");
    EXPECT_TRUE(has(tree, "\"沈砚秋\"")) << "owned now: last";
    EXPECT_FALSE(hidden(line("UIZhaoMuJinGuo", rows + "nodePrefab[2]/imgOwned")));
    EXPECT_TRUE(hidden(line("UIZhaoMuJinGuo", rows + "nodePrefab[2]/nodeCost")));
    tree = client.command("tree UIZhaoMuJinGuo " + rows + "nodePrefab[0]");
    EXPECT_TRUE(has(tree, "\"苏明哲\""));
    EXPECT_TRUE(has(tree, "20/60")) << "the tokens spent: " << client.log();
    run("tap UIZhaoMuJinGuo nodeWindow/btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIZhaoMuJinGuo"));

    ASSERT_TRUE(openFromStrip("仕途之旅", "UIShiTuZhiLv")) << client.log();
    const std::string tasks = "nodeWindow/listTask/View/Content/";
    EXPECT_FALSE(hidden(line("UIShiTuZhiLv", tasks + "nodePrefab[0]/btnGet")));
    EXPECT_TRUE(has(client.command("tree UIShiTuZhiLv nodeWindow/nodeChest/txtPoints"), "\"250\""));
    run("tap UIShiTuZhiLv " + tasks + "nodePrefab[0]/btnGet");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIShiTuZhiLv nodeWindow/nodeChest/txtPoints"), "\"260\""));
    // The claimed task sorts last, after the two still claimable and the three under way.
    EXPECT_FALSE(hidden(line("UIShiTuZhiLv", tasks + "nodePrefab[5]/imgClaimed"))) << client.log();
    EXPECT_FALSE(hidden(line("UIShiTuZhiLv", tasks + "nodePrefab[0]/btnGet")));

    run("tap UIShiTuZhiLv nodeWindow/nodeChest/chest2/imgFull");
    run("wait 1");
    EXPECT_FALSE(hidden(line("UIShiTuZhiLv", "nodeWindow/nodeChest/chest2/imgOpened"))) << client.log();
    EXPECT_TRUE(hidden(line("UIShiTuZhiLv", "nodeWindow/nodeChest/chest2/imgFull")));
}

TEST_F(CareerConsoleTest, TheRecruitmentInItsAwardPeriodCountsDownAndSumsTheBooksByType) {
    run("wait 2");
    ASSERT_TRUE(openFromStrip("美男招募", "UIZhaoMuMeiNan")) << client.log();
    const std::string row = "nodeWindow/list/View/Content/nodePrefab[0]";
    const auto tree = client.command("tree UIZhaoMuMeiNan " + row);
    EXPECT_TRUE(has(tree, "\"顾长卿\"")) << "1113 for 15 tokens, the cheapest unowned";
    // Its award period runs to the week's: today's 00:00 UTC a week on. (The console's virtual time
    // runs ahead of the clock here, by up to a minute through the opening.)
    const auto now = std::chrono::system_clock::now();
    const auto hoursLeft = [&](std::chrono::minutes ahead) {
        const auto left = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{7} - now - ahead;
        return "\"领奖剩余：" + std::to_string(std::chrono::floor<std::chrono::hours>(left).count()) + ":";
    };
    EXPECT_TRUE(has(tree, hoursLeft(std::chrono::minutes{0})) ||
                has(tree, hoursLeft(std::chrono::minutes{1})))
        << "the award period's countdown from the next frame";
    // Books of the types 1, 2 and 3 with 5, 6 and 2 stars; the fourth type shows 0.
    for (const auto& [node, stars] :
         {std::pair{"book1", "5"}, std::pair{"book2", "6"}, std::pair{"book3", "2"}, std::pair{"book4", "0"}})
        EXPECT_TRUE(has(client.command("tree UIZhaoMuMeiNan " + row + "/nodeBooks/" + node + "/txtStar"),
                        "\"" + std::string(stars) + "\""))
            << node;
    EXPECT_TRUE(has(tree, "\"总资质：13\""));
}

}  // namespace
