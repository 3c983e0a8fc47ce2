#pragma once
// The chapter card: the name, description and picture of the chapter of the current wave,
// shown after a beaten boss when a next wave exists. It fades in over 2 s, ignores clicks until
// it has been up for 2 s, and closes on the next click. Opened without arguments.

#include "client/ui/UIBase.h"

namespace game {

class UIChapterStory final : public UIBase {
public:
    static constexpr double kHold = 2.0;

    void start(const OpenArgs& args) override;
    void onClick();

    double countdown = 0.0;

private:
};

}  // namespace game
