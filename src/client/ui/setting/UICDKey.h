#pragma once
// The reward-code window: the player types a code and receives its rewards as award toasts (the
// item entries are left to the item push). The window stays open after each answer.

#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UICDKey final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    void onExchange(engine::GameObject& object);
};

}  // namespace game
