/*
 * Works out what a daily build yields and which shop goods are listed, locked or refused, from
 * table rows and server replies. An id without a table row is logged; it then yields zero gains or
 * drops out of the shop list.
 */
#include "client/gameData/alliance/allianceBuildRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"

namespace game::allianceBuild {

Gains gains(std::int64_t buildId, const Rates& rates) {
    const config::Row* row = t_AllianceBuild[buildId];
    if (!row) {
        gameTools::logError("t_AllianceBuild has no row " + std::to_string(buildId));
        return {};
    }
    return {activityParameter::applyMultiplier(row->getInt("exp"), rates.exp),
            activityParameter::applyMultiplier(row->getInt("money"), rates.money),
            activityParameter::applyMultiplier(row->getInt("score"), rates.score)};
}

std::vector<ShopGood> listedGoods(const std::vector<p_alliance_shop>& items, std::int64_t allianceLevel) {
    std::vector<ShopGood> out;
    for (const p_alliance_shop& item : items) {
        const config::Row* row = t_AllianceExchange[item.id];
        if (!row) {
            gameTools::logError("t_AllianceExchange has no row " + std::to_string(item.id) +
                                "; the shop leaves it out");
            continue;
        }
        ShopGood g;
        g.id = item.id;
        g.count = item.count;
        g.itemId = row->getInt("itemId");
        g.price = row->getInt("exchangeScore");
        g.unlockLevel = row->getInt("unlockLevel");
        // Goods one level ahead stay visible as a preview: at alliance level 5, unlock level 6 is
        // listed as locked and 7 is dropped.
        if (g.unlockLevel > allianceLevel + 1) continue;
        g.locked = g.unlockLevel > allianceLevel;
        out.push_back(g);
    }
    return out;
}

std::optional<std::string> buyRefusal(std::int64_t score, const ShopGood& good) {
    // The price is tested first, so a sold-out good the player cannot afford gives the
    // contribution toast.
    if (score < good.price) return lang(14649);
    if (good.count <= 0) return lang(14650);
    return std::nullopt;
}

}  // namespace game::allianceBuild
