#include "client/gameData/banquet/banquetRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>
#include <cstdlib>

namespace game::banquetRules {

int seatCount(int type) {
    return type == 1 ? 10 : 50;
}

int guestCount(const std::vector<p_party_guest>& guests) {
    return static_cast<int>(
        std::count_if(guests.begin(), guests.end(), [](const p_party_guest& g) { return g.id > 0; }));
}

std::vector<std::optional<p_party_guest>> seats(const std::vector<p_party_guest>& guests, int type) {
    std::vector<std::optional<p_party_guest>> out(static_cast<std::size_t>(seatCount(type)));
    for (const p_party_guest& g : guests) {
        if (g.count < 0 || static_cast<std::size_t>(g.count) >= out.size()) {
            gameTools::logError("banquet guest " + std::to_string(g.id) + " at seat " +
                                std::to_string(g.count) + " outside the " + std::to_string(out.size()) +
                                " seats; not placed");
            continue;
        }
        std::optional<p_party_guest>& seat = out[static_cast<std::size_t>(g.count)];
        if (seat) {
            gameTools::logError("banquet seat " + std::to_string(g.count) +
                                " given twice; the first guest kept");
            continue;
        }
        seat = g;
    }
    return out;
}

std::vector<p_party> hallOrder(std::vector<p_party> banquets) {
    std::stable_sort(banquets.begin(), banquets.end(),
                     [](const p_party& a, const p_party& b) { return a.type > b.type; });
    return banquets;
}

std::string getFlagNunberText(std::int64_t number) {
    if (number >= 0) return "+" + std::to_string(number);
    // The absolute value of the lowest 64-bit number does not fit: write it from unsigned.
    return "-" + std::to_string(0ULL - static_cast<std::uint64_t>(number));
}

std::optional<JoinInfo> getJoinInfo(int typeId, std::string_view joinname, double rate,
                                    std::optional<std::int64_t> score) {
    const config::Row* row = t_partyjoin[typeId];
    if (!row) {
        gameTools::logError("t_partyjoin has no join kind " + std::to_string(typeId));
        return std::nullopt;
    }
    if (typeId == kDisruptKind) rate = 1;
    JoinInfo info;
    info.id = typeId;
    info.name = dataConfigMgr::getLanguage(row->getInt("nameid"));
    info.count = row->getInt("count");
    info.itemId = static_cast<std::int32_t>(row->getInt("itemId"));
    info.type = static_cast<int>(row->getInt("type"));
    info.score = score ? *score : static_cast<std::int64_t>(static_cast<double>(row->getInt("score")) * rate);
    const std::int64_t points = info.score < 0 ? -info.score : info.score;
    const std::string desc = lang(row->getInt("descid"), info.count, points, "", "");
    info.desc = getCostTextWithColor(info.score > 0, desc);
    info.desc2 = getCostTextWithColor(info.score > 0, std::string(joinname) + desc);
    info.effect = lang(11103, getFlagNunberText(info.score));
    return info;
}

std::vector<JoinInfo> joinKinds() {
    std::vector<JoinInfo> out;
    for (const config::Row& row : t_partyjoin->rows())
        if (std::optional<JoinInfo> info = getJoinInfo(static_cast<int>(row.key()))) out.push_back(*info);
    return out;
}

std::optional<HostingCost> hostingCost(int type) {
    const config::Row* row = t_global[22];
    const std::vector<std::string> entries =
        row ? splitToString(row->getText("value"), ";") : std::vector<std::string>{};
    const std::size_t index = type == 1 ? 0 : 1;
    if (index >= entries.size()) {
        gameTools::logError("t_global 22 has no hosting cost for banquet type " + std::to_string(type));
        return std::nullopt;
    }
    const std::vector<std::optional<std::int64_t>> n = splitToInt(entries[index], ",");
    if (n.size() < 6 || !std::all_of(n.begin(), n.end(), [](const auto& v) { return v.has_value(); })) {
        gameTools::logError("t_global 22: hosting cost \"" + entries[index] + "\" is not six numbers");
        return std::nullopt;
    }
    return HostingCost{*n[1], static_cast<std::int32_t>(*n[2]), static_cast<std::int32_t>(*n[3]),
                       static_cast<std::int32_t>(*n[4]), static_cast<std::int32_t>(*n[5])};
}

std::int64_t refreshCost(std::int64_t used) {
    const config::Row* row = t_global[34];
    std::vector<std::int64_t> prices;
    if (row)
        for (const std::optional<std::int64_t>& p : splitToInt(row->getText("value"), ","))
            if (p) prices.push_back(*p);
    if (prices.empty()) return 0;
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(0, used));
    return index < prices.size() ? prices[index] : prices.back();
}

std::string rankPlaceText(std::int32_t myrank, std::int32_t myvalue) {
    if (myvalue <= 0 || myrank <= 0 || myrank > 10000) return lang(14567);
    return std::to_string(myrank);
}

std::optional<std::int64_t> readSearchId(std::string_view text) {
    if (text.size() > kSearchDigits) return std::nullopt;
    const std::optional<std::int64_t> id = readTypedId(text);
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

Arrivals arrivals(const std::vector<p_party_guest>& entries) {
    Arrivals a;
    for (const p_party_guest& g : entries) {
        ++a.count;
        if (g.score < 0) ++a.negative;
        a.sum += g.score;
    }
    return a;
}

std::vector<p_party_guest> resultGuests(const std::vector<p_party_guest>& guests) {
    std::vector<p_party_guest> out;
    for (const p_party_guest& g : guests)
        if (g.id > 0) out.push_back(g);
    return out;
}

std::int64_t resultTotal(const std::vector<p_party_guest>& guests) {
    std::int64_t sum = 0;
    for (const p_party_guest& g : guests)
        if (g.id > 0) sum += g.score;
    return std::max<std::int64_t>(0, sum);
}

std::int64_t joinAllowance() {
    const config::Row* vip = dataConfigMgr::getVipConfig(gameDataManager->getPlayerVipLv());
    return (vip ? vip->getInt("partyJoinCount") : 0) + extraJoinsToday();
}

std::int64_t extraJoinLimit() {
    const config::Row* vip = dataConfigMgr::getVipConfig(gameDataManager->getPlayerVipLv());
    return vip ? vip->getInt("directBuyItemJoinParty") : 0;
}

std::int64_t extraJoinsToday() {
    return gameDataManager->getPlayerDailyStatesByKey(kExtraJoinState, 0);
}

}  // namespace game::banquetRules
