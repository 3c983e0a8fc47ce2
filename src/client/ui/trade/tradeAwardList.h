#pragma once
// The award list both trade popups draw: one box a cell, of the award's kind and id, with its
// amount or without one; a click on a box does nothing in place of the item detail.

#include "client/common/award/award.h"
#include "client/ui/UIBase.h"

#include <string_view>
#include <vector>

namespace game::tradeAwardList {

// Rebuilds the list at `path` of the window; the boxes are appended to `boxes`.
void fill(UIBase& window, std::string_view path, const AwardList& awards, bool withAmounts,
          std::vector<UIBoxPtr>& boxes);

}  // namespace game::tradeAwardList
