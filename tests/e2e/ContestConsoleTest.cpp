// The elimination contest through the console of the real client against the sandbox: the strip's
// icon opens the map on the second round, the round runs out on both clocks, a city's tap reloads
// the map on the third round, and after the contest's end the personal award is claimed once.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

class ContestConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eContest", "决战官"); }

    // The tree line of the node at path under the window.
    std::string line(const std::string& window, const std::string& path) {
        const auto lines = client.command("tree " + window + " " + path);
        return lines.empty() ? std::string() : lines.front();
    }
    static bool hidden(const std::string& treeLine) { return treeLine.find("(hidden)") != std::string::npos; }
    void contest(int seconds) {
        const auto answer = server.control("contest " + std::to_string(seconds));
        ASSERT_TRUE(answer && answer->rfind("ok contest ", 0) == 0) << (answer ? *answer : "no answer");
    }
};

TEST_F(ContestConsoleTest, TheMapPassesARoundsEndAndTheAwardIsClaimedOnce) {
    run("wait 1");
    contest(570);  // 30 seconds of the second round left
    const std::string icon = stripIcon("巅峰决战");
    ASSERT_FALSE(icon.empty()) << client.log();
    run("tap UIHouse " + icon);
    run("wait 1");
    ASSERT_TRUE(open("UIJuedi")) << client.log();
    dismiss("UIJuediPreview", "imgMask");
    EXPECT_NE(line("UIJuedi", "nodeWindow/txtRound").find("\"本轮淘汰线：第420名\""), std::string::npos);
    EXPECT_NE(line("UIJuedi", "nodeWindow/nodeMapView/nodeMap/city14/txtName").find("\"14服 14\""),
              std::string::npos);
    EXPECT_NE(line("UIJuedi", "nodeWindow/nodeLog/txtName").find("\"司马青云\""), std::string::npos);

    contest(31);
    run("wait 31");
    EXPECT_NE(line("UIJuedi", "nodeWindow/txtCountdown").find("\"本轮已结束\""), std::string::npos);
    EXPECT_NE(line("UIJuedi", "nodeWindow/btnFight").find("disabled"), std::string::npos);

    // A city's tap reloads the cities: the third round, with its cut.
    run("tap UIJuedi nodeWindow/nodeMapView/nodeMap/city1/imgLive1");
    run("wait 1");
    // The tap also opens the city's own server card over the map.
    dismiss("UIJuediMyServerInfo", "nodeWindow/btnClose");
    EXPECT_NE(line("UIJuedi", "nodeWindow/txtRound").find("\"本轮淘汰线：第210名\""), std::string::npos)
        << client.log();

    contest(86'400);  // the contest is over: the awards are settled
    run("tap UIJuedi nodeWindow/btnDetail");
    run("wait 1");
    ASSERT_TRUE(open("UIJuediDetail")) << client.log();
    EXPECT_FALSE(hidden(line("UIJuediDetail", "nodeWindow/btnGet/imgRed")));
    run("tap UIJuediDetail nodeWindow/btnGet");
    run("wait 1");
    EXPECT_TRUE(hidden(line("UIJuediDetail", "nodeWindow/btnGet"))) << client.log();
    EXPECT_FALSE(hidden(line("UIJuediDetail", "nodeWindow/imgGot")));
    EXPECT_TRUE(hidden(line("UIJuediDetail", "nodeWindow/tabs/tabPersonal/imgRed")));
}

TEST_F(ContestConsoleTest, TheFightLogListsTheArenasFightsNewestFirst) {
    run("wait 1");
    run("tap UIHouse " + stripIcon("巅峰决战"));
    run("wait 1");
    ASSERT_TRUE(open("UIJuedi")) << client.log();
    dismiss("UIJuediPreview", "imgMask");
    run("tap UIJuedi nodeWindow/btnLog");
    run("wait 1");
    ASSERT_TRUE(open("UIJuediYamenFightLog")) << client.log();
    const std::string row = "nodeWindow/list/View/Content/nodePrefab";
    const std::vector<std::pair<std::string, bool>> rows = {
        {"司马青云", true}, {"诸葛明", true}, {"决战官", false}, {"上官婉儿", true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string cell = row + "[" + std::to_string(i) + "]";
        EXPECT_NE(line("UIJuediYamenFightLog", cell + "/txtName").find(rows[i].first), std::string::npos)
            << i;
        EXPECT_EQ(hidden(line("UIJuediYamenFightLog", cell + "/btnTiaozhan")), !rows[i].second) << i;
    }
    EXPECT_NE(line("UIJuediYamenFightLog", row + "[0]/txtDesc")
                  .find("李文渊追杀至东方白的衙门，将3名门客全部缉拿！"),
              std::string::npos);
}

}  // namespace
