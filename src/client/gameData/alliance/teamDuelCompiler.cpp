/*
 * Turns a battle log that holds only the hp left on both sides into pairs of fighter steps. For
 * each log entry, compileDuels seats a fighter on any side without one, copies both into a pair,
 * lets settle decide how each ends, and has carryOver prepare the next entry. The only state
 * between entries is one Side for each line-up, so entries must be processed in log order.
 */
#include "client/gameData/alliance/teamDuelCompiler.h"

#include "client/common/gameTools.h"

#include <cstdint>
#include <string>

namespace game {

// The bonuses add up before scaling: base 1005 with 300 and 200 gives 1005 x 10500 / 10000 =
// 1055.25, so 1055.
std::int64_t duelHpMax(std::int64_t baseHp, std::int32_t additionOffice, std::int32_t additionInc) {
    // 128 bits: a base hp near the 64-bit edge times the bonus must not wrap before the division.
    const __int128 scaled =
        static_cast<__int128>(baseHp) * (10000 + static_cast<__int128>(additionOffice) + additionInc);
    __int128 q = scaled / 10000;
    // Division truncates toward zero, so a negative result with a remainder needs one less:
    // -1055.25 becomes -1056.
    if (scaled % 10000 != 0 && scaled < 0) --q;  // floor, not truncation
    // Results outside the 64-bit range are clamped, since the narrowing cast below would otherwise
    // change the value.
    if (q > INT64_MAX) return INT64_MAX;
    if (q < INT64_MIN) return INT64_MIN;
    return static_cast<std::int64_t>(q);
}

DuelStep makeStep(int typein, int typeout, const p_alliancefight_review_member& m, bool isExtra) {
    auto info = std::make_shared<DuelStepInfo>();
    info->menkeID = isExtra ? m.menkeID_extra : m.menkeID;
    info->menkeID_extra = isExtra ? 0 : m.menkeID_extra;
    info->item = isExtra ? 0 : m.usedItems;
    info->baseHp = isExtra ? m.fightpower_extra : m.fightpower;
    info->count = m.fightCount;
    // The record is copied, so the steps stay valid after the reply is gone.
    info->m = m;
    DuelStep s;
    s.typein = typein;
    s.typeout = typeout;
    s.hp = info->baseHp;
    s.hp_max = duelHpMax(info->baseHp, m.addition_office, m.addition_inc);
    s.extra = isExtra;
    s.info = std::move(info);
    return s;
}

DuelStep makeStepClone(const DuelStep& step) {
    DuelStep s = step;
    s.buff0 = s.buff1 = s.buff2 = 0;
    return s;
}

namespace {

struct Side {
    const std::vector<p_alliancefight_review_member>* members = nullptr;
    std::size_t index = 0;  // the member whose fighter is current or enters next
    bool hasCurrent = false;
    DuelStep current;
};

// wins excludes the duel being settled, hence the + 1. With a count of 2, the first win gives 1 >=
// 2, so the fighter stays; the second gives 2 >= 2, so it leaves.
void settle(DuelStep& s, bool won, const DuelRules& rules) {
    if (!won)
        s.typeout = duelOut::kKnockedOut;
    else
        s.typeout =
            rules.winsLimitedByCount && s.wins + 1 >= s.info->count ? duelOut::kLeaves : duelOut::kStays;
}

void carryOver(Side& side, const DuelStep& done, const DuelRules& rules) {
    if (done.typeout == duelOut::kStays) {
        side.current = makeStepClone(done);
        side.current.typein = 0;
        side.current.wins = done.wins + 1;
        side.current.hp = done.hp_next;
        side.current.hp_next = 0;
        side.current.typeout = duelOut::kUndecided;
        side.hasCurrent = true;
    } else if (!lastOfMember(done, rules)) {
        // The index stays put, because the ambush retainer belongs to the same member. It enters
        // whether the main retainer was knocked out or left, with its wins back at 0.
        side.current = makeStep(1, duelOut::kUndecided, done.info->m, true);
        side.hasCurrent = true;
    } else {
        side.hasCurrent = false;
        // The next member is seated only when another log entry needs one, so a line-up used up by
        // the last duel is no error.
        ++side.index;
    }
}

}  // namespace

bool lastOfMember(const DuelStep& step, const DuelRules& rules) {
    // The rules are tested first because menkeID_extra marks a retainer only where ambushes exist.
    // The info test must precede the read through it.
    return !rules.ambushRetainers || step.extra || !step.info || step.info->m.menkeID_extra <= 0;
}

CompiledDuels compileTeamDuel(const p_alliancefight_review_alliance& left,
                              const p_alliancefight_review_alliance& right,
                              const std::vector<p_alliancefight_review_log>& logs) {
    return compileDuels(left, right, logs, duelRules::kAllianceWar);
}

CompiledDuels compileDuels(const p_alliancefight_review_alliance& left,
                           const p_alliancefight_review_alliance& right,
                           const std::vector<p_alliancefight_review_log>& logs, const DuelRules& rules) {
    CompiledDuels out;
    out.steps.reserve(logs.size());
    Side sides[2];
    sides[0].members = &left.members;
    sides[1].members = &right.members;
    for (std::size_t n = 0; n < logs.size(); ++n) {
        const std::int64_t remaining[2] = {logs[n].fightpower1, logs[n].fightpower2};
        for (int i = 0; i < 2; ++i) {
            Side& side = sides[i];
            if (side.hasCurrent) continue;
            if (side.index >= side.members->size()) {
                gameTools::logError(std::string(rules.what) + ": " + rules.entry + " " +
                                    std::to_string(n + 1) + " of " + std::to_string(logs.size()) +
                                    " finds no fighter left on the " + (i == 0 ? "left" : "right") +
                                    " side (" + std::to_string(side.members->size()) +
                                    " members); the replay stops there");
                out.complete = false;
                return out;
            }
            side.current = makeStep(1, duelOut::kUndecided, (*side.members)[side.index], false);
            side.hasCurrent = true;
        }
        // The pair holds copies, so carryOver can overwrite side.current while still reading the
        // finished step.
        DuelPair pair{sides[0].current, sides[1].current};
        DuelStep* steps[2] = {&pair.left, &pair.right};
        for (int i = 0; i < 2; ++i) {
            steps[i]->hp_next = remaining[i];
            settle(*steps[i], remaining[i] != 0, rules);
        }
        // This must run before the move below, since steps points into pair and carryOver reads
        // its info.
        for (int i = 0; i < 2; ++i) carryOver(sides[i], *steps[i], rules);
        out.steps.push_back(std::move(pair));
    }
    return out;
}

}  // namespace game
