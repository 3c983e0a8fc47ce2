#pragma once
// The alliance notice: created, levelled up and new-leader pictures for the model's set flags,
// which it then clears. Opened with an optional callback run when the player closes it; the
// close does nothing during the first second, so a notice is not skipped by a stray tap.

#include "client/ui/UIBase.h"

#include <functional>

namespace game {

class UIAllianceTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    std::function<void()> onClosed_;
    double openedAt_ = 0;
};

}  // namespace game
