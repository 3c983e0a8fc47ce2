// A player of level 31 through the console of the real client against the sandbox: hosting a
// family banquet takes its 4,000 gold (the join window then shows 4,988), joining another's with
// the plain gift takes 4,000 more and brings 20,000 silver, and the next join window shows the 988
// left, too little for any gift in gold.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class BanquetConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override {
        start("e2eBanquet", "宴客官");
        ASSERT_EQ(server.control("level 31").value_or("").rfind("ok level 31", 0), 0u);
        run("wait 1");
        run("tap UIHouse uiZhuchengdi/btnSwitch");
        run("wait 1");
    }
    nlohmann::json player() { return state()["playerInfo"]; }
};

TEST_F(BanquetConsoleTest, HostingAndJoiningArePaidAndTheJoinWindowShowsTheGoldLeft) {
    EXPECT_EQ(player()["gold"], 7988);  // 8,888 less the opening's favour of 1211, 90 x 10
    // 1,000 more, so the hosting and the join are both paid: 7,988 + 1,000 = 8,988.
    ASSERT_EQ(server.control("gold 1000").value_or(""), "ok gold 1000 1");
    EXPECT_TRUE(settle([&] { return player()["gold"] == 8988; })) << player()["gold"];
    run("tap UIMainCity imgBg/btnJiulou");
    run("wait 1");
    ASSERT_TRUE(open("UIBanquet")) << client.log();
    run("tap UIBanquet nodeOutdoor/btnCreate");
    run("wait 1");
    EXPECT_EQ(line("UIBanquet", "nodeCreate/nodeWindow/nodeSmall/item1/txtCount"),
              "txtCount [Text] \"(5/5)\"");
    run("tap UIBanquet nodeCreate/nodeWindow/nodeSmall/btnCreate");
    run("wait 2");
    EXPECT_TRUE(hasLine(client.command("tree UIBanquet nodeCreateSuccess/nodeWindow/txtType"),
                        "txtType [Text] \"恭喜大人成功举办家宴！\""));
    EXPECT_TRUE(settle([&] { return player()["gold"] == 4988; })) << player()["gold"];  // 8,988 - 4,000
    run("tap UIBanquet nodeCreateSuccess");
    run("wait 1");
    run("tap UIBanquet nodeIndoor/btnClose");
    run("wait 1");

    // 李员外's family banquet, the first seat, the plain gift.
    run("tap UIBanquet nodeOutdoor/list/View/Content/nodePrefab[1]");
    run("wait 1");
    run("tap UIBanquet nodeIndoor/listFamily/View/Content/nodePrefab[0]/seatL/btnArrow");
    run("wait 1");
    EXPECT_EQ(line("UIBanquet", "nodeJoin/nodeWindow/txtGold"), "txtGold [Text] \"4988\"");
    run("tap UIBanquet nodeJoin/nodeWindow/list/View/Content/nodePrefab[0]/btnJoin");
    run("wait 6");
    EXPECT_TRUE(
        hasLine(client.command(
                    "tree UIBanquet nodeIndoor/listFamily/View/Content/nodePrefab[0]/seatL/imgPlate/txtName"),
                "txtName [Text] \"宴客官\""));
    EXPECT_TRUE(settle([&] { return player()["gold"] == 988; })) << player()["gold"];  // 4,988 - 4,000
    EXPECT_EQ(player()["money"], 123'476'789) << "the join's 20,000 silver";

    // 王尚书's official banquet: the gold left is too little for the plain gift's 4,000.
    run("tap UIBanquet nodeIndoor/btnClose");
    run("wait 1");
    run("tap UIBanquet nodeOutdoor/list/View/Content/nodePrefab[0]");
    run("wait 1");
    run("tap UIBanquet nodeIndoor/listOfficial/View/Content/nodePrefab[2]/seatL/btnArrow");
    run("wait 1");
    EXPECT_EQ(line("UIBanquet", "nodeJoin/nodeWindow/txtGold"), "txtGold [Text] \"988\"");
    run("tap UIBanquet nodeJoin/nodeWindow/list/View/Content/nodePrefab[0]/btnJoin");
    run("wait 2");
    EXPECT_EQ(line("UIBanquet", "nodeIndoor/listOfficial/View/Content/nodePrefab[2]/seatL/imgPlate/txtName"),
              "txtName [Text] \"\"");
    EXPECT_EQ(player()["gold"], 988);
}

}  // namespace
