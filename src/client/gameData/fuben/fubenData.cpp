/*
 * Keeps the latest dungeon replies in fubenStore and edits the fight state in place between them.
 * Setters overwrite a whole reply, and getters hand out a pointer to the stored one, null until it
 * is set. Spent retainers, battle reports and boss damage all change the stored fight, so
 * setFubenFightData has to come first; without a fight those changes are logged and dropped. The
 * remaining functions are rules that work on their arguments alone: rank placement, shop price,
 * boss percentage and the choice of a retainer.
 */
#include "client/gameData/fuben/fubenData.h"

#include "client/common/checkedMath.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game::fubenData {

namespace {
constexpr int kVipLevelState = 12011;

sc_WarZone_EnterWar* fightOrLog(const char* what) {
    sc_WarZone_EnterWar* fight = getFubenFightData();
    if (!fight) gameTools::logError(std::string("dungeon: ") + what + " without a fight state; ignored");
    return fight;
}
}  // namespace

void setFubenData(const sc_WarZone_GetNowWar& data) {
    fubenStore->fubenData = data;
}
sc_WarZone_GetNowWar* getFubenData() {
    auto& held = fubenStore->fubenData;
    return held ? &*held : nullptr;
}

// Builds guestSet from the reply's guest list. Later changes and lookups of spent retainers go
// through this set, while the guests list stays as it was received.
void setFubenFightData(const sc_WarZone_EnterWar& data) {
    sc_WarZone_EnterWar kept = data;
    kept.guestSet = std::set<std::int32_t>(data.guests.begin(), data.guests.end());
    fubenStore->fubenFightData = std::move(kept);
}
sc_WarZone_EnterWar* getFubenFightData() {
    auto& held = fubenStore->fubenFightData;
    return held ? &*held : nullptr;
}

void setFubenRankData(const sc_WarZone_GetWarRank& data) {
    fubenStore->fubenRankData = data;
}
sc_WarZone_GetWarRank* getFubenRankData() {
    auto& held = fubenStore->fubenRankData;
    return held ? &*held : nullptr;
}

void setFubenShopData(const sc_WarZone_GetWarShop& data) {
    fubenStore->fubenShopData = data;
}
sc_WarZone_GetWarShop* getFubenShopData() {
    auto& held = fubenStore->fubenShopData;
    return held ? &*held : nullptr;
}

void setFubenReportData(std::vector<p_warzone_record> list) {
    if (sc_WarZone_EnterWar* fight = fightOrLog("a battle report")) fight->record = std::move(list);
}

// The empty list is static so that the returned reference stays valid when there is no fight.
const std::vector<p_warzone_record>& getFubenReportData() {
    static const std::vector<p_warzone_record> kNone;
    const sc_WarZone_EnterWar* fight = getFubenFightData();
    return fight ? fight->record : kNone;
}

void addFubenFightMenke(std::int32_t sid) {
    if (sc_WarZone_EnterWar* fight = fightOrLog("a spent retainer")) fight->guestSet.insert(sid);
}

void recoverFubenMenke(std::int32_t sid) {
    if (sc_WarZone_EnterWar* fight = fightOrLog("a restored retainer")) fight->guestSet.erase(sid);
}

bool isFubenMenkeSpent(std::int32_t sid) {
    const sc_WarZone_EnterWar* fight = getFubenFightData();
    return fight && fight->guestSet.contains(sid);
}

// Takes the damage of one strike and adds it to the fight's running total; the total, not the
// strike, becomes the player's value in the rank rows.
void setFubenSelfDamageData(std::int64_t damage) {
    sc_WarZone_EnterWar* fight = fightOrLog("a boss strike's damage");
    if (!fight) return;
    fight->damage += damage;
    const std::int16_t vip =
        static_cast<std::int16_t>(gameDataManager->getPlayerStatesByKey(kVipLevelState).value_or(0));
    rePlaceDamageRow(fight->record, fight->playerrank, gameDataManager->getPlayerNickName(), fight->damage,
                     vip);
}

