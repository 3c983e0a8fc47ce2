/*
 * Builds the contest's yamen requests and registers their replies. Requests without fields go
 * through one small helper, while the others fill a field record first; both ways end in the
 * shared request builders with a module from the singleton. The replies have no decoders of their
 * own: they use the serverYamenDecode functions, so a change to one of those also changes how
 * these replies are read.
 */
#include "client/message/juedi/juediYamenMsgs.h"

#include "client/message/Request.h"
#include "client/message/yamen/yamenMsgs.h"

namespace game {

namespace {

using M = JuediYamenRequestModules;

// Takes a pointer to member, so a caller names the module and the singleton is looked up only
// here, at the time of the call.
BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*juediYamenRequests).*which, type);
}

}  // namespace

BuiltRequest cs_Juedi_YaMenGET_INFO(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_INFO, type);
}
// The target is a 32-bit server id followed by a 64-bit player id. menkeSid is 32-bit like the
// server id, so mixing those two up would compile.
BuiltRequest cs_Juedi_YaMenmission(int type, std::int8_t missionType, std::int32_t targetServerId,
                                   std::int64_t targetPid, std::int32_t menkeSid) {
    cs_Juedi_YaMenmission_fields fields;
    fields.missionType = missionType;
    fields.targetServerId = targetServerId;
    fields.targetPid = targetPid;
    fields.menkeSid = menkeSid;
    return buildRequest(juediYamenRequests->message_cs_Juedi_YaMenmission, type, fields);
}
// The retainer goes in 32 bits here, whereas the stage fight request sends it in 16.
BuiltRequest cs_Juedi_YaMenFIGHT(int type, std::int32_t menkeSid) {
    cs_Juedi_YaMenFIGHT_fields fields;
    fields.menkeSid = menkeSid;
    return buildRequest(juediYamenRequests->message_cs_Juedi_YaMenFIGHT, type, fields);
}
// index is a signed byte, so it cannot go above 127.
BuiltRequest cs_Juedi_YaMenBUY_FIGHT_ADD(int type, std::int8_t index) {
    cs_Juedi_YaMenBUY_FIGHT_ADD_fields fields;
    fields.index = index;
    return buildRequest(juediYamenRequests->message_cs_Juedi_YaMenBUY_FIGHT_ADD, type, fields);
}
BuiltRequest cs_Juedi_YaMenGET_SERVER_LOG(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_SERVER_LOG, type);
}
BuiltRequest cs_Juedi_YaMenGET_MY_Player_LOG(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_MY_Player_LOG, type);
}
// Names the target by the same server and player pair, in the same order, as the mission request.
BuiltRequest cs_Juedi_YaMenGET_TARGET_YAMEN(int type, std::int32_t targetServerId, std::int64_t targetPid) {
    cs_Juedi_YaMenGET_TARGET_YAMEN_fields fields;
    fields.targetServerId = targetServerId;
    fields.targetPid = targetPid;
    return buildRequest(juediYamenRequests->message_cs_Juedi_YaMenGET_TARGET_YAMEN, type, fields);
}
BuiltRequest cs_Juedi_YaMenONE_KEY_FIGHT(int type) {
    return bare(&M::message_cs_Juedi_YaMenONE_KEY_FIGHT, type);
}

// The ids run from 3101 to 3104 and from 3106 to 3109, with nothing registered here for 3105. The
// contest's city replies, 3121 and 3122, share the 3100 range, so a new id must avoid both sets.
GAME_REGISTER_MESSAGE(3101, "message_sc_Juedi_YaMenGET_INFO", serverYamenDecode::info,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3102, "message_sc_Juedi_YaMenmission", serverYamenDecode::mission,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3103, "message_sc_Juedi_YaMenFIGHT", serverYamenDecode::fight,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3104, "message_sc_Juedi_YaMenBUY_FIGHT_ADD", serverYamenDecode::buyFightAdd,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3106, "message_sc_Juedi_YaMenGET_SERVER_LOG", serverYamenDecode::serverLog,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3107, "message_sc_Juedi_YaMenGET_MY_Player_LOG", serverYamenDecode::myLog,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3108, "message_sc_Juedi_YaMenGET_TARGET_YAMEN", serverYamenDecode::target,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3109, "message_sc_Juedi_YaMenONE_KEY_FIGHT", serverYamenDecode::oneKey,
                      ProtocolManager::broadcast)

}  // namespace game
