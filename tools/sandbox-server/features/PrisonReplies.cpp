/*
 * Runs each account's prison from state created on first use, and looks up an official's cost,
 * health and reward line in t_prisoner whenever they are needed. Commands 2 and 3 share one path:
 * pick the prisoner, make every check that can refuse, run the punishment loop, pay, and write the
 * reply. Prestige is spent in that loop alone, after the last refusal, so a refused request costs
 * nothing. Captured officials join the same list that the punishments and the building's dot read.
 */
#include "PrisonReplies.h"

#include "Awards.h"
#include "SandboxLog.h"
#include "TableCells.h"

#include "client/message/prison/prisonMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int16_t kReasonPrison = 1300;
constexpr int kNewPrisonerPush = 30026;

// The -1 handed to tableInt fails the test below for cost, step and full health, so such an
// official counts as unknown. An award text of -1 still passes and ends in the default of kindsOf.
// A cost of 0 is allowed, since the positive step alone brings a one-key run to its end.
std::optional<prison::Official> officialOf(std::int32_t sid) {
    const auto cell = [sid](const char* column) {
        return static_cast<std::int32_t>(tableInt("t_prisoner", sid, column, -1));
    };
    const prison::Official o{static_cast<std::int16_t>(sid), cell("n_punish_needfame"),
                             cell("n_punishdecrhp"), cell("n_hpmax"), cell("n_awardtext")};
    // A punishment that took no health would never finish a one-key run.
    if (o.cost < 0 || o.step <= 0 || o.hpmax <= 0) return std::nullopt;
    return o;
}

game::sc_Prison_GetList listOf(const PrisonState& s) {
    game::sc_Prison_GetList list;
    list.nowfame = s.nowfame;
    list.addfame = prison::kAddFame;
    list.maxfame = prison::kMaxFame;
    for (const Prisoner& p : s.prisoners) {
        game::p_prisoner prisoner;
        prisoner.sid = p.sid;
        prisoner.hp = p.hp;
        list.prisoners.push_back(prisoner);
    }
    return list;
}

// What one punishment pays of each kind the official's award line names: an amount that grows
// with the official's sid, so the later lines' "large" and "rich" rewards are the larger ones.
prison::Reward rewardOf(const prison::Official& o, std::int32_t times) {
    // kPerPunish is 64 bits wide, so the whole product is too. Official 2 punished three times
    // gives 25000 * 2 * 3 = 150000, and each kind named gets that full amount rather than a share
    // of it.
    const std::int64_t amount = prison::kPerPunish * o.sid * times;
    const prison::Kinds kinds = prison::kindsOf(o.awardText);
    return {kinds.silver ? amount : 0, kinds.food ? amount : 0, kinds.soldier ? amount : 0};
}

game::p_award prisonAward(const prison::Reward& r) {
    return awardOf(AwardFields{.reasonType = kReasonPrison, .money = r.silver, .food = r.food, .soldier = r.soldier});
}

}  // namespace

// The flags stand in the order silver, food, soldier, so 4874 pays silver and soldiers. An unknown
// text id is logged and falls back to silver, so no punishment goes unpaid.
prison::Kinds prison::kindsOf(std::int32_t awardText) {
    switch (awardText) {
    case 4870: return {true, false, false};  // 银两
    case 4871: return {true, true, false};   // 银两与粮草
    case 4872: return {false, true, false};  // 粮草
    case 4873: return {false, false, true};  // 士兵
    case 4874: return {true, false, true};   // 银两与士兵
    case 4875: return {true, false, false};  // 大量银两
    case 4876: return {false, true, false};  // 大量粮草
    case 4877: return {false, false, true};  // 大量士兵
    case 4878:                               // 丰厚奖励
    case 4879: return {true, true, true};    // 极其丰厚的奖励
    default:
        logError("prison: award text " + std::to_string(awardText) + " names no reward; silver is paid");
        return {true, false, false};
    }
}

bool PrisonReplies::serves(const Request& r) {
    return r.block == 1300 && r.command >= 1 && r.command <= 3;
}

namespace {

// The prison a new account finds: the first at full health (the window opens on his intro), the
// second half punished.
PrisonState freshPrison() {
    // The prestige comes from PrisonState's own default, 120. The order of the list matters,
    // because the first prisoner with health left is the current one.
    PrisonState s;
    s.prisoners = {{1, 100}, {2, 120}, {3, 500}};
    return s;
}

}  // namespace

PrisonState& PrisonReplies::of(const std::string& accountId) {
    // try_emplace leaves an existing prison untouched, so the starting officials are filled in
    // just once per account. The returned reference stays valid when other accounts are added, as
    // a std::map does not move its elements.
    auto [it, fresh] = states_.try_emplace(accountId);
    if (fresh) it->second = freshPrison();
    return it->second;
}

