#pragma once
// The sandbox's invading-army dungeon and its answers to block 1500. The dungeon is one for the
// whole server, run by the clock (UTC): the army phase 12:00 to 14:00, the boss phase 20:00 to
// 21:00, idle between; each new phase brings the army back to its first wave or the boss back to
// full health and makes every retainer fresh again. A strike's damage is a tenth of the
// retainer's force (mirrors of the sandbox role's three retainers), so the strongest fells a
// wave at a stroke and the others wear it down; the boss only wears down. Each account keeps its
// score, its shop points, its damage to the boss and its purchases; prices rise a fifth with
// every purchase of a goods. Strangers' rows fill the rankings and the battle report.

#include "Protocol.h"
#include "Purse.h"
#include "Retainers.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

namespace fuben {
inline constexpr std::int32_t kFirstWave = 1101;
inline constexpr std::int32_t kLastWave = 1130;
inline constexpr std::int32_t kBoss = 1200;
inline constexpr std::int64_t kBossHp = 200'000'000'000;
inline constexpr std::int64_t kStartPoints = 1000;
inline constexpr std::int32_t kBattleOrder = 5712;  // restores a spent retainer
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kWrongPhase = 9970;
inline constexpr std::int16_t kSpent = 9971;
inline constexpr std::int16_t kNotOwned = 9972;
inline constexpr std::int16_t kNoMonster = 9973;
inline constexpr std::int16_t kUnknownGoods = 9974;
inline constexpr std::int16_t kSoldOut = 9975;
inline constexpr std::int16_t kNoPoints = 9976;
inline constexpr std::int16_t kNotSpent = 9977;
}  // namespace fuben

struct FubenRow {
    std::string name;
    std::int16_t viplevel = 0;
    std::int32_t warcount = 0;
    std::int64_t value = 0;
};

struct FubenPlayer {
    std::int64_t score = 0;
    std::int64_t jifen = fuben::kStartPoints;
    std::int64_t damage = 0;                      // to the boss in this phase
    std::set<std::int32_t> spent;                 // retainers that struck in this phase
    std::map<std::int32_t, std::int32_t> bought;  // purchases by goods id
    std::int64_t phase = -1;                      // the phase `spent` and `damage` belong to
};

class FubenReplies {
public:
    static bool serves(const Request& request);
    // The reply; `name` is the role's and `guests` the account's retainers, who strike with the
    // force the player sees. A fallen wave's items and a purchase are credited to the purse, their
    // item push sent before the reply.
    std::optional<Bytes> answer(const std::string& accountId, const std::string& name,
                                const std::vector<Guest>& guests, Request& request, std::int64_t nowMs,
                                Purse& purse);

    // The dungeon state at this time: 0 to 5, and the second (real time) at which it ends.
    std::int16_t stateAt(std::int64_t nowMs, std::int64_t& endsAt);
    // Moves the dungeon's clock so that its UTC time of day is now `secondOfDay` (the control
    // command `dungeon HH:MM`); the times it sends stay in real time.
    void setTimeOfDay(std::int64_t nowMs, std::int64_t secondOfDay);

private:
    void enterPhase(std::int64_t nowMs);
    FubenPlayer& player(const std::string& accountId);

    std::int64_t shift_ = 0;                 // seconds the dungeon's clock runs ahead of the real one
    std::int64_t phase_ = -1;                // day x 2 + (0 army, 1 boss) of the phase the world is in
    std::int32_t wave_ = fuben::kFirstWave;  // 0 once the whole army has fallen
    std::int64_t waveHp_ = 0;
    std::int64_t bossHp_ = fuben::kBossHp;
    std::string killer_;
    std::vector<FubenRow> report_;  // battle report, newest first
    std::vector<FubenRow> kills_;   // earlier bosses' killers, value: ms
    std::map<std::string, FubenPlayer> players_;
};

}  // namespace sandbox
