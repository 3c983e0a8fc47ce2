#pragma once
// The contest fight log: the contest arena's recent fights as the model loaded them just before
// the opening (newest first; no reload while open), in the arena log panel's rows. A row of another
// player's attack offers a challenge in the contest arena to a player who takes part; outside the
// round the button is grey. The arena it opens lies over this window.

#include "client/gameData/yamen/yamenData.h"
#include "client/ui/UIBase.h"

#include <vector>

namespace host {
struct UIListItem;
}

namespace game {

class UIJuediYamenFightLog final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The checks of a row's fight button, in order (round over, no part, before 9, a mission under
    // way), then the contest arena serving a challenge of that attacker.
    static void onClickFight(const YamenLog& target);

private:
    void onItemShow(host::UIListItem& item);
    void onItemHide(host::UIListItem& item);

    std::vector<YamenLog> logs_;  // the log at the opening
};

}  // namespace game
