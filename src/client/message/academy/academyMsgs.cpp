/*
 * Builds the requests of the academy block and registers the decoders of its replies and of push
 * 30030. Requests without fields share one helper, while those naming a room or desk fill a field
 * record first. Decoded replies go straight to the broadcast handler; only the push has a handler
 * here, which prints a notice and turns the status into an event.
 */
#include "client/message/academy/academyMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/Request.h"

namespace game {

// The notice is printed for every status, before the branch. Only status 0 passes a name on with
// its event; any other value, say 1, sends the reload event without params.
void message_sc_broadcast_sendHanlinSeize_callBack(const sc_broadcast_sendHanlinSeize& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30030), push);
    if (push.status == 0)
        eventMgr->broadcastEvent(EventType::Broad_HanlinSeize, false,
                                 EventParams(std::vector<std::string>{push.name}));
    else
        eventMgr->broadcastEvent(EventType::Broad_HanlinReload, false);
}

namespace {

using M = AcademyRequestModules;

// Takes a pointer to member, so one function serves every request that carries nothing after its
// command type. The modules object is dereferenced first because `.*` needs the object itself.
BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*academyRequests).*which, type);
}

}  // namespace

BuiltRequest cs_hanlinGetList(int type) {
    return bare(&M::message_cs_hanlinGetList, type);
}
BuiltRequest cs_hanlinGetTeam(int type, std::int64_t teamID) {
    cs_hanlinGetTeam_fields fields;
    fields.teamID = teamID;
    return buildRequest(academyRequests->message_cs_hanlinGetTeam, type, fields);
}
BuiltRequest cs_hanlinCreate(int type) {
    return bare(&M::message_cs_hanlinCreate, type);
}
BuiltRequest cs_hanlinQuery(int type, std::int64_t teamID) {
    cs_hanlinQuery_fields fields;
    fields.teamID = teamID;
    return buildRequest(academyRequests->message_cs_hanlinQuery, type, fields);
}
// Unlike the queries, this request carries two fields; the record's field list puts teamID before
// position.
BuiltRequest cs_hanlinSeize(int type, std::int64_t teamID, std::int8_t position) {
    cs_hanlinSeize_fields fields;
    fields.teamID = teamID;
    fields.position = position;
    return buildRequest(academyRequests->message_cs_hanlinSeize, type, fields);
}
BuiltRequest cs_hanlinLevelUp(int type) {
    return bare(&M::message_cs_hanlinLevelUp, type);
}
BuiltRequest cs_hanlinHMG(int type) {
    return bare(&M::message_cs_hanlinHMG, type);
}

// The id picks the decoder: 2203 reuses the record of 2202, so a created room arrives in the same
// form as a fetched one.
GAME_REGISTER_MESSAGE(2201, "message_sc_hanlinGetList", wire::decode<sc_hanlinGetList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2202, "message_sc_hanlinGetTeam", wire::decode<sc_hanlinGetTeam>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2203, "message_sc_hanlinCreate", wire::decode<sc_hanlinGetTeam>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2204, "message_sc_hanlinQuery", wire::decode<sc_hanlinQuery>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2205, "message_sc_hanlinSeize", wire::decode<sc_hanlinSeize>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2206, "message_sc_hanlinLevelUp", wire::decode<sc_hanlinLevelUp>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2207, "message_sc_hanlinHMG", wire::decode<sc_hanlinHMG>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30030, "message_sc_broadcast_sendHanlinSeize", wire::decode<sc_broadcast_sendHanlinSeize>,
                      [](int, const MsgData& d) {
                          // The cast yields a pointer that is tested first, so the callback gets a
                          // reference only to a message of the expected type.
                          if (const auto* push = msgAs<sc_broadcast_sendHanlinSeize>(d))
                              message_sc_broadcast_sendHanlinSeize_callBack(*push);
                      })

}  // namespace game
