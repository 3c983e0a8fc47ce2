/*
 * Builds the requests of the children block and registers the decoders for their replies. Each
 * builder picks its module from the shared childrenRequests set, adds the child's fields where the
 * command has some, and hands the BuiltRequest back to its caller. The command type is passed on
 * unchecked, so the caller must give the number that belongs to the function it calls. A reply
 * comes in under its own id, is decoded into the matching sc_ struct and is paired with
 * ProtocolManager::broadcast.
 */
#include "client/message/children/childrenMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

using M = ChildrenRequestModules;

// The member pointer selects the module, so one body serves the three requests whose only field is
// the child's sid. The header makes the Recovery and Keju field types aliases of the Train one; if
// either gains a field, it needs its own struct and can no longer go through here.
BuiltRequest withChild(RequestModule M::*which, int type, std::int64_t sid) {
    cs_Children_Train_fields fields;
    fields.sid = sid;
    return buildRequest((*childrenRequests).*which, type, fields);
}

}  // namespace

// Fills its own struct because the name follows the sid; an empty name is passed on like any
// other.
BuiltRequest cs_Children_SetName(int type, std::int64_t sid, const std::string& name) {
    cs_Children_SetName_fields fields;
    fields.sid = sid;
    fields.name = name;
    return buildRequest(childrenRequests->message_cs_Children_SetName, type, fields);
}
BuiltRequest cs_Children_Train(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Train, type, sid);
}
BuiltRequest cs_Children_Recovery(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Recovery, type, sid);
}
BuiltRequest cs_Children_Keju(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Keju, type, sid);
}
// With no fields to carry, this and the builders after it need only the command type.
BuiltRequest cs_Children_buypos(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_buypos, type);
}
BuiltRequest cs_Children_allRecovery(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allRecovery, type);
}
BuiltRequest cs_Children_allTrain(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allTrain, type);
}
BuiltRequest cs_Children_allEnergy(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allEnergy, type);
}
BuiltRequest cs_Children_all_Marriage(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_all_Marriage, type);
}

// Each id is the block plus the command type: a request sent with type 4 is answered under 5004. A
// new command needs its line here as well as its builder.
GAME_REGISTER_MESSAGE(5001, "message_sc_Children_SetName", wire::decode<sc_Children_SetName>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5002, "message_sc_Children_Train", wire::decode<sc_Children_Train>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5003, "message_sc_Children_Recovery", wire::decode<sc_Children_Recovery>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5004, "message_sc_Children_Keju", wire::decode<sc_Children_Keju>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5005, "message_sc_Children_buypos", wire::decode<sc_Children_buypos>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5006, "message_sc_Children_allRecovery", wire::decode<sc_Children_allRecovery>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5007, "message_sc_Children_allTrain", wire::decode<sc_Children_allTrain>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5008, "message_sc_Children_allEnergy", wire::decode<sc_Children_allEnergy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5009, "message_sc_Children_all_Marriage", wire::decode<sc_Children_all_Marriage>,
                      ProtocolManager::broadcast)

}  // namespace game
