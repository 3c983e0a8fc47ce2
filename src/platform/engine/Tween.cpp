/*
 * Runs timed changes of values and nodes, frame by frame. A Sequence collects steps through
 * chained calls, and play() moves it into the owner's running_ list. There update() drives it:
 * advance() spends the frame's time on the steps in order, beginStep() records where a step starts
 * from and applyStep() writes the eased value. Ending a tween only marks it dead, and the entry is
 * removed when the outermost update() pass ends. Nodes are held through refs and looked up again
 * at each use; a tween whose node is gone stops without running its completion.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Progress outside 0..1 is clamped, and the curves run from 0 to 1. The Back curves leave that
// range on the way: at t = 0.5 InBack gives about -0.088 and OutBack about 1.088, so an animated
// value can briefly pass its ends.
float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1.0f - t;
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
    }
    return t;
}

// ---- Sequence builder

Sequence& Sequence::value(float from, float to, double duration, std::function<void(float)> setter,
                          Ease ease) {
    Step s;
    s.kind = Step::Kind::Value;
    // A value step has its start fixed here, while node steps read theirs in beginStep().
    s.from = from;
    s.to = to;
    s.duration = duration;
    s.setter = std::move(setter);
    s.ease = ease;
    steps_.push_back(std::move(s));
    return *this;
}

// Common part of the node steps; the callers then set the goal on steps_.back(), the step pushed
// here. hasNode stays true after the node is gone, which is how stepAlive() tells a lost node from
// a step that never had one.
Sequence& Sequence::nodeStep(Step::Kind kind, GameObject& node, double duration, Ease ease) {
    Step s;
    s.kind = kind;
    s.duration = duration;
    s.ease = ease;
    s.node = node.ref();
    s.hasNode = true;
    steps_.push_back(std::move(s));
    return *this;
}

Sequence& Sequence::move(GameObject& node, Vec3 to, double duration, Ease ease) {
    nodeStep(Step::Kind::Move, node, duration, ease);
    steps_.back().toV = to;
    return *this;
}

Sequence& Sequence::scale(GameObject& node, Vec3 to, double duration, Ease ease) {
    nodeStep(Step::Kind::Scale, node, duration, ease);
    steps_.back().toV = to;
    return *this;
}

Sequence& Sequence::fade(GameObject& node, float alpha, double duration, Ease ease) {
    nodeStep(Step::Kind::Fade, node, duration, ease);
    steps_.back().to = alpha;
    return *this;
}

Sequence& Sequence::delay(double seconds) {
    Step s;
    s.kind = Step::Kind::Delay;
    s.duration = seconds;
    steps_.push_back(std::move(s));
    return *this;
}

Sequence& Sequence::call(std::function<void()> fn) {
    Step s;
    s.kind = Step::Kind::Call;
    s.fn = std::move(fn);
    steps_.push_back(std::move(s));
    return *this;
}

// There is one completion slot, so a second call replaces the first callback.
Sequence& Sequence::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

// Ties the whole sequence to node, including steps that touch no node, such as values, delays and
// calls.
Sequence& Sequence::target(GameObject& node) {
    target_ = node.ref();
    hasTarget_ = true;
    return *this;
}

// Moves this sequence's contents into the tween list, so the builder must not be played a second
// time.
TweenHandle Sequence::play() {
    return owner_->start(std::move(*this));
}

// ---- Tweens

namespace {
// The first match wins: a group's alpha comes before the node's own image or text. With none of
// the three, a fade still takes its time but changes nothing.
float* fadeChannel(GameObject& node) {
    if (auto* group = node.getComponent<CanvasGroup>()) return &group->alpha;
    if (auto* image = node.getComponent<Image>()) return &image->color.a;
    if (auto* text = node.getComponent<Text>()) return &text->color.a;
    return nullptr;
}

Vec3 lerp(const Vec3& a, const Vec3& b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}
}  // namespace

TweenHandle Tweens::start(Sequence seq) {
    // Nothing is applied yet; the first step begins when update() reaches the tween. Ids count
    // upwards, so a handle to an ended tween does not match a later one.
    auto r = std::make_unique<Running>(Running{++lastId_, std::move(seq), 0, 0.0, false, false, passes_});
    const TweenHandle handle{r->id};
    running_.push_back(std::move(r));
    return handle;
}

TweenHandle Tweens::value(float from, float to, double duration, std::function<void(float)> setter, Ease ease,
                          std::function<void()> done) {
    // An empty done is stored as an empty function, which advance() and finishNow() test for
    // before calling.
    return sequence().value(from, to, duration, std::move(setter), ease).onComplete(std::move(done)).play();
}

TweenHandle Tweens::move(GameObject& node, Vec3 to, double duration, Ease ease, std::function<void()> done) {
    return sequence().move(node, to, duration, ease).onComplete(std::move(done)).play();
}

TweenHandle Tweens::scale(GameObject& node, Vec3 to, double duration, Ease ease, std::function<void()> done) {
    return sequence().scale(node, to, duration, ease).onComplete(std::move(done)).play();
}

TweenHandle Tweens::fade(GameObject& node, float alpha, double duration, Ease ease,
                         std::function<void()> done) {
    return sequence().fade(node, alpha, duration, ease).onComplete(std::move(done)).play();
}

TweenHandle Tweens::delay(double seconds, std::function<void()> done) {
    return sequence().delay(seconds).onComplete(std::move(done)).play();
}

bool Tweens::stepAlive(const Sequence::Step& s) {
    return !s.hasNode || s.node.alive();
}

// The start is read when the step's turn comes, not when the sequence is built, so a second move
// sets out from where the first one left the node.
void Tweens::beginStep(Sequence::Step& s) {
    GameObject* node = s.node.get();
    switch (s.kind) {
        case Sequence::Step::Kind::Move:
            if (node) s.fromV = node->position();
            break;
        case Sequence::Step::Kind::Scale:
            if (node) s.fromV = node->scale();
            break;
        case Sequence::Step::Kind::Fade:
            if (node) {
                if (float* a = fadeChannel(*node)) s.from = *a;
            }
            break;
        default:
            break;
    }
}

void Tweens::applyStep(Sequence::Step& s, float fraction) {
    // At full fraction the goal itself is written instead of a computed value, so rounding in the
    // curve or the interpolation cannot leave the result slightly off.
    const float f = fraction >= 1.0f ? 1.0f : applyEase(s.ease, fraction);
    switch (s.kind) {
        case Sequence::Step::Kind::Value:
            if (s.setter) s.setter(fraction >= 1.0f ? s.to : s.from + (s.to - s.from) * f);
            break;
        case Sequence::Step::Kind::Move:
            if (GameObject* n = s.node.get())
                n->setPosition(fraction >= 1.0f ? s.toV : lerp(s.fromV, s.toV, f));
            break;
        case Sequence::Step::Kind::Scale:
            if (GameObject* n = s.node.get()) n->setScale(fraction >= 1.0f ? s.toV : lerp(s.fromV, s.toV, f));
            break;
        case Sequence::Step::Kind::Fade:
            if (GameObject* n = s.node.get()) {
                if (float* a = fadeChannel(*n)) *a = fraction >= 1.0f ? s.to : s.from + (s.to - s.from) * f;
            }
            break;
        case Sequence::Step::Kind::Call:
            // A call has no in-between state, so a partial fraction does nothing.
            if (fraction >= 1.0f && s.fn) s.fn();
            break;
        case Sequence::Step::Kind::Delay:
            break;
    }
}

// Returns true while the current step still needs time, and false when the tween is finished or
// has to stop; update() turns false into dead.
bool Tweens::advance(Running& r, double dt) {
    Sequence& seq = r.seq;
    // Time a step does not use passes to the next one. With dt 0.5 and steps of 0.2, 0.2 and 0.3
    // s, the first two finish in this frame and the third gets 0.1 s, a third of its way.
    double left = dt;
    while (!r.dead) {
        if (seq.hasTarget_ && !seq.target_.alive()) return false;
        if (r.index >= seq.steps_.size()) {
            // Marked before the callback runs, so inside it isPlaying() is already false for this
            // tween and kill() no longer finds it.
            r.dead = true;
            if (seq.onComplete_) {
                const auto done = seq.onComplete_;
                Engine::guarded("tween completion", done);
            }
            return false;
        }
        Sequence::Step& s = seq.steps_[r.index];
        if (!stepAlive(s)) return false;
        if (!r.started) {
            beginStep(s);
            r.started = true;
            r.elapsed = 0.0;
        }
        const double need = s.duration - r.elapsed;
        // A step ends when the frames have covered it up to rounding (6 x 1/60 s is 0.1 s).
        if (left < need - 1e-9) {
            r.elapsed += left;
            const float fraction = s.duration > 0 ? static_cast<float>(r.elapsed / s.duration) : 1.0f;
            Engine::guarded("tween step", [&] { applyStep(s, fraction); });
            return true;
        }
        // The max keeps a negative duration from adding time to the frame.
        left -= std::max(0.0, need);
        Engine::guarded("tween step", [&] { applyStep(s, 1.0f); });
        // A call may have killed this tween (r.dead) or added tweens (running_ may move, r stays).
        ++r.index;
        // Makes the next round call beginStep() and reset elapsed for the step that follows.
        r.started = false;
    }
    return false;
}

// Jumps to the end: the current and remaining steps are applied in full, in order, calls included,
// and delays take no time. A lost node stops it there, without the completion.
void Tweens::finishNow(Running& r) {
    Sequence& seq = r.seq;
    // Set first, so a callback that kills the same handle gets false instead of finishing the
    // tween again.
    r.dead = true;
    if (seq.hasTarget_ && !seq.target_.alive()) return;
    for (std::size_t i = r.index; i < seq.steps_.size(); ++i) {
        Sequence::Step& s = seq.steps_[i];
        if (!stepAlive(s)) return;
        // The step under way keeps the start it has already recorded.
        if (i != r.index || !r.started) beginStep(s);
        Engine::guarded("tween step", [&] { applyStep(s, 1.0f); });
    }
    if (seq.onComplete_) Engine::guarded("tween completion", seq.onComplete_);
}

void Tweens::update(double dt) {
    ++passes_;
    ++depth_;
    // Only the tweens running when the pass starts move. A callback's new tween is appended and a
    // killed one only marked; the dead are swept when the outermost pass ends, so every place in
    // the list holds its tween for the whole pass (and a frame allocates nothing to walk it).
    const std::uint64_t pass = passes_;
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running* r = running_[i].get();  // stable: owned by unique_ptr
        if (r->dead || r->bornPass >= pass) continue;
        if (!advance(*r, dt)) r->dead = true;
    }
    // depth_ is still above 0 when a callback has called update() itself; erasing then would shift
    // the entries the outer loop is indexing.
    if (--depth_ == 0) std::erase_if(running_, [](const auto& r) { return r->dead; });
}

// Without complete, values stay where they are and the completion does not run. A tween that has
// already ended gives false.
bool Tweens::kill(TweenHandle handle, bool complete) {
    for (auto& r : running_) {
        if (r->id == handle.id && !r->dead) {
            if (complete) {
                finishNow(*r);
            } else {
                r->dead = true;
            }
            // Leaves the loop at once, because callbacks run by finishNow() may have added tweens
            // and so invalidated its iterators.
            return true;
        }
    }
    return false;
}

int Tweens::killTarget(const GameObject& node, bool complete) {
    // Collected first and ended afterwards, since callbacks may append to running_ during the
    // second loop. The pointers stay valid when the list grows because each Running is allocated
    // on its own.
    std::vector<Running*> hit;
    for (auto& r : running_) {
        if (r->dead) continue;
        bool acts = r->seq.hasTarget_ && r->seq.target_.get() == &node;
        // A step counts whether it is already played, under way or still to come, so one step on
        // node is enough to end the whole sequence.
        for (const auto& s : r->seq.steps_) acts = acts || (s.hasNode && s.node.get() == &node);
        if (acts) hit.push_back(r.get());
    }
    for (Running* r : hit) {
        if (complete) {
            finishNow(*r);
        } else {
            r->dead = true;
        }
    }
    return static_cast<int>(hit.size());
}

// No completion runs. Entries are only marked, so a callback inside update() can call this without
// disturbing the pass.
void Tweens::killAll() {
    for (auto& r : running_) r->dead = true;
}

// Dead entries stay in the list until the sweep in update(), so a matching id alone is not enough.
bool Tweens::isPlaying(TweenHandle handle) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const auto& r) { return r->id == handle.id && !r->dead; });
}

// Differs from running_.size() while killed tweens are waiting to be swept.
std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->dead; }));
}

}  // namespace engine
