#pragma once
// The leader transfer: the deputies seen within three days, each with a set button that asks for
// confirmation and then the alliance password. Opened without arguments; the list is built once.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

namespace game {

class UIAllianceSetLeader final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void reload();
    void onClickSet(const p_alliance_member& row);
    void onSet(const p_alliance_member& row);
};

}  // namespace game
