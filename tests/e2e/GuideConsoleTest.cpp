// The new-player guide's first chain as a new role meets it, through the console of the real
// client against the sandbox: the opening story, the notice, the confidante's reveal, the
// butler's dialogue after it, the slide to her and the tap on her; the save reaches the server,
// so the next login neither reveals her again nor holds back the notice's popup.

#include "ConsoleSession.h"

#include <string>

namespace {

using test::hasLine;

class GuideConsoleTest : public test::ConsoleSession {
protected:
    void SetUp() override { startAtTheOpening("e2eGuide", "引导官"); }
    // Taps through the story player until it closes; false if it never does.
    bool finishStory() {
        for (int i = 0; i < 40 && open("UIJuqing"); ++i) {
            for (const char* path : {"nodePanel1/btnFull", "nodePanel2/btnCurtain", "nodePanel3/btnFull"})
                client.command(std::string("tap UIJuqing ") + path);
            client.command("wait 1");
        }
        return !open("UIJuqing");
    }
    // The step's pointer: the control the guide lifts over its mask, tapped as the player does.
    static constexpr const char* kLiftedNpc = "layer2/nodeDynamic/buttons/btnNpc";
};

TEST_F(GuideConsoleTest, TheFirstChainRunsToItsSaveAndTheNextLoginGoesOn) {
    ASSERT_TRUE(finishStory()) << client.log();
    // The notice's close leaves the residence on top: the guide's first step starts there, and
    // the day's first-login popup waits for a login without a running step.
    run("tap UIGonggao nodeWindow/btnClose");
    run("wait 1");
    EXPECT_FALSE(open("UIHuodongXianshiDenglu"));

    // 10101: the reveal of 云裳, dismissed after its delay.
    ASSERT_TRUE(open("UIHuoDeHongYan")) << client.log();
    EXPECT_EQ(line("UIHuoDeHongYan", "nodeJiemian/txtName"), "txtName [Text] \"云裳\"");
    run("wait 2");
    run("tap UIHuoDeHongYan imgMask");
    run("wait 1");
    EXPECT_FALSE(open("UIHuoDeHongYan"));

    // 10102: the popup's close lets the step play its dialogue, story 5000.
    ASSERT_TRUE(open("UIJuqing")) << "the step after the reveal waits no more\n" << client.log();
    EXPECT_EQ(line("UIJuqing", "nodePanel1/nodeName/txtName"), "txtName [Text] \"管家\"");
    ASSERT_TRUE(finishStory()) << client.log();

    // 10103 slides the residence, 10104 lifts her entry over the mask; its tap saves the chain.
    run("wait 2");
    ASSERT_EQ(line("UIGuide", kLiftedNpc), "btnNpc [Image Button]") << client.log();
    run(std::string("tap UIGuide ") + kLiftedNpc);
    run("wait 1");
    EXPECT_TRUE(open("UIConfidanteList")) << "the entry's own tap still opens the list";

    // The next login: the chain is stored with the role, her popup does not come back, and the
    // notice's close opens the day's popup again (a fresh device has no stamps).
    ASSERT_EQ(client.command("quit").back(), "ok");
    test::ClientProcess again;
    ASSERT_TRUE(again.start(server.httpPort()));
    ASSERT_EQ(again.command("wait 1").back(), "ok");
    ASSERT_EQ(again.command("login e2eGuide", std::chrono::seconds(30)).back(), "ok") << again.log();
    const nlohmann::json s = test::consoleState(again);
    ASSERT_TRUE(s.is_object());
    for (const char* sid : {"10101", "10102", "10103", "10104"}) EXPECT_EQ(s["clientStates"][sid], 1) << sid;
    const auto windows = again.command("windows");
    EXPECT_FALSE(hasLine(windows, "UIHuoDeHongYan Popup")) << "revealed once only";
    ASSERT_TRUE(hasLine(windows, "UIGonggao Popup"));
    ASSERT_EQ(again.command("tap UIGonggao nodeWindow/btnClose").back(), "ok");
    ASSERT_EQ(again.command("wait 1").back(), "ok");
    EXPECT_TRUE(hasLine(again.command("windows"), "UIHuodongXianshiDenglu Normal")) << again.log();
    EXPECT_EQ(again.command("quit").back(), "ok");
}

}  // namespace
