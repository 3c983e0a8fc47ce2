#pragma once
// The welfare hub's first-charge panel: the one-time gift of the first recharge. Before a
// recharge its button leads to the top-up window; after one it claims the gift; once claimed the
// claimed sign shows. The two player states it reads come from the server only.

#include "client/ui/welfare/welfarePanel.h"

#include <vector>

namespace game {

struct sc_playerGET_FIRST_CHARGE_AWARD;

class UIFuliShouChong final : public WelfarePanel {
public:
    bool shouldDisplayRed() override;
    void refresh();
    void gotoRecharge();
    void gotCallback(const sc_playerGET_FIRST_CHARGE_AWARD& reply);

    // The tests of the two states (10004 recharges, 10025 gift state).
    static bool isClaimed();
    static bool isRecharged();
    static bool isClaimable();

protected:
    void startPanel() override;
    void registerPanelEvents() override;
    void activeRefresh() override { refresh(); }

private:
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
