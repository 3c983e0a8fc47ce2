// The rankings and the red packets through the console of the real client against the sandbox:
// the city's ranking building opens the chooser, its gates the server and cross-server rankings
// with the sandbox's rows, a worship its popup; the sandbox's red-packet notices light the
// city's red-packet button, whose window grabs a packet and shows the claims of another.

#include "ConsoleSession.h"

#include <string>

namespace {

class RankConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eRank", "榜上官"); }
};

TEST_F(RankConsoleTest, TheRankingBuildingLeadsToBothRankingsAndAWorship) {
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    run("tap UIMainCity imgBg/btnPaihang");
    run("wait 1");
    ASSERT_TRUE(open("UIPaihangbangfenlei")) << client.log();

    run("tap UIPaihangbangfenlei nodeBenfu/btnGate");
    run("wait 3");
    ASSERT_TRUE(open("UIPaihangbang")) << client.log();
    auto tree = client.command("tree UIPaihangbang nodeWindow/list");
    EXPECT_TRUE(test::has(tree, "12345678901")) << "a power beyond 32 bits, whole";
    EXPECT_FALSE(test::has(tree, "欧阳学士")) << "the player's power places him fifth, past the last listed";
    EXPECT_TRUE(test::has(client.command("tree UIPaihangbang nodeWindow/txtMyRank"), "我的排名：5"));

    run("tap UIPaihangbang nodeWindow/btnMobai");
    run("wait 1");
    ASSERT_TRUE(open("UIPaihangbangmobai")) << client.log();
    run("wait 3");
    run("tap UIPaihangbangmobai imgMask");
    run("wait 1");
    EXPECT_FALSE(open("UIPaihangbangmobai"));
    EXPECT_TRUE(test::has(client.command("tree UIPaihangbang nodeWindow/imgMobaied"), "已膜拜"));

    run("tap UIPaihangbang nodeWindow/btnClose");
    run("wait 2");
    EXPECT_FALSE(open("UIPaihangbang"));
    run("tap UIPaihangbangfenlei nodeKuafu/btnGate");
    run("wait 3");
    ASSERT_TRUE(open("UIKuafuPaihangbang")) << client.log();
    tree = client.command("tree UIKuafuPaihangbang nodeWindow/listPlayer");
    EXPECT_TRUE(test::has(tree, "234.567亿"));
    EXPECT_TRUE(test::has(tree, "司马大人"));
    run("tap UIKuafuPaihangbang nodeWindow/tabs/tabAlliance");
    run("wait 1");
    tree = client.command("tree UIKuafuPaihangbang nodeWindow/listAlliance");
    EXPECT_TRUE(test::has(tree, "江南烟雨阁（Lv:4）"));
    EXPECT_TRUE(test::has(tree, "势力：98.765亿"));
}

// A slow server: each frame is answered 300 ms late, yet one console wait of a second still
// sees the reply that opens the chooser, as a player would after a second: the client's clock
// does not run ahead of an awaited reply.
TEST_F(RankConsoleTest, ASlowServersRankingStillOpensWithinOneWait) {
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    ASSERT_EQ(server.control("lag 300").value_or(""), "ok lag 300");
    run("tap UIMainCity imgBg/btnPaihang");
    run("wait 1");
    ASSERT_TRUE(open("UIPaihangbangfenlei")) << client.log();
    run("tap UIPaihangbangfenlei nodeBenfu/btnGate");
    run("wait 3");  // the reply, then the gate's doors
    ASSERT_TRUE(open("UIPaihangbang")) << client.log();
    EXPECT_TRUE(test::has(client.command("tree UIPaihangbang nodeWindow/list"), "12345678901"));
}

TEST_F(RankConsoleTest, TheRedPacketButtonOpensTheWindowThatGrabsAndShowsClaims) {
    run("tap UIHouse uiZhuchengdi/btnSwitch");
    run("wait 1");
    ASSERT_EQ(server.control("chat").value_or(""), "ok chat 1");
    ASSERT_EQ(server.control("redpacket").value_or(""), "ok redpacket 1");
    run("wait 4");
    run("tap UIMainCity btnHongBao");
    run("wait 1");
    ASSERT_TRUE(open("UIHongBao")) << client.log();

    // The window lists the store's packets newest first, as it has sorted them.
    constexpr std::int64_t kSoldOut = 9'007'199'254'741'106LL;
    nlohmann::json s = state();
    ASSERT_EQ(s["chatMsgData"]["hongbaoData"].size(), 2u);
    const bool soldOutFirst = s["chatMsgData"]["hongbaoData"][0]["id"] == kSoldOut;
    const std::string soldOutRow = soldOutFirst ? "nodePrefab[0]" : "nodePrefab[1]";
    const std::string otherRow = soldOutFirst ? "nodePrefab[1]" : "nodePrefab[0]";
    const std::string rows = "nodeWindow/list/View/Content/";

    // The sold-out one brings nothing; the other the sandbox's 150, with two shares left after it.
    run("tap UIHongBao " + rows + soldOutRow + "/btnGet");
    run("wait 1");
    run("tap UIHongBao " + rows + otherRow + "/btnGet");
    run("wait 1");
    s = state();
    for (const auto& e : s["chatMsgData"]["hongbaoData"]) {
        EXPECT_EQ(e["state"], 1);
        EXPECT_EQ(e["getNum"], e["id"] == kSoldOut ? 0 : 150);
    }
    EXPECT_TRUE(test::has(client.command("tree UIHongBao " + rows + soldOutRow), "未抢到"));
    EXPECT_TRUE(test::has(client.command("tree UIHongBao " + rows + otherRow), "已抢到150元宝"));
    run("tap UIHongBao " + rows + otherRow + "/btnView");
    run("wait 1");
    auto tree = client.command("tree UIHongBao nodeRecord");
    EXPECT_TRUE(test::has(tree, "剩余2个红包，共250元宝")) << client.log();
    EXPECT_TRUE(test::has(tree, "榜上官"));
    run("tap UIHongBao nodeRecord/nodeWindow/btnClose");
    run("tap UIHongBao " + rows + soldOutRow + "/btnView");
    run("wait 1");
    EXPECT_TRUE(test::has(client.command("tree UIHongBao nodeRecord"), "红包已被领完"));
}

}  // namespace
