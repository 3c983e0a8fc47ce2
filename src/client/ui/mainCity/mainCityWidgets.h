#pragma once
// Small pieces the main city and its bars share: switching and labelling nodes by path (a
// missing node is logged like a missing widget), a gate-then-open step, and what a building
// does while its feature is not in this client yet.

#include "client/ui/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace game::mainCityWidgets {

// The node at path under the window's prefab; a missing one is logged.
engine::GameObject* node(UIBase& window, std::string_view path);
// Shows or hides the node at path; true when the node exists.
bool setShown(UIBase& window, std::string_view path, bool shown);
void setText(UIBase& window, std::string_view path, const std::string& text);

// The text a building shows while its feature is not in this client yet.
inline constexpr const char* kNotYet = "功能暂未开启";

// Runs a feature's entry; without one, tells the player the feature is not open yet (logged,
// nothing sent).
void runEntry(const std::function<void()>& entry, std::string_view what);

// Opens a window synchronously behind a feature gate (the gate's toast when it is closed).
void openBehindGate(std::int64_t gate, std::string_view window);

}  // namespace game::mainCityWidgets
