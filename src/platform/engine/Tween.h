#pragma once
// The tween bridge (engine::tweens): value tweens, moves, scales and fades, chained in
// sequences with delays, calls and a completion callback, driven by the frame delta in the
// frame pump's tween step.
//
//   tweens->sequence()
//       .scale(node, Vec3::uniform(1.1f), 0.1)
//       .scale(node, Vec3::one(), 0.1)
//       .onComplete([] { ... })
//       .play();
//
// Timing: a tween takes its first step in the first tween step that begins after play() (the
// same frame when played from the client's update), advanced by that frame's delta. Time left
// over when a step ends flows into the next step, so a chain of 0.1 s + 0.1 s ends after 0.2 s
// of frames. Zero-length steps and calls run as soon as time reaches them.
//
// Targets: move/scale/fade act on a node; a tween whose node (or sequence target) is destroyed
// stops silently, without its completion callback. Start values of move/scale/fade are read
// when their step starts.

#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The eased fraction for t in [0, 1] (t is clamped first).
float applyEase(Ease ease, float t);

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

class Tweens;

// A chain under construction. Steps run one after another; play() starts it and returns its
// handle. A Sequence that is never played does nothing.
class Sequence {
public:
    // setter(v) every step with v going from `from` to `to`; the last call is exactly `to`.
    Sequence& value(float from, float to, double duration, std::function<void(float)> setter,
                    Ease ease = Ease::OutQuad);
    // Local position, local scale, fade to a value. Fade acts on the node's CanvasGroup alpha,
    // else its Image tint alpha, else its Text colour alpha.
    Sequence& move(GameObject& node, Vec3 to, double duration, Ease ease = Ease::OutQuad);
    Sequence& scale(GameObject& node, Vec3 to, double duration, Ease ease = Ease::OutQuad);
    Sequence& fade(GameObject& node, float alpha, double duration, Ease ease = Ease::OutQuad);
    Sequence& delay(double seconds);
    Sequence& call(std::function<void()> fn);
    // Runs after the last step (once), unless the tween was stopped or its target died.
    Sequence& onComplete(std::function<void()> fn);
    // The whole tween stops silently when this node is destroyed; killTarget(node) finds it.
    Sequence& target(GameObject& node);
    TweenHandle play();

private:
    friend class Tweens;
    struct Step {
        enum class Kind { Value, Move, Scale, Fade, Delay, Call };
        Kind kind = Kind::Value;
        double duration = 0.0;
        float from = 0.0f, to = 0.0f;
        Vec3 fromV{}, toV{};
        Ease ease = Ease::OutQuad;
        std::function<void(float)> setter;
        std::function<void()> fn;
        GameObjectRef node;
        bool hasNode = false;
    };
    explicit Sequence(Tweens& owner) : owner_(&owner) {}
    // Appends a step that tweens a node (move, scale, fade); the caller sets its target value.
    Sequence& nodeStep(Step::Kind kind, GameObject& node, double duration, Ease ease);
    Tweens* owner_;
    std::vector<Step> steps_;
    std::function<void()> onComplete_;
    GameObjectRef target_;
    bool hasTarget_ = false;
};

class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Sequence sequence() { return Sequence(*this); }
    // One-step shortcuts (each is sequence().<step>.onComplete(done).play()).
    TweenHandle value(float from, float to, double duration, std::function<void(float)> setter,
                      Ease ease = Ease::OutQuad, std::function<void()> done = {});
    TweenHandle move(GameObject& node, Vec3 to, double duration, Ease ease = Ease::OutQuad,
                     std::function<void()> done = {});
    TweenHandle scale(GameObject& node, Vec3 to, double duration, Ease ease = Ease::OutQuad,
                      std::function<void()> done = {});
    TweenHandle fade(GameObject& node, float alpha, double duration, Ease ease = Ease::OutQuad,
                     std::function<void()> done = {});
    // An empty tween that only waits, then calls done.
    TweenHandle delay(double seconds, std::function<void()> done);

    // Stops a tween. With complete, its remaining steps jump to their ends (setters get their
    // end values, calls run) and the completion callback runs; otherwise nothing more runs.
    // False when it is not playing (finished, killed, 0).
    bool kill(TweenHandle handle, bool complete = false);
    // Stops every tween acting on the node or targeting it; returns how many.
    int killTarget(const GameObject& node, bool complete = false);
    void killAll();
    bool isPlaying(TweenHandle handle) const;
    std::size_t activeCount() const;

    // The frame pump's tween step.
    void update(double dt);

private:
    friend class Sequence;
    struct Running {
        std::uint64_t id;
        Sequence seq;
        std::size_t index = 0;  // current step
        double elapsed = 0.0;   // in the current step
        bool started = false;   // current step has read its start values
        bool dead = false;
        std::uint64_t bornPass;  // the tween pass count at play()
    };
    TweenHandle start(Sequence seq);
    // Advances one tween by dt; false when it is over (finished or stopped).
    bool advance(Running& r, double dt);
    void finishNow(Running& r);
    static bool stepAlive(const Sequence::Step& s);
    static void beginStep(Sequence::Step& s);
    static void applyStep(Sequence::Step& s, float fraction);

    std::vector<std::unique_ptr<Running>> running_;
    std::uint64_t lastId_ = 0;
    std::uint64_t passes_ = 0;
    int depth_ = 0;  // update passes running (a callback may run one inside another)
};

inline constexpr Singleton<Tweens> tweens{};

}  // namespace engine
