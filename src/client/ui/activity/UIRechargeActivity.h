#pragma once
// The recharge activity window: one tab for each of the activities 400 (daily recharge), 401
// (total recharge with a gold rebate) and 402 (recharge days), each listing the activity's tiers
// with the player's progress; a reached tier is claimed, an unreached one leads to the top-up
// window. The daily and days tabs show each tier's awards, the rebate tab its gold rebate.
//
// The tab buttons are fixed at the opening. An activity the list no longer holds counts as not
// running: its tab click is refused, and the per-frame texts keep what they showed.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class UIRechargeActivity final : public UIBase {
public:
    static constexpr std::array<std::int32_t, 3> kTabs{400, 401, 402};

    void start(const OpenArgs& args) override;
    void onClear() override;
    void refreshTabRedTips();
    std::int32_t selectedActivity() const { return selected_; }

private:
    static bool isActivityEnd(std::int32_t sid);
    void onTab(std::size_t tab);
    void bindTab(std::size_t tab);
    void bindSelected();
    void drawRow(engine::GameObject& cell, std::size_t tier);
    void onUpdate();
    void claim(std::size_t tier);

    std::int64_t opening_ = 0;  // award amounts follow this activity's rate on every tab
    std::int32_t selected_ = 0;
    bool countdownFlag_ = false;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
