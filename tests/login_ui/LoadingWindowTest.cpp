// The loading window over the main city's real preload list: replies in any order, the bar's
// pace, the windows opened once every reply is in, a lost login, and a run that never completes.

#include "LoginUiTestSupport.h"

#include "client/framework/levelManager.h"
#include "client/scene/MainCityScene.h"
#include "client/ui/login/UILoading.h"
#include "client/ui/login/loginUiState.h"
#include "platform/engine/TreeDump.h"

namespace test {
namespace {

class LoadingWindowTest : public LoginUiTest {
protected:
    void SetUp() override {
        game::gameDataManager->isLoggedIn = true;
        net_.clearSent();
        game::levelMgr->changeScene(game::ESceneName::MainCity);
        frames(1);
        ASSERT_TRUE(loading());
    }
    std::shared_ptr<game::UILoading> loading() { return game::uiMgr->getUIAs<game::UILoading>("UILoading"); }

    // The headers of the requests sent so far.
    std::vector<FakeNetwork::Header> requests() {
        std::vector<FakeNetwork::Header> out;
        for (std::size_t i = 0; i < net_.sentCount(); ++i) out.push_back(net_.header(i));
        return out;
    }
};

TEST_F(LoadingWindowTest, AllSeventeenRequestsLeaveInOneFrameWithoutTheMask) {
    EXPECT_EQ(net_.sentCount(), 17u);
    EXPECT_EQ(loading()->messageCount(), 17);
    EXPECT_FLOAT_EQ(loading()->barMax(), 20.0f);
    EXPECT_EQ(text("UILoading", "txtTitle"), game::lang(30539));
    EXPECT_FALSE(host::inputGate->blocked());
    // The console's tree shows the bar's value and range; the player cannot drag it.
    EXPECT_EQ(engine::describeNode(node("UILoading", "slider")), "slider [Slider] value=0 min=0 max=20 disabled");
}

TEST_F(LoadingWindowTest, ALostLoginGoesBackToTheLoginSceneWith30268) {
    frames(3);
    game::gameDataManager->isLoggedIn = false;
    frames(1);
    EXPECT_FALSE(isOpen("UILoading"));
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kSwitchToLoginScene, game::lang(30268)));
    EXPECT_EQ(game::loginUiState->mainCityEntries, 0);
}

TEST_F(LoadingWindowTest, ARunThatNeverCompletesGivesUpAfterThirtySeconds) {
    // No reply ever comes.
    frames(299, 0.1);
    EXPECT_TRUE(isOpen("UILoading"));
    frames(3, 0.1);
    EXPECT_FALSE(isOpen("UILoading"));
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kSwitchToLoginScene, game::lang(30268)));
    EXPECT_EQ(game::loginUiState->mainCityEntries, 0);
}

TEST_F(LoadingWindowTest, RefusedRepliesAddNoStepAndTheBarNeverPassesTheSteps) {
    // Every request refused, in reverse order: no step, the bar stays at 0.
    const auto sent = requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        net_.inject(FakeNetwork::replyHead(it->blockId + it->commandType, it->uniqueId, it->commandType, 5));
    frames(60);
    EXPECT_EQ(loading()->curProgress(), 0);
    EXPECT_FLOAT_EQ(loading()->barValue(), 0.0f);
    EXPECT_TRUE(isOpen("UILoading"));
}

class EmptyListLoadingTest : public LoginUiTest {};

TEST_F(EmptyListLoadingTest, AnEmptyListEntersInTheFirstFrame) {
    game::gameDataManager->isLoggedIn = true;
    game::uiMgr->openUIWith("UILoading", true, game::PreLoadList{});
    // Opened between frames: start runs in the next frame, its first tick in the one after.
    frames(2);
    EXPECT_FALSE(isOpen("UILoading"));
    EXPECT_EQ(game::loginUiState->mainCityEntries, 1);
}

TEST_F(EmptyListLoadingTest, WindowEntriesFillTheBarAtSixStepsASecond) {
    // Two window entries of windows that do not exist here: each counts as done at once, and
    // the bar still takes 2 / 6 s.
    game::gameDataManager->isLoggedIn = true;
    game::PreLoadList list;
    list.emplace_back(game::EPreLoadResType::UI, "UINoSuchWindowA");
    list.emplace_back(game::EPreLoadResType::UI, "UINoSuchWindowB");
    game::uiMgr->openUIWith("UILoading", true, list);
    frames(1, 0.0);
    auto w = game::uiMgr->getUIAs<game::UILoading>("UILoading");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(w->curProgress(), 2);
    frames(10, 0.03);  // 0.3 s: 1.8 steps
    EXPECT_TRUE(w->isOpen());
    EXPECT_NEAR(w->barValue(), 1.8f, 0.01f);
    frames(2, 0.03);  // passes 2 (clamped), the next frame enters
    frames(1, 0.03);
    EXPECT_FALSE(isOpen("UILoading"));
    EXPECT_EQ(game::loginUiState->mainCityEntries, 1);
}

}  // namespace
}  // namespace test
