/*
 * Builds the eight explore requests and registers a decoder for each of their replies. A builder
 * copies its arguments into a fields record and passes it with a module of yaohouRequests and the
 * command type to buildRequest. The replies are read by the generic decoder alone, so their layout
 * rests entirely on the fields their types declare.
 */
#include "client/message/yaohou/yaohouMsgs.h"

#include "client/message/Request.h"

namespace game {

// Type is passed on unchecked, so it must be the command that belongs to this module. The same
// holds for the builders below.
BuiltRequest cs_Explore_MainInfoGet(int type, std::int32_t actid) {
    cs_Explore_MainInfoGet_fields fields;
    fields.actid = actid;
    return buildRequest(yaohouRequests->message_cs_Explore_MainInfoGet, type, fields);
}
BuiltRequest cs_Explore_StartExploreGet(int type, std::int32_t actid) {
    cs_Explore_StartExploreGet_fields fields;
    fields.actid = actid;
    return buildRequest(yaohouRequests->message_cs_Explore_StartExploreGet, type, fields);
}
// Both values are 32-bit integers, so swapping actid and objectid would compile and ask about the
// wrong thing.
BuiltRequest cs_Explore_FightInfoGet(int type, std::int32_t actid, std::int32_t objectid) {
    cs_Explore_FightInfoGet_fields fields;
    fields.actid = actid;
    fields.objectid = objectid;
    return buildRequest(yaohouRequests->message_cs_Explore_FightInfoGet, type, fields);
}
// Needs the same actid and objectid pair as the fight info request, and adds the guest who is to
// fight.
BuiltRequest cs_Explore_StartFight(int type, std::int32_t actid, std::int32_t objectid,
                                   std::int32_t guestid) {
    cs_Explore_StartFight_fields fields;
    fields.actid = actid;
    fields.objectid = objectid;
    fields.guestid = guestid;
    return buildRequest(yaohouRequests->message_cs_Explore_StartFight, type, fields);
}
BuiltRequest cs_Explore_GetAllianceObjectInfo(int type, std::int32_t actid) {
    cs_Explore_GetAllianceObjectInfo_fields fields;
    fields.actid = actid;
    return buildRequest(yaohouRequests->message_cs_Explore_GetAllianceObjectInfo, type, fields);
}
// The second value is a guest here, in the place where the fight info request has an object.
BuiltRequest cs_Explore_SetGuestRecovery(int type, std::int32_t actid, std::int32_t guestid) {
    cs_Explore_SetGuestRecovery_fields fields;
    fields.actid = actid;
    fields.guestid = guestid;
    return buildRequest(yaohouRequests->message_cs_Explore_SetGuestRecovery, type, fields);
}
// Carries a sid and no actid, unlike the builders above.
BuiltRequest cs_Activity_ExploreActivityItemGet(int type, std::int32_t sid) {
    cs_Activity_ExploreActivityItemGet_fields fields;
    fields.sid = sid;
    return buildRequest(yaohouRequests->message_cs_Activity_ExploreActivityItemGet, type, fields);
}
// Has no fields to fill, hence buildCommandRequest in place of buildRequest.
BuiltRequest cs_Activity_ExploreActivityBuyCount(int type) {
    return buildCommandRequest(yaohouRequests->message_cs_Activity_ExploreActivityBuyCount, type);
}

// Keys 1831 to 1838 follow the order of the builders above. Each key must stay with its own type:
// a decoder under the wrong key would read the bytes by another reply's field list.
GAME_REGISTER_MESSAGE(1831, "message_sc_Explore_MainInfoGet", wire::decode<sc_Explore_MainInfoGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1832, "message_sc_Explore_StartExploreGet", wire::decode<sc_Explore_StartExploreGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1833, "message_sc_Explore_FightInfoGet", wire::decode<sc_Explore_FightInfoGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1834, "message_sc_Explore_StartFight", wire::decode<sc_Explore_StartFight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1835, "message_sc_Explore_GetAllianceObjectInfo",
                      wire::decode<sc_Explore_GetAllianceObjectInfo>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1836, "message_sc_Explore_SetGuestRecovery", wire::decode<sc_Explore_SetGuestRecovery>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1837, "message_sc_Activity_ExploreActivityItemGet",
                      wire::decode<sc_Activity_ExploreActivityItemGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1838, "message_sc_Activity_ExploreActivityBuyCount",
                      wire::decode<sc_Activity_ExploreActivityBuyCount>, ProtocolManager::broadcast)

}  // namespace game
