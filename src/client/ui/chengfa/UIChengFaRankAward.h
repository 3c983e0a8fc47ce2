#pragma once
// The rank awards of a punishment activity: a personal and an alliance tab (by the row's
// `union`), the bands with their awards, the own rank, the claim state with its countdown, the
// claim, and the way to the full ranking.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChengFaRankAward final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    int curTabType() const { return tab_; }

private:
    void showPersonal();
    void showAlliance();
    void requestAlliance();
    void bindPanel();
    void drawPersonalBands();
    void drawAllianceBands();
    void tick();
    void claim();

    std::int64_t activityId_ = 0;
    int tab_ = 1;
    bool counting_ = false;
    double left_ = 0;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
