/*
 * Turns the exile list reply and t_global rows into what is shown of the cages: their occupants,
 * prices, countdown and leaves. cages and leafCount both go through cageCount, so they agree on
 * the number of cages. canExile instead reads the retainer model and depends on the isLiufang
 * marks that menkeData sets from the same reply.
 */
#include "client/gameData/menke/exileRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/menke/menkeData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::exile {

std::int32_t cageCount(std::int32_t size) {
    return std::clamp(size, 0, kMostCages);
}

std::vector<std::optional<p_liufangmenke_menke>> cages(const sc_LiufangMenke_GetList& data) {
    const std::int32_t count = cageCount(data.size);
    if (count < data.size)
        gameTools::logError("exile list: " + std::to_string(data.size) + " cages, more than the " +
                            std::to_string(kMostCages) + " drawn; the rest are left out");
    std::vector<std::optional<p_liufangmenke_menke>> out(static_cast<std::size_t>(count));
    // Position 1 goes to slot 0. The range test keeps a record of a cage that is not drawn from
    // writing outside the vector.
    for (const p_liufangmenke_menke& r : data.menkes)
        if (r.position >= 1 && r.position <= count) out[static_cast<std::size_t>(r.position - 1)] = r;
    return out;
}

std::optional<std::int64_t> cagePrice(std::int32_t size) {
    const std::vector<std::int64_t> prices = dataConfigMgr::getGlobalInts(66);
    // Sizes 0 and 1 both read the first price.
    const std::size_t at = size < 1 ? 0 : static_cast<std::size_t>(size - 1);
    if (at >= prices.size()) return std::nullopt;
    return prices[at];
}

std::int64_t recallPrice(std::int32_t secondsLeft) {
    // Started days are cut off: 90000 seconds count as 1 day and cost 200, while anything under a
    // day costs 100.
    const std::int64_t days = secondsLeft > 0 ? secondsLeft / 86400 : 0;
    return days * kRecallPerDay + kRecallPerDay;
}

std::string countdownText(double secondsLeft) {
    if (secondsLeft <= 0) return lang(14817);
    const auto s = static_cast<std::int64_t>(std::floor(secondsLeft));
    const std::int64_t d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, sec = s % 60;
    if (d > 0) return lang(14818, d, h);
    if (h > 0) return lang(14819, h, m);
    return lang(14820, m, sec);
}

int leafCount(std::int32_t size) {
    const std::int32_t count = cageCount(size);
    if (count <= 1) return 1;
    // Adding 3 rounds the division up: 5 cages give 2 leaves, 6 give 3.
    return 1 + (count - 1 + 3) / 4;
}

bool canExile() {
    const auto kept = menkeData->getMenkeList([](const Menke& m) { return !m.isLiufang; }).size();
    return static_cast<std::int64_t>(kept) > kMinKept;
}

std::int64_t exileDays() {
    return dataConfigMgr::getGlobalInt(67) / 86400;
}

}  // namespace game::exile
