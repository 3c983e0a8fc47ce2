// The cross-server alliance war through the console of the real client against the sandbox: a
// member opens the war from the alliance main screen, dispatches a retainer and uses the ambush
// box in the line-up, and, once the sandbox moves its war on, sees the matchup of the matched
// state and the finished state's hub with the meeting just fought; then watches that meeting's
// replay to its result and claims the personal award from the chest, once.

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
    // From the main city at level 13: joins an alliance and turns its main screen to its buttons.
    void joinAnAlliance() {
        ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
        run("wait 1");
        for (const char* step :
             {"tap UIHouse uiZhuchengdi/btnSwitch", "tap UIMainCity imgBg/btnLianmeng",
              "tap UIAllianceOutside btnJoin", "tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk",
              "tap UIAllianceMain btnFigure"}) {
            run(step);
            run("wait 1");
        }
    }
    // From the open line-up: the retainer choice, where the strongest retainer is dispatched.
    void dispatchTheStrongest() {
        run("tap UIAllianceCrossFightView nodeWindow/btnDispatch");
        run("wait 1");
        ASSERT_TRUE(open("UIAllianceCrossFightSelect")) << client.log();
        EXPECT_EQ(line("UIAllianceCrossFightSelect", std::string(kWarChoice) + "/txtPower"),
                  "txtPower [Text] \"战力：1.816亿\"");
        run(std::string("tap UIAllianceCrossFightSelect ") + kWarChoice + "/btnDispatch");
        run("wait 1");
        EXPECT_FALSE(open("UIAllianceCrossFightSelect")) << client.log();
    }
    bool shownNode(const std::string& window, const std::string& path) {
        const std::string l = line(window, path);
        return l.rfind("error", 0) != 0 && l.find("(hidden)") == std::string::npos;
    }
};

TEST_F(AllianceWarConsoleTest, AMemberDispatchesUsesABoxAndSeesTheMatchupAndTheFinishedWar) {
    joinAnAlliance();
    openHub();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "大人尚未派遣门客"));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeMenke/txtName"), "\"出战门客：白身\""));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/nodeTime/txtTime"), "派遣剩余：00:"));

    // The line-up: nine allies; the player dispatches the strongest retainer.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnNpc1");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightView")) << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/txtCount"), "\"参战人数：9\""));
    dispatchTheStrongest();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/txtCount"), "\"参战人数：10\""))
        << client.log();
    EXPECT_TRUE(has(tree("UIAllianceCrossFightView nodeWindow/btnDispatch"), "\"更换门客\""));
    EXPECT_TRUE(has(tree("UIAllianceCrossFightPrepare nodeWindow/btnBubble"), "本盟派遣人数已满10人"));
    // The hub names the dispatched retainer at the power the choice showed.
    EXPECT_EQ(line("UIAllianceCrossFightPrepare", "nodeWindow/nodeMenke/txtPower"),
              "txtPower [Text] \"战力：1.816亿\"")
        << client.log();

    // The ambush box: the player's row carries its name and a second retainer line.
    run("tap UIAllianceCrossFightView nodeWindow/btnBox");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightUseBox")) << client.log();
    EXPECT_TRUE(
        has(tree(std::string("UIAllianceCrossFightUseBox ") + kWarBoxRow + "/txtName"), "\"伏兵锦囊\""));
    // The role holds no box yet: the server refuses it and the window stays open, the line-up
    // without one; once the role holds one it is used (and taken from the bag).
    run(std::string("tap UIAllianceCrossFightUseBox ") + kWarBoxRow + "/btnUse");
    run("wait 1");
    EXPECT_TRUE(open("UIAllianceCrossFightUseBox")) << client.log();
    EXPECT_FALSE(has(tree("UIAllianceCrossFightView nodeWindow/scrollGroups"), "（伏兵锦囊）"));
    ASSERT_EQ(server.control("item 5804 1").value_or(""), "ok item 5804 1 1");
    run("wait 1");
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

