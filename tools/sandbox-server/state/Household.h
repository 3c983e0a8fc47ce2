#pragma once
// The household a role keeps: its confidantes (energy, standing ranks, laundry-house seats, the
// children their visits bore) and its children (their vitality and seats). The confidantes' and
// the children's answers keep them; the marriages, the in-laws and the direct purchases read them
// too, so they lie here, apart from any one family's answers.

#include "client/message/records/childrenRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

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

struct SandboxChild {
    std::int64_t id = 0;
    std::string name;
    std::int16_t sex = 1;
    std::int32_t motherid = 0;
    std::int16_t grownstage = 1;
    std::int32_t aptitude = 1;
    std::int32_t identity = 0;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t fight = 0, intelligence = 0, politics = 0, charm = 0;
    std::int32_t energy = 0;
    std::int64_t energyStampMs = 0;  // start of the running period
    std::int64_t marriagetime = 0;
    std::string bsx;
};

struct ChildrenState {
    bool seeded = false;
    bool wideValues = false;  // the first son's force past 32 bits
    std::int64_t fatherId = 0;
    std::vector<SandboxChild> children;
    std::int16_t seats = 4;
};

// Vitality period (t_global 37) and cap of VIP 0 (t_vip childVitality).
inline constexpr std::int64_t kVitalityPeriodMs = 1'800'000;
inline constexpr std::int32_t kVitalityCap = 2;

// The seconds until the child's next point of vitality at nowMs; 0 at the cap.
std::int32_t vitalityCdOf(const SandboxChild& c, std::int64_t nowMs);
// The child's record, its vitality countdown taken at nowMs: the children's list and the
// marriages' lists both carry it.
game::p_children childRecord(const SandboxChild& c, std::int64_t father, std::int64_t nowMs);

}  // namespace sandbox
