#pragma once
// The five slots of a war award, shared by the award window and the claim popup: slot 1 shows the
// award's amount beside the layout's fixed icon of its kind; slots 2 to 5 hold award boxes of the
// first four items of its reward configuration (further items are not shown).

#include "client/common/allianceWarRules.h"
#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/UIBase.h"

#include <array>
#include <string>

namespace game::crossFightAwardSlots {

inline constexpr std::size_t kPrizeSlots = kWarAwardShownItems;
using PrizeBoxes = std::array<UIBoxPtr, kPrizeSlots>;

// Draws award under base: "<base>/slot1/txtNum" gets exp written out in full, "<base>/slot2" to
// "<base>/slot5" the boxes (those of the last drawing in boxes are removed first; a slot without
// an item stays empty; a prizeID of 0 or less has none).
void draw(UIBase& window, const std::string& base, const p_alliancefight_award_item& award,
          PrizeBoxes& boxes);

}  // namespace game::crossFightAwardSlots
