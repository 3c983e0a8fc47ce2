// The school through the console of the real client against the sandbox: a player of level 8
// opens it from the main city, buys a seat with gold, seats a retainer, comes back when the hour
// of study is over, collects it, and sees the gold and the retainer's skill experience move.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class SchoolConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override {
        start("e2eSchool", "书院学子");
        ASSERT_EQ(server.control("level 8").value_or("").rfind("ok level 8", 0), 0u);
        run("wait 1");
        run("tap UIHouse uiZhuchengdi/btnSwitch");
        run("wait 1");
    }
    std::vector<std::string> tree(const std::string& window, const std::string& path) {
        return client.command("tree " + window + " " + path);
    }
    std::string seatStatus(int seat) {
        const auto lines = tree("UIShuYuan", "nodeWindow/listSeat/View/Content/nodePrefab[" +
                                                 std::to_string(seat) + "]/btnSeat/txtStatus");
        return lines.empty() ? "" : lines.front();
    }
    long long gold() {
        const nlohmann::json state = test::consoleState(client);
        return state.is_object() ? state["playerInfo"].value("gold", -1LL) : -1;
    }
    void openSchool() {
        run("tap UIMainCity imgBg/btnShuyuan");
        run("wait 1");
        ASSERT_TRUE(open("UIShuYuan")) << client.log();
    }
};

TEST_F(SchoolConsoleTest, ASeatIsBoughtAStudyCollectedOnceAndTheExperienceArrives) {
    ASSERT_EQ(server.control("gold 300000").value_or(""), "ok gold 300000 1");
    // 8,888 less the opening's favour of 1211 (90 x 10), + 300,000.
    ASSERT_TRUE(settle([&] { return gold() == 307988; })) << gold();
    openSchool();
    EXPECT_TRUE(hasLine(tree("UIShuYuan", "nodeWindow/txtSeat"), "txtSeat [Text] \"座位：2/5\""));

    // The sixth seat at the doubled price; the gold push takes it.
    run("tap UIShuYuan nodeWindow/btnAdd");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("uiPopupUse", "nodeWindow/txtTiShi"), "txtTiShi [Text] \"是否花费240000元宝\""));
    EXPECT_TRUE(hasLine(tree("uiPopupUse", "nodeWindow/nodeWuPin/itemBox/itemBox/txtNum"),
                        "txtNum [Text] \"30.798万\""))
        << "the gold held, 307,988 cut to thousandths of ten thousand";
    run("tap uiPopupUse nodeWindow/btnOk");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIShuYuan", "nodeWindow/txtSeat"), "txtSeat [Text] \"座位：2/6\""));
    EXPECT_TRUE(settle([&] { return gold() == 67988; })) << gold();  // 307,988 - 240,000

    // The free second seat: the picker's first retainer studies there for an hour.
    run("tap UIShuYuan nodeWindow/listSeat/View/Content/nodePrefab[1]/btnSeat");
    run("wait 1");
    const std::string first = "nodePicker/nodeWindow/listMenke/View/Content/nodePrefab[0]";
    EXPECT_TRUE(hasLine(tree("UIShuYuan", first + "/txtName"), "txtName [Text] \"周明远\""));
    EXPECT_TRUE(hasLine(tree("UIShuYuan", first + "/txtSkillExp"), "txtSkillExp [Text] \"技能经验：8\""));
    run("tap UIShuYuan " + first + "/btnChoose");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIShuYuan", "nodeWindow/txtSeat"), "txtSeat [Text] \"座位：3/6\""));
    EXPECT_EQ(seatStatus(1).rfind("txtStatus [Text] \"00:59:", 0), 0u) << seatStatus(1);

    // Not yet over: the seat is not collected.
    run("tap UIShuYuan nodeWindow/listSeat/View/Content/nodePrefab[1]/btnSeat");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIShuYuan", "nodeWindow/txtSeat"), "txtSeat [Text] \"座位：3/6\""));

    // An hour on, opened again: finished, collected, and the seat is free.
    run("tap UIShuYuan nodeWindow/btnClose");
    run("wait 1");
    ASSERT_EQ(server.control("clock 3600").value_or(""), "ok clock 3600");
    openSchool();
    EXPECT_EQ(seatStatus(1), "txtStatus [Text] \"已完成\"");
    run("tap UIShuYuan nodeWindow/listSeat/View/Content/nodePrefab[1]/btnSeat");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIShuYuan", "nodeWindow/txtSeat"), "txtSeat [Text] \"座位：2/6\""));
    EXPECT_EQ(seatStatus(1), "txtStatus [Text] \"空闲\"");
    run("tap UIShuYuan nodeWindow/listSeat/View/Content/nodePrefab[1]/btnSeat");
    run("wait 1");
    EXPECT_TRUE(hasLine(tree("UIShuYuan", first + "/txtSkillExp"), "txtSkillExp [Text] \"技能经验：2008\""))
        << "2,000 more, pushed 30021";
    EXPECT_EQ(gold(), 67988) << "a study costs no gold";
}

}  // namespace
