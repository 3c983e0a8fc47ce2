/*
 * Encodes the office promotion, the request for another player's card and the report on a player,
 * and registers their replies. The three belong to different blocks, and all their replies are
 * passed to ProtocolManager::broadcast.
 */
#include "client/message/profile/profileMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_governmentLV_UP(int commandType) {
    return buildCommandRequest(profileRequests->message_cs_governmentLV_UP, commandType);
}

BuiltRequest cs_Activity_ServerServerPlayerGet(int commandType, std::int64_t playerId,
                                               std::int32_t serverId) {
    cs_Activity_ServerServerPlayerGet_fields fields;
    fields.playerId = playerId;
    fields.serverId = serverId;
    return buildRequest(profileRequests->message_cs_Activity_ServerServerPlayerGet, commandType, fields);
}

// Both texts are copied into the record, which then owns them, so the caller's views need to stay
// valid only during this call.
BuiltRequest cs_REPORT(int commandType, std::int64_t targetPid, std::string_view targetPname,
                       std::int32_t serverid, std::string_view desc) {
    cs_REPORT_fields fields;
    fields.targetPid = targetPid;
    fields.targetPname = std::string(targetPname);
    fields.serverid = serverid;
    fields.desc = std::string(desc);
    return buildRequest(profileRequests->message_cs_REPORT, commandType, fields);
}

// A reply's id is its request's block plus the command: 7000 + 1, 1800 + 47 and 7200 + 4.
GAME_REGISTER_MESSAGE(7001, "message_sc_governmentLV_UP", wire::decode<sc_governmentLV_UP>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1847, "message_sc_Activity_ServerServerPlayerGet",
                      wire::decode<sc_Activity_ServerServerPlayerGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7204, "message_sc_REPORT", wire::decode<sc_REPORT>, ProtocolManager::broadcast)

}  // namespace game
