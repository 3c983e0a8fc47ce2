/*
 * Looks up retainer and weapon names through the language table and decides whether a weapon's
 * grade can still rise.
 */
#include "client/ui/shenbing/shenbingView.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"

namespace game::shenbingView {

std::string menkeName(std::int64_t guestid) {
    const config::Row* row = t_menke[guestid];
    return row ? dataConfigMgr::getLanguage(row->getInt("nameid")) : std::string();
}

std::string weaponName(std::int64_t nameId) {
    return dataConfigMgr::getLanguage(nameId);
}

bool atGradeCap(const EquipmentRecord& r) {
    const std::int64_t cap = ItemData::shenbingGradeCap();
    // A global cap of 0 or less means no global limit. With maxgrade 8 and a global cap of 6,
    // grade 6 is already at the cap.
    return r.grade >= r.maxgrade || (cap > 0 && r.grade >= cap);
}

}  // namespace game::shenbingView
