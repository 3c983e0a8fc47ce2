// The cross-server alliance war through the console of the real client against the sandbox: a
// member opens the war from the alliance main screen, dispatches a retainer and uses the ambush
// box in the line-up, and, once the sandbox moves its war on, sees the matchup of the matched
// state and the finished state's hub with the meeting just fought.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::has;

constexpr const char* kWarChoice = "nodeWindow/listMenke/View/Content/nodePrefab[0]";
constexpr const char* kWarBoxRow = "nodeWindow/listBox/View/Content/nodePrefab[3]";

class AllianceWarConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eWar", "盟战先锋"); }
    std::vector<std::string> tree(const std::string& what) { return client.command("tree " + what); }
    void openHub() {
        run("tap UIAllianceMain nodeButtons/btnCrossFight");
        run("wait 1");
        ASSERT_TRUE(open("UIAllianceCrossFightPrepare")) << client.log();
    }
};

TEST_F(AllianceWarConsoleTest, AMemberDispatchesUsesABoxAndSeesTheMatchupAndTheFinishedWar) {
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    run("wait 1");
    for (const char* step :
         {"tap UIHouse uiZhuchengdi/btnSwitch", "tap UIMainCity imgBg/btnLianmeng",
          "tap UIAllianceOutside btnJoin", "tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk",
          "tap UIAllianceMain btnFigure"}) {
        run(step);
        run("wait 1");
    }
    openHub();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "大人尚未派遣门客"));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeMenke/txtName"), "\"出战门客：白身\""));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeTime/txtTime"), "派遣剩余：00:"));

    // The line-up: nine allies; the player dispatches the strongest retainer.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnNpc1");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightView")) << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/txtCount"), "\"参战人数：9\""));
    run("tap UIAllianceCrossFightView nodeWindow/btnDispatch");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightSelect")) << client.log();
    run(std::string("tap UIAllianceCrossFightSelect ") + kWarChoice + "/btnDispatch");
    run("wait 1");
    EXPECT_FALSE(open("UIAllianceCrossFightSelect")) << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/txtCount"), "\"参战人数：10\""))
        << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/btnDispatch"), "\"更换门客\""));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "本盟派遣人数已满10人"));

    // The ambush box: the player's row carries its name and a second retainer line.
    run("tap UIAllianceCrossFightView nodeWindow/btnBox");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightUseBox")) << client.log();
    EXPECT_TRUE(
        has(tree(std::string("UIAllianceCrossFightUseBox ") + kWarBoxRow + "/txtName"), "\"伏兵锦囊\""));
    run(std::string("tap UIAllianceCrossFightUseBox ") + kWarBoxRow + "/btnUse");
    run("wait 1");
    EXPECT_FALSE(open("UIAllianceCrossFightUseBox")) << client.log();
    const auto lineUp = tree("UIAllianceCrossFightView nodeWindow/scrollGroups");
    EXPECT_TRUE(has(lineUp, "盟战先锋（伏兵锦囊）")) << client.log();
    EXPECT_TRUE(has(lineUp, "txtMenke2 [Text]")) << "the ambush retainer's line";
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/btnDispatch"), "\"派遣\""));
    run("tap UIAllianceCrossFightView nodeWindow/btnClose");
    run("wait 1");

    // Matched: the hub asked again shows the opponent; its NPC opens the matchup.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnClose");
    run("wait 1");
    ASSERT_EQ(server.control("alliancewar 1").value_or(""), "ok alliancewar 1 1");
    openHub();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "本盟已匹配到27服的【九霄殿】"))
        << client.log();
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnNpc2");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightFight")) << client.log();
    const auto matchup = tree("UIAllianceCrossFightFight nodeWindow");
    EXPECT_TRUE(has(matchup, "\"参战人数：10\""));
    EXPECT_TRUE(has(matchup, "\"27服\""));
    EXPECT_TRUE(has(matchup, "\"【盟主】慕容雪\""));
    EXPECT_TRUE(has(matchup, "\"【成员】盟战先锋\""));
    EXPECT_TRUE(has(matchup, "距离开战：00:09:")) << client.log();
    run("tap UIAllianceCrossFightFight nodeWindow/btnClose");
    run("wait 1");
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnClose");
    run("wait 1");

    // Finished: the meeting is fought and heads the log lines.
    ASSERT_EQ(server.control("alliancewar 2").value_or(""), "ok alliancewar 2 1");
    openHub();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "盟战已结束，快来观看"))
        << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeTime/txtTime"), "\"盟战已结束\""));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeLog/txtLine1"), "胜方："));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnChest"), "btnChest [Image Button]"))
        << "ten took part: the chest shows";
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
