/*
 * Builds the group purchase's two requests through the shared buildTierRequest and binds replies
 * 1857 and 1858, block 1800 plus commands 57 and 58.
 */
#include "client/message/tuangou/groupPurchaseMsgs.h"

#include "client/message/activity/tierRequest.h"

namespace game {

BuiltRequest cs_GroupPurchase_GetInfo(int type, std::int32_t sid) {
    return buildTierRequest(groupPurchaseRequests->message_cs_GroupPurchase_GetInfo, type, sid);
}
// sid names the activity and prizeid the pack within it; both are 32-bit, so swapped arguments
// still compile.
BuiltRequest cs_GroupPurchase_Buy(int type, std::int32_t sid, std::int32_t prizeid) {
    return buildTierRequest(groupPurchaseRequests->message_cs_GroupPurchase_Buy, type, sid, prizeid);
}

GAME_REGISTER_MESSAGE(1857, "message_sc_GroupPurchase_GetInfo", wire::decode<sc_GroupPurchase_GetInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1858, "message_sc_GroupPurchase_Buy", wire::decode<sc_GroupPurchase_Buy>,
                      ProtocolManager::broadcast)

}  // namespace game
