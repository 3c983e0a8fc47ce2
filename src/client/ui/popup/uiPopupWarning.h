#pragma once
// The warning toast (also `alert`): a line of text that fades in, rises 50 units over 1.5 s,
// fades out and closes itself 0.51 s after the rise, 2.01 s in all. Every call makes a new
// instance, so toasts opened together overlap rather than queue.

#include "client/ui/UIBase.h"

#include <string>

namespace game {

class uiPopupWarning final : public UIBase {
public:
    static constexpr double kFadeIn = 0.3;
    static constexpr double kRise = 1.5;
    static constexpr double kFadeOut = 0.5;
    static constexpr double kCloseAfterRise = 0.51;

    // Opens a new toast with str and records it as shown (uiHookLog, hook "alert"), as alert does.
    static void show(const std::string& str);
    // Opens it without recording: alert's own slot, which has recorded it.
    static void open(const std::string& str);

    void start(const OpenArgs& args) override;
};

}  // namespace game
