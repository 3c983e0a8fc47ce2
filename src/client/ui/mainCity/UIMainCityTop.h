#pragma once
// The player's status bar along the top of both hubs: portrait (opens the profile), VIP icon,
// promotion glow, name, power, office, silver, soldiers, food and gold, and the add-gold button
// with the weekly VIP gift tip. It keeps no game state: each redraw reads the player record and
// asks the server for the weekly VIP gift state; the last reply to arrive sets the tip.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIMainCityTop final : public UIBase {
public:
    static constexpr std::int32_t kTopGrade = 18;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void refresh();

    // ---- handlers (no bar instance)
    static void onClickTouxiang();
    static void onClickAddYuanbao();

    // Whether the weekly VIP gift tip shows for a VIP level and the reply's list.
    static bool showsWeekGiftTip(std::int32_t vipLv, const std::vector<std::int32_t>& vipgiftstate);

private:
    void onRefreshEvent(const EventParams& params);
    bool eventsRegistered_ = false;  // while built: a close drops the registrations
    bool weekGiftAsked_ = false;     // a weekly gift state request is out
};

}  // namespace game
