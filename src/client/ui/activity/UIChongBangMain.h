#pragma once
// The rank rush list: every personal (or every alliance) race the activity list holds, with its
// dates, countdown and red dot; the enter button fetches the race's award information and opens
// the race's window.
//
// Each row names its race by id and keeps a copy of the entry it was drawn from: a re-list
// replaces the store's entries, so the row refreshes its copy from the entry of its id while one
// is listed and keeps showing the copy otherwise. The enter button enters the row's own race,
// never whatever race a re-list moved into the row's position.
//
// The countdowns run every frame, but a row's line is written only when what it shows changes:
// its phase, the moment it counts to or the whole second left. The rows find their entries
// through one lookup by id a frame, built from the current list.

#include "client/message/activity/activityMsgs.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace game {

class UIChongBangMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // Builds the rows again from the current list (the race windows call it after a claim).
    void bindPanel();
    bool isUnion() const { return isUnion_; }

private:
    // What a row keeps: its race's entry (refreshed from the current list while the race is
    // listed) and what its countdown line was last drawn from.
    struct Row {
        p_rank_activity entry;
        std::optional<chongBang::RowCountdownKey> shown;
    };
    std::vector<p_rank_activity>& currentList() const;
    void drawRow(engine::GameObject& cell, const p_rank_activity& e);
    void redrawCountdowns();
    void enter(std::int32_t sid);

    bool isUnion_ = false;
    // The first entry of each id in the current list; rebuilt every redraw, kept for its buckets.
    std::unordered_map<std::int32_t, const p_rank_activity*> bySid_;
};

}  // namespace game
