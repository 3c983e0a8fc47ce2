// The hero hall through the console against the sandbox: a player activates a bond from the main
// city's hero hall building, then as a member opens the hall from the alliance main screen, dispatches two
// retainers on a waiting task, hands in three build plans, looks at the ranking and sees every hero hall
// window close at the server's settlement; the contribution a hand-in shows is the member's.

#include "ConsoleSession.h"

namespace {

using test::has;
using test::hasLine;

class HeroHallConsoleTest : public test::ConsoleSession {};

constexpr const char* kBondRow = "nodeWindow/listFetter/View/Content/nodePrefab";
constexpr const char* kTaskRow = "nodeWindow/listTask/View/Content/nodePrefab";
constexpr const char* kPickRow = "nodeWindow/listMenke/View/Content/nodePrefab";
constexpr const char* kItemRow = "nodeWindow/listItem/View/Content/nodePrefab";

TEST_F(HeroHallConsoleTest, AMemberDispatchesRetainersHandsInAndIsClosedAtTheSettlement) {
    start("herohall", "英雄殿主");
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    run("wait 1");
    // The main city's hero hall building: the bonds window, where bond 2 (open at level 0) is
    // activated for its 200 points.
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    run("tap UIMainCity imgBg/btnFetter");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceHeroFetter")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroFetter nodeWindow/txtPoint"), "\"2300\""));
    run("tap UIAllianceHeroFetter " + std::string(kBondRow) + "[1]/btnSelect");
    run("tap UIAllianceHeroFetter nodeWindow/nodeInfo/btnUse");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree uiPopupTwoButtons"), "激活该羁绊需要消耗200功勋")) << client.log();
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroFetter nodeWindow/txtPoint"), "\"2100\""))
        << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroFetter " + std::string(kBondRow) + "[1]/txtLevel"),
                    "\"羁绊等级：1\""));
    run("tap UIAllianceHeroFetter nodeWindow/btnClose");
    run("wait 1");

    for (const char* step : {"tap UIMainCity imgBg/btnLianmeng", "tap UIAllianceOutside btnJoin",
                             "tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk",
                             "tap UIAllianceMain btnFigure", "tap UIAllianceMain nodeButtons/btnFetter"}) {
        run(step);
        run("wait 1");
    }
    ASSERT_TRUE(open("UIAllianceHeroTaskMain")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskMain nodeWindow/txtProgress"),
                    "英雄殿4级建设进度：250/800"))
        << client.log();

    // The week: task 13 running, task 7 finished, tasks 1 and 11 waiting, task 29 naming two.
    run("tap UIAllianceHeroTaskMain nodeWindow/btnTask");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceHeroTaskList")) << client.log();
    EXPECT_TRUE(
        has(client.command("tree UIAllianceHeroTaskList " + std::string(kTaskRow) + "[1]/imgFinished"),
            "\"已完成\""));
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskList " + std::string(kTaskRow) + "[2]/txtName"),
                    "\"剿灭山贼\""));
    run("tap UIAllianceHeroTaskList " + std::string(kTaskRow) + "[2]/btnSend");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceHeroMenkeList")) << client.log();
    run("tap UIAllianceHeroMenkeList " + std::string(kPickRow) + "[0]/btnChoose");
    run("tap UIAllianceHeroMenkeList " + std::string(kPickRow) + "[1]/btnChoose");
    run("tap UIAllianceHeroMenkeList nodeWindow/btnConfirm");
    run("wait 1");
    // None of the free retainers holds force: the player is asked, and goes on.
    EXPECT_TRUE(has(client.command("tree uiPopupTwoButtons"), "不具备武力特长")) << client.log();
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 2");
    ASSERT_TRUE(open("UIAllianceHeroTaskResult")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskResult nodeWindow/txtContent"),
                    "派遣完成，获得功勋120+30"))
        << client.log();
    EXPECT_TRUE(
        has(client.command("tree UIAllianceHeroTaskResult nodeWindow/txtContent"), "英雄殿建设进度+40"));
    run("tap UIAllianceHeroTaskResult nodeWindow/btnOk");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskList " + std::string(kTaskRow) + "[2]/txtTime"),
                    "剩余时间：00:"))
        << client.log();
    run("tap UIAllianceHeroTaskList nodeWindow/btnClose");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskMain nodeWindow/txtProgress"),
                    "英雄殿4级建设进度：290/800"));

    // Three build plans handed in: the bag loses them and the hall gains their progress.
    run("tap UIAllianceHeroTaskMain nodeWindow/btnTurnIn");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceHeroTurnIn")) << client.log();
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTurnIn " + std::string(kItemRow) + "[0]/txtCount"),
                    "\"拥有：5\""))
        << client.log();
    run("tap UIAllianceHeroTurnIn " + std::string(kItemRow) + "[0]/btnTurnIn");
    run("wait 1");
    run("tap UIPopupItemUseBatch nodeRoot/btnJia");
    run("tap UIPopupItemUseBatch nodeRoot/btnJia");
    run("tap UIPopupItemUseBatch nodeRoot/btnShiYong");
    run("wait 2");
    EXPECT_TRUE(settle([&] {
        return has(client.command("tree UIAllianceHeroTurnIn " + std::string(kItemRow) + "[0]/txtCount"),
                   "\"拥有：2\"");
    })) << client.log();
    run("tap UIAllianceHeroTurnIn nodeWindow/btnClose");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroTaskMain nodeWindow/txtProgress"),
                    "英雄殿4级建设进度：320/800"))
        << client.log();

    // The ranking, then the settlement: one notice, and its OK closes every hero hall window.
    run("tap UIAllianceHeroTaskMain nodeWindow/btnRank");
    run("wait 1");
    ASSERT_TRUE(open("UIAllianceHeroRank")) << client.log();
    // The alliance's week: its five scripted members' 3,015 and the three drawings' 联盟贡献+15.
    EXPECT_TRUE(
        has(client.command("tree UIAllianceHeroRank nodeWindow/txtPointAll"), "\"联盟总积分：3030\""));
    // The own row is the alliance the random join put the role in.
    EXPECT_TRUE(has(client.command("tree UIAllianceHeroRank nodeWindow/pageAward/nodeMy/txtName"),
                    "\"联盟：凌云阁\""))
        << client.log();
    EXPECT_EQ(server.control("alliance hero-settle").value_or(""), "ok alliance hero-settle 1");
    EXPECT_TRUE(settle([&] { return open("uiPopupSingleConfirm"); })) << client.log();
    EXPECT_TRUE(has(client.command("tree uiPopupSingleConfirm nodeWindow/txtTiShi"), "本期英雄殿已结算"));
    run("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk");
    run("wait 1");
    EXPECT_FALSE(open("UIAllianceHeroRank"));
    EXPECT_FALSE(open("UIAllianceHeroTaskMain"));
    EXPECT_TRUE(open("UIAllianceMain"));
    EXPECT_EQ(client.command("quit").back(), "ok");
}

