#pragma once
// The VIP rewards window of the residence's constant VIP entry: every VIP reward row, unclaimed
// before claimed, then by VIP level, each with up to five award boxes and a claim button (one
// press, no price) or a claimed mark. The server checks the VIP level.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIHuodongXianshiVip final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The list takes drags once the window has popped open.
    void onAfterStart() override;
    void refreshList();
    // The reward rows in list order (their t_fuli sids).
    static std::vector<std::int64_t> listOrder();
    // The order fixed at the opening: a claim redraws its row in place, the next opening sorts.
    std::vector<std::int64_t> shownOrder;
};

}  // namespace game
