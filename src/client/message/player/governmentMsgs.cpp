#include "client/message/player/governmentMsgs.h"

namespace game {

namespace {

// Not written to the message log: the store sends these itself (at login, on every promotion
// check and as the affairs count rises), and the log leaves them out.
BuiltRequest buildUnlogged(RequestModule& module, int commandType) {
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

BuiltRequest cs_governmentGET_GOVERNMENT_INFO(int commandType) {
    return buildUnlogged(governmentRequests->message_cs_governmentGET_GOVERNMENT_INFO, commandType);
}

BuiltRequest cs_GET_GOVERNMENT_LV_INFO(int commandType) {
    return buildUnlogged(governmentRequests->message_cs_GET_GOVERNMENT_LV_INFO, commandType);
}

GAME_REGISTER_MESSAGE(7002, "message_sc_governmentGET_GOVERNMENT_INFO",
                      wire::decode<sc_governmentGET_GOVERNMENT_INFO>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7004, "message_sc_GET_GOVERNMENT_LV_INFO", wire::decode<sc_GET_GOVERNMENT_LV_INFO>,
                      ProtocolManager::broadcast)

}  // namespace game
