#pragma once
// The residence's activity icons of the paid side and the welfare hub, as the activity model
// lists them, until the timed activities bring the whole list: the limited-time packs, the
// next-day login reward, the first charge, the locked features, the running fund, the VIP daily
// gift, the lucky wheel and the constant VIP rewards entry, in that order.

#include "client/gameData/house/houseData.h"

#include <vector>

namespace game::activityIcons {

std::vector<ActivityIconEntry> getAllActivityIconData();

}  // namespace game::activityIcons
