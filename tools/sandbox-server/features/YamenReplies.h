#pragma once
// The office arena of the sandbox: block 7700 (own server) and block 2600 (cross-server arena,
// each request opening with the activity's database id). One arena state per account: the first
// info starts a 2-second cooldown that runs out; three defenders stand against every mission; a
// normal mission wins its three fights (a plain win, a win of critical strikes, then the third win
// that turns a streak card and ends the chain), a revenge, pursuit or challenge loses its first
// fight and ends. Purchases, the one-key arrest, the logs, the rank list and the pursuit card
// answer with realistic lists, 64-bit values and multi-byte names.
// The own and cross-server arenas are paid from the account's purse: ending the rest costs gold
// for every started minute (t_global 92), an extra mission one 5715, a pursuit one 5714, a revenge
// or a challenge one 5722, an offer its price (arena currency or gold); what cannot be paid is
// refused (17 short of gold, 200 short of items, 9921 short of arena currency); the extra missions
// stop at one for every five retainers at level 60 or more (9992). A fight gives what its result
// panel quotes from t_yaMen: a win the arena score, book experience for the retainer who fought and
// arena currency, a loss takes the score, the third win the streak card's book experience; the
// one-key arrest gives the totals its panel names.
// The elimination contest's arena (block 3100 commands 1 to 4, ContestReplies forwards them) is a
// third arena with the cross-server layouts and no database id in its requests; its fights are
// the same chain with lives in the billions on both sides, and its revenge, pursuit and challenge
// tokens grow with the day's missions of their kind.

#include "CagedCheck.h"
#include "ContestArena.h"
#include "Protocol.h"
#include "Purse.h"
#include "Retainers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

// Where an arena fight's book experience goes: the retainer `retainer` finds, its push (30021)
// onto `pushes`; the contest arena passes neither.
struct ArenaExperience {
    std::function<Guest*(std::int32_t sid)> retainer;
    std::vector<Bytes>* pushes = nullptr;
};

class YamenReplies : public ContestArena {
public:
    static bool serves(int block) { return block == 7700 || block == 2600; }
    // `purse` pays the arenas' costs. `extraMissions` is how many extra missions the role's
    // retainers allow (one for every five at the arena's level, as the client counts them) and a
    // day, counted again from 00:00 UTC of the world's clock. A mission naming a retainer `caged`
    // holds is refused (2302). A fight's book experience goes to the fighting retainer
    // `experience` finds. Given the role's daily states (the contest arena), a revenge, a pursuit
    // or a challenge takes contestTokens of the day's missions of its kind, counted in the daily
    // state contestDayKey names and raised by every mission that starts.
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t nowMs, Request& r,
                                Purse* purse = nullptr, std::int32_t extraMissions = 0,
                                const CagedCheck& caged = {}, const ArenaExperience& experience = {},
                                std::map<std::int16_t, std::int32_t>* dailyStates = nullptr);
    // The contest's daily state of a mission kind's count (33 revenge, 32 pursuit, 31 challenge;
    // 0 for another kind) and the tokens the next one takes after `sent` today: 1, 2, 4, 8, then 8.
    static std::int16_t contestDayKey(std::int8_t missionType);
    static std::int32_t contestTokens(std::int32_t sent);
    static constexpr std::int32_t kArenaLevel = 60;
    static std::int32_t extraMissionsOf(const std::vector<Guest>& guests);

    // An account's arena state: one for each of the three arenas.
    using Arena = OfficeArena;
    // The streak card's award: retainer book experience (award kind 20).
    static constexpr std::int32_t kBookExpAward = 20;
    static constexpr std::int32_t kStreakBookExp = 12;
    // The bag items the arena takes.
    static constexpr std::int32_t kExtraMissionItem = 5715;
    static constexpr std::int32_t kPursuitToken = 5714;
    static constexpr std::int32_t kRevengeToken = 5722;  // a revenge's or a challenge's
    static constexpr std::int16_t kShortOfCurrency = 9921;
    static constexpr std::int16_t kNoMoreExtraMissions = 9992;  // 已达上限
    // The contest arena's state of an account, and the contest's arena requests it forwards.
    Arena& contestArena(const std::string& accountId) override { return arenas_[2][accountId]; }
    std::optional<Bytes> answerContest(const std::string& accountId, std::int64_t nowMs, Request& r, Purse& purse,
                                       std::map<std::int16_t, std::int32_t>* dailyStates) override {
        return answer(accountId, nowMs, r, &purse, 0, {}, {}, dailyStates);
    }

    // The own-server arena missions an account has sent out (the promotion counts them).
    std::int64_t fightsOf(const std::string& accountId) const {
        auto it = missions_.find(accountId);
        return it == missions_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, std::int64_t> missions_;  // own-server arena missions by account
    std::map<std::string, Arena> arenas_[3];  // [0] own server, [1] cross-server, [2] contest; by account
};

}  // namespace sandbox
