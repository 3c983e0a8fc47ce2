/*
 * Keeps a prison per account and lets the player spend prestige to punish the officials held
 * there. capture() adds a prisoner and builds the push that announces him; answer() lists the
 * prisoners (command 1), punishes a chosen one (2) or the first still alive (3). Both go through
 * of(), which creates the starting state on first use. Punished prisoners stay in the list at
 * health 0, so they are still sent and cannot be captured again.
 */
#include "PrisonReplies.h"

#include "Records.h"
#include "SandboxLog.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int16_t kReasonPrison = 1300;
constexpr int kNewPrisonerPush = 30026;

// Returns a pointer into the static table, or null for an unknown sid; callers must test it before
// reading costs or health.
const prison::Official* officialOf(std::int32_t sid) {
    for (const prison::Official& o : prison::kOfficials)
        if (o.sid == sid) return &o;
    return nullptr;
}

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

void writeList(host::ByteBuffer& out, const PrisonState& s) {
    out.WriteInt(s.nowfame);
    out.WriteInt(prison::kAddFame);
    out.WriteInt(prison::kMaxFame);
    out.WriteShort(static_cast<std::int16_t>(s.prisoners.size()));
    for (const Prisoner& p : s.prisoners) {
        out.WriteShort(p.sid);
        out.WriteInt(p.hp);
    }
}

// A reward of silver and estate tokens; every other amount 0 and every list empty.
void writeAward(host::ByteBuffer& out, std::int64_t silver, std::int32_t tokens) {
    // The qualification is needed: a plain call would find only this function, which hides the one
    // in the enclosing namespace.
    sandbox::writeAward(
        out,
        AwardFields{.reasonType = kReasonPrison, .money = silver, .items = {prison::kAwardItem, tokens}});
}

}  // namespace

bool PrisonReplies::serves(const Request& r) {
    return r.block == 1300 && r.command >= 1 && r.command <= 3;
}

// The defaults are set only when the entry is new, so later calls return the account's prestige
// and prisoners as they were left.
PrisonState& PrisonReplies::of(const std::string& accountId) {
    auto [it, fresh] = states_.try_emplace(accountId);
    if (fresh) {
        // The first at full health (the window opens on his intro), the second half punished.
        it->second.prisoners = {{1, 100}, {2, 120}, {3, 500}};
    }
    return it->second;
}

// Returns nothing and adds nobody when the official is unknown or already held; otherwise he
// enters at full health.
std::optional<Bytes> PrisonReplies::capture(const std::string& accountId, std::int16_t sid) {
    const prison::Official* o = officialOf(sid);
    PrisonState& s = of(accountId);
    if (!o ||
        std::any_of(s.prisoners.begin(), s.prisoners.end(), [&](const Prisoner& p) { return p.sid == sid; }))
        return std::nullopt;
    s.prisoners.push_back({sid, o->hpmax});
    host::ByteBuffer push = beginPush(kNewPrisonerPush);
    push.WriteShort(sid);
    push.WriteInt(o->hpmax);
    return push.bytes();
}

std::optional<Bytes> PrisonReplies::answer(const std::string& accountId, Request& r, Purse& purse) {
    if (!serves(r)) return std::nullopt;
    PrisonState& s = of(accountId);
    // Command 3 carries no fields, so it keeps this 1 and punishes repeatedly; command 2
    // overwrites it with the client's choice.
    std::int16_t oneKey = 1;
    std::int32_t sid = 0;
    if (r.command == 2) {
        oneKey = r.fields.ReadShort();
        sid = r.fields.ReadInt();
    }
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (r.command == 1) {
        host::ByteBuffer out = beginReply(r, result::kOk);
        writeList(out, s);
        return out.bytes();
    }
    if (r.command == 3) {
        const auto living =
            std::find_if(s.prisoners.begin(), s.prisoners.end(), [](const Prisoner& p) { return p.hp > 0; });
        if (living == s.prisoners.end()) return beginReply(r, prison::kFinished).bytes();
        sid = living->sid;
    }
    const prison::Official* o = officialOf(sid);
    if (!o) return beginReply(r, prison::kUnknownOfficial).bytes();
    auto held =
        std::find_if(s.prisoners.begin(), s.prisoners.end(), [&](const Prisoner& p) { return p.sid == sid; });
    if (held == s.prisoners.end()) return beginReply(r, prison::kNotHeld).bytes();
    if (held->hp <= 0) return beginReply(r, prison::kFinished).bytes();
    if (s.nowfame < o->cost) return beginReply(r, prison::kNoFame).bytes();

    std::int32_t times = 0;
    // The checks above guarantee that the first round is affordable and has a living target. With
    // health 100, step 30, cost 10 and prestige 35, repeating stops after three rounds at health
    // 10 and prestige 5. Health is clamped at 0.
    do {
        s.nowfame -= o->cost;
        held->hp = std::max(0, held->hp - o->step);
        ++times;
    } while (oneKey == 1 && held->hp > 0 && s.nowfame >= o->cost);
    const std::int64_t silver = prison::kSilverPerPunish * o->sid * times;
    logInfo("prison: official " + std::to_string(sid) + " punished " + std::to_string(times) +
            " time(s), health " + std::to_string(held->hp) + ", prestige " + std::to_string(s.nowfame));

    // The purse receives the same silver and token amounts that the reply reports, one token per
    // round, so the two must change together.
    purse.creditMoney(silver);
    purse.creditItems({{prison::kAwardItem, times}});

    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(s.nowfame);
    if (r.command == 2) out.WriteInt(held->hp);
    writeAward(out, silver, times);
    return out.bytes();
}

}  // namespace sandbox
