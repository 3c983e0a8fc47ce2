#pragma once
// A small animation tree that a window builds and steps itself, one step a frame, from its own
// per-frame hook: immediate actions and delays, arranged in sequences that run side by side under
// one root. It touches no widget: every effect happens in the callbacks given. Time is the engine
// clock's real time since start, read at every step, so the tree runs on wall-clock time whatever
// the frame rate (a manual clock in tests).
//
// A window keeps one root (Tween::create()), adds chains to it whenever it needs them and calls the
// root's update() every frame while it is open.

#include <functional>
#include <memory>
#include <vector>

namespace game {

// Unit kinds; 1 and 6 are two further kinds that nothing builds.
enum class TweenType : int { Do = 2, Delay = 3, Sequance = 4, Parallel = 5 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // A new root, of kind Parallel.
    static std::shared_ptr<Tween> create();

    // Builders: each appends a new child to this unit and returns it. A child added to a unit that
    // has already finished and left its parent is never stepped.
    std::shared_ptr<Tween> addDo(std::function<void()> cb);  // cb() once
    // Waits dt seconds from its first step, then cb() when given; dt <= 0 finishes at its first step.
    std::shared_ptr<Tween> addDelay(double dt, std::function<void()> cb = {});
    std::shared_ptr<Tween> addSequence();  // children one after another

    // One step of the unit and, through it, of its children; true when the unit has finished.
    //  - Sequance: steps only its first child and drops it when finished; the next child takes its
    //    first step in the next frame, so each child takes at least one frame.
    //  - Parallel: steps every child once, in the order added, then drops the finished ones. A child
    //    added during the group's step (by a callback) is first stepped in the next frame.
    // A root with no children left reports finished and keeps taking new children.
    bool update();

    TweenType type = TweenType::Parallel;
    double ta = 0;  // start and end time of a Delay, set at its first step
    double tb = 0;
    double dt = 0;
    std::function<void()> callback;
    bool initialized = false;
    std::vector<std::shared_ptr<Tween>> units;

private:
    std::shared_ptr<Tween> addChild(TweenType kind);
    static double now();
};

}  // namespace game
