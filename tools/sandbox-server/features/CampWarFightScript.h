#pragma once
// The camp war's fight as the sandbox fights it, bout by bout. The two teams' fighters meet in
// order. A fighter enters with its hit points raised by its office and item bonuses; one entering
// with a debuff lowers the fighter it meets by a share of that fighter's own hit points (never
// below 1). The stronger keeps the difference; two within a tenth of each other both fall. So the
// fights have streaks, double knock-outs, items, bonuses and debuffs, and the client's replay
// rebuilds them from the bouts alone.
//
// Bonuses by place in the team: a player's fighters carry an office bonus of 5 % a place (5 to
// 25 %), the first one item 5802 (+20 %), the second a 10 % debuff; a garrison's third fighter a
// 15 % debuff.

#include "CampWarReplies.h"

#include "client/message/dwzhengduo/battleMsgs.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sandbox {

struct CampFight {
    std::vector<std::pair<std::int64_t, std::int64_t>> bouts;
    std::vector<std::int32_t> mineLeft, enemyLeft;  // the hit points each fighter kept; 0 fell
    bool win = false;                               // every enemy fell, and not every own fighter
};

// Fights mine (the attacker) against enemy and fills the fight reply's two sides and its bouts.
CampFight fightCamp(game::sc_BattleFight& reply, const WarTeam& mine, const WarTeam& enemy);

}  // namespace sandbox
