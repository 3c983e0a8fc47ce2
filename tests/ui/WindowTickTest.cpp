// The window's per-frame tick: it runs once a frame while the window is built, stops at close
// and at destruction, survives a close, a drop or a restart from inside its own call, and a
// second start replaces the first.

#include "support/UITestSupport.h"

#include "platform/engine/GameObject.h"

namespace test {
namespace {

using game::uiMgr;

std::size_t hooks() {
    return engine::frameLoop->updateCount();
}

TEST_F(UITest, TickRunsOncePerFrameWhileOpenAndNeverAfterClose) {
    auto w = open("UIFull");
    frame();  // start
    const std::size_t before = hooks();
    int calls = 0;
    w->startTick([&] { ++calls; });
    EXPECT_TRUE(w->isTicking());
    EXPECT_EQ(hooks(), before + 1);
    frames(3);
    EXPECT_EQ(calls, 3);
    uiMgr->closeUIInstance(w);
    EXPECT_FALSE(w->isTicking());
    EXPECT_EQ(hooks(), before);
    frames(3);  // the prefab lives until the destroy point: the tick must not run meanwhile
    EXPECT_EQ(calls, 3);
}

TEST_F(UITest, TickGoesOnWhileTheResidenceIsHiddenAndEndsWithItsClose) {
    auto w = open("UIHouse");
    frame();
    int calls = 0;
    w->startTick([&] { ++calls; });
    frame();
    uiMgr->closeUIConfig("UIHouse");  // hidden, kept built
    ASSERT_FALSE(w->isOpen());
    ASSERT_TRUE(w->uiObject.alive());
    frames(2);
    EXPECT_EQ(calls, 3);
    w->close();
    frames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(w->isTicking());
}

TEST_F(UITest, TickThatClosesItsWindowIsNotCalledAgain) {
    auto w = open("UIFull");
    frame();
    const std::size_t before = hooks();
    int calls = 0;
    w->startTick([&] {
        if (++calls == 2) w->closeSelf();
    });
    frames(4);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(hooks(), before);
    EXPECT_EQ(w->log->calls.back(), "onClear");
}

TEST_F(UITest, WindowDroppedInsideItsOwnTickFinishesTheCallAndLeavesNoHook) {
    frame();  // the context's own first-frame hooks are done
    const std::size_t before = hooks();
    std::shared_ptr<engine::GameObject> object = engine::GameObject::create("probeRoot");
    auto w = std::make_shared<ProbeWindow>();
    w->uiObject = object->ref();
    std::weak_ptr<ProbeWindow> watch = w;
    int calls = 0;
    bool aliveInCall = false;
    w->startTick([&] {
        ++calls;
        w.reset();  // the last owner lets go
        aliveInCall = !watch.expired();
    });
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveInCall);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(hooks(), before);
    frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(UITest, TickStartedAgainReplacesTheFirstAndStopsAnyNumberOfTimes) {
    auto w = open("UIFull");
    frame();
    const std::size_t before = hooks();
    std::vector<std::string> calls;
    w->startTick([&] { calls.push_back("first"); });
    frame();
    w->startTick([&] { calls.push_back("second"); });
    EXPECT_EQ(hooks(), before + 1);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    w->stopTick();
    w->stopTick();
    EXPECT_FALSE(w->isTicking());
    EXPECT_EQ(hooks(), before);
    frame();
    EXPECT_EQ(calls.size(), 2u);
    w->startTick([&] { calls.push_back("third"); });
    frame();
    EXPECT_EQ(calls.back(), "third");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UITest, TickRestartedFromInsideItsCallRunsTheNewOneFromTheNextFrame) {
    auto w = open("UIFull");
    frame();
    std::vector<std::string> calls;
    w->startTick([&] {
        calls.push_back("old");
        w->startTick([&] { calls.push_back("new"); });
    });
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "new", "new"}));
    w->startTick(std::function<void()>{});  // no function: logged, nothing runs
    EXPECT_TRUE(takeError("startTick: no function given"));
    EXPECT_FALSE(w->isTicking());
    frame();
    EXPECT_EQ(calls.size(), 3u);
}

// The member form ticks the window's own function.
class CountingWindow final : public ProbeWindow {
public:
    int ticks = 0;
    void onTick() { ++ticks; }
};

TEST_F(UITest, TickOfAMemberFunctionCallsTheWindow) {
    std::shared_ptr<engine::GameObject> object = engine::GameObject::create("countingRoot");
    auto w = std::make_shared<CountingWindow>();
    w->uiObject = object->ref();
    w->startTick(&CountingWindow::onTick);
    frames(2);
    EXPECT_EQ(w->ticks, 2);
    w->uiObject.reset();  // no longer built: it waits
    frame();
    EXPECT_EQ(w->ticks, 2);
    w->stopTick();
}

}  // namespace
}  // namespace test
