#pragma once
// Points where the frame loop and the dispatcher hand over to code that is built elsewhere: the
// guide's re-check after every reply and the login window's reaction to a new connection. Each
// hook is one callable on a context object, so a test can observe or replace it on its own
// context; the defaults live in hooks.cpp and do nothing until that code exists.

#include "platform/engine/Context.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct FrameworkHooks {
    FrameworkHooks();

    // The guide looks again for a step it can start (guideData:checkActivable).
    std::function<void()> checkActivable;
    // The login window's onConnectedServer(101): sends the account check.
    std::function<void(int result)> onConnectedServer;
    // Called by gameMain.start() before each of its steps with the step's name (tests and
    // start-up tracing).
    std::function<void(std::string_view step)> onStartStep;
};

inline constexpr engine::Singleton<FrameworkHooks> frameworkHooks{};

// The defaults a layer above gives a slot object of a layer below, registered at static
// initialisation next to the code they reach: T's constructor calls SlotDefaults<T>::apply, so
// every context's object starts with them (a context that never loads the framework included),
// exactly as if the lower code called the upper one itself; a test may still replace a slot on
// its own context.
template <class T>
struct SlotDefaults {
    using Fill = void (*)(T& slots);
    // Returns true, for `static const bool kSlots = SlotDefaults<T>::add(fill);`.
    static bool add(Fill fill) {
        fills().push_back(fill);
        return true;
    }
    static void apply(T& slots) {
        for (Fill fill : fills()) fill(slots);
    }

private:
    static std::vector<Fill>& fills() {
        static std::vector<Fill> list;
        return list;
    }
};

// Calls a hook when one is set (a test may clear one).
template <class Hook, class... Args>
void callHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace game
