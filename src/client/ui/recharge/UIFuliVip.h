#pragma once
// The welfare hub's VIP reward panel, for a VIP reward row switched on in t_fuli: the reward's
// items, and its gold price once the player's VIP level is reached. All reward rows draw into the
// one shared node "nodeVip"; the node shows what the selected row's panel drew.

#include "client/ui/welfare/welfarePanel.h"

#include <string>
#include <vector>

namespace game {

class UIFuliVip final : public WelfarePanel {
public:
    bool shouldDisplayRed() override;
    void refresh();
    void gotoRecharge();
    void gotCallback();

    // The tip and the button text of a row of level L for a player at VIP v (tip "" none).
    struct Look {
        std::string tip;
        std::string button;
    };
    static Look lookOf(std::int64_t v, std::int64_t L, std::int64_t vipExp, std::int64_t buyGold);

protected:
    void startPanel() override;
    void activeRefresh() override { refresh(); }

private:
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
