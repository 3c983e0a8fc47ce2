#pragma once
// The festival recharge window: one tab for each of the four activities 1800 (daily recharge),
// 1801 (total recharge), 1802 (total recharge days) and 1803 (single recharge), each listing the
// activity's tiers with their awards and the player's progress; a reached tier is claimed, an
// unreached one leads to the top-up window.
//
// The tab buttons are fixed at the opening. An activity the list no longer holds counts as not
// running: its tab click is refused, and the per-frame texts keep what they showed.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

struct p_multiple_award_charge_activity;

class UIJieRiRechargeActivity final : public UIBase {
public:
    static constexpr std::array<std::int32_t, 4> kTabs{1800, 1801, 1802, 1803};

    void start(const OpenArgs& args) override;
    void onClear() override;
    void refreshTabRedTips();
    std::int32_t selectedActivity() const { return selected_; }

private:
    static bool isActivityEnd(std::int32_t sid);
    void onTab(std::size_t tab);
    void bindTab(std::size_t tab);
    void drawRow(engine::GameObject& cell, std::size_t tier);
    void onUpdate();
    void claim(std::size_t tier);

    std::int32_t selected_ = 0;
    bool countdownFlag_ = false;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
