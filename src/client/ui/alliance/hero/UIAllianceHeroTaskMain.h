#pragma once
// The hero hall's hub for members: the build progress of the hall's next level and the bond it
// unlocks, and the ways to the tasks, the ranking, the hand-in and the bonds. It also carries the
// settlement: on CloseFetter it tells the player and its OK raises FinishFetter, which closes
// every hero hall window (the result popups excepted).

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceHeroTaskMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void refresh();
};

}  // namespace game
