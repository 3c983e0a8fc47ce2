#pragma once
// The alliance's home screen for a member: level, name, id, wealth, members and experience, the
// player's position and contribution, the notice, the last alliance chat line, the entries into
// every alliance feature, the log bar (child panel UIAllianceLog) and the limited-time recharge.
// While open it is the window that hears the alliance pushes: it reloads the model, redraws and
// relays the news to the other alliance windows. Opened without arguments.

#include "client/framework/eventManager.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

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
    void onSwitchMode();
    int mode() const { return mode_; }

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
    std::vector<engine::GameObjectRef> limitLevelNodes_;  // the tiers of the last load
    std::vector<UIBoxPtr> limitBoxes_;
};

}  // namespace game
