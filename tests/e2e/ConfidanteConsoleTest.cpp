// A new role's confidantes through the console of the real client against the sandbox: a summon, a
// favor paid in gold by her intimacy, a gift and a laundry-house seat, each reaching the store
// through the sandbox's replies and its pushes.

#include "ConsoleSession.h"

#include <string>
#include <vector>

namespace {

using test::hasLine;
using Lines = std::vector<std::string>;

class ConfidanteConsoleTest : public test::ConsoleSession {
protected:
    // Her intimacy past 32 bits is a test value, not the played role's.
    void SetUp() override { start("e2eWife", "红颜官", {"--wide-values"}); }
    nlohmann::json wife(const nlohmann::json& s, int sid) {
        for (const auto& w : s["playerInfo"]["wifeList"])
            if (w["sid"] == sid) return w;
        return {};
    }
};

TEST_F(ConfidanteConsoleTest, SummonFavorGiftAndALaundrySeat) {
    const std::string house = "Scroll View/Viewport/Content/nodeBg/imgBg4/";
    nlohmann::json s = state();
    ASSERT_EQ(s["playerInfo"]["wifeList"].size(), 17u) << "sixteen and 云裳, the first guide chain's";
    EXPECT_EQ(wife(s, 1219)["intimacy"], 10);
    // The opening's favour (the role's first visit, no child) was 1211's: 90 and one.
    EXPECT_EQ(wife(s, 1211)["intimacy"], 91);
    EXPECT_EQ(wife(s, 1211)["childcount"], 0);
    EXPECT_EQ(s["playerInfo"]["gold"], 7988) << "8,888 less her favour's 90 x 10";
    EXPECT_EQ(wife(s, 1201)["intimacy"], 5'000'000'000LL);
    EXPECT_EQ(wife(s, 1201)["bsxImg"], "hongyanSkin_01_016") << "she wears skin 20101";

    run("tap UIHouse " + house + "nodeNpc/nodeHongYan/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIConfidanteList")) << client.log();
    EXPECT_TRUE(
        hasLine(client.command("tree UIConfidanteList nodeBottom/txtEnergy"), "txtEnergy [Text] \"1/1\""));

    // A summon, the second visit: the favor scene, push 30025 with the summoned one's new
    // experience (1202, 500 + 150), and a child, which every second visit bears.
    run("tap UIConfidanteList nodeBottom/btnSummon");
    run("wait 2");
    ASSERT_TRUE(open("UIConfidanteDarling")) << client.log();
    run("wait 4");
    run("tap UIConfidanteDarling btnClose");
    run("wait 1");
    s = state();
    EXPECT_EQ(s["playerInfo"]["energy"], 0);
    EXPECT_EQ(wife(s, 1202)["exp"], 650);
    EXPECT_EQ(wife(s, 1201)["exp"], 500) << "not summoned";
    EXPECT_EQ(wife(s, 1202)["childcount"], 1);
    ASSERT_TRUE(open("UIGetNewChild")) << client.log();
    run("tap UIGetNewChild nodeWindow/btnClose");
    run("wait 1");
    ASSERT_FALSE(open("UIGetNewChild"));
    EXPECT_TRUE(
        hasLine(client.command("tree UIConfidanteList nodeBottom/btnRecover"), "btnRecover [Image Button]"));

    // A favor of the first card (1211, sort 1): the guide skipped the prompt for the opening's
    // favour only, so this one asks her price, 91 x 10.
    run("tap UIConfidanteList nodeBack/listHongYan/View/Content/item0/imgBg");
    run("wait 1");
    ASSERT_TRUE(open("UIConfidanteDetail")) << client.log();
    run("tap UIConfidanteDetail nodeButton/nodeChongXing/btnChongXing");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupTwoButtons")) << client.log();
    EXPECT_TRUE(hasLine(client.command("tree uiPopupTwoButtons imgBg/txtTiShi"),
                        "txtTiShi [Text] \"是否花费910元宝宠幸红颜？\""));
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    ASSERT_TRUE(open("UIConfidanteDarling")) << client.log();
    EXPECT_EQ(wife(state(), 1211)["intimacy"], 92);
    EXPECT_EQ(state()["playerInfo"]["gold"], 7078) << "7,988 less this favour's 91 x 10";
    run("wait 4");
    run("tap UIConfidanteDarling btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIGetNewChild")) << "the third visit bears none";

    // A gift of one of three: the gains float up, the totals come with push 30025.
    run("tap UIConfidanteDetail nodeButton/btnGift");
    run("wait 1");
    const Lines used =
        client.command("tap UIConfidanteDetail nodeGift/nodeWindow/list/View/Content/item1/btnUse");
    EXPECT_EQ(used.back(), "ok");
    const Lines floated = client.command("wait 1");
    // The gains that float up over her are printed as the player reads them, one line each.
    EXPECT_EQ(floated, (Lines{"award: 亲密度+5", "award: 魅力值+10", "ok"}))
        << "tap: " << ::testing::PrintToString(used);
    s = state();
    EXPECT_EQ(wife(s, 1211)["intimacy"], 97);
    EXPECT_EQ(wife(s, 1211)["charm"], 160);
    EXPECT_TRUE(hasLine(
        client.command("tree UIConfidanteDetail nodeGift/nodeWindow/list/View/Content/item1/txtOwned"),
        "txtOwned [Text] \"拥有：2\""));
    // The gift panel's mask lies over the window's close button: the panel is closed first.
    run("tap UIConfidanteDetail nodeGift/nodeWindow/btnClose");
    run("wait 1");
    run("tap UIConfidanteDetail btnClose");
    run("tap UIConfidanteList btnClose");
    run("wait 1");

    // The laundry house: the sandbox's seat counts down; an empty seat takes a confidante.
    run("tap UIHouse " + house + "btnHuanYiFang");
    run("wait 1");
    ASSERT_TRUE(open("UIHuanYiFang")) << client.log();
    EXPECT_TRUE(hasLine(client.command("tree UIHuanYiFang listSeat/View/Content/item0/txtTime"),
                        "txtTime [Text] \"1天1时\""));
    run("tap UIHuanYiFang listSeat/View/Content/item1/btnSeat");
    run("tap UIHuanYiFang nodeChoose/nodeWindow/list/View/Content/item0/btnPut");
    run("tap UIHuanYiFang nodeConfirm/nodeWindow/btnOk");
    run("wait 1");
    s = state();
    const auto& seats = s["liuFangWifeData"]["wifes"];
    ASSERT_EQ(seats.size(), 2u);
    const int seated = seats[1]["wifeID"];
    ASSERT_NE(seated, 0);
    EXPECT_EQ(wife(s, seated)["isliufang"], true);
    EXPECT_TRUE(hasLine(client.command("tree UIHuanYiFang listSeat/View/Content/item1/txtTime"),
                        "txtTime [Text] \"2天23时\""));
}

}  // namespace
