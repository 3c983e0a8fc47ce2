/*
 * Builds the four requests of block 2400 and registers their reply decoders. Listing and adding a
 * seat send the command type alone, while putting in and taking out fill a fields struct first.
 */
#include "client/message/confidante/liufangWifeMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_LiufangWife_GetList(int type) {
    return buildCommandRequest(liufangWifeRequests->message_cs_LiufangWife_GetList, type);
}
BuiltRequest cs_LiufangWife_AddSize(int type) {
    return buildCommandRequest(liufangWifeRequests->message_cs_LiufangWife_AddSize, type);
}
// Position and wifeID have the same type, so the compiler does not catch a swap; neither is
// checked here.
BuiltRequest cs_LiufangWife_PutIn(int type, std::int32_t position, std::int32_t wifeID) {
    cs_LiufangWife_PutIn_fields fields;
    fields.position = position;
    fields.wifeID = wifeID;
    return buildRequest(liufangWifeRequests->message_cs_LiufangWife_PutIn, type, fields);
}
// The confidante alone identifies the seat to clear, so no position is sent.
BuiltRequest cs_LiufangWife_PutOut(int type, std::int32_t wifeID) {
    cs_LiufangWife_PutOut_fields fields;
    fields.wifeID = wifeID;
    return buildRequest(liufangWifeRequests->message_cs_LiufangWife_PutOut, type, fields);
}

// Only 2401 brings seat data; the other three decode to a result without a list.
GAME_REGISTER_MESSAGE(2401, "message_sc_LiufangWife_GetList", wire::decode<sc_LiufangWife_GetList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2402, "message_sc_LiufangWife_AddSize", wire::decode<sc_LiufangWife_AddSize>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2403, "message_sc_LiufangWife_PutIn", wire::decode<sc_LiufangWife_PutIn>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2404, "message_sc_LiufangWife_PutOut", wire::decode<sc_LiufangWife_PutOut>,
                      ProtocolManager::broadcast)

}  // namespace game
