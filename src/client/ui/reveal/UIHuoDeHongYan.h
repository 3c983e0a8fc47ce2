#pragma once
// The new-confidante popup, opened with her t_confidante row (const config::Row*) when her story
// ends, or directly by the guide. Her picture and texts fade in over 2 s, then her speech bubble
// grows. A tap on the mask after 2 s drops her from the reveal queue, starts the next queued
// confidante's reveal and closes the popup; the close sets the guide's one-shot flag.

#include "client/ui/UIBase.h"

#include <cstdint>

#include "client/ui/reveal/revealPopup.h"

namespace config {
class Row;
}

namespace game {

class UIHuoDeHongYan final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    RevealDelay delay;
    static constexpr double kFadeIn = 2.0;
    static constexpr double kBubbleGrowth = 0.2;

private:
    void showIn();
    void onMaskClicked(engine::GameObject& object);

    std::int64_t sid_ = 0;
};

}  // namespace game
