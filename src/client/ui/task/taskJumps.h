#pragma once
// Where the go buttons of the task windows lead. The main city's buildings and bar actions are
// called on their classes; the residence's household entries run through the go-to router
// under "UIHouse.<entry>", which the residence registers. A target nobody registered logs a
// warning and shows the toast "功能暂未开启", so a button never fails silently.

#include "client/common/systemOpen.h"

#include <string_view>

namespace game {

// The residence's household entries, by their router names.
namespace houseEntryKey {
inline constexpr std::string_view kGuanJia = gotoTarget::onGuanJiaClicked;  // steward: estate
inline constexpr std::string_view kShiYe = gotoTarget::onShiYeClicked;      // secretary: affairs
inline constexpr std::string_view kHongYan = gotoTarget::onHongYanClicked;  // confidantes
inline constexpr std::string_view kZiSi = gotoTarget::onZiSiClicked;        // children
inline constexpr std::string_view kMeiPo = gotoTarget::onMeiPoClicked;      // matchmaker
}  // namespace houseEntryKey

namespace taskJumps {
// Runs a router target (a residence entry, the main task's retainer detail).
void route(std::string_view target);
inline void houseEntry(std::string_view target) {
    route(target);
}
// Leaves the residence for the main city (the bottom bar's leave action).
void leaveHouse();
}  // namespace taskJumps

}  // namespace game
