#pragma once
// The stage map: the chapter of the player's current wave with its six stage points (done, the
// current soldier-wave stage with its swinging knives, or the boss), the player's portrait and
// figures, a rules button and the hint of a finished main-line task. From the current point the
// player enters the wave fight or the boss fight, after the wave's story when it is due. Opened
// without arguments once the stage info is stored; the fight windows call bindPanelData as they
// close.

#include "client/gameData/gameDataManager.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>

namespace game {

class UIGuanqia final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void init();
    void bindPanelData();
    void onMainTaskRefresh();
    // Clicks of a current soldier-wave point (fightType 1) and of a boss point (2).
    void onPointClick(int fightType);
    void onClose();
    void onTaskClick();

    GuanqiaInfo tollgateData;
    std::int64_t curJuqingId = 0;
    int fightType = 0;
    bool taskActive = false;
    // The look-1 node of the current point, whose knives swing; empty when none.
    engine::GameObjectRef curSelectKnife;
    bool knifeRunning() const { return swingRunning_; }

private:
    void bindGuanQiaList();
    void onUpdate();
    void slideTask();
    void openFight(int kind);

    bool swingRunning_ = false;
    engine::TweenHandle swing1_{}, swing2_{};
};

}  // namespace game
