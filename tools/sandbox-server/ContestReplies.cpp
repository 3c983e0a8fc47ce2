#include "ContestReplies.h"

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
constexpr std::int64_t kBand = 100'000'000;
constexpr std::int64_t kMyScore = 3 * kBand + 12'345;

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

std::int32_t cut(int round) {
    return kBase * kServers * kShares[static_cast<std::size_t>(round - 1)] / 10'000;
}

// Every fourth server loses all its players in the first round; the others share the places
// within a cut by weight, the lower areas holding the better places, in one block a server.
std::int32_t weight(int i) {
    return i % 4 == 3 ? 0 : kServers - i;
}

std::array<std::int32_t, kServers> quota(std::int32_t places) {
    std::array<std::int32_t, kServers> q{};
    std::int32_t total = 0, given = 0;
    for (int i = 0; i < kServers; ++i) total += weight(i);
    for (int i = 0; i < kServers; ++i) {
        q[static_cast<std::size_t>(i)] = places * weight(i) / total;
        given += q[static_cast<std::size_t>(i)];
    }
    q[0] += places - given;
    return q;
}

struct City {
    std::int32_t serverID = 0, areaId = 0, living = 0, eliminated = 0, maxRank = 0;
};

struct Standing {
    int round = 1;  // the round running, or the last one once the contest is over
    bool over = false;
    std::int64_t left = 0;  // seconds to the round's end
    std::vector<City> cities;
};

Standing standingAt(std::int64_t clockS) {
    Standing s;
    const std::int64_t day = clockS / kDayS;
    s.over = day >= kRounds;
    s.round = s.over ? kRounds : static_cast<int>(day) + 1;
    s.left = s.over ? 0 : (day + 1) * kDayS - clockS;
    // Players left: everyone in the first round; after a round's end, those within its cut.
    const int judged = s.over ? kRounds : s.round - 1;
    const std::array<std::int32_t, kServers> q =
        judged > 0 ? quota(cut(judged)) : std::array<std::int32_t, kServers>{};
    std::int32_t worst = 0;
    for (int i = 0; i < kServers; ++i) {
        City c;
        c.serverID = kFirstServer + i;
        c.areaId = i + 1;
        c.living = judged > 0 ? q[static_cast<std::size_t>(i)] : kMembers;
        c.eliminated = kMembers - c.living;
        worst += c.living;
        c.maxRank = c.living > 0 ? worst : 0;
        s.cities.push_back(c);
    }
    return s;
}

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

Bytes cityInfo(Request& r, std::int64_t clockS) {
    const std::int32_t serverId = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const int i = serverId - kFirstServer;
    if (i < 0 || i >= kServers) return beginReply(r, result::kMalformed).bytes();
    const Standing s = standingAt(clockS);
    const City& c = s.cities[static_cast<std::size_t>(i)];
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kMyScore);  // myNewValue
    out.WriteInt(kMyRank);    // mySort
    out.WriteInt(i + 1);      // serverSort
    static constexpr std::array<const char*, 3> kNames{"上官婉儿", "司马青云", "东方白"};
    out.WriteShort(static_cast<std::int16_t>(kNames.size()));
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        const auto n = static_cast<std::int32_t>(k);
        out.WriteLong(kContestDbId + 100 * serverId + n);  // playerID
        out.WriteUTF(kNames[k]);
        out.WriteInt(c.living == 0 ? cut(s.round) + 1 + n : std::max(1, c.maxRank - 2 + n));  // rank
        out.WriteLong(n * kBand + 9'000 - 1'000 * n);  // score in bands 0, 1 and 2
        out.WriteUTF("head_nan02");
        out.WriteBoolean(c.living == 0);  // eliminate
    }
    logInfo("contest city " + std::to_string(serverId) + ": 3 players");
    return out.bytes();
}

