/*
 * Serves the contest logs and official look-ups from constant data, keeping no state between
 * requests. The payload is checked first; then the log commands turn their tables into wire
 * entries through logsOf and logOf, while the look-up leaves the switch and is answered below it.
 * Times are counted back from nowMs at each request, so an entry shows the same age however long
 * the sandbox runs.
 */
#include "ContestLogReplies.h"

#include "SandboxLog.h"

#include "client/message/juedi/juediYamenMsgs.h"
#include "client/message/records/playerRecords.h"
#include "client/message/yamen/yamenMsgs.h"

#include <array>

namespace sandbox::contestLogs {

namespace {

constexpr std::int16_t kNoSuchPlayer = 101;  // t_errorcode: 账号不存在

// This is 2^53 + 1, the smallest positive integer a double cannot hold, so an id that passes
// through a double comes back changed.
constexpr std::int64_t kIdBase = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
// Has to equal kFirstServer in ContestReplies.cpp, which numbers the cities from there; the range
// check in answer starts at this value.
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
    // Each server has a block of 100 numbers, so n must stay within 0 to 99 or ids of two servers
    // collide. Server 7 with n 1 gives kIdBase + 701.
    return kIdBase + 100 * server + n;
}

game::p_server_yamen_fight_log logOf(const Row& row, std::int64_t roleId, const std::string& roleName,
                                     std::int64_t nowMs) {
    // Server 0 is only a marker in the tables: such a row goes out with the own server's number
    // and the requesting role's id and name.
    const bool mine = row.server == 0;
    const std::int32_t server = mine ? kOwnServer : row.server;
    game::p_server_yamen_fight_log log;
    log.attackServerId = server;
    log.attackServerSortId = server;  // the area number
    log.attackPlayerId = mine ? roleId : officialId(server, 0);
    log.attackPlayerName = mine ? roleName : row.attacker;
    log.attackScore = 320;
    log.jueweiSid = 0;
    log.attackLv = 5;
    log.attackPower = 8'765'432'100LL;
    log.attackMenKeSid = row.menke;
    log.killAll = row.killAll;
    log.killCount = row.kills;
    // agoS is 64-bit, so the 31-day row's 2,678,400,000 ms does not overflow as it would in 32
    // bits.
    log.time = nowMs - row.agoS * 1000;
    log.changeScore = row.change;
    log.defPlayerId = officialId(7, 1);
    log.defPlayerName = row.defender;
    log.missionType = row.missionType;
    return log;
}

template <std::size_t N>
std::vector<game::p_server_yamen_fight_log> logsOf(const std::array<Row, N>& rows, std::int64_t roleId,
                                                   const std::string& roleName, std::int64_t nowMs) {
    std::vector<game::p_server_yamen_fight_log> out;
    for (const Row& row : rows) out.push_back(logOf(row, roleId, roleName, nowMs));
    return out;
}

// Oldest first on purpose: the client sorts the server log and the enemies, newest first.
constexpr std::array<Row, 4> kServerLog{{
    {5, "上官婉儿", 1102, false, 1, 3600, -2, "慕容复", 1},
    {0, "", 1103, true, 3, 1800, 6, "欧阳锋", 4},
    {7, "诸葛明", 1102, true, 3, 300, 6, "司马青云", 2},
    {2, "司马青云", 1101, true, 3, 40, 6, "东方白", 3},
}};
// Already newest first, 600 s before 7200 s, because the client's sorting covers only the other
// two lists.
constexpr std::array<Row, 2> kDefence{{
    {2, "司马青云", 1101, true, 3, 600, -6, "", 3},
    {5, "上官婉儿", 1102, false, 1, 7200, 0, "", 1},
}};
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
        const auto target = game::wire::read<game::cs_Juedi_YaMenGET_TARGET_YAMEN_fields>(r.fields);
        server = target.targetServerId;
        id = target.targetPid;
    }
    // Commands 6 and 7 have read nothing by now, so any payload refuses them; command 8 must have
    // consumed its payload exactly.
    if (r.fields.failed() || r.fields.remaining() != 0) {
        logError("contest arena request 3100/" + std::to_string(r.command) + " is malformed");
        return beginReply(r, result::kMalformed).bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 6: {
            // The declared fields are the cross-server layout, the one block 3100 carries.
            game::sc_YaMenGET_SERVER_LOG log;
            // The same id logOf gives the server 7 attacker in kServerLog, so the last target and
            // that row are one official.
            log.lastTargetId = officialId(7, 0);
            log.lastTargetServerId = 7;
            log.lastTargetName = "诸葛明";
            log.serverLog = logsOf(kServerLog, roleId, roleName, nowMs);
            game::wire::writeFields(out, log);
            return out.bytes();
        }
        case 7: {
            game::sc_YaMenGET_MY_Player_LOG log;
            log.fangshouLog = logsOf(kDefence, roleId, roleName, nowMs);
            log.jingdiLog = logsOf(kEnemies, roleId, roleName, nowMs);
            game::wire::writeFields(out, log);
            return out.bytes();
        }
        default:
            break;
    }
    // With 14 servers, server 14 passes and 15 is refused. The id need only be positive: it is
    // echoed back, not matched against the officials in the logs.
    if (server < kOwnServer || server >= kOwnServer + servers || id <= 0) {
        logInfo("contest look-up of " + std::to_string(id) + " on server " + std::to_string(server) +
                ": no such official");
        // Begins a fresh reply, leaving the successful one started above unused.
        return beginReply(r, kNoSuchPlayer).bytes();
    }
    game::sc_YaMenGET_TARGET_YAMEN target;
    target.serverId = server;
    target.id = id;
    target.name = server == kOwnServer ? "本服同僚" : "巡按赵六";
    target.head = "head_nan02";
    target.level = 6;  // the office grade
    target.vipLv = 5;
    target.power = 8'800'000'000LL;
    target.newFashionSid = 0;
    target.allPalaceSid = "";
    // Parity lets a look-up show both cases: server 2 comes back unranked, server 7 at rank 12.
    target.yamenRank = server % 2 == 0 ? -1 : 12;  // -1 unranked
    target.yamenScore = 410;
    target.menkeCount = 25;
    game::wire::writeFields(out, target);
    logInfo("contest look-up of " + std::to_string(id) + " on server " + std::to_string(server));
    return out.bytes();
}

}  // namespace sandbox::contestLogs
