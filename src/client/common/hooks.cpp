/*
 * Fills each hook with an empty callable, making unset hooks harmless.
 */
#include "client/common/hooks.h"

namespace game {

FrameworkHooks::FrameworkHooks()
    : checkActivable([] {}), onConnectedServer([](int) {}), onStartStep([](std::string_view) {}) {}

}  // namespace game
