#pragma once
// The limited-time recharge window: the tiers of one limited-time recharge, each claimed once or,
// a repeat tier, once per qualifying recharge up to its count; a tier with nothing to claim leads
// to the top-up window. It holds the tier list the residence stored before it opened and counts
// its own claims up in it.
//
// The header shows the first listed limited-time entry; with none listed (a re-list while the
// info request was on its way) it stays empty.

#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// What a tier row shows.
struct FestivalChargeRowView {
    bool repeat = false;
    std::string counter;  // repeat tiers only
    bool go = false;
    bool claimed = false;
    bool claim = false;
};
FestivalChargeRowView festivalChargeRowView(const p_festivalcharge_award& tier);

class UIXianShiChongZhi final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    std::int64_t activityId() const { return activityId_; }

private:
    void bindList();
    void bindItemData(engine::GameObject& cell, std::size_t tier);
    void onGetBtnClick(std::size_t tier);

    std::int64_t activityId_ = 0;
    std::shared_ptr<FestivalChargeAwards> held_;
    std::vector<std::vector<UIBoxPtr>> rowBoxes_;  // the award slots of each pooled row
};

}  // namespace game
