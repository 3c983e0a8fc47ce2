#pragma once
// The report of a hand-in of everything: all six gains, zeros included. It stays open through the
// hall's settlement until its OK.

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceHeroTurnInResult final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
