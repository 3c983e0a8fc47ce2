// A wedding through the console of the real client against the sandbox makes an in-law (push
// 30043 reloads the in-laws model); the residence's in-laws entry opens the window, the player
// writes a new letter to that in-law (the letter item asked first), then sends a young child on
// a study tour and recalls it.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class QingjiaConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { start("e2eQingjia", "亲家官"); }
    static std::vector<std::string> names(const nlohmann::json& s) {
        std::vector<std::string> out;
        for (const auto& q : s["qingjia"]["qingjias"]) out.push_back(q["playerName"]);
        return out;
    }
    static nlohmann::json inLaw(const nlohmann::json& s, const std::string& name) {
        for (const auto& q : s["qingjia"]["qingjias"])
            if (q["playerName"] == name) return q;
        return {};
    }
};

TEST_F(QingjiaConsoleTest, AWeddingMakesAnInLawWhoGetsALetterAndAChildOnTour) {
    const std::string house = "Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/";
    EXPECT_EQ(names(state()), (std::vector<std::string>{"孙侍郎", "周学士"})) << "loaded at login";
    EXPECT_EQ(state()["qingjia"]["applies"].size(), 2u);
    // The in-laws' side on command: a letter (30044) and a visiting child (30048) reload the model.
    ASSERT_EQ(server.control("qingjia mail").value_or(""), "ok qingjia mail 1");
    ASSERT_EQ(server.control("qingjia visit").value_or(""), "ok qingjia visit 1");
    ASSERT_EQ(server.control("qingjia agree").value_or(""), "ok qingjia agree 0") << "no tour running";
    run("wait 1");
    EXPECT_EQ(inLaw(state(), "孙侍郎")["mails"].size(), 4u);
    EXPECT_EQ(state()["qingjia"]["applies"].size(), 3u);
    // The in-laws entry opens at level 40.
    ASSERT_EQ(server.control("level 40").value_or(""), "ok level 40 1");

    run("tap UIHouse " + house + "nodeMeiPo/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UILianYin")) << client.log();
    acceptFirstProposal();
    EXPECT_EQ(names(state()), (std::vector<std::string>{"孙侍郎", "周学士", "苏大人"})) << "push 30043";
    run("tap UILianYin nodeJiehun/imgMask");
    run("wait 1");  // the wedding shrinks away before the list's close button takes the finger
    run("tap UILianYin nodeXinxi/btn_closed");
    run("wait 1");

    run("tap UIHouse " + house + "nodeQingJia/btnNpc");
    run("wait 1");
    ASSERT_TRUE(open("UIQingjia")) << client.log();
    const std::string main = "nodeWindow/nodeMain/";
    EXPECT_TRUE(hasLine(client.command("tree UIQingjia " + main + "nodeFigure/txtName"),
                        "txtName [Text] \"孙侍郎\""));
    // The first in-law's two unread outcomes are read at once: the care plays, the refusal follows.
    run("wait 7");
    EXPECT_TRUE(inLaw(state(), "孙侍郎")["histores"].empty());

    run("tap UIQingjia " + main + "listQingjia/View/Content/item2/btnBg");
    EXPECT_TRUE(hasLine(client.command("tree UIQingjia " + main + "nodeFigure/txtName"),
                        "txtName [Text] \"苏大人\""));
    run("tap UIQingjia " + main + "nodeFigure/btnMail");
    run("wait 1");
    const std::string mail = "nodeWindow/nodeMessageList/";
    run("tap UIQingjia " + mail + "nodeWindow/btnWrite");
    run("input UIQingjia " + mail + "nodeWrite/inputContent 亲家新禧，改日登门拜访");
    run("tap UIQingjia " + mail + "nodeWrite/btnSend");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupUse")) << "a new letter asks for the letter item";
    run("tap uiPopupUse nodeWindow/btnOk");
    run("wait 1");
    const nlohmann::json letters = inLaw(state(), "苏大人")["mails"];
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0]["content"], "亲家新禧，改日登门拜访");
    run("tap UIQingjia " + mail + "nodeWindow/btnClose");
    run("wait 1");

    // The bag as `state items` gives it: the tour tokens 5726 a tour's prompt asks one of.
    auto tokens = [this] {
        const auto lines = client.command("state items");
        if (lines.size() != 2 || lines.back() != "ok") return -1;
        return nlohmann::json::parse(lines.front(), nullptr, false).value("5726", 0);
    };
    const int tokensBefore = tokens();
    EXPECT_EQ(tokensBefore, 3) << client.log();
    run("tap UIQingjia " + main + "nodeFigure/btnStudy");
    run("wait 1");
    const std::string study = "nodeWindow/nodeVisitList/nodeWindow/listChild/View/Content/item0/";
    run("tap UIQingjia " + study + "btnGo");
    run("wait 1");
    ASSERT_TRUE(open("uiPopupUse"));
    run("tap uiPopupUse nodeWindow/btnOk");
    run("wait 2");
    EXPECT_EQ(tokens(), tokensBefore - 1) << "the tour took the token its prompt names";
    nlohmann::json s = state();
    ASSERT_EQ(s["qingjia"]["studying"].size(), 1u);
    const std::int64_t child = s["qingjia"]["studying"][0];
    EXPECT_EQ(inLaw(s, "苏大人")["childID"], child);
    EXPECT_GT(inLaw(s, "苏大人")["time"].get<std::int64_t>(), 1700);
    const auto recall = client.command("tree UIQingjia " + main + "nodeFigure/btnBack");
    ASSERT_FALSE(recall.empty());
    EXPECT_EQ(recall.front().find("(hidden)"), std::string::npos) << recall.front();

    run("tap UIQingjia " + main + "nodeFigure/btnBack");
    run("wait 1");
    run("tap uiPopupTwoButtons imgBg/nodeButton/btnOk");
    run("wait 1");
    s = state();
    EXPECT_TRUE(s["qingjia"]["studying"].empty());
    EXPECT_EQ(s["qingjia"]["studied"], nlohmann::json::array({child}));
    EXPECT_EQ(inLaw(s, "苏大人")["time"], 0);
}

}  // namespace
