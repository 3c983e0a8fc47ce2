#pragma once
// The tier window of a cumulative-value activity, and of the festival gold spending (1701): the
// player's value against each tier, its first four awards and its claim; the countdown follows
// the activity's phase; the rank button opens the activity's ranking.
//
// Opened with the activity entry and the tier reply. The entry is kept as a copy and refreshed
// from the listed entry of its id every frame: an activity a re-list left out keeps its last
// phase line, and its claims still go to the server.

#include "client/common/award/award.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIHuodongXianshiDangci final : public UIBase {
public:
    static constexpr std::int32_t kGoldSpending = 1701;
    static constexpr std::size_t kMaxBoxes = 4;

    void start(const OpenArgs& args) override;
    // The list takes drags once the window has popped open.
    void onAfterStart() override;
    void onClear() override;
    const std::vector<p_awardactivity_award>& tiers() const { return tiers_; }

private:
    // The entry's family list: the gold-spending list for 1701, else the cumulative-value list.
    std::vector<p_rank_activity>& family() const;
    void fill(bool scroll);
    void onUpdate();
    void claim(std::size_t tier);
    void afterClaim(const AwardList& awards);
    void openRanking();

    p_rank_activity entry_;
    std::int64_t nowvalue_ = 0;
    std::vector<p_awardactivity_award> tiers_;
    std::size_t claiming_ = 0;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
