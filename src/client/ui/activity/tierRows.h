#pragma once
// What the recharge reward windows share in a tier row: the awards in lines of five, the one
// button or tag of the tier state, and the tier count of a progress.

#include "client/common/award/award.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game::tierRows {

inline constexpr std::size_t kPerLine = 5;

// The award boxes of `awards` under `container`, in lines "line1", "line2", ... of five boxes;
// given the activity id so that they show its reward rate. The boxes are added to `boxes`.
void drawAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes);

// Exactly one of the go-recharge button (state 0), the claim button (1) and the claimed tag (2)
// under the cell; none for any other state.
void showTierButtons(engine::GameObject* cell, std::int16_t iscollect);

// Opens the top-up window and closes the activity window `key`, also when the top-up window is
// refused.
void goRecharge(std::string_view key);

}  // namespace game::tierRows
