#pragma once
// The monthly sign-in panel (t_fuli row 101): the month as a grid of day cells, the cumulative
// rewards, the counts and the hint. Before today's sign any cell signs today; after it, only the
// cell after the month's signs offers a make-up, up to today's date. The server keeps every count
// (state push); the panel sets only today's daily sign flag after a successful sign.

#include "client/gameData/welfare/welfareRules.h"
#include "client/ui/welfare/welfarePanel.h"

#include <vector>

namespace game {

struct sc_playerGET_SIGN_AWARD;

class UIFuliQianDao final : public WelfarePanel {
public:
    void start(const OpenArgs& args) override;
    void activeRefresh() override;
    bool shouldDisplayRed() override;
    void registerPanelEvents() override;

    void refresh();
    void onItemClicked(int day);
    void onExtraItemClick(int dayNum);
    void signinCallback(const sc_playerGET_SIGN_AWARD& data);
    void sendMsgExtraCallBack(const sc_playerGET_SIGN_AWARD& data);

    int extraGetDayNum = 0;
    int extraRightSection = 0;

private:
    void afterClaim();
    std::vector<welfareRules::ExtraReward> extras_;
    std::vector<welfareRules::SignDay> days_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
