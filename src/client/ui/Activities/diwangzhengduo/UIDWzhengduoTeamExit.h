#pragma once
// The prompt before the team window closes without saving: OK closes the team window, Cancel
// keeps it; the toggle switches the prompt off for the rest of the run at once, whichever
// button follows.

#include "client/ui/UIBase.h"

#include <functional>

namespace game {

class UIDWzhengduoTeamExit final : public UIBase {
public:
    struct Args {
        std::function<void()> onOK;
        std::function<void()> onCancel;
    };
    void start(const OpenArgs& args) override;

private:
    Args args_;
};

}  // namespace game
