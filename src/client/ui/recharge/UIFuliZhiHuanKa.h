#pragma once
// The welfare hub's ring card panel: held for t_global 55 days after the buy time.

#include "client/ui/recharge/UIFuliCardPanel.h"

namespace game {

class UIFuliZhiHuanKa final : public UIFuliCardPanel {
public:
    UIFuliZhiHuanKa();
};

}  // namespace game
