// A new role's children through the console of the real client against the sandbox: the preload's
// children list, a favor that bears a child, the notice's OK into the children window, the
// newborn's name, a cultivation followed by push 30022, the imperial exam, and a summon that
// bears none; a girl cultivated until her vitality is spent, its purchase for gold, and the
// cultivation it pays for.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class ChildrenConsoleTest : public test::ConsoleSession {
protected:
    // The first son's force past 32 bits is a test value, not the played role's.
    void SetUp() override { start("e2eChild", "子嗣官", {"--wide-values"}); }
    static nlohmann::json childOf(const nlohmann::json& s, std::int64_t id) {
        for (const auto& c : s["playerInfo"]["chlidrenlist"])
            if (c["id"] == id) return c;
        return {};
    }
};

TEST_F(ChildrenConsoleTest, ABirthNamedCultivatedAndExamined) {
    const std::string house = "Scroll View/Viewport/Content/nodeBg/imgBg4/";
    nlohmann::json s = state();
    ASSERT_EQ(s["playerInfo"]["chlidrenlist"].size(), 3u) << "the preload's children list";
    const std::int64_t boy = s["playerInfo"]["chlidrenlist"][0]["id"];
    EXPECT_GT(boy, 4'294'967'296LL);
    EXPECT_EQ(s["playerInfo"]["chlidrenlist"][0]["name"], "赵乾");
    EXPECT_EQ(s["youngChlidrenlist"].size(), 2u);
    EXPECT_EQ(s["kejuChlidrenlist"].size(), 1u);

    // The opening's favour was the first visit (no child); a favor now, the second, bears one.
    run("tap UIHouse " + house + "nodeNpc/nodeHongYan/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIConfidanteList")) << client.log();
    run("tap UIConfidanteList nodeBack/listHongYan/View/Content/item0/imgBg");
    run("wait 1");
    run("tap UIConfidanteDetail nodeButton/nodeChongXing/btnChongXing");
    run("wait 1");
    if (open("uiPopupTwoButtons")) {
        run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
        run("wait 1");
    }
    ASSERT_TRUE(open("UIConfidanteDarling")) << client.log();
    run("wait 4");
    run("tap UIConfidanteDarling btnClose");
    run("wait 1");
    ASSERT_TRUE(open("UIGetNewChild")) << client.log();
    s = state();
    ASSERT_EQ(s["playerInfo"]["chlidrenlist"].size(), 4u);
    const std::int64_t newborn = s["playerInfo"]["chlidrenlist"][3]["id"];

    // OK: the confidante windows close and the children window opens at the newborn, naming it.
    run("tap UIGetNewChild nodeWindow/btnOk");
    run("wait 1");
    EXPECT_FALSE(open("UIConfidanteList"));
    EXPECT_FALSE(open("UIConfidanteDetail"));
    ASSERT_TRUE(open("UIChildrenList")) << client.log();
    run("input UIChildrenList nodeName/nodeWindow/input 孙婉儿");
    run("tap UIChildrenList nodeName/nodeWindow/btnOk");
    run("wait 1");
    EXPECT_EQ(childOf(state(), newborn)["name"], "孙婉儿");

    // A cultivation of the newborn: one vitality point, experience, and the push's attributes.
    run("tap UIChildrenList nodeCentre/nodeChild/btnTrain");
    run("wait 1");
    nlohmann::json kid = childOf(state(), newborn);
    EXPECT_EQ(kid["energy"], 1);
    EXPECT_EQ(kid["level"], 2) << "20 experience fill level 1";
    EXPECT_EQ(kid["exp"], 0);
    EXPECT_EQ(kid["fight"], 25) << "from push 30022";

    // The boy at level 9 gains his last level, then sits the exam.
    run("tap UIChildrenList listChildren/View/Content/item0/btnItem");
    run("tap UIChildrenList nodeCentre/nodeChild/btnTrain");
    run("wait 1");
    EXPECT_EQ(childOf(state(), boy)["level"], 10);
    run("tap UIChildrenList nodeCentre/nodeChild/btnKeju");
    run("wait 1");
    s = state();
    EXPECT_EQ(childOf(s, boy)["grownstage"], 2);
    EXPECT_EQ(childOf(s, boy)["identity"], 7);
    EXPECT_EQ(s["kejuChlidrenlist"].size(), 2u);
    EXPECT_TRUE(hasLine(client.command("tree UIChildrenList nodeKeju/nodeWindow/txtName"),
                        "txtName [Text] \"赵乾\""));

    // A summon, the third visit, bears none: the children stay four.
    run("wait 3");
    // The exam's panel shrinks away before the window's close button takes the finger.
    run("tap UIChildrenList nodeKeju/imgMask");
    run("wait 1");
    run("tap UIChildrenList btnClose");
    run("wait 1");
    ASSERT_FALSE(open("UIChildrenList"));
    run("tap UIHouse " + house + "nodeNpc/nodeHongYan/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIConfidanteList")) << client.log();
    run("tap UIConfidanteList nodeBottom/btnSummon");
    run("wait 6");
    run("tap UIConfidanteDarling btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIGetNewChild"));
    EXPECT_EQ(state()["playerInfo"]["chlidrenlist"].size(), 4u);
    run("tap UIConfidanteList btnClose");
    run("wait 1");
    ASSERT_FALSE(open("UIConfidanteList"));

    // The residence's children entry: the vitality list first, then the window without a position.
    run("tap UIHouse " + house + "nodeNpc/nodeZiSi/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIChildrenList")) << client.log();
    EXPECT_TRUE(
        hasLine(client.command("tree UIChildrenList nodeBottom/txtSeats"), "txtSeats [Text] \"席位：2/4\""));
}

