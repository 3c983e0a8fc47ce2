#pragma once
// The alliance's home screen for a member: level, name, id, wealth, members and experience, the
// player's position and contribution, the notice, the last alliance chat line, the entries into
// every alliance feature, the log bar (child panel UIAllianceLog) and the limited-time recharge.
// While open it is the window that hears the alliance pushes: it reloads the model, redraws and
// relays the news to the other alliance windows. Opened without arguments.

#include "client/common/eventManager.h"
#include "client/common/sharedQuery.h"
#include "client/ui/UIBase.h"
#include "client/ui/alliance/allianceBubble.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

#include <vector>

namespace game {

class UIAllianceMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The redraw: boss states, base information, then the one-shot notices of the model.
    void reload();
    void refreshBaseInfo();
    void refreshActivityInfo();
    // The bottom mode switch: the figure slides out sideways (0.1 s), the shown panel down out of
    // view (0.2 s), the other panel up into place (0.2 s), the figure back (0.1 s).
    void onSwitchMode();
    int mode() const { return mode_; }
    // The idle bubble's pop (ignored while it plays).
    void onClickDialog();

    // The limited-time recharge.
    void reloadLimit();
    void onUpdate();
    void onClickOpenLimit();
    void onClickCloseLimit();
    void onClickOpenLimitLogs(std::size_t level);
    void onClickCloseLimitLogs();
    void onClickPay();
    void onClickGetAward(std::size_t level);
    bool limitPanelOpen() const;
    // The log panel is hidden exactly while the recharge panel is open.
    bool logShown() const;

private:
    void onReloaded(int relayEvent);
    void openPasswordDialog();
    void showChatLine();
    void drawLimit();
    void leaveAlliance(bool waitForOk);
    void showLog(bool shown);

    int mode_ = 1;
    std::vector<int> activityStatuses_;
    bool activitiesKnown_ = false;
    std::shared_ptr<UIBase> log_;
    // The reply of a build and its push redraw once.
    SharedQuery applies_;
    std::vector<engine::GameObjectRef> limitLevelNodes_;  // the tiers of the last load
    std::vector<UIBoxPtr> limitBoxes_;
    // The end time's reload while no load answers it: the wait before the next ask.
    static constexpr double kLimitFirstRetry = 1.0;
    static constexpr double kLimitLongestRetry = 60.0;
    double limitRetryDelay_ = 0;
    double limitRetryAt_ = 0;
    static constexpr double kFigureSlideTime = 0.1;
    static constexpr double kPanelSlideTime = 0.2;
    static constexpr float kFigureSlide = 300.0f;
    static constexpr float kPanelDrop = 400.0f;
    engine::TweenHandle switchTween_;
    allianceBubble::Pop bubblePop_;
};

}  // namespace game
