#pragma once
// The screen of a player without an alliance: the rejoin cooldown in a speech bubble and four ways
// on (create, a random join, find by id, the power ranking). Being taken into an alliance (push
// 30037) offers to enter it. Opened without arguments.

#include "client/ui/UIBase.h"
#include "client/ui/alliance/allianceBubble.h"
#include "platform/engine/Engine.h"

#include <optional>

namespace game {

class UIAllianceOutside final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onUpdate();

private:
    std::optional<double> cooldownEnd_;
    allianceBubble::Pop bubblePop_;
};

}  // namespace game
