#pragma once
// Shared parts of the divine-weapon windows: the pointer input the detail window's swipe reads
// (the engine has no pointer yet, so the reading is a slot a host or a test fills), and small
// text helpers over the weapon rows.

#include "client/gameData/itemData.h"
#include "platform/engine/Context.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The primary pointer in one frame, in screen pixels.
struct PointerFrame {
    bool pressed = false;   // went down this frame
    bool held = false;      // is down
    bool released = false;  // went up this frame
    engine::Vec2 position;
    engine::Vec2 screen{750.0f, 1334.0f};  // screen size in pixels
};
struct PointerInput {
    // Empty: no pointer, no swipe.
    std::function<PointerFrame()> read;
};
inline constexpr engine::Singleton<PointerInput> pointerInput{};

namespace shenbingView {
// The exclusive retainer's name (t_menke nameid), "" without a row.
std::string menkeName(std::int64_t guestid);
// The weapon's name from its text id.
std::string weaponName(std::int64_t nameId);
// Whether the grade stands at the row's cap or the global one.
bool atGradeCap(const EquipmentRecord& r);
}  // namespace shenbingView

}  // namespace game
