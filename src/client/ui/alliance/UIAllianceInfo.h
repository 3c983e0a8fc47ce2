#pragma once
// The alliance info card: any alliance's record (the player's own from the main screen, another
// from the ranking after its query) with level, experience, wealth, power, contact, manifesto and
// the members with their positions in the record's order. Opened with a p_alliance.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UIAllianceInfo final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void show(const p_alliance& a);
};

}  // namespace game
