#pragma once
// One alliance rank rush: description, period, the countdown to the settlement, the place of the
// player's alliance, the bands with a leader and a member award each, and the claim. Its rank
// button opens the alliance ranking as a panel inside the window; a ranked alliance's row opens
// a panel of its members.
//
// As the personal race window, it keeps a copy of the entry it opened on and refreshes it from
// the listed entry of its id.

#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChongBangUnion final : public UIBase {
public:
    static constexpr std::size_t kPerLine = 4;
    static constexpr float kBandHead = 60.0f;  // the title and the two section labels
    static constexpr float kLineHeight = 110.0f;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void init();
    std::int64_t activityId() const { return activityId_; }

private:
    const p_rank_activity& entry();
    void drawBands();
    void drawSection(engine::GameObject* section, std::int64_t label, std::int16_t prizeid);
    void redrawCountdown();
    void claim();
    void openRanking();
    void showRanking();
    void openMembers(const p_activity_rank& alliance);
    std::string scoreTitle() const;

    std::int64_t activityId_ = 0;
    p_rank_activity entry_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
