#pragma once
// Steps that run when a context's framework loads (before gameMain.start), registered from static
// initialisers next to the code they set up: a module that fills hook slots of the shared helpers
// or the popups registers its installer here instead of being called from one central list.

#include <vector>

namespace game {

using FrameworkLoadStep = void (*)();

std::vector<FrameworkLoadStep>& frameworkLoadSteps();

struct FrameworkLoadRegistrar {
    explicit FrameworkLoadRegistrar(FrameworkLoadStep step) { frameworkLoadSteps().push_back(step); }
};

// Steps that run in gameMain.start() as soon as the UI root exists (right after uiMgr.init),
// registered the same way: the popups take over the toast and dialog slots there.
std::vector<FrameworkLoadStep>& uiRootReadySteps();

struct UiRootReadyRegistrar {
    explicit UiRootReadyRegistrar(FrameworkLoadStep step) { uiRootReadySteps().push_back(step); }
};

}  // namespace game

#define GAME_FRAMEWORK_LOAD_CONCAT2(a, b) a##b
#define GAME_FRAMEWORK_LOAD_CONCAT(a, b) GAME_FRAMEWORK_LOAD_CONCAT2(a, b)
// Runs `step` once in every context, when its framework loads.
#define GAME_ON_FRAMEWORK_LOAD(step)                                                                   \
    static const ::game::FrameworkLoadRegistrar GAME_FRAMEWORK_LOAD_CONCAT(kFrameworkLoad_, __LINE__){ \
        step};
// Runs `step` in gameMain.start() once the UI root exists.
#define GAME_ON_UI_ROOT_READY(step)                                                                   \
    static const ::game::UiRootReadyRegistrar GAME_FRAMEWORK_LOAD_CONCAT(kUiRootReady_, __LINE__){ \
        step};