TEST_F(AllianceWarConsoleTest, TheFinishedWarsReplayPlaysToItsResultAndTheChestsAwardIsClaimedOnce) {
    EXPECT_EQ(bagCountOf("银印", "UIHouse"), "") << "none of the personal award's items before";
    joinAnAlliance();
    openHub();
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnNpc1");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightView")) << client.log();
    dispatchTheStrongest();
    run("tap UIAllianceCrossFightView nodeWindow/btnClose");
    run("wait 1");
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnClose");
    run("wait 1");
    ASSERT_EQ(server.control("alliancewar 2").value_or(""), "ok alliancewar 2 1");
    openHub();

    // The NPC of the finished war asks for the own meeting and opens its result panel: the
    // opponent's last fighter stands in the last duel (and leaves after its wins), so the
    // opponent won, as the replay ends.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnNpc2");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightReview")) << client.log();
    const char* review = "UIAllianceCrossFightReview";
    EXPECT_EQ(line(review, "nodeResult/txtResult"), "txtResult [Text] \"很遗憾，本盟未能取胜\"");
    EXPECT_EQ(line(review, "nodeResult/txtScore"), "txtScore [Text] \"获得联盟积分：4\"");
    EXPECT_FALSE(shownNode(review, "nodeResult/imgWin"));
    EXPECT_TRUE(shownNode(review, "nodeResult/imgLose"));

    // The review button plays the meeting duel by duel; at its end the result panel is back.
    run(std::string("tap ") + review + " nodeResult/btnReview");
    run("wait 1");
    EXPECT_FALSE(shownNode(review, "nodeResult")) << "playing";
    EXPECT_EQ(line(review, "nodeFight/nodeLeft/nodeInfo/txtName"), "txtName [Text] \"【凌云阁】\"");
    EXPECT_EQ(line(review, "nodeFight/nodeRight/nodeInfo/txtServer"), "txtServer [Text] \"27服\"");
    EXPECT_TRUE(has(tree(std::string(review) + " nodeFight/nodeLog/View/Content/nodeRow[0]/txtLine"),
                    "【凌云阁】全员出战，总战力："))
        << client.log();
    run("wait 120");
    EXPECT_TRUE(shownNode(review, "nodeResult")) << "the playback has ended" << client.log();
    EXPECT_EQ(line(review, "nodeResult/txtResult"), "txtResult [Text] \"很遗憾，本盟未能取胜\"");
    EXPECT_TRUE(shownNode(review, "nodeFight/nodeLog/View/Content/nodeRow[20]")) << "the log stays";
    // The replay's last line names the same winner as the result panel.
    EXPECT_TRUE(has(tree(std::string(review) + " nodeFight/nodeLog/View/Content"),
                    "【九霄殿】获得了本场盟战的胜利！"))
        << client.log();
    EXPECT_FALSE(has(tree(std::string(review) + " nodeFight/nodeLog/View/Content"),
                     "【凌云阁】获得了本场盟战的胜利！"));
    // Its ranking: the winner's side first; the player among the other side's players.
    run(std::string("tap ") + review + " nodeResult/btnRank");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightRank")) << client.log();
    EXPECT_EQ(line("UIAllianceCrossFightRank", "nodeWindow/txtCaption"),
              "txtCaption [Text] \"胜方：27服 九霄殿\"");
    EXPECT_FALSE(has(tree("UIAllianceCrossFightRank nodeWindow/listRank"), "\"盟战先锋\""));
    run("tap UIAllianceCrossFightRank nodeWindow/btnClose");
    run("wait 1");
    run(std::string("tap ") + review + " nodeTitle/btnClose");
    run("wait 1");

    // The same meeting from the fight log: the winner's replay, told as another alliance's.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnLog");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightLog")) << client.log();
    const std::string newest = "nodeWindow/listLog/View/Content/nodePrefab[0]";
    EXPECT_EQ(line("UIAllianceCrossFightLog", newest + "/txtWinner"),
              "txtWinner [Text] \"胜方：27服 九霄殿\"");
    run("tap UIAllianceCrossFightLog " + newest + "/btnReview");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightReview")) << client.log();
    EXPECT_EQ(line(review, "nodeResult/txtResult"), "txtResult [Text] \"【九霄殿】战胜了【凌云阁】\"");
    EXPECT_EQ(line(review, "nodeResult/txtScore"), "txtScore [Text] \"【九霄殿】获得联盟积分：4\"");
    run(std::string("tap ") + review + " nodeTitle/btnClose");
    run("wait 1");
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnLog");
    run("wait 1");
    EXPECT_FALSE(open("UIAllianceCrossFightLog"));

    // The chest: the personal award claimed once; its popup shows it at once, the window its mark
    // once the hub has asked again, and the bag holds its items.
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnChest");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightAward")) << client.log();
    const char* award = "UIAllianceCrossFightAward";
    EXPECT_TRUE(shownNode(award, "nodeWindow/nodePersonal/btnGet"));
    EXPECT_FALSE(shownNode(award, "nodeWindow/nodePersonal/imgGot"));
    run(std::string("tap ") + award + " nodeWindow/nodePersonal/btnGet");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceCrossFightGetAward")) << client.log();
    const char* popup = "UIAllianceCrossFightGetAward";
    EXPECT_EQ(line(popup, "nodeWindow/txtTitle"), "txtTitle [Text] \"领取成功\"");
    EXPECT_EQ(line(popup, "nodeWindow/nodeAward/slot1/txtNum"), "txtNum [Text] \"12000\"");
    EXPECT_TRUE(shownNode(popup, "nodeWindow/nodeAward/slot1/imgPersonal"));
    EXPECT_FALSE(shownNode(popup, "nodeWindow/nodeAward/slot1/imgAlliance"));
    EXPECT_TRUE(shownNode(award, "nodeWindow/nodePersonal/imgGot")) << client.log();
    EXPECT_FALSE(shownNode(award, "nodeWindow/nodePersonal/btnGet"));
    EXPECT_EQ(line(award, "nodeWindow/nodePersonal/txtClaimer"), "txtClaimer [Text] \"盟战先锋已领取\"");
    EXPECT_TRUE(shownNode(award, "nodeWindow/nodeAlliance/btnGet")) << "the alliance award is apart";
    run(std::string("tap ") + popup + " imgMask");
    run("wait 1");
    // A plain member does not claim the alliance's award, nor does an elite: refused, it stays
    // unclaimed.
    for (const char* job : {"", "ok alliance job 1"}) {
        SCOPED_TRACE(*job ? "an elite" : "a plain member");
        if (*job) {
            ASSERT_EQ(server.control("alliance job").value_or(""), job);
            run("wait 1");
        }
        run(std::string("tap ") + award + " nodeWindow/nodeAlliance/btnGet");
        run("wait 1");
        EXPECT_FALSE(open(popup)) << client.log();
        EXPECT_TRUE(shownNode(award, "nodeWindow/nodeAlliance/btnGet"));
        EXPECT_FALSE(shownNode(award, "nodeWindow/nodeAlliance/imgGot"));
    }
    // Raised to deputy, the same tap claims it.
    ASSERT_EQ(server.control("alliance job").value_or(""), "ok alliance job 1");
    run("wait 1");
    run(std::string("tap ") + award + " nodeWindow/nodeAlliance/btnGet");
    run("wait 1");
    ASSERT_TRUE(open(popup)) << client.log();
    EXPECT_TRUE(shownNode(award, "nodeWindow/nodeAlliance/imgGot")) << client.log();
    run(std::string("tap ") + popup + " imgMask");
    run("wait 1");
    EXPECT_NE(client.command(std::string("tap ") + award + " nodeWindow/nodePersonal/btnGet").back(), "ok")
        << "a claimed award offers no second claim";

    // Back in the city the bag holds the award's item; asked again from the start, the hub's
    // reply still holds it claimed.
    run(std::string("tap ") + award + " nodeWindow/btnClose");
    run("wait 1");
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnClose");
    run("wait 1");
    run("tap UIAllianceMain btnClose");
    run("wait 1");
    EXPECT_EQ(bagCountOf("银印"), "txtPropNum [Text] \"拥有：1\"") << "item 5521 of t_prize 30103";
    run("tap UIMainCity imgBg/btnLianmeng");
    run("wait 1");
    run("tap UIAllianceMain btnFigure");
    run("wait 1");
    openHub();
    run("tap UIAllianceCrossFightPrepare nodeWindow/btnChest");
    run("wait 1");
    EXPECT_TRUE(shownNode(award, "nodeWindow/nodePersonal/imgGot")) << client.log();
    EXPECT_FALSE(shownNode(award, "nodeWindow/nodePersonal/btnGet"));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
