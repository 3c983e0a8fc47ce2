#pragma once
// The ranking of a cumulative-value activity: its rows best first, and the player's name, place
// and total under the titles of the activity's `rankTitle` texts.

#include "client/ui/UIBase.h"

namespace game {

class UIHuodongXianshiPaihang final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The list takes drags once the window has popped open.
    void onAfterStart() override;
};

}  // namespace game
