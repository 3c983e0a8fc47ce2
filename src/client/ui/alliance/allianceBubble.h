#pragma once
// The alliance screens' speech bubble pop: the bubbles and their texts fade out over 0.2 s, nothing happens for
// 0.2 s, then they are fully opaque at scale 0, grow to 1.1 over 0.2 s and settle to 1 over
// 0.1 s. A tap while a pop plays is ignored.

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

#include <vector>

namespace game::allianceBubble {

class Pop {
public:
    // Plays the pop on the nodes (missing ones are skipped); false while one is playing.
    bool play(const std::vector<engine::GameObject*>& nodes);
    bool playing() const;

private:
    std::vector<engine::TweenHandle> tweens_;
};

}  // namespace game::allianceBubble
