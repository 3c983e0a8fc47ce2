// The input blocker: shown and hidden by setInputEnable, without counting, and what it blocks.

#include "ui/ConnectingTestSupport.h"

#include "client/framework/UILayerType.h"
#include "platform/engine/Components.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using game::gameTools::setInputEnable;

class GlobalMaskTest : public test::MaskTest {
protected:
    static bool shownNow() { return blocker().root() && blocker().root()->activeSelf(); }
};

TEST_F(GlobalMaskTest, OneEnableUndoesAnyNumberOfDisables) {
    EXPECT_FALSE(shownNow());
    setInputEnable(false);
    setInputEnable(false);
    EXPECT_TRUE(shownNow());
    EXPECT_TRUE(inputBlocked());
    setInputEnable(true);
    EXPECT_FALSE(shownNow());
    EXPECT_FALSE(inputBlocked());
    setInputEnable(true);  // already hidden: stays hidden
    EXPECT_FALSE(shownNow());
}

TEST_F(GlobalMaskTest, BlockerAndWaitMaskBlockIndependently) {
    setInputEnable(false);
    const int id = send();
    reply(id);
    EXPECT_TRUE(inputBlocked()) << "the reply hides the wait mask, not the blocker";
    send();
    setInputEnable(true);
    EXPECT_TRUE(inputBlocked()) << "a pending request still blocks";
}

TEST_F(GlobalMaskTest, ATapIsRefusedWhileEitherMaskIsUp) {
    // A bound button on a node of the UI root, tapped the way the console and a player do.
    auto button = engine::GameObject::create("btnTest", game::uiMgr->layerNode(game::UILayerType::Normal));
    auto& com = button->addComponent<host::CUIBase>();
    int taps = 0;
    com.AddClick(*button, [&](engine::GameObject&) { ++taps; });
    engine::GameObject& root = *game::uiMgr->uiRoot;
    const std::string path = "Canvas/NormalLayer/btnTest";

    EXPECT_EQ(host::tap(root, path), host::InputResult::Done);
    setInputEnable(false);
    EXPECT_EQ(host::tap(root, path), host::InputResult::Blocked);
    setInputEnable(true);
    const int id = send();
    EXPECT_EQ(host::tap(root, path), host::InputResult::Blocked);
    reply(id);
    EXPECT_EQ(host::tap(root, path), host::InputResult::Done);
    EXPECT_EQ(taps, 2);
}

}  // namespace
