/*
 * Answers five commands of block 1800 about one ranking whose scores and servers are fixed, so
 * replies vary with the asking role, the clock and the awards already claimed. serves must accept
 * a request before answer gets it, because answer drops the war number unchecked. catchUp and
 * answer both take the stage from state and left, so a push and a reply made at the same clock
 * agree. heard_ and claimed_ keep, per account, the last stage announced and the award kinds
 * taken.
 */
#include "ServerWarReplies.h"

#include "KuafuReplies.h"
#include "Records.h"
#include "SandboxLog.h"

#include <array>

namespace sandbox {

namespace {

constexpr int kBlock = 1800;
constexpr std::int64_t kWarDbId = 9'007'199'254'740'997LL;  // beyond a double's 53 bits
constexpr std::int32_t kOwnArea = 1;
constexpr int kPlayers = 20;
constexpr int kMyPlace = 4;  // the player's place among the twenty, from 1
constexpr std::int64_t kTop = 8'600'000'000LL;
constexpr std::array<const char*, 10> kNames{"上官婉儿", "司马青云", "东方白",   "慕容复", "欧阳锋",
                                             "诸葛明",   "令狐冲",   "独孤求败", "谢晓峰", "萧十一郎"};

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Falls by 310 million a place: place 1 has 8600000000, place 4 has 7670000000 and place 20 has
// 2710000000, still beyond a signed 32-bit number.
std::int64_t playerScore(int place) {
    return kTop - 310'000'000LL * (place - 1);
}

// The twenty players, the player at place 4; areas alternate, area 2 leading.
void writePlayers(host::ByteBuffer& out, std::int64_t roleId, const std::string& roleName) {
    out.WriteShort(kPlayers);
    for (int place = 1; place <= kPlayers; ++place) {
        const bool me = place == kMyPlace;
        // Odd places go to area 2 and even ones to area 1. The player's place 4 is even, so the
        // own area fits the pattern; moving the player to an odd place would break it.
        const std::int32_t area = me ? kOwnArea : (place % 2 == 1 ? 2 : 1);
        out.WriteLong(me ? roleId : kWarDbId + place);
        // Ten names serve twenty places, so the place is appended to tell them apart: places 3 and
        // 13 share kNames[3] but end in 3 and 13.
        out.WriteUTF(me ? roleName
                        : std::string(kNames[static_cast<std::size_t>(place % 10)]) + std::to_string(place));
        out.WriteInt(10 + area);
        out.WriteInt(area);
        out.WriteLong(playerScore(place));
        out.WriteBoolean(false);
    }
}

// Highest total first. The own area's second place and total are repeated as literals in answer,
// so a change here must be made there too.
void writeServers(host::ByteBuffer& out) {
    out.WriteShort(2);
    out.WriteInt(2);
    out.WriteLong(61'000'000'000LL);
    out.WriteInt(kOwnArea);
    out.WriteLong(52'500'000'000LL);
}

void writeTiers(host::ByteBuffer& out, std::initializer_list<std::array<std::int32_t, 3>> list) {
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const auto& t : list)
        for (const std::int32_t v : t) out.WriteInt(v);
}

}  // namespace

bool ServerWarReplies::serves(const Request& r) {
    if (r.block != kBlock) return false;
    if (r.command != 40 && r.command != 42 && r.command != 44 && r.command != 45 && r.command != 46)
        return false;
    // Looks at the first four bytes through a separate buffer, leaving the request's read position
    // alone so that answer, or another handler, can read the body from its start. A body shorter
    // than that is declined.
    const auto& bytes = r.fields.bytes();
    const std::size_t at = r.fields.position();
    if (bytes.size() < at + 4) return false;
    host::ByteBuffer peek(std::span<const std::uint8_t>(bytes.data() + at, 4));
    return peek.ReadInt() == kWar;
}

// Each boundary belongs to the later stage: at exactly kSettlesAt the state is 5, at kAwardsAt it
// is 2. The numbers do not rise with time, so they must not be compared by size.
std::int16_t ServerWarReplies::state(std::int64_t clockS) {
    if (clockS < kSettlesAt) return 1;
    if (clockS < kAwardsAt) return 5;
    return 2;
}

std::int64_t ServerWarReplies::left(std::int64_t clockS) {
    if (clockS < kSettlesAt) return kSettlesAt - clockS;
    if (clockS < kAwardsAt) return kAwardsAt - clockS;
    return kAwardEndsAt - clockS;
}

// Gives one push at most. If the clock passes from state 1 to state 2 between two calls, only 2 is
// announced and 5 is skipped.
std::vector<Bytes> ServerWarReplies::catchUp(const std::string& accountId, std::int64_t clockS) {
    std::vector<Bytes> out;
    // An account is taken to know the state the list showed at the clock's start.
    auto it = heard_.try_emplace(accountId, state(0)).first;
    const std::int16_t now = state(clockS);
    if (it->second == now) return out;
    out.push_back(crossServerStep(kWar, now, left(clockS)));
    logInfo("server war " + std::to_string(kWar) + " steps to " + std::to_string(now));
    it->second = now;
    return out;
}

Bytes ServerWarReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                               Request& r, std::int64_t clockS, Purse& purse) {
    (void)r.fields.ReadInt();  // the war, checked by serves
    // Only command 44 carries a kind, 0 or 1; reading one for the others would make their complete
    // bodies fail the check below.
    const std::int16_t kind = r.command == 44 ? r.fields.ReadShort() : 0;
    if (!complete(r.fields) || (r.command == 44 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    const std::int16_t s = state(clockS);
    std::set<std::int16_t>& taken = claimed_[accountId];
    // Once awards are open, an account that has taken kind 0 alone sees 3 for it and 2 for kind 1.
    const auto claimState = [&](std::int16_t k) -> std::int16_t {
        if (s == 1) return 0;  // not settled
        if (s == 5) return 5;  // being computed
        return taken.count(k) ? 3 : 2;
    };
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 40:
            out.WriteLong(kWarDbId);
            out.WriteInt(kMyPlace);
            out.WriteLong(playerScore(kMyPlace));
            out.WriteInt(kOwnArea);
            out.WriteInt(2);  // the own server's rank
            out.WriteLong(52'500'000'000LL);
            // 1 only in state 2 while at least one of the two award kinds is still untaken.
            out.WriteShort(s == 2 && taken.size() < 2 ? 1 : 0);
            out.WriteLong(left(clockS));
            out.WriteShort(1);  // qualified
            writePlayers(out, roleId, roleName);
            writeServers(out);
            return out.bytes();
        case 42:
            out.WriteShort(claimState(0));
            out.WriteShort(claimState(1));
            // The first list covers all twenty places without a gap, and the player's place 4
            // falls in the row for 4 to 10; the second covers the two servers.
            writeTiers(out, {{1, 1, 13}, {2, 3, 12}, {4, 10, 11}, {11, 20, 10}});
            writeTiers(out, {{1, 1, 15}, {2, 2, 14}});
            return out.bytes();
        case 44:
            // Nothing is recorded or paid before this check. A refusal starts a fresh reply, so
            // the success reply begun above is dropped.
            if (s != 2 || taken.count(kind))
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            taken.insert(kind);
            // The amounts credited here and those in the award record below are written separately
            // and must stay equal, or the reply would show something other than what was added.
            purse.creditGold(kind == 0 ? 300 : 500);
            purse.creditItems({{5952, 3}, {5953, 1}});
            writeAward(out, AwardFields{.gold = kind == 0 ? 300 : 500, .items = {5952, 3, 5953, 1}});
            out.WriteInt(kind == 0 ? kMyPlace : 2);  // the rank the award was given on
            logInfo("server war award " + std::to_string(kind) + " claimed by " + accountId);
            return out.bytes();
        case 45:
            out.WriteInt(kMyPlace);
            out.WriteLong(playerScore(kMyPlace));
            out.WriteInt(kOwnArea);
            writePlayers(out, roleId, roleName);
            return out.bytes();
        // Command 46, the last one that serves lets through.
        default:
            out.WriteInt(2);
            out.WriteLong(52'500'000'000LL);
            out.WriteInt(kOwnArea);
            writeServers(out);
            return out.bytes();
    }
}

}  // namespace sandbox
