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

}  // namespace game

#define GAME_FRAMEWORK_LOAD_CONCAT2(a, b) a##b
#define GAME_FRAMEWORK_LOAD_CONCAT(a, b) GAME_FRAMEWORK_LOAD_CONCAT2(a, b)
// Runs `step` once in every context, when its framework loads.
#define GAME_ON_FRAMEWORK_LOAD(step)                                                                   \
    static const ::game::FrameworkLoadRegistrar GAME_FRAMEWORK_LOAD_CONCAT(kFrameworkLoad_, __LINE__){ \
        step};
