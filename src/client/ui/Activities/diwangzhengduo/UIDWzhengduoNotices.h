#pragma once
// The camp war's two once-a-day notices, opened by the map: the camp notice (text and picture of
// the player's camp) and the victory notice (names the player's camp). Neither sends anything.

#include "client/ui/UIBase.h"

namespace game {

class UIDWzhengduoCampTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

class UIDWzhengduoWin final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
