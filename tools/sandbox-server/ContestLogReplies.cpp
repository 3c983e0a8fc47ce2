/*
 * Answers the contest arena's log and look-up commands from fixed tables, keeping no state between
 * requests. answer parses and checks the request, then writes the server log (6), the defence and
 * enemy lists (7), or a made-up official (8). The tables hold ages rather than times, and writeRow
 * turns them into stamps relative to now and fills in the player's own identity where a row asks
 * for it.
 */
#include "ContestLogReplies.h"

#include "SandboxLog.h"

#include <array>

namespace sandbox::contestLogs {

namespace {

constexpr std::int16_t kNoSuchPlayer = 101;  // t_errorcode: 账号不存在

// This is 2^53 + 1, the first whole number a double cannot hold, so an id that passes through a
// double on its way comes back changed.
constexpr std::int64_t kIdBase = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
constexpr std::int32_t kOwnServer = 1;

struct Row {
    std::int32_t server;  // the attacker's server; 0: the player's own attack
    const char* attacker;
    std::int32_t menke;
    bool killAll;
    std::int32_t kills;
    std::int64_t agoS;
    std::int32_t change;
    const char* defender;
    std::int32_t missionType;
};

// An official of another server: its player number grows with the server.
std::int64_t officialId(std::int32_t server, int n) {
    return kIdBase + 100 * server + n;
}

void writeRow(host::ByteBuffer& out, const Row& row, std::int64_t roleId, const std::string& roleName,
              std::int64_t nowMs) {
    // For the player's own attack the id and name come from the caller, and the row's empty
    // attacker name is not sent.
    const bool mine = row.server == 0;
    const std::int32_t server = mine ? kOwnServer : row.server;
    out.WriteInt(server);  // attackServerId
    out.WriteInt(server);  // attackServerSortId: the area number
    out.WriteLong(mine ? roleId : officialId(server, 0));
    out.WriteUTF(mine ? roleName : row.attacker);
    out.WriteInt(320);  // attackScore
    out.WriteInt(0);    // jueweiSid
    out.WriteInt(5);    // attackLv
    out.WriteLong(8'765'432'100LL);
    out.WriteInt(row.menke);
    out.WriteBoolean(row.killAll);
    out.WriteInt(row.kills);
    out.WriteLong(nowMs - row.agoS * 1000);
    out.WriteInt(row.change);
    out.WriteLong(officialId(7, 1));
    out.WriteUTF(row.defender);
    out.WriteInt(row.missionType);
}

// The count comes from the array's type, so it matches the rows written even when a table grows.
template <std::size_t N>
void writeRows(host::ByteBuffer& out, const std::array<Row, N>& rows, std::int64_t roleId,
               const std::string& roleName, std::int64_t nowMs) {
    out.WriteShort(static_cast<std::int16_t>(N));
    for (const Row& row : rows) writeRow(out, row, roleId, roleName, nowMs);
}

// Oldest first on purpose: the client sorts the server log and the enemies, newest first.
constexpr std::array<Row, 4> kServerLog{{
    {5, "上官婉儿", 1102, false, 1, 3600, -2, "慕容复", 1},
    {0, "", 1103, true, 3, 1800, 6, "欧阳锋", 4},
    {7, "诸葛明", 1102, true, 3, 300, 6, "司马青云", 2},
    {2, "司马青云", 1101, true, 3, 40, 6, "东方白", 3},
}};
constexpr std::array<Row, 2> kDefence{{
    {2, "司马青云", 1101, true, 3, 600, -6, "", 3},
    {5, "上官婉儿", 1102, false, 1, 7200, 0, "", 1},
}};
// The ages are 31 days, ten minutes and 25 hours, in no order, which leaves the sorting to the
// client.
constexpr std::array<Row, 3> kEnemies{{
    {5, "上官婉儿", 1102, false, 1, 31 * 86'400, -1, "", 1},
    {2, "司马青云", 1101, true, 3, 600, -6, "", 3},
    {7, "诸葛明", 1103, false, 2, 25 * 3600, -2, "", 4},
}};

}  // namespace

Bytes answer(std::int64_t roleId, const std::string& roleName, Request& r, std::int64_t nowMs, int servers) {
    std::int32_t server = 0;
    std::int64_t id = 0;
    if (r.command == 8) {
        server = r.fields.ReadInt();
        id = r.fields.ReadLong();
    }
    // Commands other than 8 carry no fields, so this one check also refuses extra bytes sent with
    // them.
    if (r.fields.failed() || r.fields.remaining() != 0) {
        logError("contest arena request 3100/" + std::to_string(r.command) + " is malformed");
        return beginReply(r, result::kMalformed).bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 6:
            out.WriteLong(officialId(7, 0));  // lastTargetId
            out.WriteInt(7);
            out.WriteUTF("诸葛明");
            writeRows(out, kServerLog, roleId, roleName, nowMs);
            return out.bytes();
        case 7:
            writeRows(out, kDefence, roleId, roleName, nowMs);
            writeRows(out, kEnemies, roleId, roleName, nowMs);
            return out.bytes();
        default:
            break;
    }
    // With three servers, 1 to 3 are accepted, and any positive id finds an official. Commands
    // other than 6, 7 and 8 end here too, as their server is still 0. The reply begun above is
    // dropped for a new one with the error code.
    if (server < kOwnServer || server >= kOwnServer + servers || id <= 0) {
        logInfo("contest look-up of " + std::to_string(id) + " on server " + std::to_string(server) +
                ": no such official");
        return beginReply(r, kNoSuchPlayer).bytes();
    }
    out.WriteInt(server);
    out.WriteLong(id);
    out.WriteUTF(server == kOwnServer ? "本服同僚" : "巡按赵六");
    out.WriteUTF("head_nan02");
    out.WriteInt(6);  // level: the office grade
    out.WriteInt(5);  // vipLv
    out.WriteLong(8'800'000'000LL);
    out.WriteInt(0);  // newFashionSid
    out.WriteUTF("");
    // Depends on the server's parity to show both cases: server 2 is unranked, server 3 has rank
    // 12.
    out.WriteInt(server % 2 == 0 ? -1 : 12);  // yamenRank, -1 unranked
    out.WriteInt(410);
    out.WriteInt(25);
    logInfo("contest look-up of " + std::to_string(id) + " on server " + std::to_string(server));
    return out.bytes();
}

}  // namespace sandbox::contestLogs
