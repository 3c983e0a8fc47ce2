#pragma once
// How the code below the window framework opens a window by key and asks which one is on top
// (the reveal flow and the level-up window). Open arguments are the host's std::vector<std::any>,
// built with makeArgs. The window manager gives the slots their defaults (framework/uiManager.cpp,
// through SlotDefaults), so every context reaches its own window manager through them.

#include "client/common/hooks.h"
#include "platform/engine/Context.h"
#include "platform/host/CUIBase.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

using OpenArgs = host::OpenArgs;

// Builds open arguments from values: makeArgs(7, std::string("a")).
template <class... A>
OpenArgs makeArgs(A&&... a) {
    OpenArgs args;
    (args.emplace_back(std::forward<A>(a)), ...);
    return args;
}

struct WindowAccess {
    WindowAccess() { SlotDefaults<WindowAccess>::apply(*this); }

    // uiMgr->openUI(key, true, args): whether a window came back (the window manager logs a
    // refusal). Empty: false.
    std::function<bool(std::string_view key, OpenArgs args)> openUI;
    // The registry key of uiMgr->getTopUI(), "" when no window counts as on top. Empty: "".
    std::function<std::string()> topUIName;
};

inline constexpr engine::Singleton<WindowAccess> windowAccess{};

}  // namespace game
