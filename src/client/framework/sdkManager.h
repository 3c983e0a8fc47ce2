#pragma once
// The publisher SDK layer (sdkMgr). Minimal for now: the adapters come with the login work.

#include "platform/engine/Context.h"

namespace game {

class SDKManager {};

inline constexpr engine::Singleton<SDKManager> sdkMgr{};

}  // namespace game
