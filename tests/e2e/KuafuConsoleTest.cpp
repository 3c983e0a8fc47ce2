// The cross-server contests through the console of the real client against the sandbox: the
// residence's cross-server icon lists the rank rush 1202 and the server war 1302; the war's arena
// opens while the war runs; the rank rush takes a chat line that comes back, and once the
// activity clock has stepped it to its award period it names the winner and a claimed tier's
// items reach the bag.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

class KuafuConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eKuafu", "跨服官"); }

    static std::string label(const std::string& name, const std::string& text) {
        return name + " [Text] \"" + text + "\"";
    }
    // The list's row whose title reads `title`: its path under the list, empty when none does.
    std::string row(const std::string& title) {
        for (int i = 0; i < 8; ++i) {
            const std::string cell = "nodeWindow/list/View/Content/nodePrefab[" + std::to_string(i) + "]";
            const std::string l = line("UIKuaFuZhengBaList", cell + "/txtTitle");
            if (l.rfind("error", 0) == 0) break;
            if (l == label("txtTitle", title)) return cell;
        }
        return {};
    }
    // The window's tree under `path`, for a failure's message.
    std::string dump(const std::string& window, const std::string& path) {
        std::string out;
        for (const std::string& l : client.command("tree " + window + " " + path)) out += l + "\n";
        return out;
    }
    // The entry of the client's cross-server list with that sid; null when absent.
    nlohmann::json entry(int sid) {
        const nlohmann::json s = state();
        for (const auto& e : s["activityData"]["serverActivityList"])
            if (e["sid"] == sid) return e;
        return nullptr;
    }
};

TEST_F(KuafuConsoleTest, TheListLeadsIntoTheWarsArenaAndTheRankRushToItsWinnerAndAwards) {
    run("wait 1");
    const std::string icon = stripIcon("跨服争霸");
    ASSERT_FALSE(icon.empty()) << client.log();
    run("tap UIHouse " + icon);
    run("wait 1");
    ASSERT_TRUE(open("UIKuaFuZhengBaList")) << client.log();
    const std::string war = row("跨服争霸");
    const std::string rush = row("跨服冲榜");
    ASSERT_FALSE(war.empty()) << dump("UIKuaFuZhengBaList", "nodeWindow/list");
    ASSERT_FALSE(rush.empty()) << client.log();

    // The war runs (state 1 on the activity clock): its arena opens and the window gives way.
    run("tap UIKuaFuZhengBaList " + war + "/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIKuaFuZhengBa")) << client.log();
    EXPECT_EQ(entry(1302)["curState"], 1);
    run("tap UIKuaFuZhengBa nodeWindow/btnArena");
    run("wait 1");
    EXPECT_TRUE(open("UIKuaFuYaMen")) << client.log();
    EXPECT_FALSE(open("UIKuaFuZhengBa"));
    EXPECT_TRUE(open("UIKuaFuZhengBaList")) << "the list stays below";
    run("tap UIKuaFuYaMen nodeQingzhan/btn_closed");
    run("wait 1");

    // The rank rush opens on its rank info; a chat line at level 10 comes back as the chat line.
    run("tap UIKuaFuZhengBaList " + rush + "/btnEnter");
    run("wait 1");
    ASSERT_TRUE(open("UIKuafuChongBang")) << client.log();
    EXPECT_EQ(line("UIKuafuChongBang", "nodeWindow/nodeRight/imgWin"), "imgWin (hidden) [Image]")
        << "no winner while the race runs";
    ASSERT_TRUE(server.control("level 10").value_or("").rfind("ok", 0) == 0);
    run("wait 1");
    run("tap UIKuafuChongBang nodeWindow/btnChat");
    run("wait 1");
    ASSERT_TRUE(open("UIActivityChat")) << client.log();
    run("input UIActivityChat nodeWindow/nodeInput/inputChat 两服同台，各显神通");
    run("tap UIActivityChat nodeWindow/nodeInput/btnSend");
    EXPECT_TRUE(settle([&] {
        return line("UIKuafuChongBang", "nodeWindow/btnChat/txtChat") ==
               label("txtChat", "两服同台，各显神通");
    })) << client.log();
    run("tap UIActivityChat nodeWindow/btnClose");
    run("wait 1");

    // The activity clock steps the race to the week's end, where it settles, and a minute on to
    // its award period: area 2 wins.
    const std::optional<test::ActivityMoved> end = test::activityMoved(server.control("activity end"));
    ASSERT_TRUE(end && end->told == 1);
    ASSERT_EQ(server.control("activity 60").value_or(""),
              "ok activity " + std::to_string(end->clock + 60) + " 1");
    EXPECT_TRUE(settle([&] { return entry(1202)["curState"] == 2; })) << client.log();
    run("wait 1");
    EXPECT_EQ(line("UIKuafuChongBang", "nodeWindow/txtTips"),
              label("txtTips", "积分比拼结束，2服胜出，请在领奖期内领取奖励"))
        << dump("UIKuafuChongBang", "nodeWindow");
    EXPECT_EQ(line("UIKuafuChongBang", "nodeWindow/nodeRight/imgWin"), "imgWin [Image]");
    ASSERT_TRUE(open("UIKuafuChongBang")) << client.log();

    // The award period opens the details on the personal tab; its claim fills the bag.
    run("tap UIKuafuChongBang nodeDetail/btnGet");
    run("wait 1");
    EXPECT_EQ(line("UIKuafuChongBang", "nodeDetail/imgGot"), "imgGot [Image]")
        << dump("UIKuafuChongBang", "nodeDetail");
    // The claim's result lies over the details, its mask closing it.
    for (const char* close : {"UIKuafuChongBang nodeResult/imgMask", "UIKuafuChongBang nodeDetail/btnClose",
                              "UIKuafuChongBang nodeWindow/btnClose",
                              "UIKuaFuZhengBaList nodeWindow/btnClose", "UIHouse uiZhuchengdi/btnSwitch"}) {
        run(std::string("tap ") + close);
        run("wait 1");
    }
    EXPECT_EQ(bagCountOf("请帖"), "txtPropNum [Text] \"拥有：6\"")
        << "item 5952: the new role's five and the personal tier's one (t_prize 11)";
}

}  // namespace
