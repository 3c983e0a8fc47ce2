#pragma once
// The sandbox's camp city war, one war for every account, and its answers to block 9100. The war
// starts in sign-up (phase 1); the control command `campwar <phase>` moves it through 0 to 3.
// Signing up places the player in the camp with fewer players (camp 1 on a tie). The 32 cities of
// t_battleCity start with their garrisons: the prefecture cities hold the non-player teams 3001 to
// 3004, the royal city 1001 to 1005, and each capital a scripted team of its camp (camp 1 holds
// city 2, camp 2 city 3; camp 2 also holds city 4 with a second team).
//
// A player has three teams to start with (ids 1 to 3, empty) and ten action points; stationing or
// attacking costs one point. A fight is fought bout by bout (CampWarFightScript.h); a fallen fighter
// dies (every fighter of a losing attacker), the others keep the hit points they had left. Beating the last team of a city that is not the attacker's moves the attacker's
// team in: the city changes hands and is protected for 900 s. Every change of a city pushes 30053
// before the reply; a fight also pushes 30052 (the achievements moved on). When the fighting
// closes (phase 3) every signed-up player earns 30 points for each city the camp holds.
// An action point is bought for gold at t_global 130's price of the purchase, a revive past a
// retainer's free ones (t_global 122) at t_global 123's (17 short of gold);
// each achievement award (5,000 silver) is credited once (then 9940).

#include "CagedCheck.h"
#include "CampWarClock.h"
#include "CampWarSideReplies.h"
#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct Guest;

namespace campwar {
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kWrongPhase = 9940;
inline constexpr std::int16_t kNotApplied = 9941;
inline constexpr std::int16_t kNoPower = 9942;
inline constexpr std::int16_t kNoTeam = 9943;
inline constexpr std::int16_t kCityFull = 9944;
inline constexpr std::int16_t kNotReachable = 9945;
inline constexpr std::int16_t kNoSuchTarget = 9946;
inline constexpr std::int16_t kBadRetainer = 9947;
inline constexpr std::int16_t kProtected = 9948;
inline constexpr std::int32_t kStartPower = 10;
inline constexpr std::int32_t kProtectSeconds = 900;
inline constexpr std::int32_t kCityAwardPoints = 30;  // a held city's award when the fighting closes
inline constexpr std::int64_t kPhaseMs = 2LL * 3600 * 1000;
}  // namespace campwar

// One fighter of a camp-war team as the server keeps it.
struct CampFighter {
    std::int32_t title = 0;
    std::int32_t menkeID = 0;  // retainer sid or monster code
    std::int16_t memkepos = 0;
    std::int32_t curHP = 0;
    std::int32_t maxHP = 0;
};

// One team in a city's slot: a player's (by id) or a garrison's (player 0, camp 0).
struct WarTeam {
    std::int32_t campID = 0;
    std::int64_t playerID = 0;
    std::string playerName;
    std::int32_t teamid = 0;
    std::vector<CampFighter> fighters;
    std::int32_t palaceTitle = 0;  // the owner's palace title (t_palace), 0 none
};

struct WarCity {
    std::int32_t id = 0;
    std::int32_t capacity = 0;
    std::vector<std::int32_t> near;
    std::int32_t campID = 0;
    std::int32_t status = 1;
    std::int64_t protectedUntilMs = 0;
    std::vector<WarTeam> slots;  // occupied slots in order; the rest are empty
};

struct WarPlayer {
    bool applied = false;
    std::int32_t campID = 0;
    std::string name;
    std::int32_t power = campwar::kStartPower;
    std::int32_t powerbuycount = 0;
    std::int32_t scoreHistory = 0, scoreCurrent = 0, scoreToday = 0;
    std::int32_t kills = 0;
    // team id -> the retainer of place 0 to 4 (0: empty) and the city it is stationed in
    struct Team {
        std::int32_t id = 0;
        std::int32_t cityid = 0;
        std::int32_t members[5] = {0, 0, 0, 0, 0};
    };
    std::vector<Team> teams;
    std::map<std::int32_t, std::int32_t> hp;           // retainer sid -> hit points left
    std::map<std::int32_t, std::int32_t> reviveCount;  // retainer sid -> revives had
    std::vector<std::int32_t> dead;
    std::set<std::int16_t> achievementsClaimed;  // the kinds whose award was taken
};

class CampWarReplies : public CampWarClock {
public:
    CampWarReplies();
    static bool serves(const Request& request) { return request.block == 9100; }
    // A team saved with a retainer `caged` holds is refused (2302).
    std::optional<Bytes> answer(std::int64_t playerId, const std::string& playerName,
                                const std::vector<Guest>& guests, std::int64_t nowMs, Request& request,
                                Purse& purse, std::vector<Bytes>& pushesBefore,
                                const CagedCheck& caged = {});
    // The control command: the war's phase (0 to 3); false for another number.
    bool setPhase(std::int32_t phase, std::int64_t nowMs);
    std::int32_t phase() const override { return phase_; }
    // The seconds left in the current phase at nowMs, on the clock the war's own replies count
    // down by (it starts with the first of them that asks).
    std::int32_t secondsLeft(std::int64_t nowMs) override;
    // The camp a player signed up in; 0 before signing up.
    std::int32_t campOf(std::int64_t playerId) const;

private:
    WarPlayer& player(std::int64_t id, const std::string& name);
    std::int32_t maxHpOf(const std::vector<Guest>& guests, std::int32_t sid) const;
    Bytes info(const Request& r, const WarPlayer& p, std::int64_t me, std::int64_t nowMs) const;
    Bytes fight(Request& r, WarPlayer& p, std::int64_t me, std::int64_t nowMs, std::vector<Bytes>& pushes);

    std::int32_t phase_ = 1;
    std::int64_t phaseEndMs_ = 0;
    std::map<std::int32_t, WarCity> cities_;
    std::map<std::int64_t, WarPlayer> players_;
    std::map<std::int32_t, std::int32_t> campScore_{{1, 120}, {2, 95}};
    CampWarSideReplies side_;  // rankings, shop, items, rank awards and records
};

}  // namespace sandbox
