#pragma once
// The confidantes of a sandbox role and the answers of the confidante block 2000 and the
// laundry-house block 2400. Every role starts with sixteen confidantes (numbers past 2^32 among
// them, one in a skin, one in a laundry-house seat), four not yet met, the standing ranks filled
// and full energy. Energy comes back one point a period on the server's clock; a summon or a
// favor gives experience and, every second time, a child; summons, favors, gifts, skills, skins
// and seats are followed by push 30025 with her new totals, the guide's grant by push 30028. A
// standing rank is granted only to a confidante who meets its intimacy and charm and while one of
// its seats is free (t_wifestanding).

#include "Household.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {
struct PlayerRecordFields;
}

namespace sandbox {

class Purse;

// Energy period (t_global 38) and cap of the role's VIP level 0 (t_vip playerEnergy).
inline constexpr std::int64_t kEnergyPeriodMs = 1'800'000;
inline constexpr std::int32_t kEnergyCap = 1;

// Gives a new role its household (once) and brings its energy up to the clock.
void seedConfidantes(ConfidanteState& state, std::int64_t roleId, std::int64_t nowMs);
// The player record's energy, energycd and its two confidante lists.
void fillConfidanteFields(game::PlayerRecordFields& record, const ConfidanteState& state, std::int64_t nowMs);

// The role's daily states and the pushes that go before the reply: a favour counts in the day's
// favours (daily state 6998), told by the state push 30014.
struct RoleDay {
    std::map<std::int16_t, std::int32_t>& states;
    std::vector<Bytes>& before;
};

// The reply to a confidante or laundry request (with the pushes that
// follow it), or nothing when the request is not one of them. A gift's items and the energy
// pills (5902) are taken from the bag, a favor's and a seat's gold from the account, through the
// purse, whose pushes go before the reply.
std::optional<Bytes> confidanteReply(ConfidanteState& state, Request& r, std::int64_t nowMs,
                                     std::vector<Bytes>& pushes, Purse& purse, RoleDay day);
// Reads each skill's experience list (t_confidanteSkill `nl_exp`), which prices a skill's
// level-up as the skill window quotes it; without it (logged) every skill level-up is refused.
bool loadConfidanteSkillCosts(const std::string& path);
// Gives the household `pills` pills' worth of energy (three points each, up to the cap), as a
// direct purchase does.
void restoreEnergy(ConfidanteState& state, std::int32_t pills, std::int64_t nowMs);

}  // namespace sandbox
