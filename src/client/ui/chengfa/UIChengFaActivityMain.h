#pragma once
// The entry window of one punishment activity: title, description, dates and daily window, and
// the ways to the fight, the item shop, the score exchange and the rank awards, each after the
// request whose reply the next window reads. The step push redraws it while it is open.

#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIChengFaActivityMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void bindPanel();
    void refreshRankAwardRedTips();
    std::int64_t activityId() const { return activityId_; }

private:
    void enter();
    void openItemShop();
    void openScoreExchange();
    void openRankAwards();

    std::int64_t activityId_ = 0;
};

}  // namespace game
