// A player of level 31 through the console of the real client against the sandbox: hosts a
// family banquet in the tavern, joins another's with a gift, then enters the academy, sits at a
// free desk of a study room, loses it to a scholar (push 30030) and hears of it again at the next
// opening of the academy.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class AcademyConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override {
        start("e2eHanlin", "翰林学子");
        ASSERT_EQ(server.control("level 31").value_or("").rfind("ok level 31", 0), 0u);
        // The opening's favour of 1211 (90 x 10) leaves 7,988 of the 8,888 gold; with 1,000 more
        // the hosting's 4,000 and the plain gift's 4,000 are both paid.
        ASSERT_EQ(server.control("gold 1000").value_or(""), "ok gold 1000 1");
        run("wait 1");
        run("tap UIHouse uiZhuchengdi/btnSwitch");
        run("wait 1");
    }
    std::vector<std::string> tree(const std::string& window, const std::string& path) {
        return client.command("tree " + window + " " + path);
    }
};

TEST_F(AcademyConsoleTest, APlayerHostsABanquetJoinsOneAndTakesADesk) {
    run("tap UIMainCity imgBg/btnJiulou");
    run("wait 1");
    ASSERT_TRUE(open("UIBanquet")) << client.log();
    run("tap UIBanquet nodeOutdoor/btnCreate");
    run("wait 1");
    run("tap UIBanquet nodeCreate/nodeWindow/nodeSmall/btnCreate");
    run("wait 2");
    EXPECT_TRUE(hasLine(tree("UIBanquet", "nodeCreateSuccess/nodeWindow/txtType"),
                        "txtType [Text] \"恭喜大人成功举办家宴！\""));
    run("wait 5");

    // 李员外's family banquet, the first seat, the plain gift.
    run("tap UIBanquet nodeOutdoor/list/View/Content/nodePrefab[1]");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIBanquet", "nodeIndoor/txtGuests"), "txtGuests [Text] \"宾客：1/10\""));
    run("tap UIBanquet nodeIndoor/listFamily/View/Content/nodePrefab[0]/seatL/btnArrow");
    run("wait 1");
    // The join panel's gold line follows a gold push while it is open.
    const std::int64_t gold = state()["playerInfo"]["gold"].get<std::int64_t>();
    ASSERT_EQ(server.control("gold 500").value_or(""), "ok gold 500 1");
    run("wait 1");
    EXPECT_EQ(line("UIBanquet", "nodeJoin/nodeWindow/txtGold"),
              "txtGold [Text] \"" + std::to_string(gold + 500) + "\"");
    run("tap UIBanquet nodeJoin/nodeWindow/list/View/Content/nodePrefab[0]/btnJoin");
    run("wait 6");
    EXPECT_TRUE(
        hasLine(tree("UIBanquet", "nodeIndoor/listFamily/View/Content/nodePrefab[0]/seatL/imgPlate/txtName"),
                "txtName [Text] \"翰林学子\""));
    EXPECT_TRUE(hasLine(tree("UIBanquet", "nodeIndoor/txtGuests"), "txtGuests [Text] \"宾客：2/10\""));
    run("tap UIBanquet nodeIndoor/btnClose");
    run("wait 1");
    run("tap UIBanquet nodeOutdoor/btnClose");
    run("wait 1");
    ASSERT_FALSE(open("UIBanquet"));

    // The academy: the hall lists the room ending soonest first.
    run("tap UIMainCity imgBg/btnHanlin");
    run("wait 1");
    ASSERT_TRUE(open("UIHanlin")) << client.log();
    EXPECT_TRUE(hasLine(tree("UIHanlin", "nodeOutdoor/list/View/Content/nodePrefab[0]/txtName"),
                        "txtName [Text] \"上官侍读\""));
    run("tap UIHanlin nodeOutdoor/list/View/Content/nodePrefab[1]");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIHanlin", "nodeIndoor/txtLeader"),
                        "txtLeader [Text] \"书房主人：欧阳学士（从五品）\""));
    EXPECT_TRUE(hasLine(tree("UIHanlin", "nodeIndoor/desk1/txtExp"), "txtExp [Text] \"翰林经验：40\""))
        << "twenty minutes at grade 8's rate";
    const std::size_t rooms = received(2200, 2);
    run("tap UIHanlin nodeIndoor/desk3/btnJoin");
    run("wait 1");
    EXPECT_EQ(received(2200, 2), rooms + 1) << "the seat's reply and its room push ask for the room once";
    EXPECT_TRUE(
        hasLine(tree("UIHanlin", "nodeIndoor/desk3/nodePlate/txtName"), "txtName [Text] \"翰林学子\""));
    EXPECT_TRUE(hasLine(tree("UIHanlin", "nodeIndoor/desk3/btnProtect"), "btnProtect [Image Button]"));
    EXPECT_TRUE(hasLine(tree("UIHanlin", "nodeIndoor/desk4/btnJoin"), "btnJoin (hidden) [Image Button]"))
        << "a member joins nowhere else";

    // A scholar takes the desk: the push tells the player, whose button shows the room again.
    ASSERT_EQ(server.control("hanlin-seize").value_or(""), "ok hanlin-seize 1");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupSingleConfirm"));
    EXPECT_TRUE(hasLine(tree("uiPopupSingleConfirm", "nodeWindow/txtTiShi"),
                        "txtTiShi [Text] \"你的座位被慕容探花抢走了，本次共学习0分钟，获得翰林经验0\""));
    run("tap uiPopupSingleConfirm nodeWindow/btnOk/imgOk");
    run("wait 1");
    EXPECT_TRUE(
        hasLine(tree("UIHanlin", "nodeIndoor/desk3/nodePlate/txtName"), "txtName [Text] \"慕容探花\""));

    // Still counted a member until the academy opens again: the close leaves it.
    run("tap UIHanlin nodeIndoor/btnClose");
    run("wait 1");
    ASSERT_FALSE(open("UIHanlin"));
    run("tap UIMainCity imgBg/btnHanlin");
    run("wait 1");
    ASSERT_TRUE(open("UIHanlin"));
    EXPECT_TRUE(hasLine(tree("uiPopupSingleConfirm", "nodeWindow/txtTiShi"),
                        "txtTiShi [Text] \"你的座位被慕容探花抢走了，本次共学习0分钟，获得翰林经验0\""));
}

}  // namespace
