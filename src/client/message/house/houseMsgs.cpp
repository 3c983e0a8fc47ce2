/*
 * Builds two requests that consist of the command type alone and registers the decoders of their
 * replies for broadcast.
 */
#include "client/message/house/houseMsgs.h"

namespace game {

BuiltRequest cs_operate_getstate(int commandType) {
    return buildCommandRequest(houseRequests->message_cs_operate_getstate, commandType);
}

BuiltRequest cs_Multiple_Parameter_Info(int commandType) {
    return buildCommandRequest(houseRequests->message_cs_Multiple_Parameter_Info, commandType);
}

// A reply id is block plus command: 6000 + 6 = 6006, and 1800 + 59 = 1859.
GAME_REGISTER_MESSAGE(6006, "message_sc_operate_getstate", wire::decode<sc_operate_getstate>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1859, "message_sc_Multiple_Parameter_Info", wire::decode<sc_Multiple_Parameter_Info>,
                      ProtocolManager::broadcast)

}  // namespace game
