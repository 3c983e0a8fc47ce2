/*
 * Builds the eight requests of the invading-army dungeon and registers the decoders of replies
 * 1501 to 1508. A builder copies its arguments into a fields record, or sends the command type
 * alone, and uses its own module from fubenRequests. Each reply is decoded into its struct and
 * handed to ProtocolManager::broadcast, so acting on the result is left to the receivers.
 */
#include "client/message/fuben/fubenMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_WarZone_GetNowWar(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetNowWar, commandType);
}

// The 16-bit wartype picks the phase to enter, 2 for the army and 1 for the boss; other values are
// not refused here.
BuiltRequest cs_WarZone_EnterWar(int commandType, std::int16_t wartype) {
    cs_WarZone_EnterWar_fields fields;
    fields.wartype = wartype;
    return buildRequest(fubenRequests->message_cs_WarZone_EnterWar, commandType, fields);
}

BuiltRequest cs_WarZone_AttackMongolia(int commandType, std::int32_t sid) {
    cs_WarZone_AttackMongolia_fields fields;
    fields.sid = sid;
    return buildRequest(fubenRequests->message_cs_WarZone_AttackMongolia, commandType, fields);
}

// The fields type is an alias of the army strike's, so a field added for one strike changes both
// requests.
BuiltRequest cs_WarZone_AttackVormek(int commandType, std::int32_t sid) {
    cs_WarZone_AttackVormek_fields fields;
    fields.sid = sid;
    return buildRequest(fubenRequests->message_cs_WarZone_AttackVormek, commandType, fields);
}

// Keep commandType a parameter: the same builder serves rankings with 5 and the shop with 6, and
// the latter is answered under 1506.
BuiltRequest cs_WarZone_GetWarRank(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetWarRank, commandType);
}

BuiltRequest cs_WarZone_GetWarShop(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetWarShop, commandType);
}

BuiltRequest cs_WarZone_GetWarBuy(int commandType, std::int32_t itemid) {
    cs_WarZone_GetWarBuy_fields fields;
    fields.itemid = itemid;
    return buildRequest(fubenRequests->message_cs_WarZone_GetWarBuy, commandType, fields);
}

// Both values are needed: wartype 2 with sid 17, for example, asks for retainer 17 in the army
// phase.
BuiltRequest cs_WarZone_UseToken(int commandType, std::int16_t wartype, std::int32_t sid) {
    cs_WarZone_UseToken_fields fields;
    fields.wartype = wartype;
    fields.sid = sid;
    return buildRequest(fubenRequests->message_cs_WarZone_UseToken, commandType, fields);
}

// A key must match the block plus the command sent, as 1500 + 3 gives 1503 for the army strike,
// and its decoder must name the same reply's struct.
GAME_REGISTER_MESSAGE(1501, "message_sc_WarZone_GetNowWar", wire::decode<sc_WarZone_GetNowWar>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1502, "message_sc_WarZone_EnterWar", wire::decode<sc_WarZone_EnterWar>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1503, "message_sc_WarZone_AttackMongolia", wire::decode<sc_WarZone_AttackMongolia>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1504, "message_sc_WarZone_AttackVormek", wire::decode<sc_WarZone_AttackVormek>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1505, "message_sc_WarZone_GetWarRank", wire::decode<sc_WarZone_GetWarRank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1506, "message_sc_WarZone_GetWarShop", wire::decode<sc_WarZone_GetWarShop>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1507, "message_sc_WarZone_GetWarBuy", wire::decode<sc_WarZone_GetWarBuy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1508, "message_sc_WarZone_UseToken", wire::decode<sc_WarZone_UseToken>,
                      ProtocolManager::broadcast)

}  // namespace game
