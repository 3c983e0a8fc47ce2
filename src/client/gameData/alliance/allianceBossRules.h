#pragma once
// The alliance bosses' shared rules: which status records the boss list shows, the hit-point
// percentage and countdown texts, the fight window's retainer order, the fight log's lines and
// the ranking's damage form. Pure functions over the tables and the records.

#include "client/message/alliance/allianceBossMsgs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::allianceBoss {

// One line of the boss list, handed on to the fight window.
struct BossRow {
    p_alliance_activity_status info;
    double endTime = 0;                // time since start at which cd runs out
    std::int32_t status = 0;           // as the line shows it
    std::vector<std::int32_t> menkes;  // the fought-retainer list, set when a button is pressed
};

// The records in reply order whose boss is unlocked at the alliance's level, each with its end
// time (now + cd). A record whose boss has no t_AllianceActivity row is logged and left out.
std::vector<BossRow> listedBosses(const std::vector<p_alliance_activity_status>& activities,
                                  std::int64_t allianceLevel, double now);

// hp as a percentage of full, rounded up to two decimals, without trailing zeros ("12.35",
// "0.01", "100"); "0" when full is not above 0 (logged).
std::string hpPercent(std::int64_t hp, std::int64_t full);
// The boss's full hit points (its table row), 0 without the row.
std::int64_t fullHp(std::int32_t bossId);

// One retainer of the fight window's chooser.
struct ChooserEntry {
    std::int32_t sid = 0;
    double power = 0;
    bool used = false;
};
// Every retainer that is not exiled, available before used, each group by power (strongest
// first, or weakest first); equal powers keep the model's order.
std::vector<ChooserEntry> chooserList(const std::vector<std::int32_t>& fought, bool strongestFirst);

// One line of the fight log.
struct LogLine {
    std::string name;
    std::string text;
    std::string timeText;
    std::int64_t key = 0;  // sort key: the entry's time, its kill line one more
};
// The lines of the entries, largest key first: a killing blow adds a kill line just above it.
// A retainer without a t_menke row is named "" (logged).
std::vector<LogLine> logLines(const std::vector<p_alliance_activity_log>& logs);

// The ranking's damage: from 100,000,000 on in hundred-millions (up to three decimals) inside
// lang(30005), else in full.
std::string rankDamage(std::int64_t damage);

}  // namespace game::allianceBoss
