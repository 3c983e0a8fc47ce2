#pragma once
// The new-player guide overlay: opened by the window manager at start, it stays open for the
// whole run (scene changes pass over it). For now it only holds its overlay hidden; the guide's
// steps draw on it once they exist.

#include "client/ui/UIBase.h"

namespace game {

class UIGuide final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    engine::GameObjectRef nodeGuide_;
};

}  // namespace game
