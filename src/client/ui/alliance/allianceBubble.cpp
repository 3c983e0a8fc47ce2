/*
 * Plays the speech bubble animation on a group of nodes. play starts a sequence for each node and
 * for each text directly below it and keeps the handles; playing asks the tween engine about them,
 * which is how a second play is refused until the last one ends.
 */
#include "client/ui/alliance/allianceBubble.h"

#include "platform/engine/Components.h"
#include "platform/engine/Math.h"

#include <algorithm>

namespace game::allianceBubble {

namespace {
constexpr double kFadeOut = 0.2;
constexpr double kPause = 0.2;
constexpr double kGrow = 0.2;
constexpr double kSettle = 0.1;
constexpr float kOvershoot = 1.1f;
}  // namespace

bool Pop::play(const std::vector<engine::GameObject*>& nodes) {
    // A second sequence would change the same fade and scale while the first still runs.
    if (playing()) return false;
    tweens_.clear();
    for (engine::GameObject* node : nodes) {
        if (!node) continue;
        tweens_.push_back(engine::tweens->sequence()
                              .target(*node)
                              .fade(*node, 0.0f, kFadeOut)
                              .delay(kPause)
                              .fade(*node, 1.0f, 0.0)
                              .scale(*node, engine::Vec3::uniform(0.0f), 0.0)
                              .scale(*node, engine::Vec3::uniform(kOvershoot), kGrow)
                              .scale(*node, engine::Vec3::one(), kSettle)
                              .play());
        // A fade reaches only the node's own image: the bubble's text fades and comes back with it.
        for (const auto& child : node->children()) {
            // Texts need no scale steps, as they scale with their parent. Their sequence ends
            // after 0.4 s, the node's after 0.7 s.
            if (!child->getComponent<engine::Text>()) continue;
            tweens_.push_back(engine::tweens->sequence()
                                  .target(*child)
                                  .fade(*child, 0.0f, kFadeOut)
                                  .delay(kPause)
                                  .fade(*child, 1.0f, 0.0)
                                  .play());
        }
    }
    return true;
}

// False before the first play, when there are no handles.
bool Pop::playing() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](engine::TweenHandle h) { return engine::tweens->isPlaying(h); });
}

}  // namespace game::allianceBubble
