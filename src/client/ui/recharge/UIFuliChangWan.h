#pragma once
// The welfare hub's clothes buy-out panel: held for good once bought.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliChangWan final : public UIFuliCardPanel {
public:
    UIFuliChangWan();
};

}  // namespace game
