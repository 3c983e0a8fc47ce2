/*
 * Steps small tween trees frame by frame on a clock moved by hand, and checks which callback runs
 * in which frame. The root is parallel and steps its children together, while a sequence lets one
 * child finish before the next begins. The update of the root returns true when it has no children
 * left. Callbacks record their name with the frame number, so one comparison covers both order and
 * timing.
 */
#include "client/common/Tween.h"

#include "common/CommonTestSupport.h"

#include <string>
#include <vector>

namespace {

using game::Tween;

class TweenTest : public test::CommonTest {
protected:
    // One frame: the clock moves, then the window's hook steps the root.
    bool frame(Tween& root, double dt = 0.1) {
        clock_.advance(dt);
        // Counted before the update, so callbacks of the first frame are marked with 1.
        ++frameNo;
        return root.update();
    }
    void mark(const std::string& what) { log_.push_back(what + "@" + std::to_string(frameNo)); }

    int frameNo = 0;
    std::vector<std::string> log_;
};

// Finished is not a final state for the root: a child added afterwards runs in the next update.
TEST_F(TweenTest, RootWithoutChildrenReportsFinishedAndTakesNewOnes) {
    auto root = Tween::create();
    EXPECT_EQ(root->type, game::TweenType::Parallel);
    EXPECT_TRUE(frame(*root));
    root->addDo([&] { mark("late"); });
    EXPECT_TRUE(frame(*root));
    EXPECT_EQ(log_, (std::vector<std::string>{"late@2"}));
}

// A finished step hands over only in the next frame, so the delay begins at t = 0.5, not 0.25. The
// chosen steps are exact in binary, so t reaches 1.5 exactly, and reaching the end counts as
// running out.
TEST_F(TweenTest, SequenceRunsEachStepInItsOwnFrame) {
    auto root = Tween::create();
    auto seq = root->addSequence();
    seq->addDo([&] { mark("A"); });
    seq->addDelay(1.0, [&] { mark("delay"); });
    seq->addDo([&] { mark("B"); });

    EXPECT_FALSE(frame(*root, 0.25));  // 1: A
    EXPECT_FALSE(frame(*root, 0.25));  // 2: delay starts (t = 0.5, ends at 1.5)
    EXPECT_FALSE(frame(*root, 0.5));   // 3: t = 1.0
    EXPECT_FALSE(frame(*root, 0.5));   // 4: t = 1.5, runs out
    EXPECT_TRUE(frame(*root, 0.5));    // 5: B, and the root is empty
    EXPECT_EQ(log_, (std::vector<std::string>{"A@1", "delay@4", "B@5"}));
}

TEST_F(TweenTest, DelayClockStartsAtItsFirstStepAndZeroFinishesAtOnce) {
    auto root = Tween::create();
    clock_.advance(10);  // time passing before the first step does not count
    auto seq = root->addSequence();
    seq->addDelay(0.3, [&] { mark("waited"); });
    seq->addDelay(0, [&] { mark("zero"); });
    seq->addDelay(-1);
    frame(*root, 0.2);
    frame(*root, 0.2);
    frame(*root, 0.2);  // 0.4 since the first step: runs out
    frame(*root, 0.0);
    EXPECT_TRUE(frame(*root, 0.0));
    EXPECT_EQ(log_, (std::vector<std::string>{"waited@3", "zero@4"}));
}

// Two children leave the root in the same pass, which must not make it skip the third. A sequence
// is finished in the frame its last child finishes, so one unit remains after frame 1.
TEST_F(TweenTest, SequencesFinishingTogetherAreRemovedAndALaterOneStillSteps) {
    auto root = Tween::create();
    root->addSequence()->addDo([&] { mark("s1"); });
    root->addSequence()->addDo([&] { mark("s2"); });
    auto third = root->addSequence();
    third->addDo([&] { mark("s3a"); });
    third->addDo([&] { mark("s3b"); });
    EXPECT_FALSE(frame(*root));
    EXPECT_EQ(root->units.size(), 1u);
    EXPECT_TRUE(frame(*root));
    EXPECT_EQ(log_, (std::vector<std::string>{"s1@1", "s2@1", "s3a@1", "s3b@2"}));
}

// The callback adds to the root while the root is being stepped. The new child is not run in that
// pass, but it already keeps the root from reporting finished.
TEST_F(TweenTest, ChildAddedByACallbackWaitsForTheNextFrame) {
    auto root = Tween::create();
    root->addDo([&] {
        mark("first");
        root->addDo([&] { mark("added"); });
    });
    EXPECT_FALSE(frame(*root));
    EXPECT_TRUE(frame(*root));
    EXPECT_EQ(log_, (std::vector<std::string>{"first@1", "added@2"}));
}

// Leaving the root is final: a new child does not put the sequence back, so the callback has
// nobody to step it.
TEST_F(TweenTest, ChildAddedToAFinishedUnitIsNeverStepped) {
    auto root = Tween::create();
    auto seq = root->addSequence();
    seq->addDo([&] { mark("a"); });
    frame(*root);
    frame(*root);  // the empty sequence finishes and leaves the root
    seq->addDo([&] { mark("orphan"); });
    frame(*root);
    frame(*root);
    EXPECT_EQ(log_, (std::vector<std::string>{"a@1"}));
}

// The delay is first stepped in frame 2, has waited 0.1 in frame 3 and 0.2 in frame 4, past its
// 0.15. The group ends in that same frame, so the outer sequence moves on in frame 5.
TEST_F(TweenTest, NestedSequenceFinishesBeforeTheNextStep) {
    auto root = Tween::create();
    auto seq = root->addSequence();
    auto group = seq->addSequence();
    group->addDo([&] { mark("g1"); });
    group->addDelay(0.15, [&] { mark("g2"); });
    seq->addDo([&] { mark("after"); });
    for (int i = 0; i < 6; ++i) frame(*root, 0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"g1@1", "g2@4", "after@5"}));
}

}  // namespace
