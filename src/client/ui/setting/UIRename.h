#pragma once
// The rename popup, opened by the bag's rename item: the player types a new role name, which
// must pass the role-name rule of role creation (roleName.h). The same name closes the popup
// without a request.

#include "client/ui/UIBase.h"

namespace game {

class UIRename final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    void onOk(engine::GameObject& object);
};

}  // namespace game
