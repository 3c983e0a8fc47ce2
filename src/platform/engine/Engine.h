#pragma once
// The frame pump (engine::frameLoop). The app's main loop runs one frame as
//     frameLoop->frame([&] { network poll; gameMain.update(); });
// and a frame is, in this order:
//   1. begin: clock.beginFrame(), the frame counter goes up;
//   2. the caller's work: host network poll, then the client's update (gameMain.update);
//   3. update beats: every addUpdate hook, in registration order;
//   4. timers: after()/afterFrames() calls that are due (frame-counted first, then by due time);
//   5. tweens (Tween.h) advance by the frame delta;
//   6. audio sources advance; finished one-shot sounds stop (Audio.h);
//   7. async bundle loads asked for before this frame began complete (Bundles.h);
//   8. destroy point: objects given to destroy() whose time has come are destroyed;
//   9. the log's lines of the frame are written out (Log.h).
// Every callback runs inside a guard: an exception it throws is logged and the frame goes on.
// Tests with a manual clock call step(dt), which advances the clock and runs one frame.

#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Handle of an update beat hook; 0 is no hook.
struct UpdateHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const UpdateHandle&) const = default;
};

// Handle of a timer; 0 is no timer.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- frames
    // One whole frame: begin, then between(), then the engine's steps 3 to 8.
    void frame(const std::function<void()>& between = {});
    // Manual clock (tests): advance the clock by dt, then frame(between). With another clock it
    // is frame(between).
    void step(double dt, const std::function<void()>& between = {});
    // The two halves of frame(), for a loop that does more between them.
    void beginFrame();
    void endFrame();
    // Frames begun since start; 0 before the first.
    std::uint64_t frameCount() const { return frame_; }

    // ---- update beats
    // A hook run once a frame in step 3, after the client's update. Hooks run in registration
    // order; one added during the pass first runs in the next frame; one removed during the pass
    // is not called after its removal (also when it is later in the same pass).
    UpdateHandle addUpdate(std::function<void()> hook);
    // False when the handle is not registered (already removed, or 0).
    bool removeUpdate(UpdateHandle handle);
    std::size_t updateCount() const;

    // ---- timers (real time since start, read at step 4)
    // Calls fn at the first timer step at least seconds from now (0: this frame's timer step, or
    // the next frame's when asked for during the timer step). With an owner, the call is dropped
    // when the owner is dead by then.
    TimerHandle after(double seconds, std::function<void()> fn, GameObjectRef owner = {});
    // Calls fn in the timer step of the frame `frames` frames after this one (1: the next frame).
    TimerHandle afterFrames(int frames, std::function<void()> fn, GameObjectRef owner = {});
    bool cancel(TimerHandle handle);
    std::size_t timerCount() const { return timers_.size(); }

    // ---- object lifetime (also reached by engine::destroy / destroyImmediate)
    void destroy(GameObject& object, double delay = 0.0);
    void destroyImmediate(GameObject& object);
    std::size_t pendingDestroys() const { return destroys_.size(); }
    // Runs the destroy point now (step 8); the frame pump calls it.
    void runDestroyPoint();

    // Runs fn, logging (not passing on) any exception it throws, tagged with what.
    static void guarded(std::string_view what, const std::function<void()>& fn);

private:
    struct Hook {
        std::uint64_t id;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Timer {
        std::uint64_t id;
        double due;              // seconds since start, or
        std::uint64_t dueFrame;  // frame number when > 0
        std::uint64_t order;
        std::function<void()> fn;
        GameObjectRef owner;
        bool hasOwner;
    };
    struct PendingDestroy {
        GameObjectRef object;
        double due;
    };
    void runUpdates();
    void runTimers();

    std::uint64_t frame_ = 0;
    std::uint64_t lastId_ = 0;
    // A deque: hooks added during a pass leave the running ones where they are, so each is
    // called in place rather than copied out every frame.
    std::deque<Hook> hooks_;
    bool inUpdatePass_ = false;
    std::vector<Timer> timers_;
    std::vector<PendingDestroy> destroys_;
    // Where each queued node's entry is in destroys_, and the soonest due time of them all.
    std::unordered_map<const GameObject*, std::size_t> destroyIndex_;
    double earliestDue_ = std::numeric_limits<double>::infinity();
};

inline constexpr Singleton<Engine> frameLoop{};
inline constexpr Singleton<Clock> frameClock{};

}  // namespace engine
