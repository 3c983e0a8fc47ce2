/*
 * Redraws one award in place: the amount is written, the boxes of the last drawing are unloaded,
 * then new ones are loaded. The caller's boxes array carries them from call to call.
 */
#include "client/ui/alliance/crossfight/crossFightAwardSlots.h"

#include "client/common/award/award.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game::crossFightAwardSlots {

void draw(UIBase& window, const std::string& base, const p_alliancefight_award_item& award,
          PrizeBoxes& boxes) {
    mainCityWidgets::setText(window, base + "/slot1/txtNum", std::to_string(award.exp));
    for (UIBoxPtr& box : boxes) {
        if (box) window.unloadAwardBox(box);
        // Cleared for every slot, so that a shorter award leaves no old handle to be unloaded
        // twice.
        box.reset();
    }
    // prizeID 0 or less: an award without items (no row to look up).
    const AwardList items = award.prizeID > 0 ? gameTools::analyzeAwardConfig(award.prizeID) : AwardList{};
    // Item 0 goes to slot2 and item 3 to slot5, since slot1 holds the amount.
    for (std::size_t i = 0; i < kPrizeSlots && i < items.size(); ++i) {
        engine::GameObject* slot = window.getObj(base + "/slot" + std::to_string(i + 2));
        if (!slot) continue;
        const AwardItem& a = items[i];
        boxes[i] = window.loadAwardBox(slot, a.type, a.sid.value_or(0), a.num.value_or(0));
    }
}

}  // namespace game::crossFightAwardSlots
