/*
 * Builds the information and claim requests of the festival recharge through the shared tier
 * request builder, and registers their replies for broadcast.
 */
#include "client/message/activity/jieRiRechargeMsgs.h"

#include "client/message/activity/tierRequest.h"

namespace game {

BuiltRequest cs_Charge_MultipleAwardChargeInfo(int type, std::int32_t sid) {
    return buildTierRequest(jieRiRechargeRequests->message_cs_Charge_MultipleAwardChargeInfo, type, sid);
}
// The extra awardid is what makes this a claim of one tier.
BuiltRequest cs_Charge_MultipleAwardChargeGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(jieRiRechargeRequests->message_cs_Charge_MultipleAwardChargeGet, type, sid,
                            awardid);
}

// The replies to commands 54 and 55 are 1800 plus the command, 1854 and 1855.
GAME_REGISTER_MESSAGE(1854, "message_sc_Charge_MultipleAwardChargeInfo",
                      wire::decode<sc_Charge_MultipleAwardChargeInfo>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1855, "message_sc_Charge_MultipleAwardChargeGet",
                      wire::decode<sc_Charge_MultipleAwardChargeGet>, ProtocolManager::broadcast)

}  // namespace game
