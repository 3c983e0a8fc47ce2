#pragma once
// A boss's damage ranking as the ranking reply gave it: places 1 and 2 with their medal, place 3
// with its medal and number, later places with their number; the damage in the large-number
// form; the player's own row in full at the bottom; for a killed boss, who dealt the killing
// blow. It does not refresh.

#include "client/gameData/alliance/allianceBossRules.h"
#include "client/ui/UIBase.h"

#include <vector>

namespace game {

class UIAllianceActivityRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The list scrolls once the window has popped open.
    void onAfterStart() override;
};

}  // namespace game