// The hand-in window shows 个人贡献 (t_global row 112: 5 a drawing, 20, 50, 5, 20 for the others);
// the alliance screen's own contribution, today's and in all, moves by it and nothing else.
TEST_F(HeroHallConsoleTest, TheContributionAHandInShowsIsTheMembersOwn) {
    start("herohall-score", "英雄殿主");
    ASSERT_TRUE(server.control("level 13").value_or("").rfind("ok level 13", 0) == 0);
    run("wait 1");
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    for (const char* step : {"tap UIMainCity imgBg/btnLianmeng", "tap UIAllianceOutside btnJoin",
                             "tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk", "tap UIAllianceMain btnFigure"}) {
        run(step);
        run("wait 1");
    }
    auto score = [&] {
        run("tap UIAllianceMain btnClose");
        run("wait 1");
        run("tap UIMainCity imgBg/btnLianmeng");
        run("wait 1");
        run("tap UIAllianceMain btnFigure");
        run("wait 1");
        return client.command("tree UIAllianceMain nodeInfo/txtScore");
    };
    EXPECT_TRUE(hasLine(score(), "txtScore [Text] \"我的贡献：0/0\"")) << client.log();
    auto handIn = [&](const std::vector<std::string>& taps) {
        run("tap UIAllianceMain nodeButtons/btnFetter");
        run("wait 1");
        run("tap UIAllianceHeroTaskMain nodeWindow/btnTurnIn");
        run("wait 1");
        for (const std::string& tap : taps) {
            run(tap);
            run("wait 1");
        }
        run("wait 4");
        for (const char* window : {"UIAllianceHeroTurnIn", "UIAllianceHeroTaskMain"}) {
            run("tap " + std::string(window) + " nodeWindow/btnClose");
            run("wait 1");
        }
    };
    // Two drawings: 10.
    handIn({"tap UIAllianceHeroTurnIn " + std::string(kItemRow) + "[0]/btnTurnIn",
            "tap UIPopupItemUseBatch nodeRoot/btnJia", "tap UIPopupItemUseBatch nodeRoot/btnShiYong"});
    EXPECT_TRUE(hasLine(score(), "txtScore [Text] \"我的贡献：10/10\"")) << client.log();
    // The rest held: 3 x 5 + 3 x 20 + 50 + 2 x 5 + 4 x 20 = 215 more.
    handIn({"tap UIAllianceHeroTurnIn nodeWindow/btnTurnInAll", "tap UIAllianceHeroTurnInResult nodeWindow/btnOk"});
    EXPECT_TRUE(hasLine(score(), "txtScore [Text] \"我的贡献：225/225\"")) << client.log();
    EXPECT_EQ(client.command("quit").back(), "ok");
}

}  // namespace
