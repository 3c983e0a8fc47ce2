#pragma once
// Opening the alliance windows that other parts of the alliance bring (the ranking, the info card,
// the info editor): while a key has no registered window the player is told the feature is not
// open yet, and nothing is asked of the server for it.

#include "client/ui/UIBase.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace game::allianceWindows {

// Whether the window of `key` is in this client.
bool available(std::string_view key);
// Opens it with `args`; without it, the not-yet toast (logged).
void open(std::string_view key, OpenArgs args = {});
// Runs `ask` (the request whose reply opens the window) only while the window is in this client.
void askThenOpen(std::string_view key, const std::function<void()>& ask);
// Lets the player drag the window's lists at `paths`, or not: off in start, on in onAfterStart,
// so a list cannot be dragged while its window pops in.
void setListsScrollable(UIBase& window, std::initializer_list<std::string_view> paths, bool on);

}  // namespace game::allianceWindows
