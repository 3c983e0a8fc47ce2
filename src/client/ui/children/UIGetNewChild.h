#pragma once
// The new-child notice, opened when the favor scene closes after a visit that gave a child. It
// names the newborn's young identity; OK closes the notice and the confidante list and detail
// windows and opens the children window at the newborn (the guide paused meanwhile, so it does
// not react to the windows switching); the close button only closes the notice.
// Open argument: the newborn's record (p_children).

#include "client/message/records/childrenRecords.h"
#include "client/ui/UIBase.h"

namespace game {

class UIGetNewChild final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    void onOk();

    p_children childInfo;
};

}  // namespace game
