#pragma once
// The power tip: counts the player's power up from its old to its new value over 0.5 s, then
// hides. It is opened once and never closed: later rises show the same tip again with a fresh
// count, stopping a count still running.

#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>

namespace game {

class UIPopupPowerTips final : public UIBase {
public:
    static constexpr double kCount = 0.5;
    // How long the tip stays visible from the start of a showing.
    static constexpr double kVisible = 2.0;

    static void show(std::int64_t originPower, std::int64_t upPower);

    void start(const OpenArgs& args) override;
    void startCount(std::int64_t originPower, std::int64_t upPower);

    // What the text shows for a tween value on the way to upPower.
    static std::int64_t shownPower(double value, std::int64_t upPower);

private:
    engine::TweenHandle count_;
    engine::TweenHandle hide_;
};

}  // namespace game
