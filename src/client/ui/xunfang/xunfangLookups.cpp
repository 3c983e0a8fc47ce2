/*
 * Finds configuration rows for the visit code, by scanning a table for a foreign id or by indexing
 * it with a row id, and returns a pointer into the table or null. A miss is logged here, so a
 * caller has just the null left to handle.
 */
#include "client/ui/xunfang/xunfangLookups.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"

#include <string>

namespace game::xunfangLookups {

const config::Row* getHongyanRole(std::int64_t hongyanId) {
    // The first matching row wins, and a row of another type is passed over even when its
    // hongyanid matches.
    for (const config::Row& r : t_xunFangRole->rows())
        if (r.getInt("type") == 1 && r.getInt("hongyanid") == hongyanId) return &r;
    gameTools::logError(lang(30851) + std::to_string(hongyanId));
    return nullptr;
}

const config::Row* getRoleBuilding(std::int64_t roleId) {
    for (const config::Row& b : t_xunFangBuilding->rows()) {
        const config::NumList roles = b.getNumList("roles");
        for (std::size_t i = 0; i < roles.size(); ++i)
            if (roles.intAt(i) == roleId) return &b;
    }
    gameTools::logError(lang(30850) + std::to_string(roleId));
    return nullptr;
}

const config::Row* building(std::int64_t id) {
    const config::Row* r = t_xunFangBuilding[id];
    if (!r) gameTools::logError(lang(30850) + std::to_string(id));
    return r;
}

const config::Row* role(std::int64_t id) {
    const config::Row* r = t_xunFangRole[id];
    if (!r) gameTools::logError(lang(30851) + std::to_string(id));
    return r;
}

}  // namespace game::xunfangLookups
