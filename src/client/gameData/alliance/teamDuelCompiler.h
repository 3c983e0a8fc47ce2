#pragma once
// Rebuilds a team duel from the two line-ups and the hp each duel leaves: the server's log names
// no fighters, so who fought each duel, entering or staying on, and whether each is knocked out
// or leaves after its permitted wins, is worked out here. A pure function of the reply: it sends
// nothing, shows nothing and keeps nothing, so replaying twice gives the same script. The
// alliance war's replay uses it, and any replay built on the same shared records (the camp
// war's battles) can share it and its playback phases.

#include "client/message/records/activityRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// What every step of one fighter shares (the same record, not a copy).
struct DuelStepInfo {
    std::int32_t menkeID = 0;        // shown: the main sid, or the ambush sid for an ambush retainer
    std::int32_t menkeID_extra = 0;  // the member's ambush sid; 0 in an ambush retainer's step
    std::int32_t item = 0;           // the member's tactic box; 0 in an ambush retainer's step
    std::int64_t baseHp = 0;
    std::int32_t count = 0;           // fightCount; an ambush retainer inherits its member's
    p_alliancefight_review_member m;  // position, name and the three bonuses are read through it
};

// typeout values.
namespace duelOut {
inline constexpr int kUndecided = -1;
inline constexpr int kStays = 0;
inline constexpr int kKnockedOut = 1;
inline constexpr int kLeaves = 2;  // won its last permitted duel
}  // namespace duelOut

// One side's fighter in one duel. Its enemy is the other step of its pair.
struct DuelStep {
    std::shared_ptr<const DuelStepInfo> info;
    int typein = 1;  // 1 enters in this duel; 0 stayed on
    int typeout = duelOut::kUndecided;
    std::int64_t hp = 0;       // at the start of the duel
    std::int64_t hp_max = 0;   // floor(baseHp x (1 + (office + inc) / 10000)); fixed for the fighter
    std::int64_t hp_next = 0;  // left after the duel
    int wins = 0;              // won before this duel
    bool extra = false;        // an ambush retainer
    // Filled by the playback (position bonus, box bonus, taunt received).
    double buff0 = 0, buff1 = 0, buff2 = 0;
};

struct DuelPair {
    DuelStep left;   // side 1
    DuelStep right;  // side 2
};

struct CompiledDuels {
    std::vector<DuelPair> steps;  // one pair a log entry, in log order
    // False when a log entry found a side with no fighter left: the compile stopped there, keeping
    // the pairs before it (and logged the error).
    bool complete = true;
};

// Where two team duels built on these records differ. The alliance war's members leave after
// fightCount wins and bring an ambush retainer; the camp war's stay while they win and have none
// (its menkeID_extra is the retainer's title).
struct DuelRules {
    bool winsLimitedByCount = true;
    bool ambushRetainers = true;
    const char* what = "team duel";  // the war and its log entry, in logged errors
    const char* entry = "duel";
};
namespace duelRules {
inline constexpr DuelRules kAllianceWar{true, true, "team duel", "duel"};
inline constexpr DuelRules kCampWar{false, false, "camp war fight", "bout"};
}  // namespace duelRules

// Every step of a fresh fighter: its main retainer, or the ambush retainer when isExtra.
DuelStep makeStep(int typein, int typeout, const p_alliancefight_review_member& m, bool isExtra);
// The step of a fighter that stays on: the same info and run-time fields, cleared buffs.
DuelStep makeStepClone(const DuelStep& step);
std::int64_t duelHpMax(std::int64_t baseHp, std::int32_t additionOffice, std::int32_t additionInc);

// Whether this fighter is the last its member fields: its member is done once it is out.
bool lastOfMember(const DuelStep& step, const DuelRules& rules);

// The duels of a log under the given rules.
CompiledDuels compileDuels(const p_alliancefight_review_alliance& left,
                           const p_alliancefight_review_alliance& right,
                           const std::vector<p_alliancefight_review_log>& logs, const DuelRules& rules);
// The alliance war's meeting.
CompiledDuels compileTeamDuel(const p_alliancefight_review_alliance& left,
                              const p_alliancefight_review_alliance& right,
                              const std::vector<p_alliancefight_review_log>& logs);

}  // namespace game
