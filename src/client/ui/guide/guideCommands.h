#pragma once
// What the guide's commands need of windows that other features build: the marriage window's
// "nothing of it is shown" test and its three chooser panels. Empty slots: the test is false and
// the actions do nothing.

#include "platform/engine/Context.h"

#include <functional>
#include <string>

namespace game {

struct GuideWindowHooks {
    // isClear of UILianYin: none of its sub-panels is shown.
    std::function<bool()> lianYinIsClear;
    // "hideLianYinNodeChooseZhaoqin", "hideLianYinNodeTiqin" or "hideLianYinNodeChoose".
    std::function<void(const std::string& action)> hideLianYinNode;
};
inline constexpr engine::Singleton<GuideWindowHooks> guideWindowHooks{};

}  // namespace game