bool PrisonReplies::canPunish(const std::string& accountId) const {
    const auto it = states_.find(accountId);
    // of() would create the prison, which a const query must not do, so an account without one is
    // judged on a local copy. The copy is a named variable because s may refer to it until the
    // end.
    const PrisonState fresh = it != states_.end() ? PrisonState{} : freshPrison();
    const PrisonState& s = it != states_.end() ? it->second : fresh;
    const auto current =
        std::find_if(s.prisoners.begin(), s.prisoners.end(), [](const Prisoner& p) { return p.hp > 0; });
    if (current == s.prisoners.end()) return false;
    const std::optional<prison::Official> o = officialOf(current->sid);
    return o && s.nowfame >= o->cost;
}

// A finished prisoner stays in the list at health 0, so he still counts as held and cannot be
// captured again. A new one goes to the end and becomes current only when all before him are
// finished.
std::optional<Bytes> PrisonReplies::capture(const std::string& accountId, std::int16_t sid) {
    const std::optional<prison::Official> o = officialOf(sid);
    PrisonState& s = of(accountId);
    if (!o ||
        std::any_of(s.prisoners.begin(), s.prisoners.end(), [&](const Prisoner& p) { return p.sid == sid; }))
        return std::nullopt;
    s.prisoners.push_back({sid, o->hpmax});
    game::sc_broadcast_sendNewPrisoner caught;
    caught.sid = sid;
    caught.hp = o->hpmax;
    return pushOf(kNewPrisonerPush, caught);
}

std::optional<Bytes> PrisonReplies::answer(const std::string& accountId, Request& r, Means& means,
                                           std::vector<Bytes>& pushes) {
    if (!serves(r)) return std::nullopt;
    PrisonState& s = of(accountId);
    // Command 3 sends no flag, so this starting value makes it run as a one-key punishment;
    // command 2 overwrites it.
    std::int16_t oneKey = 1;
    std::int32_t sid = 0;
    if (r.command == 2) {
        const auto punish = game::wire::read<game::cs_Prison_Punish_fields>(r.fields);
        oneKey = punish.isonekey;
        sid = punish.sid;
    }
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (r.command == 1) {
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, listOf(s));
        return out.bytes();
    }
    // Command 3 names no official, so the first with health left is taken; an empty or wholly
    // finished prison is refused here.
    if (r.command == 3) {
        const auto living =
            std::find_if(s.prisoners.begin(), s.prisoners.end(), [](const Prisoner& p) { return p.hp > 0; });
        if (living == s.prisoners.end()) return beginReply(r, prison::kFinished).bytes();
        sid = living->sid;
    }
    // From here to the prestige check nothing is changed. Together the checks ensure health above
    // 0 and prestige for one punishment, which the loop needs because its first pass runs
    // untested.
    const std::optional<prison::Official> o = officialOf(sid);
    if (!o) return beginReply(r, prison::kUnknownOfficial).bytes();
    auto held =
        std::find_if(s.prisoners.begin(), s.prisoners.end(), [&](const Prisoner& p) { return p.sid == sid; });
    if (held == s.prisoners.end()) return beginReply(r, prison::kNotHeld).bytes();
    if (held->hp <= 0) return beginReply(r, prison::kFinished).bytes();
    if (s.nowfame < o->cost) return beginReply(r, prison::kNoFame).bytes();

    std::int32_t times = 0;
    // Without the flag this runs once. With it, health 100, prestige 120, cost 20 and step 30 give
    // health 70, 40, 10 and 0, the last held at 0 by max, so four passes leave prestige 40. At
    // cost 50 it stops after two, with prestige 20 and health 40.
    do {
        s.nowfame -= o->cost;
        held->hp = std::max(0, held->hp - o->step);
        ++times;
    } while (oneKey == 1 && held->hp > 0 && s.nowfame >= o->cost);
    const prison::Reward reward = rewardOf(*o, times);
    logInfo("prison: official " + std::to_string(sid) + " punished " + std::to_string(times) +
            " time(s), health " + std::to_string(held->hp) + ", prestige " + std::to_string(s.nowfame));

    // The estate's totals are raised inside the push calls, so each push carries the new total. A
    // kind that pays 0 sends no food or soldier push.
    means.purse.creditMoney(reward.silver);
    if (reward.food > 0) pushes.push_back(foodPush(kReasonPrison, means.food += reward.food));
    if (reward.soldier > 0) pushes.push_back(soldierPush(kReasonPrison, means.soldier += reward.soldier));

    host::ByteBuffer out = beginReply(r, result::kOk);
    // The two replies differ: command 2 also reports the prisoner's remaining health, command 3
    // only prestige and award.
    if (r.command == 2) {
        game::sc_Prison_Punish punished;
        punished.nowfame = s.nowfame;
        punished.nowhp = held->hp;
        punished.award = prisonAward(reward);
        game::wire::writeFields(out, punished);
    } else {
        game::sc_Prison_OneKeyPunish punished;
        punished.nowfame = s.nowfame;
        punished.award = prisonAward(reward);
        game::wire::writeFields(out, punished);
    }
    return out.bytes();
}

}  // namespace sandbox
