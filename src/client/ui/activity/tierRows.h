#pragma once
// What the recharge reward windows share in a tier row: the awards in lines of five, the one
// button or tag of the tier state, and the tier count of a progress.

#include "client/common/award/award.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class UIList;
}

namespace game::tierRows {

inline constexpr std::size_t kPerLine = 5;

// The award boxes of `awards` under `container`, in lines "line1", "line2", ... of five boxes;
// given the activity id so that they show its reward rate. The boxes are added to `boxes`; each
// shows its effect frame when `effects`.
void drawAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes, bool effects = false);

// The award boxes of `awards` under `container` as pooled lines "line1", "line2", ... of five
// slots that later bindings reuse: a line is made only when the pool lacks it, lines not needed
// hide, a slot's box is updated in place when it has one, and slots past the awards hide theirs.
// `slots` is the row's pool of boxes. Each used slot shows its effect frame when `effects`.
void bindAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& slots, bool effects);

// Empties `list` and the award boxes drawn in it, then adds `count` rows, drawing row i with
// draw(cell, i).
void rebuildRows(UIBase& window, host::UIList* list, std::vector<UIBoxPtr>& boxes, std::size_t count,
                 const std::function<void(engine::GameObject&, std::size_t)>& draw);

// Exactly one of the go-recharge button (state 0), the claim button (1) and the claimed tag (2)
// under the cell; none for any other state.
void showTierButtons(engine::GameObject* cell, std::int16_t iscollect);

// Binds a tier row's claim button to `claim` and its go-recharge button to goRecharge(key).
void bindTierButtons(UIBase& window, engine::GameObject& cell, std::function<void()> claim,
                     std::string_view key);

// The tab windows' panels "nodeWindow/panel<n>": the tab's shows and its unselected look hides;
// the others the other way round.
void selectPanel(UIBase& window, std::size_t tabs, std::size_t tab);

// The period text `period` formatted with the two dates in the date format `dateFormat`.
std::string periodLine(std::int64_t period, std::int64_t dateFormat, std::int64_t startMs,
                       std::int64_t accountMs);

// The per-frame texts of a tab: while `flag` is set the status line counts down, and an activity
// in state 2 or more turns it into the ended text for good (the flag is cleared); `list`'s rows
// (none: nullptr) count down in their "txtCountdown" or read the ended text.
void tickStatus(UIBase& window, bool& flag, double countdown, std::int16_t state);
void tickRowCountdowns(host::UIList* list, double countdown, std::int16_t state);

// The activity id among the open arguments at `index`, given as a 32- or 64-bit number; 0 when
// there is none.
std::int64_t argId(const OpenArgs& args, std::size_t index = 0);

// Opens the top-up window and closes the activity window `key`, also when the top-up window is
// refused.
void goRecharge(std::string_view key);

}  // namespace game::tierRows
