#pragma once
// The sandbox's punitive expedition and its answers to block 6100: each account climbs the twelve
// waves of the shipped t_crusade (a beaten target gives its row's political achievement and
// score, TableCells.h) of three targets each, the third of every wave far
// stronger than a new role's army. A fight is won when the player's soldiers reach the target's
// (the player then loses half the target's soldiers and the next wave stands) and lost otherwise
// (the player's army is spent and the target keeps what it had less half of it). A sweep clears
// waves from the current one for the soldiers of its cost list (half the weakest target's
// soldiers a wave). Soldier totals are the estate's, pushed (30009) before each reply; the
// political achievement goes through the estate's level rules; the highest wave is the lasting
// state 10032, pushed when it rises. A won target gives the wave's silver and the extra reward its
// card shows; a sweep gives the silver and items its award names.

#include "EstateGains.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class Purse;

namespace taofa {
inline constexpr std::int32_t kLastWave = 12;
inline constexpr std::int32_t kSweepWaves = 10;  // a sweep offers at most this many waves
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kWrongWave = 9960;
inline constexpr std::int16_t kNoSoldiers = 9961;
inline constexpr std::int16_t kTooFewSoldiers = 9962;
inline constexpr std::int16_t kBadTarget = 9963;
}  // namespace taofa

struct TaofaTarget {
    std::int64_t soldier = 0;
    std::int64_t maxSoldier = 0;
};

struct TaofaState {
    std::int32_t wave = 1;  // 0 once every wave is beaten
    std::vector<TaofaTarget> targets;
    std::int32_t score = 0;
    std::int32_t maxWave = 0;
};

class TaofaReplies {
public:
    static bool serves(const Request& request);
    // The estate's rules a won fight's and a sweep's silver and political achievement go through;
    // the world sets them.
    void setEstateGains(EstateGains gains) { estateGains_ = std::move(gains); }
    // A won target's and a sweep's items go to the bag through `purse`.
    std::optional<Bytes> answer(const std::string& accountId, const std::string& name, Request& request,
                                EstateState& estate, std::vector<Bytes>& pushesBefore, Purse& purse);
    // The targets of a wave at full strength.
    static std::vector<TaofaTarget> fresh(std::int32_t wave);

private:
    TaofaState& of(const std::string& accountId);
    EstateGains estateGains_;
    std::map<std::string, TaofaState> states_;
};

}  // namespace sandbox
