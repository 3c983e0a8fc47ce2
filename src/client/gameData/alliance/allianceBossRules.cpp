/*
 * Turns alliance boss records and table rows into the ordered lines and texts that the boss
 * windows show. Each list function builds a new vector and leaves its input as it was; the
 * retainers come from the shared menke model, the rest from the arguments and tables. A record
 * whose table row is absent is logged, and then either left out (boss list) or shown without the
 * name (fight log).
 */
#include "client/gameData/alliance/allianceBossRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/menke/menkeData.h"

#include <algorithm>
#include <cstdio>

namespace game::allianceBoss {

std::vector<BossRow> listedBosses(const std::vector<p_alliance_activity_status>& activities,
                                  std::int64_t allianceLevel, double now) {
    std::vector<BossRow> out;
    for (const p_alliance_activity_status& s : activities) {
        const config::Row* row = t_AllianceActivity[s.id];
        if (!row) {
            gameTools::logError("t_AllianceActivity has no row " + std::to_string(s.id) +
                                "; the boss list leaves it out");
            continue;
        }
        if (row->getInt("unlockLevel") > allianceLevel) continue;
        BossRow b;
        b.info = s;
        // Turns the remaining seconds into a fixed moment, so `now` must come from the same clock
        // that endTime is later compared with.
        b.endTime = now + s.cd;
        b.status = s.status;
        out.push_back(std::move(b));
    }
    return out;
}

std::int64_t fullHp(std::int32_t bossId) {
    const config::Row* row = t_AllianceActivity[bossId];
    return row ? row->getInt("hp") : 0;
}

std::string hpPercent(std::int64_t hp, std::int64_t full) {
    if (full <= 0) {
        gameTools::logError("alliance boss without full hit points; shown at 0%");
        return "0";
    }
    // The ceiling of hp * 10000 / full in whole hundredths, without overflow for 64-bit hit points.
    const std::int64_t clamped = std::clamp<std::int64_t>(hp, 0, full);
    // In 64 bits the product would overflow once the hit points pass about 922 trillion.
    const auto num = static_cast<__int128>(clamped) * 10000;
    // Adding full - 1 rounds up, so a boss with any hit points left does not show 0: 1 of 30000
    // gives 39999 / 30000 = 1, shown as "0.01".
    const auto hundredths = static_cast<std::int64_t>((num + full - 1) / full);
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t frac = hundredths % 100;
    if (frac != 0) {
        char buf[4];
        // The padding keeps a leading zero: 1205 becomes "12.05", while 1250 gives "50", loses its
        // last zero and becomes "12.5". One removal is enough, since "00" cannot get here.
        std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(frac));
        std::string digits = buf;
        if (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::vector<ChooserEntry> chooserList(const std::vector<std::int32_t>& fought, bool strongestFirst) {
    std::vector<ChooserEntry> out;
    for (const auto& [sid, m] : menkeData->menkes) {
        if (!m || m->isLiufang) continue;
        const bool used = std::find(fought.begin(), fought.end(), sid) != fought.end();
        out.push_back({sid, m->getFightPower(), used});
    }
    std::stable_sort(out.begin(), out.end(), [strongestFirst](const ChooserEntry& a, const ChooserEntry& b) {
        // Availability outranks power, whichever direction strongestFirst picks.
        if (a.used != b.used) return !a.used;
        return strongestFirst ? a.power > b.power : a.power < b.power;
    });
    return out;
}

std::vector<LogLine> logLines(const std::vector<p_alliance_activity_log>& logs) {
    std::vector<LogLine> out;
    for (const p_alliance_activity_log& e : logs) {
        const config::Row* menke = t_menke[e.menkeID];
        if (!menke)
            gameTools::logError("t_menke has no row " + std::to_string(e.menkeID) +
                                " for an alliance boss log entry; named empty");
        const std::string timeText =
            lang(13755, gameTools::transDateFormat(std::int64_t{e.time} * 1000, lang(30538)));
        out.push_back({e.name, lang(14609, menke ? lang(menke->getInt("nameid")) : std::string(), e.hp),
                       timeText, e.time});
        // With the largest key first, the extra 1 lifts the kill line above its own hit: a hit at
        // 100 has key 100, its kill 101.
        if (e.type == 1) out.push_back({e.name, lang(14610), timeText, std::int64_t{e.time} + 1});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const LogLine& a, const LogLine& b) { return a.key > b.key; });
    return out;
}

std::string rankDamage(std::int64_t damage) {
    return gameTools::bigNumberConvert(damage);
}

}  // namespace game::allianceBoss
