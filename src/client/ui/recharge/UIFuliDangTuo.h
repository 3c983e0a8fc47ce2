#pragma once
// The welfare hub's charm buy-out panel: held for good once bought.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliDangTuo final : public UIFuliCardPanel {
public:
    UIFuliDangTuo();
};

}  // namespace game
