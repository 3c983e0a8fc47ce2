#pragma once
// What a popup shows the player, reported by the popup itself: the warning toast and the award
// toast record their texts in uiHookLog as the flows of UiHooks.h record theirs, so a caller that
// opens them directly is recorded as well as one that goes through alert.

#include "client/common/UiHooks.h"

#include <string>
#include <string_view>

namespace game {

namespace uiHookName {
// An award toast opened: its text as the player reads it.
inline constexpr std::string_view kAward = "award";
}  // namespace uiHookName

namespace gameTools {
// Records (and logs) a text shown under `hook` (one of uiHookName).
void reportShown(std::string_view hook, std::string text);
}  // namespace gameTools

}  // namespace game
