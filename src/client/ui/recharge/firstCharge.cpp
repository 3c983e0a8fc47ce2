/*
 * Looks up the gift's prize in t_fuli and lays its items out in the window's places, both with the
 * help of rechargeWidgets.
 */
#include "client/ui/recharge/firstCharge.h"

#include "client/dataConfig/tables.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game::firstCharge {

std::vector<std::pair<std::int64_t, std::int64_t>> giftItems() {
    const config::Row* row = t_fuli[kFuliRow];
    if (!row) return {};
    const config::NumList award = row->getNumList("award");
    if (award.empty()) return {};
    auto items = rechargeWidgets::prizeItems(award.intAt(0));
    if (items.size() > 4) items.resize(4);
    return items;
}

void fillSlots(UIBase& window, const std::string& base, std::vector<UIBoxPtr>& boxes) {
    std::vector<std::string> places;
    // All four paths go in whatever the gift holds: with two items, places 3 and 4 are emptied.
    for (int i = 1; i <= 4; ++i) places.push_back(base + "/nodeItem" + std::to_string(i));
    rechargeWidgets::fillItemPlaces(window, places, "nodeDaoJu", "shouchongfl_fx", giftItems(), boxes);
}

}  // namespace game::firstCharge
