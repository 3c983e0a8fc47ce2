#pragma once
// The welfare hub's attribute card panel: held for t_global 55 days after the buy time.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliShuXingKa final : public UIFuliCardPanel {
public:
    UIFuliShuXingKa();
};

}  // namespace game
