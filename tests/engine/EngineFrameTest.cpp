/*
 * Drives the engine's frame loop by hand, one step(dt) at a time, and checks which work runs in
 * which frame. Update hooks, timers and destroy requests are queued through loop(), and nothing
 * queued runs until a step reaches its part of the frame. The callbacks record into locals
 * captured by reference, so those locals have to outlive the steps. Node death is watched through
 * GameObjectRef, which goes dead at the destroy point even while a shared_ptr still holds the
 * memory.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using enginetest::EngineFixture;

class EngineFrame : public EngineFixture {
protected:
    engine::Engine& loop() { return ctx_.get<engine::Engine>(); }
};

TEST_F(EngineFrame, UpdateHooksRunInOrderAndRemovalDuringThePassIsSafe) {
    std::vector<std::string> calls;
    // Declared ahead of the hooks because the first lambda captures them by reference. It reads b
    // only when it runs, after the later addUpdate calls have filled it in.
    engine::UpdateHandle a, b, c, late;
    a = loop().addUpdate([&] {
        calls.push_back("a");
        loop().removeUpdate(b);  // later in this pass: must not run
        loop().removeUpdate(a);  // itself
        late = loop().addUpdate([&] { calls.push_back("late"); });
    });
    b = loop().addUpdate([&] { calls.push_back("b"); });
    c = loop().addUpdate([&] { calls.push_back("c"); });

    loop().step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));  // "late" waits for the next frame
    calls.clear();
    loop().step(0.016);
    // With a and b gone, c keeps its place, and "late" follows it because it was appended during
    // frame one.
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "late"}));
    EXPECT_FALSE(loop().removeUpdate(b));  // already gone
    EXPECT_TRUE(loop().removeUpdate(c));
    EXPECT_EQ(loop().updateCount(), 1u);
}

TEST_F(EngineFrame, FrameOrderIsClientThenHooksThenTimersThenDestroy) {
    std::vector<std::string> order;
    auto node = GameObject::create("n");
    loop().addUpdate([&] {
        order.push_back("hook");
        if (node) engine::destroy(*node);
    });
    // The hook has already asked for the destroy when this runs, so "timer:alive" proves that
    // timers come before the destroy point of the same frame.
    loop().after(0, [&] { order.push_back(node->isDestroyed() ? "timer:dead" : "timer:alive"); });
    loop().step(0.016, [&] { order.push_back("client"); });
    EXPECT_EQ(order, (std::vector<std::string>{"client", "hook", "timer:alive"}));
    EXPECT_TRUE(node->isDestroyed());
}

TEST_F(EngineFrame, TimersFireByRealTimeAndOwnerDeathDropsThem) {
    std::vector<std::string> fired;
    auto owner = GameObject::create("owner");
    loop().after(1.0, [&] { fired.push_back("1s"); });
    loop().after(0.5, [&] { fired.push_back("0.5s"); });
    loop().after(
        0.5, [&] { fired.push_back("owned"); }, owner->ref());
    auto cancelled = loop().after(0.2, [&] { fired.push_back("cancelled"); });
    loop().afterFrames(2, [&] { fired.push_back("2 frames"); });
    EXPECT_TRUE(loop().cancel(cancelled));
    engine::destroy(*owner);

    // At 0.4 s no timer is due except the cancelled 0.2 s one, so an empty list also proves the
    // cancel worked. The owner dies here, 0.1 s before its own timer would fire.
    loop().step(0.4);  // owner destroyed at this frame's destroy point
    EXPECT_TRUE(fired.empty());
    // The clock is now at 0.8 s, past 0.5 but short of 1.0, and two frames have run.
    loop().step(0.4);
    EXPECT_EQ(fired, (std::vector<std::string>{"2 frames", "0.5s"}));
    loop().step(0.4);
    EXPECT_EQ(fired, (std::vector<std::string>{"2 frames", "0.5s", "1s"}));
    EXPECT_EQ(loop().timerCount(), 0u);
}

TEST_F(EngineFrame, ATimerMadeByATimerWaitsForTheNextFrame) {
    int runs = 0;
    // The function captures itself by reference to re-arm, so it must stay in scope for both
    // steps. If a new timer could run in the pass that made it, a zero delay would never let the
    // step end.
    std::function<void()> again = [&] {
        ++runs;
        loop().after(0, again);
    };
    loop().after(0, again);
    loop().step(0.016);
    EXPECT_EQ(runs, 1);
    loop().step(0.016);
    EXPECT_EQ(runs, 2);
}

TEST_F(EngineFrame, DestroyWaitsForTheDestroyPointAndThenHandlesAreDead) {
    auto parent = GameObject::create("parent");
    auto child = GameObject::create("child", parent.get());
    auto grandchild = GameObject::create("grandchild", child.get());
    engine::GameObjectRef childRef = child->ref();
    engine::GameObjectRef grandRef = grandchild->ref();
    std::weak_ptr<GameObject> weak = child;
    // Dropping the local pointers leaves the tree as the owner. Otherwise the weak pointer could
    // not expire at the end.
    child.reset();
    grandchild.reset();

    // Destroyed from inside a click handler of its own subtree: still valid until it returns.
    auto& button = grandRef->addComponent<engine::Button>();
    bool sawParentAfterDestroy = false;
    button.onClick.addListener([&] {
        engine::destroy(*childRef);
        sawParentAfterDestroy = childRef.alive() && grandRef->parent() == childRef.get();
    });
    ASSERT_TRUE(button.click());
    EXPECT_TRUE(sawParentAfterDestroy);
    EXPECT_EQ(parent->find("child/grandchild"), grandRef.get());
    // The grandchild is not queued on its own; it dies with the child's single entry.
    EXPECT_EQ(loop().pendingDestroys(), 1u);

    loop().step(0.016);
    EXPECT_FALSE(childRef.alive());
    EXPECT_FALSE(grandRef.alive());
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_TRUE(weak.expired());  // nothing else held it: freed
}

TEST_F(EngineFrame, DelayedDestroyAndImmediateDestroy) {
    auto a = GameObject::create("a");
    auto b = GameObject::create("b");
    engine::GameObjectRef ra = a->ref(), rb = b->ref();
    engine::destroy(*a, 0.05);
    // Two steps of 0.03 reach 0.06 s, past the first request's 0.05 and far short of this one's
    // 1.0.
    engine::destroy(*a, 1.0);  // the earlier time stands
    loop().step(0.03);
    EXPECT_TRUE(ra.alive());
    loop().step(0.03);
    EXPECT_FALSE(ra.alive());
    EXPECT_TRUE(a->isDestroyed());  // our own shared_ptr still holds the memory

    // No step follows, so the node has to be dead and out of the scene when the call returns,
    // although b still points at it.
    engine::destroyImmediate(*b);
    EXPECT_FALSE(rb.alive());
    EXPECT_EQ(ctx_.get<engine::Scene>().find("b"), nullptr);
}

TEST_F(EngineFrame, TheDestroyQueueHoldsOneEntryANodeAndKeepsTheWaitingOnesInTime) {
    // Nodes 0..9: even ones now, odd ones in 0.05 s; every node asked twice, node 3 once more
    // for now; node 5 dies another way while it waits.
    std::vector<engine::GameObjectRef> refs;
    // No shared_ptr is kept, so whether a node lives depends on the engine alone.
    for (int i = 0; i < 10; ++i) refs.push_back(GameObject::create("n" + std::to_string(i))->ref());
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 10; ++i) engine::destroy(*refs[static_cast<std::size_t>(i)], i % 2 ? 0.05 : 0.0);
    // An earlier time replaces a later one: node 3 waited for 0.05 s and now dies in the first
    // step. That makes 21 requests for 10 entries.
    engine::destroy(*refs[3]);
    EXPECT_EQ(loop().pendingDestroys(), 10u);
    engine::destroyImmediate(*refs[5]);

    auto alive = [&] {
        std::string out;
        for (const auto& r : refs) out += r.alive() ? '1' : '0';
        return out;
    };
    loop().step(0.016);
    EXPECT_EQ(alive(), "0100000101");
    EXPECT_EQ(loop().pendingDestroys(), 3u) << "1, 7 and 9 wait; the dead 5 is dropped";
    // The total is 0.032 s, still short of 0.05; the 0.03 step below brings it to 0.062.
    loop().step(0.016);
    EXPECT_EQ(alive(), "0100000101");
    loop().step(0.03);
    EXPECT_EQ(alive(), "0000000000");
    EXPECT_EQ(loop().pendingDestroys(), 0u);

    // A node queued again after the queue emptied gets a fresh entry.
    auto again = GameObject::create("again");
    engine::destroy(*again, 0.05);
    EXPECT_EQ(loop().pendingDestroys(), 1u);
    loop().step(0.06);
    EXPECT_TRUE(again->isDestroyed());
}

TEST_F(EngineFrame, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    int after = 0;
    // Added first, so the counter below can reach 1 only if the pass continues past the throw.
    loop().addUpdate([] { throw std::runtime_error("boom"); });
    loop().addUpdate([&] { ++after; });
    loop().step(0.016);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log().contains("boom"));
}

}  // namespace
