#pragma once
// The welfare hub's year card panel: held for t_global 56 days after the buy time.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliNianKa final : public UIFuliCardPanel {
public:
    UIFuliNianKa();
};

}  // namespace game
