#pragma once
// The rank rush list: every personal (or every alliance) race the activity list holds, with its
// dates, countdown and red dot; the enter button fetches the race's award information and opens
// the race's window.
//
// Each row names its race by id and keeps a copy of the entry it was drawn from: a re-list
// replaces the store's entries, so the row refreshes its copy from the entry of its id while one
// is listed and keeps showing the copy otherwise. The enter button enters the row's own race,
// never whatever race a re-list moved into the row's position.

#include "client/message/activity/activityMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChongBangMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // Builds the rows again from the current list (the race windows call it after a claim).
    void bindPanel();
    bool isUnion() const { return isUnion_; }

private:
    std::vector<p_rank_activity>& currentList() const;
    // The row's entry, refreshed from the current list when its race is still listed.
    const p_rank_activity& refreshed(p_rank_activity& copy) const;
    void drawRow(engine::GameObject& cell, const p_rank_activity& e);
    void redrawCountdowns();
    void enter(std::int32_t sid);

    bool isUnion_ = false;
    engine::UpdateHandle tick_{};
    bool ticking_ = false;
};

}  // namespace game
