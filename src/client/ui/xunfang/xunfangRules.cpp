/*
 * Computes the numbers and texts of the visit window from plain arguments, the award record and
 * the configuration tables, keeping no state between calls. The result text reads the event's type
 * from its row, then picks a text id and fills it with what the award or the role table gives. The
 * relief costs share row 1 of t_xunFang; without that row the miss is logged and the cost is 0.
 */
#include "client/ui/xunfang/xunfangRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/ui/xunfang/xunfangLookups.h"

#include <algorithm>
#include <cstdlib>

namespace game::xunfangRules {

namespace {

// The first of silver, food and soldiers that is not 0: its name and absolute amount.
std::pair<std::string, std::string> amountOf(const p_award& award) {
    const std::pair<std::int64_t, std::int64_t> kinds[] = {
        {award.money, 10008}, {award.food, 10009}, {award.soldier, 10010}};
    // The order of kinds decides: money 0, food -50 and soldier 20 give the name 10009 with "50",
    // and the soldiers stay unmentioned.
    for (const auto& [value, nameId] : kinds) {
        if (value == 0) continue;
        // The magnitude of the lowest 64-bit value does not fit; it is shown as the highest.
        const std::int64_t magnitude = value == INT64_MIN ? INT64_MAX : std::llabs(value);
        return {lang(nameId), std::to_string(magnitude)};
    }
    return {};
}

const config::Row* xunfangSettings() {
    const config::Row* row = t_xunFang[1];
    if (!row) gameTools::logError("visits: t_xunFang has no row 1");
    return row;
}

}  // namespace

int litStars(std::int32_t fortune) {
    if (fortune <= 0) return 0;
    // A fortune of 1 gives (1 + 9) / 10 = 1 star, 10 still gives 1 and 11 gives 2; the min holds
    // fortunes above 100 at ten.
    return std::min(kStars, static_cast<int>((fortune + 9) / 10));
}

std::string staminaText(std::int32_t power, std::int32_t powerMax, double lastTime) {
    if (power < 1) return gameTools::transHMS(lastTime);
    return std::to_string(power) + "/" + std::to_string(powerMax);
}

std::int64_t intimacyOf(const p_award& award) {
    return award.wifeIntimacy.size() >= 2 ? award.wifeIntimacy[1] : 0;
}

std::int64_t shownFondness(std::int64_t h, std::int64_t q, const p_award& award) {
    return !award.wifeSid.empty() && q <= 0 ? 4 : h;
}

std::string getHongyanRewardText(std::int64_t eventId, std::int64_t h, std::int64_t q, const p_award& award,
                                 std::int64_t beautySid, bool oneKey) {
    const config::Row* event = t_xunFangEvent[eventId];
    if (!event) {
        gameTools::logError("visits: no t_xunFangEvent row " + std::to_string(eventId));
        return {};
    }
    const auto [name, amount] = amountOf(award);
    switch (event->getInt("type")) {
        case 1: {
            // From here on h is the level as shown, so a visit that brings her without intimacy
            // takes the text of level 4 whatever level was passed in.
            h = shownFondness(h, q, award);
            const config::Row* role = xunfangLookups::getHongyanRole(beautySid);
            const std::string herName = role ? lang(role->getInt("nameid")) : std::string();
            if (h > 0) {
                const auto ids = splitToInt(dataConfigMgr::getGlobalConfigData(47));
                // Levels count from 1 and the list from 0, so level 4 reads ids[3].
                const auto index = static_cast<std::size_t>(h - 1);
                if (index >= ids.size() || !ids[index]) {
                    gameTools::logError("visits: t_global 47 has no fondness text " + std::to_string(h));
                    return {};
                }
                return lang(*ids[index], herName);
            }
            if (q > 0) return oneKey ? lang(5909, herName, 1) : lang(5902, 1);
            return {};
        }
        case 2:
            return lang(5904, name, amount);
        case 3:
            return lang(5905);
        case 4:
            return lang(5906, name, amount);
        default:
            return {};
    }
}

std::int64_t pillsToUse(std::int32_t power, std::int32_t powerMax, bool recoverAll) {
    if (!recoverAll) return 1;
    // With 10 of 30 the count is 20 / 3 = 6; with 29 of 30 it is 0, raised to 1.
    return std::max<std::int64_t>(1, (static_cast<std::int64_t>(powerMax) - power) / kStaminaPerPill);
}

std::int64_t pillsToBuy(std::int32_t power, std::int32_t powerMax) {
    // Stamina above the cap makes the difference negative, which the floor of 0 turns into no
    // pills.
    return std::max<std::int64_t>(0, (static_cast<std::int64_t>(powerMax) - power) / kStaminaPerPill);
}

std::int32_t staminaAfterPills(std::int32_t power, std::int32_t powerMax, std::int64_t count) {
    const std::int64_t after =
        static_cast<std::int64_t>(power) + kStaminaPerPill * std::max<std::int64_t>(0, count);
    // A negative count was taken as 0 above. From 28 of 30, two pills reach 34, which is cut to
    // 30.
    return static_cast<std::int32_t>(std::min<std::int64_t>(after, powerMax));
}

std::int64_t getMoneyCost(std::int64_t reliefsToday) {
    const config::Row* row = xunfangSettings();
    return row ? (reliefsToday + 1) * row->getInt("zyInitMoney") : 0;
}

std::int64_t getFoodCost(std::int64_t reliefsToday) {
    const config::Row* row = xunfangSettings();
    return row ? (reliefsToday + 1) * row->getInt("zyInitFood") : 0;
}

std::int64_t getGoldCost(std::int32_t fortune) {
    const config::Row* row = xunfangSettings();
    if (!row) return 0;
    const config::NumList zones = row->getNumList("zyGoldQJ");
    const config::NumList costs = row->getNumList("zyGoldArray");
    if (costs.empty()) {
        gameTools::logError("visits: t_xunFang has no gold relief cost");
        return 0;
    }
    std::int64_t cost = costs.intAt(0);
    // Zone k is the pair of inclusive bounds at 2k and 2k + 1 and belongs to costs[k]. The loop
    // runs on after a hit, so where two zones share a bound the later one sets the cost.
    for (std::size_t k = 0; k < costs.size() && 2 * k + 1 < zones.size(); ++k)
        if (fortune >= zones.intAt(2 * k) && fortune <= zones.intAt(2 * k + 1)) cost = costs.intAt(k);
    return cost;
}

}  // namespace game::xunfangRules
