#pragma once
// What the hero hall's windows share: the clock their countdowns run on, the grey-material tint
// of bond icons, and the hall's close at the settlement (every hero hall window registers it).

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game::heroWidgets {

// Real seconds since start: the clock the task and ranking countdowns run on.
double now();
// Draws an image node with the grey sprite material, black when `dark`, white otherwise.
void tint(UIBase& window, engine::GameObject* base, std::string_view path, bool dark);
// Closes the window on FinishFetter (the hall's settlement).
void closeOnFinish(UIBase& window);
// The large half-length figure of the hall's windows.
inline constexpr const char* kFigure = "lag_bsx_mk_018";

}  // namespace game::heroWidgets