Bytes serverLog(Request& r, std::int64_t nowMs) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    struct Row {
        std::int32_t area;
        const char* attacker;
        std::int32_t menke;
        bool killAll;
        std::int32_t kills;
        std::int64_t agoS;
        const char* defender;
    };
    static constexpr std::array<Row, 3> kRows{{{2, "司马青云", 1101, true, 3, 40, "东方白"},
                                               {5, "上官婉儿", 1102, false, 1, 300, "慕容复"},
                                               {1, "东方白", 1103, false, 2, 3600, "司马青云"}}};
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kContestDbId + 201);  // lastTargetId
    out.WriteInt(kFirstServer + 1);
    out.WriteUTF("司马青云");
    out.WriteShort(static_cast<std::int16_t>(kRows.size()));
    for (const Row& row : kRows) {
        out.WriteInt(kFirstServer + row.area - 1);
        out.WriteInt(row.area);
        out.WriteLong(kContestDbId + 100 * row.area);
        out.WriteUTF(row.attacker);
        out.WriteInt(320);
        out.WriteInt(0);
        out.WriteInt(5);
        out.WriteLong(8'765'432'100LL);
        out.WriteInt(row.menke);
        out.WriteBoolean(row.killAll);
        out.WriteInt(row.kills);
        out.WriteLong(nowMs - row.agoS * 1000);
        out.WriteInt(row.killAll ? 6 : -2);
        out.WriteLong(kContestDbId + 300);
        out.WriteUTF(row.defender);
        out.WriteInt(1);
    }
    return out.bytes();
}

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

bool ContestReplies::serves(const Request& r) {
    if (r.block == kBlock)
        return (r.command >= 1 && r.command <= 4) || r.command == 6 || r.command == 21 || r.command == 22;
    return r.block == kActivityBlock &&
           (r.command == 42 || r.command == 44 || r.command == 45 || r.command == 46);
}

std::int64_t ContestReplies::clock(std::int64_t nowMs) {
    if (!startedMs_) startedMs_ = nowMs;
    return kFirstClockS + (nowMs - *startedMs_) / 1000 + offsetS_;
}

Bytes ContestReplies::answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName,
                             Request& r, std::int64_t nowMs) {
    const std::int64_t clockS = clock(nowMs);
    if (r.block == kBlock) {
        switch (r.command) {
            case 21:
                return cities(r, clockS);
            case 22:
                return cityInfo(r, clockS);
            case 1:
            case 2:
            case 3:
            case 4:
                // The arena's cooldowns run on the contest's clock, which `contest <seconds>` moves.
                if (std::optional<Bytes> reply = arena_.answer(accountId, nowMs + offsetS_ * 1000, r))
                    return std::move(*reply);
                return beginReply(r, result::kNotHandled).bytes();
            default:
                return serverLog(r, nowMs);
        }
    }
    const std::int32_t sid = r.fields.ReadInt();
    const std::int16_t kind = r.command == 44 ? r.fields.ReadShort() : 0;
    if (!complete(r.fields) || (r.command == 44 && kind != 0 && kind != 1))
        return beginReply(r, result::kMalformed).bytes();
    if (sid != kActivityId) return beginReply(r, result::kNotHandled).bytes();
    const bool over = standingAt(clockS).over;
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
            if (!over || taken.count(kind)) return beginReply(r, result::kNotHandled).bytes();
            taken.insert(kind);
            out = beginReply(r, result::kOk);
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
                const bool me = k == 4;
                out.WriteLong(me ? roleId : kContestDbId + k);
                out.WriteUTF(me ? roleName
                                : std::string(kNames[static_cast<std::size_t>(k % 8)]) + std::to_string(k));
                const std::int32_t area = me ? 1 : 1 + k % kServers;
                out.WriteInt(kFirstServer + area - 1);
                out.WriteInt(area);
                out.WriteLong(me ? kMyScore : (k % 4) * kBand + 60'000 - 2'500 * k);
                out.WriteBoolean(k >= 17);  // the last three fell below a cut
            }
            return out.bytes();
        }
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
