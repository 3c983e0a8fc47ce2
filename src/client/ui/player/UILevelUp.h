#pragma once
// The level-up popup: the new player level, each per-level allowance that grew (old value, arrow,
// new value), each feature the new level opens and the new level's prizes. Opened by the
// level-up check (gameTools::CheckLevelUp) with (old level, new level) as std::int32_t; a tap on
// the mask closes it from 2 s after it opened (real time since start). It sends nothing: the
// server grants the prizes through the usual pushes. Closing clears levelUpVisible, so the next
// level-up can open it again.

#include "client/ui/UIBase.h"

#include <array>

namespace game {

class UILevelUp final : public UIBase {
public:
    static constexpr double kGuardSeconds = 2.0;
    static constexpr float kLineStartX = -750.0f;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // The lines shown, in the order added (tests read them through the prefab too).
    int lineCount() const { return lines_; }

private:
    void onMask(engine::GameObject& object);
    // Adds a line from the template; an empty old value hides the old value and the arrow.
    void addLine(const std::string& label, const std::string& oldValue, const std::string& newValue);

    double closeTime_ = 0.0;
    double nextDelay_ = 1.0;
    int lines_ = 0;
    std::array<UIBoxPtr, 4> prizes_{};
};

}  // namespace game
