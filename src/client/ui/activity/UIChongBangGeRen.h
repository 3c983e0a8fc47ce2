#pragma once
// One personal rank rush: description, period, the countdown to the settlement, the own place,
// the award bands and the claim. Opened by the rank rush list once it stored the race's award
// information; a claim sets the stored state to claimed and clears the race's red dot.
//
// The race's entry may leave the list while the window is open (a re-list): the window keeps a
// copy of the entry it opened on and refreshes it from the entry of its id while one is listed.

#include "client/message/activity/activityMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChongBangGeRen final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // Draws the entry, the claim state, the own place and the bands.
    void init();
    std::int64_t activityId() const { return activityId_; }

private:
    const p_rank_activity& entry();
    void drawBands();
    void redrawCountdown();
    void claim();
    void openRanking();

    std::int64_t activityId_ = 0;
    p_rank_activity entry_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
