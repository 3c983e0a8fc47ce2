/*
 * Builds the alliance boss requests and routes their replies and pushes. Each builder fills a
 * field record, if its command has one, and passes it with the shared request module and the
 * caller's command type to the common build functions. A reply comes back under block plus
 * command, so ranking command 26 is answered by 8100 + 26 = 8126, is decoded to its type and goes
 * to ProtocolManager::broadcast. The two pushes go to callbacks instead, which raise events; no
 * boss state is kept here.
 */
#include "client/message/alliance/allianceBossMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/Request.h"
#include "client/message/alliance/allianceMsgs.h"

namespace game {

// ---- pushes ----

void message_sc_broadcast_AllianceActivityOpen_callBack(const MsgData&) {
    // The push has no fields to pass on, so listeners get a default-constructed record; false
    // keeps their registrations for the next opening.
    eventMgr->broadcastEvent(EventType::AllianceActivityOpen, false, EventParams(sc_broadcast_Alliance{}));
}
void message_sc_broadcast_AllianceActivityClose_callBack(const MsgData& push) {
    // The label is made from the push's own id, 30042, so it has to change along with the
    // registration below.
    gameTools::printMsg(gameTools::pushMsgLabel(30042), push);
    // Unlike the opening event this one is raised without params, so a listener must not expect a
    // record.
    eventMgr->broadcastEvent(EventType::AllianceActivityClose, false);
}

// ---- requests ----

namespace {

AllianceBossRequestModules& modules() {
    return allianceBossRequests.get();
}

}  // namespace

// Both values go out as given, without a range check here; openType is 16 bits wide while id is
// 32.
BuiltRequest cs_AllianceActivityOpen(int commandType, std::int32_t id, std::int16_t openType) {
    cs_AllianceActivityOpen_fields fields;
    fields.id = id;
    fields.openType = openType;
    return buildRequest(modules().message_cs_AllianceActivityOpen, commandType, fields);
}
BuiltRequest cs_AllianceActivityStatus(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceActivityStatus, commandType);
}
// The reply names neither the boss nor the retainer, so a caller that needs them must remember
// what it sent.
BuiltRequest cs_AllianceActivityFight(int commandType, std::int32_t activityID, std::int32_t menkeID) {
    cs_AllianceActivityFight_fields fields;
    fields.activityID = activityID;
    fields.menkeID = menkeID;
    return buildRequest(modules().message_cs_AllianceActivityFight, commandType, fields);
}
// The reply carries the result alone, so the caller has to keep menkeID to know which retainer was
// reset.
BuiltRequest cs_AllianceActivityResetMenke(int commandType, std::int32_t menkeID) {
    cs_AllianceActivityResetMenke_fields fields;
    fields.menkeID = menkeID;
    return buildRequest(modules().message_cs_AllianceActivityResetMenke, commandType, fields);
}
// A count of -1 passes through unchanged as the request for all entries. The log entries carry no
// activityID, so the caller must remember which boss it asked about.
BuiltRequest cs_AllianceActivityLog(int commandType, std::int32_t activityID, std::int32_t count) {
    cs_AllianceActivityLog_fields fields;
    fields.activityID = activityID;
    fields.count = count;
    return buildRequest(modules().message_cs_AllianceActivityLog, commandType, fields);
}
BuiltRequest cs_AllianceActivityRank(int commandType, std::int32_t activityID) {
    cs_AllianceActivityRank_fields fields;
    fields.activityID = activityID;
    return buildRequest(modules().message_cs_AllianceActivityRank, commandType, fields);
}

// ---- replies ----

GAME_REGISTER_MESSAGE(8113, "message_sc_AllianceActivityOpen", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8114, "message_sc_AllianceActivityStatus", wire::decode<sc_AllianceActivityStatus>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8115, "message_sc_AllianceActivityFight", wire::decode<sc_AllianceActivityFight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8116, "message_sc_AllianceActivityResetMenke", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8117, "message_sc_AllianceActivityLog", wire::decode<sc_AllianceActivityLog>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8126, "message_sc_AllianceActivityRank", wire::decode<sc_AllianceActivityRank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30035, "message_sc_broadcast_AllianceActivityOpen", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceActivityOpen_callBack(d); })
GAME_REGISTER_MESSAGE(30042, "message_sc_broadcast_AllianceActivityClose",
                      wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceActivityClose_callBack(d); })

}  // namespace game
