#pragma once
// The welfare hub's book card panel: held for t_global 55 days after the buy time.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliTianShuKa final : public UIFuliCardPanel {
public:
    UIFuliTianShuKa();
};

}  // namespace game
