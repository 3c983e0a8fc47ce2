#pragma once
// What the profile calls in the residence, which is built elsewhere: after a promotion, while
// the residence is open, its activity icons are rebuilt (activityCtrl of UIHouse). The residence
// sets the slot when its code loads; an empty slot is skipped.

#include "platform/engine/Context.h"

#include <functional>

namespace game {

struct ProfileHooks {
    std::function<void()> houseActivityCtrl;
};
inline constexpr engine::Singleton<ProfileHooks> profileHooks{};

}  // namespace game
