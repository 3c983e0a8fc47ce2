#pragma once
// The camp war's once-a-day victory notice, opened by the map in the award period when the
// player's camp leads: it names the camp. It sends nothing.

#include "client/ui/UIBase.h"

namespace game {

class UIDWzhengduoWin final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
