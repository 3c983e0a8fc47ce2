// The camp war's points shop and rank awards through the console of the real client against the
// sandbox: promoted to grade 5, the player signs up on the map; when the fighting closes the held
// city pays 30 points, the victory notice shows once, the shop exchanges 20 of them for an item,
// and the camp award is claimed once in the award window.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

// Drives one client session through the camp war from sign-up to the side windows. Taps go through
// the window tree, and the checks read both the drawn text and the client's own state, so a label
// and the data behind it are compared separately.
class CampWarSideConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eCampSide", "营中客"); }
    // True only when the node's line is found and carries no "(hidden)" mark. A line starting with
    // "error" also gives false, so a false result covers both a hidden node and a path that does
    // not resolve.
    bool shownNode(const std::string& window, const std::string& path) {
        const std::string l = line(window, path);
        return l.rfind("error", 0) != 0 && l.find("(hidden)") == std::string::npos;
    }
};

// The steps share one running balance and depend on their order: sign-up comes before the closing,
// the closing brings 30 points, and the exchange leaves 10.
TEST_F(CampWarSideConsoleTest, PointsOfTheClosedFightingBuyAnItemAndTheCampAwardIsClaimedOnce) {
    run("wait 1");
    ASSERT_EQ(server.control("grade 5").value_or(""), "ok grade 5 1");
    run("wait 1");
    // The icon's path is looked up by its label, after the grade is raised. An empty result ends
    // the test here, before a tap is built from it.
    const std::string war = stripIcon("群雄逐鹿");
    ASSERT_FALSE(war.empty()) << "the strip lists the camp war once the grade is 5";
    run("tap UIHouse " + war);
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoEnter")) << client.log();
    run("tap UIDWzhengduoEnter nodeWindow/list/View/Content/nodePrefab[0]/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduo")) << client.log();
    ASSERT_TRUE(open("uiPopupTwoButtons")) << "sign-up asks at once";
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    ASSERT_EQ(state()["dwzhengduoData"]["isApplied"], true) << client.log();

    const auto closed = server.control("campwar 3");
    ASSERT_TRUE(closed && closed->rfind("ok campwar 3", 0) == 0);
    // The notice opens without a tap, so the test waits for the window itself. It is closed before
    // the map's buttons are used.
    ASSERT_TRUE(settle([&] { return open("UIDWzhengduoWin"); })) << "camp 1 leads: the victory notice";
    EXPECT_EQ(line("UIDWzhengduoWin", "nodeWindow/txtLine1"),
              "txtLine1 [Text] \"恭喜青龙营获得本次群雄逐鹿的胜利！\"");
    run("tap UIDWzhengduoWin nodeWindow/btnOK");
    run("wait 1");
    EXPECT_EQ(state()["dwzhengduoData"]["score_current"], 30);

    run("tap UIDWzhengduo nodeWindow/btnExchange");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzdJifenduihuan")) << client.log();
    EXPECT_EQ(line("UIDWzdJifenduihuan", "nodeWindow/txtScore"), "txtScore [Text] \"当前积分：30\"");
    // The path is relative to a window, so the same string serves the shop, the records and the
    // ranking below.
    const std::string first = "nodeWindow/list/View/Content/nodePrefab[0]";
    EXPECT_EQ(line("UIDWzdJifenduihuan", first + "/txtCount"), "txtCount [Text] \"5\"");
    // One exchange moves both numbers: the points go from 30 to 10 and the item's remaining count
    // from 5 to 4.
    run("tap UIDWzdJifenduihuan " + first + "/btnExchange");
    run("wait 1");
    EXPECT_EQ(line("UIDWzdJifenduihuan", "nodeWindow/txtScore"), "txtScore [Text] \"当前积分：10\"");
    EXPECT_EQ(line("UIDWzdJifenduihuan", first + "/txtCount"), "txtCount [Text] \"4\"");
    EXPECT_EQ(state()["dwzhengduoData"]["score_current"], 10) << "the map's points follow";
    run("tap UIDWzdJifenduihuan nodeWindow/btnClose");
    run("wait 1");

    run("tap UIDWzhengduo nodeWindow/btnReward");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoAward")) << client.log();
    EXPECT_EQ(line("UIDWzhengduoAward", "nodeWindow/nodeBar/txtRank"), "txtRank [Text] \"我的排名：1\"");
    // Checked before the tap, so that the mark found afterwards comes from this claim.
    EXPECT_FALSE(shownNode("UIDWzhengduoAward", "nodeWindow/nodeBar/imgClaimed"));
    run("tap UIDWzhengduoAward nodeWindow/nodeBar/btnClaim");
    run("wait 2");
    EXPECT_TRUE(shownNode("UIDWzhengduoAward", "nodeWindow/nodeBar/imgClaimed")) << client.log();
    EXPECT_FALSE(shownNode("UIDWzhengduoAward", "nodeWindow/nodeBar/btnClaim"))
        << "reloaded after the map's reload: claimed in the award period";
    EXPECT_FALSE(open("UIDWzhengduoWin")) << "the victory notice once a day";
    run("tap UIDWzhengduoAward nodeWindow/btnClose");
    run("wait 1");

    // The map's other side windows, as the shipped client renders them.
    run("tap UIDWzhengduo nodeWindow/btnRecord");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoJiLu")) << client.log();
    EXPECT_EQ(line("UIDWzhengduoJiLu", first + "/txtStr"),
              "txtStr [Text] \"青龙营欧阳青龙攻下了濮阳，获得30积分\"")
        << "the newest camp record first";
    // The tab refills the same list: the first row's path now gives a personal record in place of
    // the camp's.
    run("tap UIDWzhengduoJiLu nodeWindow/btnPersonal");
    run("wait 0.1");
    EXPECT_EQ(line("UIDWzhengduoJiLu", first + "/txtStr"),
              "txtStr [Text] \"长安失守，被白虎营慕容白虎攻破，获得1积分\"");
    run("tap UIDWzhengduoJiLu nodeWindow/btnClose");
    run("wait 1");
    run("tap UIDWzhengduo nodeWindow/btnRank");
    run("wait 1");
    ASSERT_TRUE(open("UIDWzhengduoPaihang")) << client.log();
    EXPECT_EQ(line("UIDWzhengduoPaihang", "nodeWindow/nodeMine/txtRank"), "txtRank [Text] \"我的排名：1\"");
    run("tap UIDWzhengduoPaihang nodeWindow/btnTab1");
    run("wait 0.1");
    // The same label read 1 on the opening tab. The new number shows that the tab switched, and
    // the first row below belongs to another name than the player's.
    EXPECT_EQ(line("UIDWzhengduoPaihang", "nodeWindow/nodeMine/txtRank"), "txtRank [Text] \"我的排名：61\"");
    EXPECT_EQ(line("UIDWzhengduoPaihang", first + "/txtName"), "txtName [Text] \"欧阳青龙\"");
}

}  // namespace
