#pragma once
// The residence's activity icons of the welfare features, until the timed-activity model lists
// them itself: the next-day login reward (701) while state 10033 is absent, red once the claim
// moment has passed, and the locked-features icon (-102) while a gated feature is locked. The welfare
// hub's code appends them to whatever list getAllActivityIconData gave before.

#include "client/gameData/house/houseData.h"

#include <vector>

namespace game::welfareIcons {

inline constexpr std::int64_t kSecondDayActivity = 701;

// The two entries as they stand now (none, one or both).
std::vector<ActivityIconEntry> entries();

}  // namespace game::welfareIcons
