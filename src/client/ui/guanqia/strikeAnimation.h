#pragma once
// A retainer's strike as the boss fights draw it: the portrait grows, drops, flies at the enemy
// and shrinks; on arrival the enemy shakes. Shared by the stage boss fight and the dungeon.

#include "platform/engine/Engine.h"

#include <functional>

namespace game::strikeAnimation {

// The portrait grows to 1.2 times over 0.5 s (sine out), moves 40 units below `home` over
// 0.25 s, then flies to the target over 0.2 s (linear) while shrinking to 0.3 over `shrinkTime`;
// `arrived` runs on arrival, `launched` as the flight starts and `shrunk` when the shrink ends.
// The tweens belong to the portrait (killed with it).
void fly(engine::GameObject& portrait, const engine::Vec3& home, const engine::GameObject& target,
         double shrinkTime, std::function<void()> arrived, std::function<void()> launched = {},
         std::function<void()> shrunk = {});

// Shakes the target up and down by up to 30 units for 0.3 s; it ends at its own place.
void shake(engine::GameObject& target);

}  // namespace game::strikeAnimation
