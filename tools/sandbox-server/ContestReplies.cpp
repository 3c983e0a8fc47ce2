#include "ContestReplies.h"

#include "SandboxLog.h"

#include <array>
#include <string>

namespace sandbox {

namespace {

constexpr int kBlock = 3100;
constexpr std::int64_t kContestDbId = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
constexpr std::int32_t kCutRank = 500;                          // the second round's cut
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int32_t kFirstServer = 1;  // the sandbox's own server, area 1
constexpr int kServers = 14;
// Scores travel in a band: the shown amount plus 0, 100, 200 or 300 million.
constexpr std::int64_t kTopBand = 300'000'000;

struct City {
    std::int32_t serverID = 0, areaId = 0, livingMember = 0, eliminateMember = 0, maxRank = 0;
};

void writeCity(host::ByteBuffer& out, const City& c) {
    for (const std::int32_t v : {c.serverID, c.areaId, c.livingMember, c.eliminateMember, c.maxRank})
        out.WriteInt(v);
}

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// Server i (0-based): area i + 1; every fourth server is out, the others hold players, the
// first half within the cut.
City city(int i) {
    City c;
    c.serverID = kFirstServer + i;
    c.areaId = i + 1;
    const bool out = i % 4 == 3;
    c.livingMember = out ? 0 : 4800 - 100 * i;
    c.eliminateMember = 5000 - c.livingMember;
    c.maxRank = out ? 0 : (i < kServers / 2 ? kCutRank - 10 * i : kCutRank + 37 * i);
    return c;
}

Bytes cities(Request& r, std::int64_t nowMs) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kContestDbId);
    out.WriteInt(kCutRank);
    out.WriteInt(static_cast<std::int32_t>((kDayMs - nowMs % kDayMs) / 1000));  // turnCountdown
    out.WriteInt(0);                                                            // fightCD
    out.WriteInt(3);                                                            // fightCount
    out.WriteInt(1);                                                            // arrestCount
    out.WriteShort(1);                                                          // qualified
    out.WriteShort(1);                                                          // state
    out.WriteShort(kServers);
    for (int i = 0; i < kServers; ++i) writeCity(out, city(i));
    out.WriteInt(37);                  // myRank
    out.WriteLong(kTopBand + 12'345);  // myScore: 12345 once the band is removed
    out.WriteBoolean(true);            // isFightOver
    logInfo("contest cities: " + std::to_string(kServers) + " servers, cut rank " + std::to_string(kCutRank));
    return out.bytes();
}

Bytes cityInfo(Request& r) {
    const std::int32_t serverId = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const int i = serverId - kFirstServer;
    if (i < 0 || i >= kServers) return beginReply(r, result::kMalformed).bytes();
    const City c = city(i);
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(kTopBand + 12'345);  // myNewValue
    out.WriteInt(37);                  // mySort
    out.WriteInt(i + 1);               // serverSort
    static constexpr std::array<const char*, 3> kNames{"上官婉儿", "司马青云", "东方白"};
    out.WriteShort(static_cast<std::int16_t>(kNames.size()));
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        const auto n = static_cast<std::int32_t>(k);
        out.WriteLong(kContestDbId + 100 * serverId + n);  // playerID
        out.WriteUTF(kNames[k]);
        out.WriteInt(c.livingMember == 0 ? kCutRank + 1 + n : c.maxRank - 2 + n);  // rank
        out.WriteLong(n * 100'000'000LL + 9'000 - 1'000 * n);  // score in bands 0, 1 and 2
        out.WriteUTF("head_nan02");
        out.WriteBoolean(c.livingMember == 0);  // eliminate
    }
    logInfo("contest city " + std::to_string(serverId) + ": 3 players");
    return out.bytes();
}

}  // namespace

std::optional<Bytes> contestReply(Request& r, std::int64_t nowMs) {
    if (r.block != kBlock) return std::nullopt;
    if (r.command == 21) return cities(r, nowMs);
    if (r.command == 22) return cityInfo(r);
    return std::nullopt;
}

}  // namespace sandbox