TEST_F(ChildrenConsoleTest, BoughtVitalityIsCultivatedWith) {
    const std::string house = "Scroll View/Viewport/Content/nodeBg/imgBg4/";
    const std::int64_t girl = state()["playerInfo"]["chlidrenlist"][1]["id"];
    run("tap UIHouse " + house + "nodeNpc/nodeZiSi/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIChildrenList")) << client.log();
    run("tap UIChildrenList listChildren/View/Content/item1/btnItem");
    run("wait 1");
    run("tap UIChildrenList nodeCentre/nodeChild/btnName");
    run("wait 1");
    run("input UIChildrenList nodeName/nodeWindow/input 钱婉");
    run("tap UIChildrenList nodeName/nodeWindow/btnOk");
    run("wait 1");
    for (int i = 0; i < 2; ++i) {
        run("tap UIChildrenList nodeCentre/nodeChild/btnTrain");
        run("wait 1");
    }
    nlohmann::json kid = childOf(state(), girl);
    EXPECT_EQ(kid["name"], "钱婉");
    EXPECT_EQ(kid["energy"], 0);
    EXPECT_EQ(kid["level"], 3);

    // No pill in the bag: the purchase window, one for 20 gold.
    run("tap UIChildrenList nodeCentre/nodeChild/btnRecover");
    run("wait 1");
    ASSERT_TRUE(open("UIPopupGouMaiTiShi")) << client.log();
    run("tap UIPopupGouMaiTiShi nodeWindow/btnOnce");
    run("wait 1");
    // 8,888 less the opening's favour of 1211 (90 x 10) and the pill's 20.
    EXPECT_TRUE(settle([&] { return state()["playerInfo"]["gold"] == 7968; })) << client.log();
    EXPECT_EQ(childOf(state(), girl)["energy"], 2);
    run("tap UIChildrenList nodeCentre/nodeChild/btnTrain");
    run("wait 1");
    kid = childOf(state(), girl);
    EXPECT_EQ(kid["energy"], 1) << client.log();
    EXPECT_EQ(kid["level"], 4);
}

}  // namespace
