// The camp war through the console of the real client against the sandbox: a player of grade 5
// enters from the residence's strip, signs up on the map, forms a team and stations it in the own
// capital once the fighting opens, attacks the garrison of a neighbouring city with a second
// team and watches the fight to its result, and sends a line in the camp chat that comes back
// with the camp's name.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

using test::has;

class CampWarConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eCampWar", "逐鹿将军"); }

    nlohmann::json war() { return state()["dwzhengduoData"]; }
    // Places the first free retainer into each place of the team row `row`, then saves with OK.
    void fillTeamAndSave(int row, int members) {
        const std::string team = "nodeWindow/listTeam/View/Content/nodePrefab[" + std::to_string(row) + "]";
        run("tap UIDWzhengduoTeam " + team + "/nodeTeam");
        run("tap UIDWzhengduoTeam " + team + "/nodeTeam/slot1");
        // The free list is drawn again after each placement: a frame lets the old cells go.
        for (int i = 0; i < members; ++i) {
            run("tap UIDWzhengduoTeam nodeWindow/listGuest/View/Content/nodePrefab[0]");
            run("wait 0.1");
        }
        run("tap UIDWzhengduoTeam nodeWindow/btnOK");
        run("wait 1");
    }
    // The map's city opens its window with the city's slots.
    void openCity(int city) {
        dismiss("UIDWzhengduoCampTips", "nodeWindow/btnOK");
        run("tap UIDWzhengduo nodeWindow/imgMap/city" + std::to_string(city));
        run("wait 1");
        ASSERT_TRUE(open("UIDWzhengduoCityInfo")) << client.log();
    }
};

TEST_F(CampWarConsoleTest, SignUpStationATeamAttackAGarrisonAndTalkInTheCamp) {
    // The level push carries grade 1: the level first, then the grade.
    ASSERT_EQ(server.control("level 20").value_or("").rfind("ok level 20", 0), 0u);
    ASSERT_EQ(server.control("grade 5").value_or("").rfind("ok grade 5", 0), 0u);
    run("wait 1");
    const std::string icon = stripIcon("群雄逐鹿");
    ASSERT_FALSE(icon.empty()) << client.log();
    run("tap UIHouse " + icon);
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoEnter")) << client.log();
    run("tap UIDWzhengduoEnter nodeWindow/list/View/Content/nodePrefab[0]/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduo")) << client.log();

    // In the sign-up the map asks at once; yes signs up in the smaller camp.
    ASSERT_TRUE(open("uiPopupTwoButtons")) << client.log();
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    nlohmann::json w = war();
    EXPECT_EQ(w["isApplied"], true);
    EXPECT_EQ(w["campID"], 1);
    EXPECT_TRUE(has(client.command("tree UIDWzhengduo nodeWindow/nodeCamp/txtCamp"), "青龙营"));

    // The fighting opens: the city push makes the map reload.
    ASSERT_EQ(server.control("campwar 2").value_or("").rfind("ok campwar 2", 0), 0u);
    ASSERT_TRUE(settle([&] { return war()["status"] == 2; })) << client.log();

    // The fighting's camp tips come up over the map, a popup-layer window the size of the screen:
    // the map under them takes no finger until they are closed.
    ASSERT_TRUE(settle([&] { return open("UIDWzhengduoCampTips"); })) << client.log();
    EXPECT_EQ(client.command("tap UIDWzhengduo nodeWindow/imgMap/city2").back(),
              "error: covered by UIDWzhengduoCampTips");

    // Station: the own capital's first empty slot, a team of two.
    openCity(2);
    run("tap UIDWzhengduoCityInfo nodeWindow/listTeam/View/Content/nodePrefab[1]");
    run("tap UIDWzhengduoCityInfo nodeWindow/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoTeam")) << client.log();
    const std::size_t infos = received(9100, 1);
    fillTeamAndSave(0, 2);
    ASSERT_TRUE(settle([&] { return war()["power"] == 9; })) << client.log();
    EXPECT_EQ(received(9100, 1), infos + 1) << "the garrison's reply and its city push reload once";
    run("tap UIDWzhengduoCityInfo nodeWindow/btnClose");
    run("wait 1");

    // Attack the garrison next to the capital with a second team.
    openCity(26);
    run("tap UIDWzhengduoCityInfo nodeWindow/btnAttack");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoTeam")) << client.log();
    w = war();  // the team window loaded the formation: the first team stands in the capital
    EXPECT_EQ(w["teams"][0]["cityID"], 2);
    EXPECT_EQ(w["teams"][0]["guestsID"].size(), 2u);
    fillTeamAndSave(1, 3);
    ASSERT_TRUE(settle([&] { return war()["power"] == 8; })) << client.log();
    EXPECT_EQ(war()["score_current"], 10) << "the first garrison team beaten: a win's ten points";
    // The attack plays bout by bout in the battle replay, to its result.
    ASSERT_TRUE(settle([&] { return open("UIDWzhengduoFight"); })) << client.log();
    for (int i = 0; i < 60 && has({line("UIDWzhengduoFight", "nodeResult")}, "(hidden)"); ++i)
        run("wait 0.5");
    EXPECT_EQ(line("UIDWzhengduoFight", "nodeResult/txtResult"), "txtResult [Text] \"战斗胜利\"");
    EXPECT_EQ(line("UIDWzhengduoFight", "nodeResult/txtScore"), "txtScore [Text] \"获得积分：10\"");
    run("tap UIDWzhengduoFight nodeResult/btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIDWzhengduoFight"));
    run("tap UIDWzhengduoCityInfo nodeWindow/btnClose");
    run("wait 1");

    // The camp chat: a line sent on the camp tab comes back labelled with the camp.
    run("tap UIDWzhengduo nodeWindow/btnChat");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoChat")) << client.log();
    run("tap UIDWzhengduoChat nodeWindow/nodeTabs/tabKuafu");
    run("wait 1");
    EXPECT_TRUE(has(client.command("tree UIDWzhengduoChat nodeWindow/listCamp"), "今夜子时，全营合攻州城。"))
        << "the camp page";
    run("input UIDWzhengduoChat nodeWindow/nodeInput/inputChat 青龙营的诸位，随我出征！");
    run("tap UIDWzhengduoChat nodeWindow/nodeInput/btnSend");
    run("wait 1");
    const nlohmann::json camp = state()["chatMsgData"]["dwZhengDuoData"];
    ASSERT_FALSE(camp.empty());
    EXPECT_EQ(camp.back()["text"], "青龙营的诸位，随我出征！");
    EXPECT_EQ(camp.back()["activityDbId"], 1);
    EXPECT_TRUE(has(client.command("tree UIDWzhengduoChat nodeWindow/listCamp"), "【青龙营】逐鹿将军"))
        << client.log();
}

}  // namespace
