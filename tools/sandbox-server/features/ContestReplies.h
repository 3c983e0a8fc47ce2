#pragma once
// The elimination contest of the sandbox (activity 1310): fourteen servers as cities in three
// daily rounds from the activity list's start (ActivityPeriod.h), with cut ranks 700, 420 and
// 210 (t_global 149 over fourteen cities). At each round's end the players below the round's cut
// are out; a server whose players are all out is eliminated. Block 3100: the cities (21), one
// city's players (22: the own server with the player, members at and just past the cut, one fallen
// out after the first round), the contest arena's info, missions, fights and offers (1 to 4, the office
// arena's state machine on the contest's clock: a cooldown, three defenders), its server log (6),
// the player's own logs (7) and the look-up of an official (8) (ContestLogReplies.h), the one-key
// arrest (9) and the offers' payment (ContestArrestReplies.h). Block 1800
// for activity 1310: the award tiers with both claim states (42), the claims (44, once each per
// account, from the contest's end), the personal ranking with the player in it (45) and the server
// ranking (46). A claim credits its gold and items to the account's purse with their pushes
// (30004, 30006) before the reply that carries the award.
// Scores travel with their band offset (0, 100, 200 or 300 million).
//
// The contest's clock runs with the world's clock from 10 minutes before the second round ends;
// the control command `contest <seconds>` moves it on.

#include "ContestArena.h"
#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace sandbox {

class ContestReplies {
public:
    static bool serves(const Request& r);
    // The reply to a request `serves` accepts. The contest arena's missions are paid from `purse`
    // and counted in the role's `dailyStates` (none for a session without a role).
    Bytes answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName, Request& r,
                 std::int64_t nowMs, Purse& purse, std::map<std::int16_t, std::int32_t>* dailyStates = nullptr);
    // Moves the contest's clock on.
    void advance(std::int64_t seconds) { offsetS_ += seconds; }
    // Seconds since the contest's start at the world time `nowMs`.
    std::int64_t clock(std::int64_t nowMs);
    // The office that keeps the contest arena's state and answers its info, missions and fights.
    void setArena(ContestArena& arena) { arena_ = &arena; }

private:
    std::optional<std::int64_t> startedMs_;  // world time of the first request
    std::int64_t offsetS_ = 0;
    std::map<std::string, std::set<std::int16_t>> claimed_;  // account -> claim kinds taken
    ContestArena* arena_ = nullptr;                          // the office, handed by the world
};

}  // namespace sandbox
