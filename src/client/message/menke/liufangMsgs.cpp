/*
 * Encodes the three cage commands with the modules of liufangRequests and registers a decoder for
 * each reply, which ProtocolManager::broadcast then receives.
 */
#include "client/message/menke/liufangMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_LiufangMenke_AddSize(int type) {
    return buildCommandRequest(liufangRequests->message_cs_LiufangMenke_AddSize, type);
}
// Cages count from 1, so a zero-based slot index needs 1 added before the call; the range is not
// checked here. Both arguments are 32-bit integers, so a swap compiles.
BuiltRequest cs_LiufangMenke_PutIn(int type, std::int32_t position, std::int32_t menkeID) {
    cs_LiufangMenke_PutIn_fields fields;
    fields.position = position;
    fields.menkeID = menkeID;
    return buildRequest(liufangRequests->message_cs_LiufangMenke_PutIn, type, fields);
}
BuiltRequest cs_LiufangMenke_PutOut(int type, std::int32_t menkeID) {
    cs_LiufangMenke_PutOut_fields fields;
    fields.menkeID = menkeID;
    return buildRequest(liufangRequests->message_cs_LiufangMenke_PutOut, type, fields);
}

// Type 3 passed to cs_LiufangMenke_PutIn is answered as 2303.
GAME_REGISTER_MESSAGE(2302, "message_sc_LiufangMenke_AddSize", wire::decode<sc_LiufangMenke_AddSize>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2303, "message_sc_LiufangMenke_PutIn", wire::decode<sc_LiufangMenke_PutIn>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2304, "message_sc_LiufangMenke_PutOut", wire::decode<sc_LiufangMenke_PutOut>,
                      ProtocolManager::broadcast)

}  // namespace game
