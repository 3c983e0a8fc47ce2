/*
 * Answers requests of blocks 3100 and 1800 for a scripted three-round contest between fourteen
 * servers. One contest clock in seconds drives the standing: clock() derives it from the time of
 * its first call, and standingAt() turns it into the round, the time left and the survivors of
 * each server, from which the city replies and the award states are built. Requests have to pass
 * serves() first, because the last branches of answer() take whatever command is left. Arena,
 * arrest and log commands are handed on to other handlers. Claimed awards are remembered per
 * account in claimed_.
 */
#include "ContestReplies.h"

#include "ContestArrestReplies.h"
#include "ContestLogReplies.h"
#include "Records.h"
#include "SandboxLog.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sandbox {

namespace {

constexpr int kBlock = 3100;
constexpr int kActivityBlock = 1800;
constexpr std::int32_t kActivityId = 1310;
constexpr std::int64_t kContestDbId = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
constexpr std::int64_t kDayS = 86'400;  // rounds are days from the list's start (ActivityPeriod.h)
constexpr int kRounds = 3;
constexpr std::int64_t kFirstClockS = 2 * kDayS - 600;  // the second round, 10 minutes left
constexpr std::int32_t kFirstServer = 1;                // the sandbox's own server, area 1
constexpr int kServers = 14;
constexpr std::int32_t kMembers = 5000;
constexpr std::array<std::int32_t, kRounds> kShares{5000, 3000, 1500};  // t_global 149 after its base 100
constexpr std::int32_t kBase = 100;
constexpr std::int32_t kMyRank = 37;
// Scores are a multiple of this offset plus a remainder, so 3 * kBand + 12'345 = 300'012'345 sorts
// above any score with a smaller multiple as long as remainders stay below 100'000'000.
constexpr std::int64_t kBand = 100'000'000;
constexpr std::int64_t kMyScore = 3 * kBand + 12'345;

// True only when every read succeeded and no byte is left over, so a message that is too short and
// one that is too long are both refused. Callers must read all their fields before asking.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Last place that survives a round. The shares are ten-thousandths: 100 * 14 * 5000 / 10'000 = 700
// places after round 1, then 420 and 210. The round counts from 1 and must lie within 1 to 3,
// since it indexes kShares unchecked.
std::int32_t cut(int round) {
    return kBase * kServers * kShares[static_cast<std::size_t>(round - 1)] / 10'000;
}

// Every fourth server loses all its players in the first round; the others share the places
// within a cut by weight, the lower areas holding the better places, in one block a server.
std::int32_t weight(int i) {
    // Indexes 3, 7 and 11 weigh nothing; the other weights fall from 14 to 1 and add up to 84.
    return i % 4 == 3 ? 0 : kServers - i;
}

// Splits the places of a cut among the servers by weight, so that the shares add up to exactly
// `places`.
std::array<std::int32_t, kServers> quota(std::int32_t places) {
    std::array<std::int32_t, kServers> q{};
    std::int32_t total = 0, given = 0;
    for (int i = 0; i < kServers; ++i) total += weight(i);
    for (int i = 0; i < kServers; ++i) {
        // The division rounds down: of 700 places server 0 gets 700 * 14 / 84 = 116, and all
        // shares together reach only 696.
        q[static_cast<std::size_t>(i)] = places * weight(i) / total;
        given += q[static_cast<std::size_t>(i)];
    }
    // The 4 places lost to rounding go to the first server, which ends with 120. Without this the
    // last city's maxRank would fall short of the cut.
    q[0] += places - given;
    return q;
}

// One server's part in the contest. living and eliminated add up to kMembers, and maxRank is the
// worst place its survivors hold, 0 when it has none.
struct City {
    std::int32_t serverID = 0, areaId = 0, living = 0, eliminated = 0, maxRank = 0;
};

struct Standing {
    int round = 1;  // the round running, or the last one once the contest is over
    bool over = false;
    std::int64_t left = 0;  // seconds to the round's end
    std::vector<City> cities;
};

// Derives the whole standing from the clock alone. At 172'200 seconds the day is 1, so round 2 is
// running with 172'800 - 172'200 = 600 seconds left. From day 3 on the contest is over and the
// round stays at 3, which keeps it a valid argument for cut().
Standing standingAt(std::int64_t clockS) {
    Standing s;
    const std::int64_t day = clockS / kDayS;
    s.over = day >= kRounds;
    s.round = s.over ? kRounds : static_cast<int>(day) + 1;
    s.left = s.over ? 0 : (day + 1) * kDayS - clockS;
    // Players left: everyone in the first round; after a round's end, those within its cut.
    const int judged = s.over ? kRounds : s.round - 1;
    // In round 2 the quotas come from round 1's cut of 700, because round 2 has not been judged
    // yet. In round 1 the zeros are never read.
    const std::array<std::int32_t, kServers> q =
        judged > 0 ? quota(cut(judged)) : std::array<std::int32_t, kServers>{};
    std::int32_t worst = 0;
    for (int i = 0; i < kServers; ++i) {
        City c;
        c.serverID = kFirstServer + i;
        c.areaId = i + 1;
        c.living = judged > 0 ? q[static_cast<std::size_t>(i)] : kMembers;
        c.eliminated = kMembers - c.living;
        // The running total puts the servers' blocks one after another: server 1 holds places 1 to
        // 120, server 2 with 108 survivors holds 121 to 228.
        worst += c.living;
        c.maxRank = c.living > 0 ? worst : 0;
        s.cities.push_back(c);
    }
    return s;
}

// The cut sent is that of the running round, while the living counts come from the last judged
// one: in round 2 the reply names place 420 although the cities' survivors still add up to 700.
Bytes cities(Request& r, std::int64_t clockS) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Standing s = standingAt(clockS);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kContestDbId);
    out.WriteInt(cut(s.round));
    out.WriteInt(static_cast<std::int32_t>(s.left));  // turnCountdown
    out.WriteInt(0);                                  // fightCD
    out.WriteInt(3);                                  // fightCount
    out.WriteInt(1);                                  // arrestCount
    out.WriteShort(1);                                // qualified
    out.WriteShort(static_cast<std::int16_t>(s.round));
    // The number of city records that follow, five ints each; standingAt() always fills exactly
    // this many.
    out.WriteShort(kServers);
    for (const City& c : s.cities)
        for (const std::int32_t v : {c.serverID, c.areaId, c.living, c.eliminated, c.maxRank})
            out.WriteInt(v);
    out.WriteInt(kMyRank);
    out.WriteLong(kMyScore);
    out.WriteBoolean(true);  // isFightOver
    logInfo("contest cities: round " + std::to_string(s.round) + (s.over ? " (over)" : "") + ", cut rank " +
            std::to_string(cut(s.round)));
    return out.bytes();
}

