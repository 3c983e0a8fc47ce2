// The punishment activity and the demon-queen hunt through the console of the real client against
// the sandbox. Punishment: the strip opens the activity, the item shop sells punishment pieces for
// silver, the owned tab selects one into the fight window (whatever the hour: the selection does
// not test the daily window), and a punishment lowers the shared pool and puts the player on the
// ranking. Hunt: promoted to grade 5, the player enters, explores, finds a monster and strikes it
// with a retainer.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

class PunishmentConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2ePunish", "惩戒官"); }
    std::string line(const std::string& window, const std::string& path) {
        const auto lines = client.command("tree " + window + " " + path);
        return lines.size() >= 2 && lines.back() == "ok" ? lines.front() : "error: " + lines.back();
    }
};

TEST_F(PunishmentConsoleTest, PiecesBoughtInTheShopPunishThePrisoner) {
    run("wait 1");
    const std::string punishment = stripIcon("惩治贪官");
    ASSERT_FALSE(punishment.empty()) << "the strip lists the punishment";
    run("tap UIHouse " + punishment);
    run("wait 1");
    ASSERT_TRUE(open("UIChengFaActivityMain")) << client.log();
    run("tap UIChengFaActivityMain nodeWindow/btnItemShop");
    run("wait 1");
    ASSERT_TRUE(open("UIChengFaActivityShop")) << client.log();
    EXPECT_EQ(line("UIChengFaActivityShop", "nodeWindow/list/View/Content/nodePrefab[0]/txtLimit"),
              "txtLimit [Text] \"剩余可购买：50\"");
    run("tap UIChengFaActivityShop nodeWindow/list/View/Content/nodePrefab[0]/btnBuy");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupMultipleUse")) << client.log();
    run("tap uiPopupMultipleUse nodeRoot/btnShiYong");
    run("wait 2");
    const nlohmann::json bought = state();
    ASSERT_TRUE(bought.is_object());
    EXPECT_EQ(line("UIChengFaActivityShop", "nodeWindow/list/View/Content/nodePrefab[0]/txtLimit"),
              "txtLimit [Text] \"剩余可购买：49\"");

    run("tap UIChengFaActivityShop nodeWindow/btnTabOwned");
    run("wait 1");
    run("tap UIChengFaActivityShop nodeWindow/list/View/Content/nodePrefab[0]/btnBuy");
    run("wait 2");
    ASSERT_TRUE(open("UIChengFaActivityFight")) << client.log();
    EXPECT_EQ(line("UIChengFaActivityFight", "nodeWindow/txtHp"), "txtHp [Text] \"100.00%\"");
    run("tap UIChengFaActivityFight nodeWindow/nodeFight/btnPunish");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupMultipleUse")) << client.log();
    run("tap uiPopupMultipleUse nodeRoot/btnShiYong");
    run("wait 3");
    // One piece of 3 points: 3,000 off the pool of 500,000; the player joins the ranking.
    EXPECT_EQ(line("UIChengFaActivityFight", "nodeWindow/txtHp"), "txtHp [Text] \"99.40%\"");
    EXPECT_EQ(line("UIChengFaActivityFight", "nodeWindow/nodeResult/txtScore"),
              "txtScore [Text] \"获得排行积分：3\"");
    EXPECT_EQ(line("UIChengFaActivityFight", "nodeWindow/nodeRank/txtOwnRank"),
              "txtOwnRank [Text] \"6.惩戒官\"");
    EXPECT_EQ(state()["activityData"]["chengfalist"][0]["curBlood"], 497'000);
}

TEST_F(PunishmentConsoleTest, AnExploreFindsAMonsterThatARetainerStrikes) {
    run("wait 1");
    ASSERT_EQ(server.control("grade 5").value_or(""), "ok grade 5 1");
    run("wait 1");
    const std::string hunt = stripIcon("讨伐妖后");
    ASSERT_FALSE(hunt.empty()) << "the strip lists the hunt once the grade is 5";
    run("tap UIHouse " + hunt);
    run("wait 1");
    ASSERT_TRUE(open("UIYaohouRukou")) << client.log();
    run("tap UIYaohouRukou nodeWindow/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIYaohouMain")) << client.log();
    EXPECT_EQ(line("UIYaohouMain", "nodeWindow/nodeExplore/btnExplore/txt"), "txt [Text] \"探索（3）\"");
    run("tap UIYaohouMain nodeWindow/nodeExplore/btnExplore");
    run("wait 1");
    EXPECT_EQ(line("UIYaohouMain", "nodeWindow/nodeExplore/btnExplore/txt"), "txt [Text] \"探索（2）\"");
    EXPECT_EQ(line("UIYaohouMain", "nodeWindow/nodeFound/txtName"), "txtName [Text] \"蜘蛛精\"");
    run("tap UIYaohouMain nodeWindow/nodeFound/btnOpen");
    run("wait 1");
    ASSERT_TRUE(open("UIYaohouFight")) << client.log();
    EXPECT_EQ(line("UIYaohouFight", "nodeWindow/txtHp"), "txtHp [Text] \"100000000\"");
    run("tap UIYaohouFight nodeWindow/btnFight");
    run("wait 3");
    const std::string hit = line("UIYaohouFight", "nodeWindow/nodeHit/txtDamage");
    EXPECT_EQ(hit.rfind("txtDamage [Text] \"对蜘蛛精造成了", 0), 0u) << hit;
    EXPECT_NE(line("UIYaohouFight", "nodeWindow/txtHp"), "txtHp [Text] \"100000000\"");
}

}  // namespace
