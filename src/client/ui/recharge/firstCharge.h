#pragma once
// What the first-charge panel and its preview share: the gift (the prize named first in t_fuli
// row 105's award list) and its four item places.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game::firstCharge {

inline constexpr std::int64_t kFuliRow = 105;

// The gift's items, at most four; none without the row or its prize.
std::vector<std::pair<std::int64_t, std::int64_t>> giftItems();
// Fills the four places "<base>/nodeItem1".."nodeItem4" (node nodeDaoJu, effect shouchongfl_fx).
void fillSlots(UIBase& window, const std::string& base, std::vector<UIBoxPtr>& boxes);

}  // namespace game::firstCharge
