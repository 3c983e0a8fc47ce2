// A grown son married through the console of the real client against the sandbox: the
// residence's matchmaker asks for the marriage list and opens the window, the requests the
// preload kept, the choice of the son, the payment, push 30027 and the wedding on the married tab.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class MarriageConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eMarry", "联姻官"); }
    static nlohmann::json childOf(const nlohmann::json& s, std::int64_t id) {
        for (const auto& c : s["playerInfo"]["chlidrenlist"])
            if (c["id"] == id) return c;
        return {};
    }
};

TEST_F(MarriageConsoleTest, TheGrownSonAcceptsAProposalAndIsMarried) {
    const std::string house = "Scroll View/Viewport/Content/nodeBg/imgBg4/";
    nlohmann::json s = state();
    ASSERT_EQ(s["playerInfo"]["marriageRequest"].size(), 2u) << "the preload's proposals";
    std::int64_t son = 0;
    for (const auto& c : s["playerInfo"]["chlidrenlist"])
        if (c["grownstage"] == 2) son = c["id"];
    ASSERT_NE(son, 0);

    run("tap UIHouse " + house + "nodeNpc/nodeMeiPo/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UILianYin")) << client.log();
    EXPECT_EQ(childOf(state(), son)["marriagestate"], 0) << "the marriage list was merged";
    EXPECT_TRUE(hasLine(client.command("tree UILianYin nodeXinxi/nodeWeihun/nodeZisixinxi/txtName"),
                        "txtName [Text] \"钱穆\""));

    acceptFirstProposal();
    s = state();
    const nlohmann::json married = childOf(s, son);
    EXPECT_EQ(married["marriagestate"], 4);
    EXPECT_EQ(married["marriagename"], "林婉儿");
    EXPECT_EQ(married["marriagefathername"], "苏大人");
    EXPECT_EQ(married["marriageattr"], 12'345'678'901);
    EXPECT_GT(married["marriagetime"].get<std::int64_t>(), 1'600'000'000'000) << "from push 30027";
    EXPECT_TRUE(hasLine(client.command("tree UILianYin nodeJiehun/nodeWindow/nodeXinxiRight/txtName"),
                        "txtName [Text] \"林婉儿\""));

    // The wedding closes by its mask; the next marriage list brings the state from the server.
    run("tap UILianYin nodeJiehun/imgMask");
    run("wait 1");  // the wedding shrinks away before the list's close button takes the finger
    run("tap UILianYin nodeXinxi/btn_closed");
    run("wait 1");
    ASSERT_FALSE(open("UILianYin"));
    run("tap UIHouse " + house + "nodeNpc/nodeMeiPo/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UILianYin")) << client.log();
    EXPECT_EQ(childOf(state(), son)["marriagestate"], 4);
    EXPECT_TRUE(
        hasLine(client.command(
                    "tree UILianYin nodeXinxi/nodeBiaoqianye/listYihunZisi/View/Content/item0/txtNameQinjia"),
                "txtNameQinjia [Text] \"亲家：苏大人\""));
}

}  // namespace
