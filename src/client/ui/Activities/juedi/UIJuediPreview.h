#pragma once
// The contest's daily preview for a player who takes part: the player's rank (or the unranked
// text) and score and the round's cut rank, as the model held them at the opening. A touch on the
// dimmed background closes it; it sends nothing.

#include "client/ui/UIBase.h"

namespace game {

class UIJuediPreview final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
