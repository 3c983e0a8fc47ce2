#pragma once
// The management menu of deputies and the leader: the info editor and the join applications for
// both, the leader transfer and dissolving for the leader alone. Opened without arguments.

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceMenu final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The applications dot: asked for only at position 2 or more, hidden below.
    void refreshRed();
    // The dissolve confirmation, then the password dialog.
    void onInputPassword();
};

}  // namespace game
