// The weekly VIP gift through the console of the real client against the sandbox: the top bar
// tells a VIP 1 role of the waiting gift; the role opens the top-up window from the main city's
// gold button, takes the gift on the VIP tab, and the items the tab shows arrive by their push,
// nothing more (the prize row's gold is not shown, so not given); the tip goes, and reopened, the
// window names the gift taken this week and offers no second claim.

#include "ConsoleSession.h"

#include <string>

namespace {

class VipWeekGiftConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eWeekGift", "周礼官"); }
    void openVipTab() {
        run("tap UIHouse uiZhuchengDing/btnAddYuanbao");
        run("wait 1");
        ASSERT_TRUE(open("UIRecharge")) << client.log();
        run("tap UIRecharge nodeTabs/btnTabVip");
        run("wait 1");
    }
    // The bag as `state items` gives it, sid to count; 0 for an item not held.
    int held(const std::string& sid) {
        const auto lines = client.command("state items");
        if (lines.size() != 2 || lines.back() != "ok") return -1;
        const nlohmann::json bag = nlohmann::json::parse(lines.front(), nullptr, false);
        return bag.is_object() && bag.contains(sid) ? bag[sid].get<int>() : 0;
    }
};

TEST_F(VipWeekGiftConsoleTest, AVipOneRoleTakesTheWeeksGiftOnceFromTheTopUpWindow) {
    const std::string tip = "uiZhuchengDing/btnAddYuanbao/imgWeekTip";
    ASSERT_EQ(server.control("vip 1").value_or(""), "ok vip 1 1");
    run("wait 1");
    EXPECT_EQ(line("UIHouse", tip), "imgWeekTip [Image]") << "the top bar tells of the waiting gift";
    openVipTab();
    EXPECT_EQ(line("UIRecharge", "nodeWeekGift/txtTitle"), "txtTitle [Text] \"VIP 1 每周礼包 \"");
    ASSERT_EQ(line("UIRecharge", "nodeWeekGift/btnGet"), "btnGet [Image Button]") << "not yet taken";
    EXPECT_EQ(held("5954"), 0);
    const nlohmann::json before = state();
    ASSERT_EQ(before["playerInfo"]["gold"], 7988);  // 8,888 less the opening's favour of 1211, 90 x 10

    run("tap UIRecharge nodeWeekGift/btnGet");
    run("wait 1");
    EXPECT_EQ(held("5954"), 1) << client.log();
    EXPECT_EQ(state()["playerInfo"]["gold"], 7988) << "the tab shows no gold";
    EXPECT_EQ(line("UIRecharge", "nodeWeekGift/btnGet"), "btnGet (hidden) [Image Button]");
    EXPECT_EQ(line("UIHouse", tip), "imgWeekTip (hidden) [Image]") << "and no more once it is taken";

    run("tap UIRecharge nodeTop/btnClose");
    run("wait 1");
    openVipTab();
    EXPECT_EQ(line("UIRecharge", "nodeWeekGift/btnGet"), "btnGet (hidden) [Image Button]") << "taken this week";
    EXPECT_EQ(line("UIRecharge", "nodeWeekGift/txtGot"), "txtGot [Text] \"本周已领取VIP1礼包\"");
    EXPECT_EQ(held("5954"), 1);
}

}  // namespace
