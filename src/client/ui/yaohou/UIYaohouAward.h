#pragma once
// What the demon-queen hunt pays out: the personal and alliance rank awards with their claim bar
// (rank, countdown, the rank list, the claim) and, on a third tab, every target kind's fixed and
// chance awards.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIYaohouAward final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    int curTabType() const { return tab_; }

private:
    void showTab(int tab);
    void drawBar();
    void drawPersonal();
    void drawAlliance();
    void drawKills();
    void refreshRedDots();
    void claim();
    void tick();

    std::int64_t activityId_ = 0;
    int tab_ = 1;
    bool checkTimer_ = false;
    double countDown_ = 0;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
