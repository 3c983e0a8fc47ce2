/*
 * Builds the ranking requests of block 1400 and ties reply ids 1401 to 1404 to their decoders. The
 * calls that take a ranktype share one helper; the cross-server ones send a command type alone.
 * Callers get back a BuiltRequest, not a ranking: the data comes later as a decoded reply handed
 * to ProtocolManager::broadcast.
 */
#include "client/message/rank/rankMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

BuiltRequest withRankType(RequestModule& module, int commandType, int ranktype) {
    cs_Rank_GetRank_fields fields;
    // The field is 16-bit, so ranktype has to fit -32768..32767; the cast keeps the low 16 bits,
    // so 65537 would go out as 1.
    fields.ranktype = static_cast<std::int16_t>(ranktype);
    return buildRequest(module, commandType, fields);
}

}  // namespace

BuiltRequest cs_Rank_GetRank(int commandType, int ranktype) {
    return withRankType(rankRequests->message_cs_Rank_GetRank, commandType, ranktype);
}
BuiltRequest cs_Rank_Worship(int commandType, int ranktype) {
    return withRankType(rankRequests->message_cs_Rank_Worship, commandType, ranktype);
}
BuiltRequest cs_Rank_GetCrossRankPlayer(int commandType) {
    return buildCommandRequest(rankRequests->message_cs_Rank_GetCrossRankPlayer, commandType);
}
BuiltRequest cs_Rank_GetCrossRankAlliance(int commandType) {
    return buildCommandRequest(rankRequests->message_cs_Rank_GetCrossRankAlliance, commandType);
}

GAME_REGISTER_MESSAGE(1401, "message_sc_Rank_GetRank", wire::decode<sc_Rank_GetRank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1402, "message_sc_Rank_Worship", wire::decode<sc_Rank_Worship>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1403, "message_sc_Rank_GetCrossRankPlayer", wire::decode<sc_Rank_GetCrossRankPlayer>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1404, "message_sc_Rank_GetCrossRankAlliance",
                      wire::decode<sc_Rank_GetCrossRankAlliance>, ProtocolManager::broadcast)

}  // namespace game
