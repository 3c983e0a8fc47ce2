#pragma once
// The new look after the bag put on a title outfit or changed the portrait. Opened with
// {mode, item sid}: mode "shizhuang" shows the outfit with its title plate and validity,
// "touxiang" the new portrait over the outfit already worn. The name strip fades in after 0.5 s
// and then widens over 1 s; a tap on the mask closes the window once 4 s have passed.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>

namespace game {

class UIChangeClothes final : public UIBase {
public:
    static constexpr double minStopTime = 4.0;
    static constexpr float kStripHeight = 368.0f;
    static constexpr float kStripStartWidth = 5.0f;
    static constexpr float kStripWidth = 604.0f;

    void start(const OpenArgs& args) override;

    std::string mode;
    double time = 0.0;  // since opening

private:
    void tick();
    void onMask(engine::GameObject& object);
};

}  // namespace game
