/*
 * Turns the expedition's five actions into requests on the modules held by taofaRequests, and
 * binds each reply key to its decoder and to ProtocolManager::broadcast. The three queries send a
 * command alone, while the two fights fill a fields record first. The command number comes from
 * the caller, and a reply's key is the block plus that number: command 3 of block 6100 is answered
 * under 6103.
 */
#include "client/message/taofa/taofaMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_taofa_get_info(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_info, commandType);
}

BuiltRequest cs_taofa_fight(int commandType, std::int32_t sid, std::int8_t index) {
    cs_taofa_fight_fields fields;
    fields.sid = sid;
    fields.index = index;
    return buildRequest(taofaRequests->message_cs_taofa_fight, commandType, fields);
}

// Here sid ends the sweep, whereas in cs_taofa_fight it is the current wave; both are 32-bit wave
// ids, so the compiler won't catch a mix-up.
BuiltRequest cs_taofa_onekey_fight(int commandType, std::int32_t sid) {
    cs_taofa_onekey_fight_fields fields;
    fields.sid = sid;
    return buildRequest(taofaRequests->message_cs_taofa_onekey_fight, commandType, fields);
}

BuiltRequest cs_taofa_get_rank(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_rank, commandType);
}

BuiltRequest cs_taofa_get_onekey_fight(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_onekey_fight, commandType);
}

GAME_REGISTER_MESSAGE(6101, "message_sc_taofa_get_info", wire::decode<sc_taofa_get_info>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6102, "message_sc_taofa_fight", wire::decode<sc_taofa_fight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6103, "message_sc_taofa_onekey_fight", wire::decode<sc_taofa_onekey_fight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6104, "message_sc_taofa_get_rank", wire::decode<sc_taofa_get_rank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6105, "message_sc_taofa_get_onekey_fight", wire::decode<sc_taofa_get_onekey_fight>,
                      ProtocolManager::broadcast)

}  // namespace game
