// The console's `login` on a fake host: what it waits for before it presses enter.

#include "LoginUiTestSupport.h"

#include "app/Console.h"
#include "client/framework/levelManager.h"
#include "platform/engine/Components.h"

#include <sstream>

namespace test {
namespace {

class ConsoleLoginTest : public LoginUiTest {
protected:
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            console.afterFrame();
        }
    }
    std::ostringstream out;
    app::Console console{out, [] {}};
};

TEST_F(ConsoleLoginTest, AServerListStillOnItsWayIsWaitedForBeforeEnterIsPressed) {
    // A list is held, and the window's own fetch (made at its start) is still unanswered here.
    channelLogin("alice");
    ASSERT_TRUE(login()->serverListGot());
    ASSERT_TRUE(login()->serverListLoading());
    console.submit("login alice");
    runFrames(60);
    EXPECT_TRUE(net_.connects.empty()) << out.str();
    EXPECT_TRUE(console.busy());
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

TEST_F(ConsoleLoginTest, InTheMainCityItAnswersAtOnce) {
    game::gameDataManager->isLoggedIn = true;
    game::levelMgr->changeScene(game::ESceneName::MainCity);
    console.submit("login alice");
    EXPECT_EQ(out.str(), "error: already in the main city\n");
    EXPECT_FALSE(console.busy());
}

// A panel of the window itself covers a node as a finger meets it: only when it is drawn above
// the node (a later sibling, not the node's own parent), and only where it takes rays.
TEST_F(ConsoleLoginTest, APanelOfTheSameWindowCoversOnlyWhatItIsDrawnOverAndWhereItTakesRays) {
    engine::GameObject& root = *game::uiMgr->findWindow("UICPChannelLogin")->root();
    auto panel = engine::GameObject::create("panelTest", &root);
    auto shade = engine::GameObject::create("imgShade", panel.get());
    shade->setSize({750.0f, 1334.0f});
    auto& image = shade->addComponent<engine::Image>();
    auto window = engine::GameObject::create("nodeWindow", panel.get());
    engine::GameObject::create("btnClose", window.get())->addComponent<engine::Button>();
    const auto answer = [this](const std::string& line) {
        out.str("");
        console.submit(line);
        runFrames(2);
        return out.str();
    };
    const std::string typed = "input UICPChannelLogin nodeJieMian/inputAccount tom";
    EXPECT_EQ(answer(typed),
              "error: covered by panelTest/imgShade of UICPChannelLogin "
              "(tap UICPChannelLogin panelTest/nodeWindow/btnClose to close it)\n");
    // The panel's own button lies above its shade.
    EXPECT_EQ(answer("tap UICPChannelLogin panelTest/nodeWindow/btnClose"), "ok\n");
    image.raycastTarget = false;
    EXPECT_EQ(answer(typed), "ok\n") << "an image that takes no rays";
    image.raycastTarget = true;
    auto& group = panel->addComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(answer(typed), "ok\n") << "a canvas group that lets rays through";
    group.blocksRaycasts = true;
    EXPECT_EQ(answer(typed).rfind("error: covered by panelTest/imgShade", 0), 0u);
    panel->setAsFirstSibling();
    EXPECT_EQ(answer(typed), "ok\n") << "drawn under the form";
}

}  // namespace
}  // namespace test
