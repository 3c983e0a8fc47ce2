#pragma once
// The demon-queen hunt's front page: description, dates, daily hours and state, and the ways to
// the hunt itself, its shop and its rank awards. It stays open beneath them; the other hunt
// windows fetch the shop through it.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>

namespace game {

class UIYaohouRukou final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // Fetches the hunt shop and opens it.
    void sendGetShopPanelData();
    void refreshRankAwardRedTips();
    std::int64_t activityId() const { return activityId_; }

private:
    void enter();
    void openAwards();
    void tick();

    std::int64_t activityId_ = 0;
    bool counting_ = false;
};

}  // namespace game
