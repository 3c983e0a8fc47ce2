/*
 * Keeps the decoded replies behind the activity windows and re-ranks a stored ranking in place
 * after a punishment. The class keeps an array of shared replies indexed by DetailSlot, and
 * setChengFaSelfScoreData hands the stored ranking to the free function reRank, so a window
 * reading that slot sees the new order. The list of fought retainers lives apart from the slots,
 * but clear and toJson cover both.
 */
#include "client/gameData/activity/activityDetails.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

constexpr std::int32_t kUnrankedFrom = 101;  // where a player off the ranking counts from
constexpr std::size_t kJoinBelow = 100;      // a player passing nobody joins a shorter ranking

// Matched to DetailSlot by position alone, so a new slot needs its name at the same place here.
// Too many names fail to compile; too few leave empty names at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(DetailSlot::count)> kNames = {
    "chengfaActivityData",
    "chengfaItemShopData",
    "chengfaShopData",
    "chengfaRankAwardData",
    "chengfaUnionRankAwardData",
    "chengfaRankListData",
    "chongBangRankAward",
    "lianMengChongBangRankAward",
    "zhaomuAwardData",
    "rechargeData",
    "jieriRechargeData",
    "festivalChargeAwardData",
    "yaohouActivityData",
    "yaohouActivityRankData",
    "yaohouActivityJiShaJiLuRankData",
    "yaohouActivityDamageRankData",
    "yaohouActivityShopData",
    "yaohouActivityPersonalRankAwardData",
    "yaohouActivityUnionRankAwardData",
    "yaohouActivityUnionDiQingData",
    "kfZhengBaActivityData",
};

p_activity_rank ownRow(std::int32_t place, const std::string& name, std::int16_t title, std::int64_t total) {
    p_activity_rank row;
    row.rank = place;
    row.name = name;
    row.title = title;
    row.score = total;
    return row;
}

}  // namespace

std::string_view detailSlotName(DetailSlot slot) {
    const auto i = static_cast<std::size_t>(slot);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

void reRank(ActivityRanking& r, std::int64_t score, const std::string& playerName, std::int16_t title) {
    // The argument is what is added, not the new total: 200 stored and 150 given make 350.
    r.score += score;
    const std::int64_t total = r.score;
    std::vector<p_activity_rank>& rows = r.plist;
    const auto own = r.rank;  // the player's row is the one at this place (1-based), -1 none
    const bool ownListed = own >= 1 && static_cast<std::size_t>(own) <= rows.size();
    // Strictly lower, so the player stays behind rows with an equal score. This counts on the rows
    // running from high to low.
    const auto passed = std::find_if(rows.begin(), rows.end(),
                                     [total](const p_activity_rank& row) { return row.score < total; });
    const auto place = static_cast<std::int32_t>(passed - rows.begin()) + 1;
    // A first lower row at or below the player's own place is no move: the own row takes the
    // total (a score of 0 must not push the player onto the row below).
    const bool noMove = passed == rows.end() || (ownListed && place >= own);
    if (noMove) {
        if (ownListed) {
            rows[static_cast<std::size_t>(own) - 1].score = total;
        } else if (own == -1 && rows.size() < kJoinBelow) {
            const auto at = static_cast<std::int32_t>(rows.size()) + 1;
            rows.push_back(ownRow(at, playerName, title, total));
            r.rank = at;
        }
        return;
    }
    const std::int32_t from = own == -1 ? kUnrankedFrom : own;
    // With scores 500, 300, 200, the player third and a new total of 350, place is 2: the 300 row
    // is copied to place 3, then the own row is written at place 2. Working from the bottom up
    // copies each row before it is overwritten.
    for (std::int32_t i = from; i > place; --i) {
        const auto above = static_cast<std::size_t>(i - 1);  // the row at place i - 1, 1-based
        // An unranked player starts from 101, so with 3 rows the places 101 to 5 are skipped, and
        // at place 4 the last row is copied to lengthen the list.
        if (above > rows.size()) continue;
        if (above == rows.size())
            rows.push_back(rows[above - 1]);
        else
            rows[above] = rows[above - 1];
        rows[above].rank = i;
    }
    rows[static_cast<std::size_t>(place) - 1] = ownRow(place, playerName, title, total);
    r.rank = place;
}

void ActivityDetails::setChengFaSelfScoreData(std::int64_t score, const std::string& playerName,
                                              std::int16_t title) {
    // The pointer leads into the stored reply, so the re-rank needs no storing back.
    if (auto* ranking = get<ActivityRanking>(DetailSlot::chengfaActivityData))
        reRank(*ranking, score, playerName, title);
}

std::optional<p_activityExplorefight_record> ActivityDetails::getYaohouActivityJiShaJiLuRankDataByKillId(
    std::int32_t killid) const {
    const auto* kills = get<sc_Explore_MainInfoGet>(DetailSlot::yaohouActivityJiShaJiLuRankData);
    if (!kills) return std::nullopt;
    for (const p_activityExplorefight_record& r : kills->flist)
        if (r.killid == killid) return r;
    return std::nullopt;
}

bool ActivityDetails::isHavaCurGuestInGuestList(std::int32_t sid) const {
    return std::find(fought_.begin(), fought_.end(), sid) != fought_.end();
}

void ActivityDetails::removeHaveCurGuestInGuestList(std::int32_t sid) {
    const auto it = std::find(fought_.begin(), fought_.end(), sid);
    // Takes out the first match only. Adding does not check for duplicates, so 5, 7, 5 becomes 7,
    // 5 and sid 5 still counts as fought.
    if (it != fought_.end()) fought_.erase(it);
}

void ActivityDetails::clear() {
    // Drops only the store's own reference: a reply that a window took through share lives on
    // until that window lets go.
    for (auto& slot : slots_) slot.reset();
    fought_.clear();
}

void ActivityDetails::toJson(nlohmann::json& out) const {
    out = nlohmann::json::object();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        nlohmann::json reply;
        slots_[i]->toJson(reply);
        out[std::string(kNames[i])] = std::move(reply);
    }
    if (!fought_.empty()) out["yaohouActivityFightedGuestList"] = fought_;
}

}  // namespace game
