#pragma once
// The miracle perks panel (t_fuli row 106): the six miracles with today's count at the player's
// VIP level and their effect, redrawn at every selection of its tab.

#include "client/ui/welfare/welfarePanel.h"

namespace game {

class UIFuliShenJi final : public WelfarePanel {
public:
    void start(const OpenArgs& args) override;
    void activeRefresh() override;
    void refresh();
};

}  // namespace game
