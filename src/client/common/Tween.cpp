#include "client/common/Tween.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"

#include <algorithm>

namespace game {

std::shared_ptr<Tween> Tween::create() {
    return std::make_shared<Tween>();
}

double Tween::now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

std::shared_ptr<Tween> Tween::addChild(TweenType kind) {
    auto child = std::make_shared<Tween>();
    child->type = kind;
    units.push_back(child);
    return child;
}

std::shared_ptr<Tween> Tween::addDo(std::function<void()> cb) {
    auto child = addChild(TweenType::Do);
    child->callback = std::move(cb);
    return child;
}

std::shared_ptr<Tween> Tween::addDelay(double delay, std::function<void()> cb) {
    auto child = addChild(TweenType::Delay);
    child->dt = delay;
    child->callback = std::move(cb);
    return child;
}

std::shared_ptr<Tween> Tween::addSequence() {
    return addChild(TweenType::Sequance);
}

bool Tween::update() {
    // Callbacks may drop the last outside reference to this unit; keep it alive for the step.
    const auto self = weak_from_this().lock();
    switch (type) {
        case TweenType::Do: {
            if (callback) {
                const auto cb = callback;
                cb();
            }
            return true;
        }
        case TweenType::Delay: {
            const double t = now();
            if (!initialized) {
                initialized = true;
                ta = t;
                tb = t + dt;
            }
            if (t < tb) return false;
            if (callback) {
                const auto cb = callback;
                cb();
            }
            return true;
        }
        case TweenType::Sequance: {
            if (units.empty()) return true;
            const auto first = units.front();
            if (first->update()) {
                // Callbacks only append, so the first child is still at the front unless the
                // caller emptied the list itself.
                const auto it = std::find(units.begin(), units.end(), first);
                if (it != units.end()) units.erase(it);
            }
            return units.empty();
        }
        case TweenType::Parallel: {
            // Step the children present at the start; ones added meanwhile wait for the next frame.
            const std::vector<std::shared_ptr<Tween>> stepping = units;
            std::vector<Tween*> finished;
            for (const auto& child : stepping)
                if (child->update()) finished.push_back(child.get());
            if (!finished.empty()) {
                std::erase_if(units, [&](const std::shared_ptr<Tween>& u) {
                    return std::find(finished.begin(), finished.end(), u.get()) != finished.end();
                });
            }
            return units.empty();
        }
    }
    return true;
}

}  // namespace game
