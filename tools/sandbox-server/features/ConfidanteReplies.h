#pragma once
// The confidantes of a sandbox role and the answers of the confidante block 2000 and the
// laundry-house block 2400. Every role starts with sixteen confidantes (numbers past 2^32 among
// them, one in a skin, one in a laundry-house seat), four not yet met, the standing ranks filled
// and full energy. Energy comes back one point a period on the server's clock; a summon or a
// favor gives experience and, every second time, a child; summons, favors, gifts, skills, skins
// and seats are followed by push 30025 with her new totals, the guide's grant by push 30028. A
// standing rank is granted only to a confidante who meets its intimacy and charm and while one of
// its seats is free (t_wifestanding).

#include "Protocol.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {
struct PlayerRecordFields;
}

namespace sandbox {

class Purse;

struct SandboxWife {
    std::int32_t sid = 0;
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    std::int64_t exp = 0;
    std::int32_t childcount = 0;
    bool isliufang = false;
    std::vector<std::pair<std::int16_t, std::int32_t>> skills;  // skill id, level
    std::int32_t curskin = 0;
    std::vector<std::int16_t> skins;  // owned
};

struct LaundrySeat {
    std::int32_t wifeID = 0;
    std::int64_t endMs = 0;  // the server clock at which her time is up
};

// A child a visit bore, for the children's answers to take up.
struct BornChild {
    std::int64_t id = 0;
    std::int16_t sex = 1;
    std::int32_t mother = 0;
};

struct ConfidanteState {
    bool seeded = false;
    bool wideValues = false;  // the first confidante's intimacy and charm past 32 bits
    std::int64_t roleId = 0;  // the children's father
    std::vector<SandboxWife> wives;
    std::vector<std::pair<std::int32_t, std::int32_t>> unmet;  // sid, feeling
    std::int32_t energy = 0;
    std::int64_t energyStampMs = 0;  // start of the running period
    std::array<std::vector<std::int32_t>, 11> standing;
    std::vector<LaundrySeat> seats;
    std::int64_t nextChildId = 0;
    std::int32_t visits = 0;      // summons and favors so far: every second one bears a child
    std::vector<BornChild> born;  // since the last children request
};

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
