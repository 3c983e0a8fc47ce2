#pragma once
// The cumulative-value list: every cumulative-value activity of the store with its period, the
// countdown to the end of counting and the red dot of a claimable tier; its enter button fetches
// the activity's tiers and opens the tier window on them.

#include "client/message/activity/activityMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>

namespace game {

class UIHuodongXianshiMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // Builds the rows again from the store (the tier window calls it after a claim).
    void refresh();

private:
    void redrawCountdowns();
    void enter(const p_rank_activity& e);
};

}  // namespace game