struct Member {
    std::int64_t id = 0;
    std::string name;
    std::int32_t rank = 0;
    std::int64_t score = 0;  // with its band offset
    bool out = false;
};

// A city's players. The own server holds the player, the best place, one member standing at the
// cut and one just past it; after the first round each server also lists a member who fell out.
std::vector<Member> members(int i, const Standing& s, std::int64_t roleId, const std::string& roleName) {
    const City& c = s.cities[static_cast<std::size_t>(i)];
    // Each server gets its own hundred ids and uses offsets 0 to 9 of it, so scripted members of
    // different servers never share an id.
    const std::int64_t base = kContestDbId + 100 * c.serverID;
    const std::int32_t line = cut(s.round);
    const bool judged = s.over || s.round > 1;
    std::vector<Member> out;
    if (i == 0) {
        out = {{base + 1, "上官婉儿", 1, 3 * kBand + 52'000, false},
               {roleId, roleName, kMyRank, kMyScore, false},
               {base + 2, "司马青云", line, 2 * kBand + 9'000, false},
               {base + 3, "东方白", line + 1, 2 * kBand + 8'800, false}};
    } else {
        static constexpr std::array<const char*, 3> kNames{"诸葛明", "令狐冲", "独孤求败"};
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            const auto n = static_cast<std::int32_t>(k);
            const bool gone = c.living == 0;
            // The three names take the last places of the server's block, 226 to 228 for server 2
            // in round 2. A server without survivors lists them just past the cut instead, at 421
            // to 423, marked as out. The max keeps a very small block from yielding a place below
            // 1.
            out.push_back({base + n, kNames[k], gone ? line + 1 + n : std::max(1, c.maxRank - 2 + n),
                           n * kBand + 9'000 - 1'000 * n, gone});
        }
    }
    if (judged) out.push_back({base + 9, "慕容复", line + 50 + i, kBand + 120, true});
    return out;
}

Bytes cityInfo(Request& r, std::int64_t clockS, std::int64_t roleId, const std::string& roleName) {
    const std::int32_t serverId = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const int i = serverId - kFirstServer;
    // members() indexes the cities without a check of its own, so an unknown server has to be
    // turned away here.
    if (i < 0 || i >= kServers) return beginReply(r, result::kMalformed).bytes();
    const Standing s = standingAt(clockS);
    const std::vector<Member> list = members(i, s, roleId, roleName);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kMyScore);  // myNewValue
    out.WriteInt(kMyRank);    // mySort
    out.WriteInt(i + 1);      // serverSort
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Member& m : list) {
        out.WriteLong(m.id);
        out.WriteUTF(m.name);
        out.WriteInt(m.rank);
        out.WriteLong(m.score);
        out.WriteUTF("head_nan02");
        out.WriteBoolean(m.out);
    }
    logInfo("contest city " + std::to_string(serverId) + ": " + std::to_string(list.size()) + " players");
    return out.bytes();
}

// The leading short counts tiers, not numbers; each tier adds three ints.
void tiers(host::ByteBuffer& out, std::initializer_list<std::array<std::int32_t, 3>> list) {
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const auto& t : list)
        for (const std::int32_t v : t) out.WriteInt(v);
}