// Expects rows in descending order of value. With rows A 500, B 300 and the player at 200, a new
// total of 400 stops at B: the old row is erased, the new one goes in at index 1, B becomes rank 3
// and playerrank 2.
void rePlaceDamageRow(std::vector<p_warzone_record>& rows, std::int32_t& playerrank, const std::string& name,
                      std::int64_t total, std::int16_t viplevel) {
    // Stops at the player's own row or at the first smaller value. Rows equal to the total are
    // passed, so a tie leaves the earlier holder ahead.
    std::size_t stop = 0;
    while (stop < rows.size() && rows[stop].name != name && rows[stop].value >= total) ++stop;
    // No row above is smaller than the new total, so the place and playerrank stay as they are.
    if (stop < rows.size() && rows[stop].name == name) {
        rows[stop].value = total;
        return;
    }
    // A full list in which no row is beaten stays unchanged, and so does playerrank.
    if (stop == rows.size() && rows.size() >= kRankRows) return;
    // The player's old row lies below the stop (every row above it was passed): it goes, and the
    // rows between move down one place into the gap.
    for (std::size_t i = stop; i < rows.size(); ++i)
        if (rows[i].name == name) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    p_warzone_record own;
    own.name = name;
    own.value = total;
    own.viplevel = viplevel;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(stop), own);
    // A player who had no row before makes a full list one too long, and the last row drops out.
    if (rows.size() > kRankRows) rows.resize(kRankRows);
    for (std::size_t i = stop; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i + 1);
    playerrank = static_cast<std::int32_t>(stop + 1);
}

std::int16_t wartypeOf(int state) {
    return state == kStateBoss || state == kStateBossFallen ? 1 : 2;
}

// The price grows by a fifth with each step between the allowance and the count left. A base of 10
// with an allowance of 5 and 3 left gives 2 steps: 14.4, floored to 14.
std::int64_t shopPrice(std::int64_t exchangeScore, std::int64_t exchangeNum, std::int64_t buycount) {
    // The count left is the server's: far below the allowance the power passes what 64 bits
    // hold (and a cast of it would be undefined), so the price stops at the bound. Nothing times
    // an endless power is no price.
    const double steps = static_cast<double>(exchangeNum) - static_cast<double>(buycount);
    const double price = std::floor(static_cast<double>(exchangeScore) * std::pow(1.2, steps));
    if (const std::optional<std::int64_t> whole = wholeOf(price)) return *whole;
    if (std::isnan(price)) return 0;
    return price > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Works in hundredths of a percent, rounded down, so a barely damaged boss shows 99.99 and not
// 100. Trailing zeros are dropped: 1 of 8 gives 1250 and "12.5", while 205 hundredths give "2.05".
// A maximum of zero or less gives "0".
std::string bossPercentText(std::int64_t hp, std::int64_t maxhp) {
    if (maxhp <= 0) return "0";
    const auto hundredths =
        static_cast<std::int64_t>(std::floor(static_cast<double>(hp) / static_cast<double>(maxhp) * 10000.0));
    std::string out = std::to_string(hundredths / 100);
    const std::int64_t rest = std::llabs(hundredths % 100);
    if (rest != 0) {
        out += '.';
        out += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
    }
    return out;
}

void sortCandidates(std::vector<Candidate>& list, int sortType) {
    std::stable_sort(list.begin(), list.end(), [sortType](const Candidate& a, const Candidate& b) {
        if (a.spent != b.spent) return !a.spent;
        return sortType == 1 ? a.power < b.power : a.power > b.power;
    });
}

// Picks the weakest unspent candidate whose power covers hp: powers 900, 600 and 300 against 500
// give the 600. If none is enough, the front of the list is taken, so the list must come from
// sortCandidates, which puts spent ones last; a spent front then means nobody is left, and the
// result is 0.
std::int32_t proposeCandidate(const std::vector<Candidate>& sorted, std::int64_t hp) {
    const Candidate* best = nullptr;
    for (const Candidate& c : sorted)
        if (!c.spent && c.power >= static_cast<double>(hp) && (!best || c.power < best->power)) best = &c;
    if (best) return best->sid;
    if (!sorted.empty() && !sorted.front().spent) return sorted.front().sid;
    return 0;
}

}  // namespace game::fubenData
