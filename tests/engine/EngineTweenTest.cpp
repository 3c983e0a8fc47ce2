/*
 * Plays tweens on tw(), advances them with loop().step(dt) and reads back node values and callback
 * records. The steps of a sequence run one after another, time left over from one goes into the
 * next, and completion comes after the last. A tween ends early when it is killed or its node is
 * destroyed, and one played from inside a callback waits for the next frame. The easing check
 * needs no context and calls applyEase directly.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec3;
using enginetest::EngineFixture;

class EngineTween : public EngineFixture {
protected:
    engine::Engine& loop() { return ctx_.get<engine::Engine>(); }
    engine::Tweens& tw() { return ctx_.get<engine::Tweens>(); }
    // Runs frames of dt until fn() or at most n frames; returns the frames run.
    int runUntil(double dt, int n, const std::function<bool()>& fn) {
        // Counts from 1 and tests after the step, so the result is the number of frames already
        // run; -1 means the condition never held.
        for (int i = 1; i <= n; ++i) {
            loop().step(dt);
            if (fn()) return i;
        }
        return -1;
    }
};

TEST_F(EngineTween, PopSequenceEndsAfterItsTotalTimeWithExactEndValuesAndOneCompletion) {
    auto node = GameObject::create("nodeWindow");
    // Starting from zero, the window grows to 1.1 and settles at 1, the usual pop effect.
    node->setScale(Vec3::zero());
    std::vector<std::string> events;
    tw().sequence()
        .scale(*node, Vec3::uniform(1.1f), 0.1, engine::Ease::Linear)
        .call([&] { events.push_back("peak " + std::to_string(node->scale().x)); })
        .scale(*node, Vec3::one(), 0.1, engine::Ease::Linear)
        .onComplete([&] { events.push_back("done"); })
        .play();

    loop().step(0.05);
    // Half of the first 0.1 s step, linear from 0 to 1.1, gives 0.55.
    EXPECT_NEAR(node->scale().x, 0.55f, 1e-4);
    loop().step(0.05);
    // The call sits between the two scales, so it runs in the frame that ends the first one and
    // sees the exact peak value.
    EXPECT_EQ(events, (std::vector<std::string>{"peak 1.100000"}));
    loop().step(0.05);
    // Halfway back from 1.1 to 1.0.
    EXPECT_NEAR(node->scale().x, 1.05f, 1e-4);
    loop().step(0.05);
    // Compared exactly, unlike the halfway values: the last frame has to land on the end value
    // without rounding drift.
    EXPECT_EQ(node->scale(), Vec3::one());
    EXPECT_EQ(events, (std::vector<std::string>{"peak 1.100000", "done"}));
    // One more frame, to show that completion is not reported twice.
    loop().step(0.05);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(EngineTween, LeftOverTimeFlowsIntoTheNextStepAtSixtyFrames) {
    auto node = GameObject::create("n");
    bool done = false;
    tw().sequence()
        .scale(*node, Vec3::uniform(1.1f), 0.1)
        .scale(*node, Vec3::one(), 0.1)
        .onComplete([&] { done = true; })
        .play();
    // 0.2 s at 1/60 s a frame is 12 frames, not 13 or 14.
    EXPECT_EQ(runUntil(1.0 / 60.0, 30, [&] { return done; }), 12);
}

TEST_F(EngineTween, ValueTweenDelayAndFade) {
    std::vector<float> values;
    tw().value(
        0.0f, 1.0f, 1.0, [&](float v) { values.push_back(v); }, engine::Ease::Linear);
    // Four frames of 0.25 s fill the 1 s tween with 0.25, 0.5, 0.75 and 1.0; the fifth must add no
    // value.
    for (int i = 0; i < 5; ++i) loop().step(0.25);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[3], 1.0f);

    auto panel = GameObject::create("panel");
    auto& group = panel->addComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    auto img = GameObject::create("img");
    auto& image = img->addComponent<engine::Image>();
    // The same call fades different things: the group's alpha on a node with a CanvasGroup, the
    // colour's alpha on a node with an Image.
    tw().fade(*panel, 1.0f, 0.3);
    tw().fade(*img, 0.0f, 0.3);
    int waited = 0;
    tw().delay(1.0, [&] { ++waited; });
    // 0.4 s outlasts the 0.3 s fades but not the 1 s delay. The seven frames further down bring
    // the total to 1.1 s, with a frame to spare for rounding.
    for (int i = 0; i < 4; ++i) loop().step(0.1);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(waited, 0);
    for (int i = 0; i < 7; ++i) loop().step(0.1);
    EXPECT_EQ(waited, 1);
}

TEST_F(EngineTween, ATweenOnADestroyedNodeStopsSilently) {
    auto node = GameObject::create("n");
    auto other = GameObject::create("other");
    bool completed = false, calledAfter = false;
    tw().sequence()
        .move(*node, {100, 0, 0}, 1.0, engine::Ease::Linear)
        .call([&] { calledAfter = true; })
        .onComplete([&] { completed = true; })
        .play();
    bool targetCompleted = false;
    // A sequence of delays alone touches no node, so target() is what ties its life to other.
    tw().sequence().target(*other).delay(1.0).onComplete([&] { targetCompleted = true; }).play();
    loop().step(0.25);
    engine::destroy(*node);
    engine::destroy(*other);
    // Two more seconds take both sequences well past their 1 s length, so a surviving one would
    // have completed.
    for (int i = 0; i < 8; ++i) loop().step(0.25);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(calledAfter);
    EXPECT_FALSE(targetCompleted);
    EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(EngineTween, KillByHandleOrTargetWithOrWithoutCompleting) {
    auto node = GameObject::create("n");
    int completions = 0;
    auto h1 = tw().move(*node, {10, 0, 0}, 1.0, engine::Ease::Linear, [&] { ++completions; });
    loop().step(0.5);
    EXPECT_TRUE(tw().kill(h1));
    EXPECT_FALSE(tw().kill(h1));
    EXPECT_FALSE(tw().isPlaying(h1));
    // Long enough to finish the move if it were still running. Killed without completing, it
    // leaves the node where it was, at 5 of 10.
    loop().step(1.0);
    EXPECT_NEAR(node->position().x, 5.0f, 1e-4);
    EXPECT_EQ(completions, 0);

    auto h2 = tw().sequence()
                  .scale(*node, Vec3::uniform(2), 1.0)
                  .call([&] { completions += 10; })
                  .onComplete([&] { ++completions; })
                  .play();
    tw().scale(*node, Vec3::uniform(3), 1.0);
    EXPECT_TRUE(tw().isPlaying(h2));
    // Completing runs whatever remains of the sequence, including its middle call: 10 from the
    // call and 1 from onComplete make 11.
    EXPECT_EQ(tw().killTarget(*node, true), 2);
    EXPECT_EQ(node->scale(), Vec3::uniform(3));  // the later one finished last
    EXPECT_EQ(completions, 11);
    loop().step(0.1);
    EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(EngineTween, ATweenPlayedFromACallbackStartsNextFrame) {
    int first = 0;
    std::vector<float> inner;
    tw().delay(0.0, [&] {
        ++first;
        tw().value(
            0, 1, 0.5, [&](float v) { inner.push_back(v); }, engine::Ease::Linear);
    });
    loop().step(0.25);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(inner.empty());
    // The inner tween gets this frame's time only: 0.25 of 0.5 s is 0.5. Counting the frame that
    // created it would give 1.0.
    loop().step(0.25);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_FLOAT_EQ(inner[0], 0.5f);
}

TEST_F(EngineTween, ACallbackThatKillsOrPlaysTweensMidPassLeavesTheOthersInPlace) {
    auto a = GameObject::create("a");
    auto b = GameObject::create("b");
    auto c = GameObject::create("c");
    // Declared before the callback that captures it; the handle is assigned further down, before
    // the first step.
    engine::TweenHandle later;
    std::vector<float> born;
    // The first tween's callback kills the one after it and plays a new one, in the same pass.
    tw().delay(0.0, [&] {
        tw().kill(later);
        tw().value(
            0, 1, 1.0, [&](float v) { born.push_back(v); }, engine::Ease::Linear);
    });
    // Queued right behind the delay, with c and a after it. Taking it out mid-pass must not shift
    // those two so that one is skipped or moved twice.
    later = tw().move(*b, {10, 0, 0}, 1.0, engine::Ease::Linear);
    tw().move(*c, {10, 0, 0}, 1.0, engine::Ease::Linear);
    tw().move(*a, {10, 0, 0}, 1.0, engine::Ease::Linear);
    loop().step(0.5);
    EXPECT_FLOAT_EQ(b->position().x, 0.0f) << "killed before its turn in the pass";
    EXPECT_NEAR(c->position().x, 5.0f, 1e-4) << "the ones after it still move";
    EXPECT_NEAR(a->position().x, 5.0f, 1e-4);
    EXPECT_TRUE(born.empty()) << "played mid-pass, it waits for the next frame";
    loop().step(0.25);
    EXPECT_FLOAT_EQ(b->position().x, 0.0f);
    EXPECT_NEAR(c->position().x, 7.5f, 1e-4);
    // Born in the 0.5 s frame, it has seen only the 0.25 s one, hence 0.25 of its 1 s length.
    ASSERT_EQ(born.size(), 1u);
    EXPECT_FLOAT_EQ(born[0], 0.25f);
    EXPECT_EQ(tw().activeCount(), 3u) << "the two moves and the new value";
}

TEST(EngineEase, EndsAreFixedForEveryEase) {
    using engine::Ease;
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
          Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack}) {
        // The Back eases leave the 0 to 1 range on the way, yet must still start and end exactly
        // on it.
        EXPECT_NEAR(engine::applyEase(e, 0.0f), 0.0f, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(engine::applyEase(e, 1.0f), 1.0f, 1e-6) << static_cast<int>(e);
    }
    // 1 - 0.5 * 0.5 = 0.75 tells OutQuad apart from InQuad, which gives 0.25 here.
    EXPECT_FLOAT_EQ(engine::applyEase(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
