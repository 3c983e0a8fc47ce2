/*
 * Encodes the two punishment requests and registers the decoders for block 1300's replies and the
 * new-prisoner push. Replies go on to ProtocolManager::broadcast for whoever listens, while the
 * push goes to its own handler here and ends in the log.
 */
#include "client/message/prison/prisonMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

namespace game {

void message_sc_broadcast_sendNewPrisoner_callBack(const sc_broadcast_sendNewPrisoner& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30026), push);
}

// The record's GAME_FIELDS list sets the order, isonekey before sid; the order of the assignments
// here has no effect.
BuiltRequest cs_Prison_Punish(int commandType, std::int16_t isonekey, std::int32_t sid) {
    cs_Prison_Punish_fields fields;
    fields.isonekey = isonekey;
    fields.sid = sid;
    return buildRequest(prisonRequests->message_cs_Prison_Punish, commandType, fields);
}

BuiltRequest cs_Prison_OneKeyPunish(int commandType) {
    return buildCommandRequest(prisonRequests->message_cs_Prison_OneKeyPunish, commandType);
}

GAME_REGISTER_MESSAGE(1301, "message_sc_Prison_GetList", wire::decode<sc_Prison_GetList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1302, "message_sc_Prison_Punish", wire::decode<sc_Prison_Punish>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1303, "message_sc_Prison_OneKeyPunish", wire::decode<sc_Prison_OneKeyPunish>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30026, "message_sc_broadcast_sendNewPrisoner",
                      wire::decode<sc_broadcast_sendNewPrisoner>, [](int, const MsgData& d) {
                          // The handler receives the base type, so msgAs has to yield the push
                          // type first; on a null result the message is dropped without a log
                          // entry.
                          if (const auto* push = msgAs<sc_broadcast_sendNewPrisoner>(d))
                              message_sc_broadcast_sendNewPrisoner_callBack(*push);
                      })

}  // namespace game
