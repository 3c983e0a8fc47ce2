#pragma once
// The residence's activity strip as the activity store makes it: getAllActivityIconData builds
// a fresh list of icon entries in a fixed order from the activity families, a few player states,
// the welfare and feature-unlock tables, the career journey and the limited-time packs. The
// same store gives the same list. It changes nothing but the limited-pack flag
// (playerGlobals->isShowXianShiLiBaoIcon), which lets the store's tick rebuild the strip once
// the last pack can no longer be bought.
//
// Order: 701 next-day gift, each running punishment, 601 first recharge, cumulative-value,
// each running recruitment, personal rank rush, alliance rank rush, hunt, recharge activity,
// month card 800 or year card 900, fund, -101 limited packs, cross-server, elimination contest,
// career journey 1401 and 1402, limited-time recharge, gold-spending, -102 locked features,
// login rewards, festival recharge, group purchase, camp war, then always 503, the VIP rewards
// entry when due, -121, -110, -111, -112.

#include "client/gameData/house/houseData.h"

#include <vector>

namespace game::activityIcons {

std::vector<ActivityIconEntry> getAllActivityIconData();

}  // namespace game::activityIcons
