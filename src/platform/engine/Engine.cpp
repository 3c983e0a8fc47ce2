#include "platform/engine/Engine.h"

#include "platform/engine/Audio.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Log.h"
#include "platform/engine/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {

void Engine::guarded(std::string_view what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError(std::string(what) + ": " + e.what());
    } catch (...) {
        logError(std::string(what) + ": unknown exception");
    }
}

// ---- frames

void Engine::beginFrame() {
    Context::current().get<Clock>().beginFrame();
    ++frame_;
}

void Engine::endFrame() {
    Context& ctx = Context::current();
    runUpdates();
    runTimers();
    const double dt = ctx.get<Clock>().deltaTime();
    guarded("tweens", [&] { ctx.get<Tweens>().update(dt); });
    guarded("audio", [&] { ctx.get<AudioSystem>().update(dt); });
    ctx.get<Bundles>().completeAsync(frame_);
    runDestroyPoint();
    ctx.get<Logger>().flush();
}

void Engine::frame(const std::function<void()>& between) {
    beginFrame();
    if (between) guarded("frame", between);
    endFrame();
}

void Engine::step(double dt, const std::function<void()>& between) {
    Clock& clock = Context::current().get<Clock>();
    if (clock.mode() == Clock::Mode::Manual) clock.advance(dt);
    frame(between);
}

// ---- update beats

UpdateHandle Engine::addUpdate(std::function<void()> hook) {
    const std::uint64_t id = ++lastId_;
    hooks_.push_back({id, std::move(hook), false});
    return UpdateHandle{id};
}

bool Engine::removeUpdate(UpdateHandle handle) {
    for (auto& h : hooks_) {
        if (h.id == handle.id && !h.removed) {
            h.removed = true;
            // Outside a pass the entry can go at once; inside, the pass compacts the list.
            if (!inUpdatePass_) std::erase_if(hooks_, [](const Hook& x) { return x.removed; });
            return true;
        }
    }
    return false;
}

std::size_t Engine::updateCount() const {
    return static_cast<std::size_t>(
        std::count_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.removed; }));
}

void Engine::runUpdates() {
    inUpdatePass_ = true;
    // Hooks added during the pass are appended past `count` and wait for the next frame; a hook
    // removed during the pass is only marked, so the one running stays whole until the pass ends.
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count && i < hooks_.size(); ++i) {
        const Hook& hook = hooks_[i];
        if (!hook.removed && hook.fn) guarded("update hook", hook.fn);
    }
    inUpdatePass_ = false;
    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

// ---- timers

TimerHandle Engine::after(double seconds, std::function<void()> fn, GameObjectRef owner) {
    const double now = Context::current().get<Clock>().realtimeSinceStartup();
    const std::uint64_t id = ++lastId_;
    const bool hasOwner = owner.alive();
    timers_.push_back({id, now + std::max(0.0, seconds), 0, id, std::move(fn), std::move(owner), hasOwner});
    return TimerHandle{id};
}

TimerHandle Engine::afterFrames(int frames, std::function<void()> fn, GameObjectRef owner) {
    const std::uint64_t id = ++lastId_;
    const bool hasOwner = owner.alive();
    const std::uint64_t due = frame_ + static_cast<std::uint64_t>(std::max(1, frames));
    timers_.push_back({id, 0.0, due, id, std::move(fn), std::move(owner), hasOwner});
    return TimerHandle{id};
}

bool Engine::cancel(TimerHandle handle) {
    const auto before = timers_.size();
    std::erase_if(timers_, [&](const Timer& t) { return t.id == handle.id; });
    return timers_.size() != before;
}

void Engine::runTimers() {
    const double now = Context::current().get<Clock>().realtimeSinceStartup();
    // Only timers that exist when the step starts may run; one made by a timer waits a frame.
    const std::uint64_t newest = lastId_;
    for (;;) {
        auto ripe = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id > newest) continue;
            const bool due = it->dueFrame > 0 ? it->dueFrame <= frame_ : it->due <= now;
            if (!due) continue;
            // Frame-counted timers first, then by due time; ties in creation order.
            auto key = [](const Timer& t) { return t.dueFrame > 0 ? -1.0 : t.due; };
            if (ripe == timers_.end() || key(*it) < key(*ripe) ||
                (key(*it) == key(*ripe) && it->order < ripe->order)) {
                ripe = it;
            }
        }
        if (ripe == timers_.end()) return;
        Timer t = std::move(*ripe);
        timers_.erase(ripe);
        if (t.hasOwner && !t.owner.alive()) continue;
        if (t.fn) guarded("timer", t.fn);
    }
}

// ---- lifetime

void Engine::destroy(GameObject& object, double delay) {
    if (object.isDestroyed()) return;
    const double due = Context::current().get<Clock>().realtimeSinceStartup() + std::max(0.0, delay);
    GameObjectRef ref = object.ref();
    // One entry a node, found through the index: a list that gives up thousands of cells in one
    // frame must not scan the queue for each.
    const auto [at, added] = destroyIndex_.try_emplace(&object, destroys_.size());
    if (!added) {
        PendingDestroy& d = destroys_[at->second];
        if (d.object.sameAs(ref)) {
            d.due = std::min(d.due, due);
            earliestDue_ = std::min(earliestDue_, d.due);
            return;
        }
        // The address of a node freed since, now another node's.
        at->second = destroys_.size();
    }
    destroys_.push_back({std::move(ref), due});
    earliestDue_ = std::min(earliestDue_, due);
}

void Engine::destroyImmediate(GameObject& object) {
    if (object.isDestroyed()) return;
    std::shared_ptr<GameObject> keep = object.shared();
    keep->markDestroyed();
    keep->detachFromParent();
}

void Engine::runDestroyPoint() {
    if (destroys_.empty()) return;
    const double now = Context::current().get<Clock>().realtimeSinceStartup();
    if (now < earliestDue_) return;
    // One pass: the ripe entries out, the waiting ones kept in order; entries whose node died
    // another way are dropped.
    std::vector<PendingDestroy> all = std::move(destroys_);
    destroys_.clear();
    destroyIndex_.clear();
    earliestDue_ = std::numeric_limits<double>::infinity();
    std::vector<std::shared_ptr<GameObject>> ripe;
    for (PendingDestroy& d : all) {
        std::shared_ptr<GameObject> object = d.object.lock();
        if (!object || object->isDestroyed()) continue;
        if (d.due <= now) {
            ripe.push_back(std::move(object));
            continue;
        }
        destroyIndex_[object.get()] = destroys_.size();
        earliestDue_ = std::min(earliestDue_, d.due);
        destroys_.push_back(std::move(d));
    }
    for (const auto& object : ripe) guarded("destroy", [&] { destroyImmediate(*object); });
}

void destroy(GameObject& object, double delay) {
    Context::current().get<Engine>().destroy(object, delay);
}

void destroyImmediate(GameObject& object) {
    Context::current().get<Engine>().destroyImmediate(object);
}

}  // namespace engine
