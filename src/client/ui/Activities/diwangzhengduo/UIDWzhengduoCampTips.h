#pragma once
// The camp war's once-a-day camp notice, opened by the map during the fighting: the text and
// picture of the player's camp, and a general tip. It sends nothing.

#include "client/ui/UIBase.h"

namespace game {

class UIDWzhengduoCampTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
