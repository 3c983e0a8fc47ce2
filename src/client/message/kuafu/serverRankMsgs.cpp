/*
 * Builds the eight requests for cross-server rankings and awards and registers a decoder for each
 * of their replies. Each public builder picks its request module by a member pointer and hands it
 * to one of two shared helpers, one for requests carrying only the sid and one for award claims.
 * The replies are decoded field by field and passed to the protocol manager's broadcast.
 */
#include "client/message/kuafu/serverRankMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

using M = ServerRankRequestModules;

// Six commands share this body because their field records are aliases of one type holding just
// the sid. A command that gains a field of its own needs its own record and can no longer go
// through here.
BuiltRequest withSid(RequestModule M::*which, int type, std::int32_t sid) {
    cs_Activity_ServerRankInfo_fields fields;
    fields.sid = sid;
    return buildRequest((*serverRankRequests).*which, type, fields);
}

// Serves both claims, whose records are the same type. The kind goes out as given, 0 for the
// personal award and 1 for the server's, with no check here.
BuiltRequest claim(RequestModule M::*which, int type, std::int32_t sid, std::int16_t awardtype) {
    cs_Activity_ServerRankAwardGet_fields fields;
    fields.sid = sid;
    fields.awardtype = awardtype;
    return buildRequest((*serverRankRequests).*which, type, fields);
}

}  // namespace

// The command type comes from the caller and is not checked against the module. All eight modules
// name block 1800, so the type has to be the one of the function called, here 39.
BuiltRequest cs_Activity_ServerRankInfo(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerRankInfo, type, sid);
}
BuiltRequest cs_Activity_ServerWarInfo(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerWarInfo, type, sid);
}
BuiltRequest cs_Activity_ServerRankAwardList(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerRankAwardList, type, sid);
}
BuiltRequest cs_Activity_ServerWarAwardList(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerWarAwardList, type, sid);
}
BuiltRequest cs_Activity_ServerRankAwardGet(int type, std::int32_t sid, std::int16_t awardtype) {
    return claim(&M::message_cs_Activity_ServerRankAwardGet, type, sid, awardtype);
}
BuiltRequest cs_Activity_ServerWarAwardGet(int type, std::int32_t sid, std::int16_t awardtype) {
    return claim(&M::message_cs_Activity_ServerWarAwardGet, type, sid, awardtype);
}
BuiltRequest cs_Activity_ServerPlayerRankList(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerPlayerRankList, type, sid);
}
BuiltRequest cs_Activity_ServerServerRankList(int type, std::int32_t sid) {
    return withSid(&M::message_cs_Activity_ServerServerRankList, type, sid);
}

// Each key is the block plus the command type, so command 42 is answered under 1800 + 42 = 1842.
// 1841 and 1842 have one layout but are decoded into separate types.
GAME_REGISTER_MESSAGE(1839, "message_sc_Activity_ServerRankInfo", wire::decode<sc_Activity_ServerRankInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1840, "message_sc_Activity_ServerWarInfo", wire::decode<sc_Activity_ServerWarInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1841, "message_sc_Activity_ServerRankAwardList",
                      wire::decode<sc_Activity_ServerRankAwardList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1842, "message_sc_Activity_ServerWarAwardList",
                      wire::decode<sc_Activity_ServerWarAwardList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1843, "message_sc_Activity_ServerRankAwardGet",
                      wire::decode<sc_Activity_ServerRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1844, "message_sc_Activity_ServerWarAwardGet",
                      wire::decode<sc_Activity_ServerWarAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1845, "message_sc_Activity_ServerPlayerRankList",
                      wire::decode<sc_Activity_ServerPlayerRankList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1846, "message_sc_Activity_ServerServerRankList",
                      wire::decode<sc_Activity_ServerServerRankList>, ProtocolManager::broadcast)

}  // namespace game
