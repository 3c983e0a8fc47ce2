/*
 * Answers the rank rush's requests from fixed figures, the activity clock and a per-account record
 * of claims. serves picks out the requests without consuming them; answer then reads them, writes
 * the reply fields in order and stores a claim. state turns the clock into a phase, and countdown,
 * awardWaits, catchUp and the claim states all build on it, so the phase limits stand in one
 * place. scoreAt and areaAt likewise feed the player list, the own score and the area totals,
 * which keeps these in agreement.
 */
#include "KuafuReplies.h"

#include "ActivityPeriod.h"
#include "Records.h"
#include "SandboxLog.h"

#include <array>

namespace sandbox {

namespace {

constexpr int kActivityBlock = 1800;
constexpr std::int64_t kDbId = 7'700'000'000'123LL;  // the instance: chat key and arena instance
constexpr std::int64_t kSettlesAt = 120;
constexpr std::int64_t kAwardsAt = 180;
constexpr std::int64_t kAwardPeriod = 86'400;
constexpr int kPlayers = 20;
// Counted from 1, so the player's row has index 3 and the score scoreAt(3), which is
// 8,250,000,000.
constexpr int kOwnPlace = 4;
constexpr std::int32_t kOwnServer = start::kOwnServer, kOwnArea = 1, kWinArea = 2;

// Call this after the last read: a request that was too short has failed, and one that is too long
// still has bytes left.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Place k (from 0): alternately area 2 and area 1, scores falling by 250 million from 9 billion.
std::int64_t scoreAt(int k) {
    return 9'000'000'000LL - 250'000'000LL * k;
}
std::int32_t areaAt(int k) {
    return k == kOwnPlace - 1 ? kOwnArea : (k % 2 == 0 ? kWinArea : kOwnArea);
}

void writePlayers(host::ByteBuffer& out, std::int64_t roleId, const std::string& roleName) {
    static constexpr std::array<const char*, 10> kNames{"上官婉儿", "司马青云", "东方白", "慕容复",
                                                        "欧阳锋",   "诸葛明",   "令狐冲", "独孤求败",
                                                        "李寻欢",   "楚留香"};
    out.WriteShort(kPlayers);
    for (int k = 0; k < kPlayers; ++k) {
        const bool me = k == kOwnPlace - 1;
        const std::int32_t area = areaAt(k);
        // The other players' ids start just above the instance id, with 7,700,000,000,124 for row
        // 0.
        out.WriteLong(me ? roleId : kDbId + 1 + k);
        // The names repeat after ten rows and the place number keeps them apart: row 0 ends in 1,
        // row 10 has the same name and ends in 11.
        out.WriteUTF(me ? roleName
                        : std::string(kNames[static_cast<std::size_t>(k % 10)]) + std::to_string(k + 1));
        // Gives server 11 or 12 by area. The reply to command 39 writes kOwnServer itself, so that
        // constant has to match area 1 here.
        out.WriteInt(area + 10);
        out.WriteInt(area);
        out.WriteLong(scoreAt(k));
        out.WriteBoolean(false);
    }
}

// Sums the scores as listed, so the totals follow from the rows: 67.5 billion for area 2 and 65
// billion for area 1, which agrees with kWinArea.
std::int64_t areaTotal(std::int32_t area) {
    std::int64_t total = 0;
    for (int k = 0; k < kPlayers; ++k)
        if (areaAt(k) == area) total += scoreAt(k);
    return total;
}

// Writes the row count as a short, then three ints a row with no count of their own.
void tiers(host::ByteBuffer& out, std::initializer_list<std::array<std::int32_t, 3>> rows) {
    out.WriteShort(static_cast<std::int16_t>(rows.size()));
    for (const auto& t : rows)
        for (std::int32_t v : t) out.WriteInt(v);
}

}  // namespace

bool KuafuReplies::serves(const Request& r) {
    if (r.block != kActivityBlock ||
        (r.command != 39 && r.command != 41 && r.command != 43 && r.command != 45))
        return false;
    // Reads from a copy, so that r.fields still stands at the sid when answer reads it again.
    host::ByteBuffer peek = r.fields;
    return peek.ReadInt() == kRankRush && !peek.failed();
}

// Each limit belongs to the later phase: 119 gives 1, 120 gives 5, 180 gives 2, and 86,580, the
// end of the award period, gives 3.
std::int16_t KuafuReplies::state(std::int64_t clockS) {
    return clockS < kSettlesAt ? 1 : clockS < kAwardsAt ? 5 : clockS < kAwardsAt + kAwardPeriod ? 2 : 3;
}

// Must use the same limits as state: at 130 the phase is 5 and 50 seconds are left, at 180 it is 2
// and 86,400 are left.
std::int64_t KuafuReplies::countdown(std::int64_t clockS) {
    switch (state(clockS)) {
        case 1:
            return kSettlesAt - clockS;
        case 5:
            return kAwardsAt - clockS;
        case 2:
            return kAwardsAt + kAwardPeriod - clockS;
        default:
            return 0;
    }
}

// Only kinds 0 and 1 are ever stored, so a set of two means that nothing is left to claim. The
// lookup adds no entry for an unknown account.
bool KuafuReplies::awardWaits(const std::string& accountId, std::int64_t clockS) const {
    const auto it = claimed_.find(accountId);
    return state(clockS) == 2 && (it == claimed_.end() || it->second.size() < 2);
}

Bytes crossServerStep(std::int32_t sid, std::int16_t state, std::int64_t left) {
    host::ByteBuffer push = beginPush(30029);
    for (int list = 0; list < 14; ++list) {
        // Every list gets its count, even when that is 0, because the seventh (index 6) can only
        // be found by the counts before it.
        push.WriteShort(list == 6 ? 1 : 0);  // serverrankstep
        if (list != 6) continue;
        push.WriteInt(sid);
        push.WriteInt(state);
        push.WriteInt(static_cast<std::int32_t>(left));
    }
    return push.bytes();
}

std::vector<Bytes> KuafuReplies::catchUp(const std::string& accountId, std::int64_t clockS) {
    // An account is taken to know the state the list showed at the clock's start.
    auto it = heard_.try_emplace(accountId, state(0)).first;
    const std::int16_t now = state(clockS);
    // Compares with the last state told, not with each one passed: a clock that jumps from 100 to
    // 200 skips 5 and pushes only 2. A clock set back counts as a change too.
    if (it->second == now) return {};
    it->second = now;
    logInfo("kuafu rank rush step " + std::to_string(now));
    return {crossServerStep(kRankRush, now, countdown(clockS))};
}

void KuafuReplies::writeEntry(host::ByteBuffer& out, const std::string& accountId,
                              std::int64_t clockS) const {
    out.WriteInt(kRankRush);
    out.WriteUTF("跨服冲榜");
    const ActivityPeriod& period = activityPeriod();
    out.WriteLong(period.startMs);
    out.WriteLong(period.endMs);
    out.WriteLong(period.awardEndMs);
    out.WriteLong(countdown(clockS));
    out.WriteShort(state(clockS));
    out.WriteBoolean(awardWaits(accountId, clockS));
}

Bytes KuafuReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                           Request& r, std::int64_t clockS, std::vector<Bytes>& pushes) {
    r.fields.ReadInt();  // the sid, checked by serves
    const std::int16_t kind = r.command == 43 ? r.fields.ReadShort() : 0;
    if (!complete(r.fields) || (r.command == 43 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    const std::int16_t now = state(clockS);
    // True from 120 s on, settling included, so command 39 names the winning area before the
    // awards open.
    const bool settled = now != 1;
    // Adds an empty set on the account's first well-formed request; awardWaits treats that like no
    // entry.
    std::set<std::int16_t>& taken = claimed_[accountId];
    // Gives 0 while running and 5 while settling; after that 3 for a kind already taken and 2 for
    // one still open.
    const auto claimState = [&](std::int16_t k) -> std::int16_t {
        return now == 1 ? 0 : now == 5 ? 5 : taken.count(k) ? 3 : 2;
    };
    host::ByteBuffer out;
    switch (r.command) {
        case 39:
            out = beginReply(r, result::kOk);
            out.WriteLong(kDbId);
            out.WriteInt(kOwnPlace);
            out.WriteLong(scoreAt(kOwnPlace - 1));
            out.WriteInt(kOwnServer);
            out.WriteInt(kOwnArea);
            out.WriteInt(settled ? kWinArea : 0);
            out.WriteShort(awardWaits(accountId, clockS) ? 1 : 0);
            out.WriteLong(countdown(clockS));
            out.WriteShort(1);  // qualified
            writePlayers(out, roleId, roleName);
            out.WriteShort(2);
            for (const std::int32_t area : {kOwnArea, kWinArea}) {
                out.WriteInt(area);
                out.WriteLong(areaTotal(area));
            }
            return out.bytes();
        case 41:
            out = beginReply(r, result::kOk);
            out.WriteShort(claimState(0));
            out.WriteShort(claimState(1));
            // The first two numbers of these rows run from 1 to 20 without a gap, matching
            // kPlayers.
            tiers(out, {{1, 1, 13}, {2, 2, 12}, {3, 3, 12}, {4, 10, 11}, {11, 20, 10}});
            tiers(out, {{1, 1, 15}, {2, 2, 14}});
            return out.bytes();
        case 43:
            // Runs before anything is stored, so a refused claim changes nothing; the result tells
            // a repeated claim from one made too early.
            if (claimState(kind) != 2)
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            taken.insert(kind);
            out = beginReply(r, result::kOk);
            writeAward(out, 0, kind == 0 ? 800 : 300, {5952, 2, 5953, 1});
            // The push names the same item pairs as the award in the reply, so change both
            // together.
            pushes.push_back(itemGainPush({{5952, 2}, {5953, 1}}));
            logInfo("kuafu rank rush award " + std::to_string(kind) + " claimed by " + accountId);
            return out.bytes();
        // This is command 45, the only other one that serves lets through.
        default:
            out = beginReply(r, result::kOk);
            out.WriteInt(kOwnPlace);
            out.WriteLong(scoreAt(kOwnPlace - 1));
            out.WriteInt(kOwnArea);
            writePlayers(out, roleId, roleName);
            return out.bytes();
    }
}

}  // namespace sandbox
