#pragma once
// Opening a boss for the alliance, with the alliance's wealth or the player's gold. Opened by the
// boss list with itself and the boss's id; the server checks the price and the member's position.
// After a successful opening the alliance model reloads, then the window closes and the list
// asks again.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <memory>

namespace game {

class UIAllianceActivityOpen final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // openType 0 with wealth, 1 with gold.
    void onOpen(std::int16_t openType);

private:
    std::weak_ptr<UIBase> parent_;
    std::int32_t activityID_ = 0;
};

}  // namespace game
