/*
 * Builds the ranking and rank award requests and registers the decoders of their replies. Each
 * builder fills a small field record and passes it to buildRequest with the request module of its
 * command; the six requests that carry only a sid share bySid. Replies are decoded into their own
 * types and go out through ProtocolManager::broadcast, so nothing is stored here.
 */
#include "client/message/activity/activityRankMsgs.h"

#include "client/message/Request.h"

namespace game {

// Serves both 1806 and 1820, whose types derive from this one without adding fields. The read
// order is that of the field list in the header.
void sc_RankAwardInfo::readWire(host::ByteBuffer& b, sc_RankAwardInfo& r) {
    r.result = b.ReadShort();
    // A failed reply ends after its result code. The other fields keep their defaults, rank -1,
    // state 0 and no bands, and state 0 equals kOpen, so a receiver has to check result before
    // state.
    if (r.result != 0) return;
    r.rank = b.ReadInt();
    r.state = b.ReadShort();
    // A 64-bit whole number on the wire; a double holds it exactly up to 2^53.
    r.countdown = static_cast<double>(b.ReadLong());
    r.awardlist = wire::readList<p_activity_rankaward>(b);
}

namespace {

// The module alone decides which command is meant, since the payload is the same for its callers.
BuiltRequest bySid(RequestModule& module, int type, std::int32_t sid) {
    cs_rankSid_fields fields;
    fields.sid = sid;
    return buildRequest(module, type, fields);
}

}  // namespace

BuiltRequest cs_Activity_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Activity_RankAwardInfo, type, sid);
}
BuiltRequest cs_Activity_GetRankList(int type, std::int32_t sid, std::int8_t isalliance) {
    cs_Activity_GetRankList_fields fields;
    fields.sid = sid;
    fields.isalliance = isalliance;
    return buildRequest(activityRankRequests->message_cs_Activity_GetRankList, type, fields);
}
BuiltRequest cs_Activity_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Activity_ActivityRankAwardGet, type, sid);
}
BuiltRequest cs_Rank_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Rank_RankAwardInfo, type, sid);
}
BuiltRequest cs_Rank_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Rank_ActivityRankAwardGet, type, sid);
}
BuiltRequest cs_Alliance_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Alliance_RankAwardInfo, type, sid);
}
BuiltRequest cs_Alliance_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Alliance_ActivityRankAwardGet, type, sid);
}
// The alliance id is 64-bit and goes first, with the activity second, so this request cannot go
// through bySid.
BuiltRequest cs_Alliance_ActivityRankMemberGet(int type, std::int64_t id, std::int32_t actid) {
    cs_Alliance_ActivityRankMemberGet_fields fields;
    fields.id = id;
    fields.actid = actid;
    return buildRequest(activityRankRequests->message_cs_Alliance_ActivityRankMemberGet, type, fields);
}

// A reply's number is 1800 plus its request's command: command 6 is answered by 1806 and command
// 30 by 1830.
GAME_REGISTER_MESSAGE(1806, "message_sc_Activity_RankAwardInfo", wire::decode<sc_Activity_RankAwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1808, "message_sc_Activity_GetRankList", wire::decode<sc_Activity_GetRankList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1810, "message_sc_Activity_ActivityRankAwardGet",
                      wire::decode<sc_Activity_ActivityRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1820, "message_sc_Rank_RankAwardInfo", wire::decode<sc_Rank_RankAwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1821, "message_sc_Rank_ActivityRankAwardGet",
                      wire::decode<sc_Rank_ActivityRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1828, "message_sc_Alliance_RankAwardInfo", wire::decode<sc_Alliance_RankAwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1829, "message_sc_Alliance_ActivityRankAwardGet",
                      wire::decode<sc_Alliance_ActivityRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1830, "message_sc_Alliance_ActivityRankMemberGet",
                      wire::decode<sc_Alliance_ActivityRankMemberGet>, ProtocolManager::broadcast)

}  // namespace game