std::int16_t claimState(bool over, bool claimed) {
    if (!over) return 0;  // not settled
    return claimed ? 3 : 2;
}

}  // namespace

// Looks at block and command only and leaves the fields unread for answer().
bool ContestReplies::serves(const Request& r) {
    if (r.block == kBlock)
        return (r.command >= 1 && r.command <= 4) || contestLogs::serves(r.command) || r.command == 9 ||
               r.command == 21 || r.command == 22;
    return r.block == kActivityBlock &&
           (r.command == 42 || r.command == 44 || r.command == 45 || r.command == 46);
}

// The first call fixes the start, so the contest opens with ten minutes left in round 2 whenever
// that call comes. With no offset, 61'500 ms later it reads 172'200 + 61 = 172'261; part seconds
// are dropped.
std::int64_t ContestReplies::clock(std::int64_t nowMs) {
    if (!startedMs_) startedMs_ = nowMs;
    return kFirstClockS + (nowMs - *startedMs_) / 1000 + offsetS_;
}

Bytes ContestReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                             Request& r, std::int64_t nowMs, Purse& purse) {
    const std::int64_t clockS = clock(nowMs);
    if (r.block == kBlock) {
        switch (r.command) {
            case 21:
                return cities(r, clockS);
            case 22:
                return cityInfo(r, clockS, roleId, roleName);
            case 4:
            case 9:
                // The purchases and the one-key arrest on the contest arena's state and round.
                return ContestArrestReplies::answer(arena_.contestArena(accountId), standingAt(clockS).left,
                                                    nowMs + offsetS_ * 1000, r);
            case 1:
            case 2:
            case 3:
                // The arena's cooldowns run on the contest's clock, which `contest <seconds>` moves.
                if (std::optional<Bytes> reply = arena_.answer(accountId, nowMs + offsetS_ * 1000, r))
                    return std::move(*reply);
                return beginReply(r, result::kNotHandled).bytes();
            default:
                return contestLogs::answer(roleId, roleName, r, nowMs, kServers);
        }
    }
    const std::int32_t sid = r.fields.ReadInt();
    // Only command 44 carries this field. It has to be read before complete() is asked, or its
    // bytes would count as left over.
    const std::int16_t kind = r.command == 44 ? r.fields.ReadShort() : 0;
    if (!complete(r.fields) || (r.command == 44 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    if (sid != kActivityId) return beginReply(r, result::kNoActivity).bytes();
    const bool over = standingAt(clockS).over;
    // A reference into the map, created empty on an account's first request, so the insert in case
    // 44 outlasts this call.
    std::set<std::int16_t>& taken = claimed_[accountId];
    host::ByteBuffer out;
    switch (r.command) {
        case 42:
            out = beginReply(r, result::kOk);
            out.WriteShort(claimState(over, taken.count(0) != 0));
            out.WriteShort(claimState(over, taken.count(1) != 0));
            tiers(out, {{1, 1, 13}, {2, 3, 12}, {4, 10, 11}, {11, 50, 10}});
            tiers(out, {{1, 1, 15}, {2, 3, 14}, {4, 14, 11}});
            return out.bytes();
        case 44:
            // Both refusals share this test; an award already taken is reported as claimed,
            // anything else as not claimable yet.
            if (!over || taken.count(kind))
                return beginReply(r, taken.count(kind) ? result::kClaimedAlready : result::kNotClaimable)
                    .bytes();
            // Marked as taken along with the credit, so a second request for the same kind stops
            // at the test above.
            taken.insert(kind);
            purse.creditGold(kind == 0 ? 300 : 500);
            purse.creditItems({{5952, 3}, {5953, 1}, {5954, 1}});
            out = beginReply(r, result::kOk);
            // The items are flat pairs of id and count and repeat what the purse was just credited
            // with; change both together.
            writeAward(out, 0, kind == 0 ? 300 : 500, {5952, 3, 5953, 1, 5954, 1});
            out.WriteInt(kind == 0 ? 10 : 1);  // the rank the award was given on
            logInfo("contest award " + std::to_string(kind) + " claimed by " + accountId);
            return out.bytes();
        case 45: {
            static constexpr std::array<const char*, 8> kNames{"上官婉儿", "司马青云", "东方白", "慕容复",
                                                               "欧阳锋",   "诸葛明",   "令狐冲", "独孤求败"};
            out = beginReply(r, result::kOk);
            out.WriteInt(5);  // the player's rank
            out.WriteLong(kMyScore);
            out.WriteInt(1);
            constexpr int kRows = 20;
            out.WriteShort(kRows);
            for (int k = 0; k < kRows; ++k) {
                // Index 4 is the fifth row, matching the rank 5 written at the head of the reply.
                const bool me = k == 4;
                out.WriteLong(me ? roleId : kContestDbId + k);
                out.WriteUTF(me ? roleName
                                : std::string(kNames[static_cast<std::size_t>(k % 8)]) + std::to_string(k));
                // Areas wrap around after the last server: row 13 is in area 14, row 14 in area 1
                // again.
                const std::int32_t area = me ? 1 : 1 + k % kServers;
                out.WriteInt(kFirstServer + area - 1);
                out.WriteInt(area);
                out.WriteLong(me ? kMyScore : (k % 4) * kBand + 60'000 - 2'500 * k);
                out.WriteBoolean(k >= 17);  // the last three fell below a cut
            }
            return out.bytes();
        }
        // Command 46, the only one serves() lets through that has no case above.
        default: {
            out = beginReply(r, result::kOk);
            out.WriteInt(1);
            out.WriteLong(2 * kBand + 880'000);
            out.WriteInt(1);
            out.WriteShort(kServers);
            for (int i = 0; i < kServers; ++i) {
                out.WriteInt(i + 1);
                out.WriteLong((i % 4) * kBand + 900'000 - 50'000 * i);
            }
            return out.bytes();
        }
    }
}

}  // namespace sandbox
