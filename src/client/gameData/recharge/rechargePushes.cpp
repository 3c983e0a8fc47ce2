// The purchase road's two pushes, handed whole to the recharge model: 30004 (the new gold total
// with the reason of the change) and 30012 (the purchases left of a limited-time pack).

#include "client/gameData/recharge/rechargeData.h"
#include "client/message/ProtocolManager.h"

namespace game {

void message_sc_broadcast_RESET_GOLD_callBack(const sc_broadcast_RESET_GOLD& push) {
    rechargeData->onResetGold(push.reasonType, push.gold);
}

void message_sc_broadcast_resetLevelDirectWelfare_callBack(const sc_broadcast_resetLevelDirectWelfare& push) {
    rechargeData->onResetLevelDirectWelfare(push.chargeItemSid, push.buyCount);
}

// The banquet's result push shares the id 30012; its handler only logged, so the id serves the
// limited-time packs.
GAME_REGISTER_MESSAGE(30004, "message_sc_broadcast_RESET_GOLD", wire::decode<sc_broadcast_RESET_GOLD>,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_RESET_GOLD>(d))
                              message_sc_broadcast_RESET_GOLD_callBack(*push);
                      })
GAME_REGISTER_MESSAGE(30012, "message_sc_broadcast_resetLevelDirectWelfare",
                      wire::decode<sc_broadcast_resetLevelDirectWelfare>, [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetLevelDirectWelfare>(d))
                              message_sc_broadcast_resetLevelDirectWelfare_callBack(*push);
                      })

}  // namespace game
