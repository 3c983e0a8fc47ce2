/*
 * Builds the estate's collection requests and the affairs answer, and registers the decoders for
 * their replies and for push 30018. Each builder pairs its module in estateRequests with the
 * command type the caller passes; nothing here checks that the two belong together. Replies go
 * from wire::decode to ProtocolManager::broadcast, while the push goes to a handler that only logs
 * it.
 */
#include "client/message/estate/estateMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

#include <nlohmann/json.hpp>

namespace game {

BuiltRequest cs_operate_business(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_business, commandType);
}

BuiltRequest cs_operate_agriculture(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_agriculture, commandType);
}

BuiltRequest cs_operate_recruit(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_recruit, commandType);
}

BuiltRequest cs_operate_onekey(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_onekey, commandType);
}

// Unlike the four collection builders above, this one needs a fields record, so it goes through
// buildRequest.
BuiltRequest cs_operate_recovery(int type, std::int16_t otype) {
    cs_operate_recovery_fields fields;
    fields.otype = otype;
    return buildRequest(estateRequests->message_cs_operate_recovery, type, fields);
}

// The index is passed on unchecked, so the caller must keep it to 0 or 1.
BuiltRequest cs_governmentGET_GOVERNMENT_AWARD(int commandType, std::int16_t answerIndex) {
    cs_governmentGET_GOVERNMENT_AWARD_fields fields;
    fields.answerIndex = answerIndex;
    return buildRequest(estateRequests->message_cs_governmentGET_GOVERNMENT_AWARD, commandType, fields);
}

void message_sc_broadcast_resetOperate_callBack(const sc_broadcast_resetOperate& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30018), push);
}

// Keys are block plus command: one-key collection, command 5 of block 6000, is answered under
// 6005.
GAME_REGISTER_MESSAGE(6001, "message_sc_operate_business", wire::decode<sc_operate_business>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6002, "message_sc_operate_agriculture", wire::decode<sc_operate_agriculture>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6003, "message_sc_operate_recruit", wire::decode<sc_operate_recruit>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6005, "message_sc_operate_recovery", wire::decode<sc_operate_recovery>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7003, "message_sc_governmentGET_GOVERNMENT_AWARD",
                      wire::decode<sc_governmentGET_GOVERNMENT_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30018, "message_sc_broadcast_resetOperate", wire::decode<sc_broadcast_resetOperate>,
                      [](int, const MsgData& d) {
                          // A message of another type yields null here and is dropped without
                          // logging.
                          if (const auto* push = msgAs<sc_broadcast_resetOperate>(d))
                              message_sc_broadcast_resetOperate_callBack(*push);
                      })

}  // namespace game
