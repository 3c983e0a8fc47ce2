/*
 * Builds the requests of the paid windows across blocks 7600, 8000, 4500 and 3300, and registers
 * the decoders of their replies. Requests with an argument fill a fields record first; the others
 * go through buildCommandRequest with the command type alone. Awards, states and prizes come back
 * only in the broadcast replies, and their fields are present only when the result is 0.
 */
#include "client/message/recharge/welfareMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_playerGET_VIP_WEEK_GIFT(int commandType, std::int32_t Viplevel) {
    cs_playerGET_VIP_WEEK_GIFT_fields fields;
    // The level is 16-bit on the wire; a value outside -32768..32767 would lose its high bits
    // here.
    fields.Viplevel = static_cast<std::int16_t>(Viplevel);
    return buildRequest(paidWelfareRequests->message_cs_playerGET_VIP_WEEK_GIFT, commandType, fields);
}
BuiltRequest cs_playerGET_FIRST_CHARGE_AWARD(int commandType) {
    return buildCommandRequest(paidWelfareRequests->message_cs_playerGET_FIRST_CHARGE_AWARD, commandType);
}
// Reply 7625 counts its positions from 1 for VIP level 0, so the zero-based vector index equals
// the level: level 3 is position 4, vipgiftstate[3].
BuiltRequest cs_playerGET_VIP_DAILY_GIFT_INFO(int commandType) {
    return buildCommandRequest(paidWelfareRequests->message_cs_playerGET_VIP_DAILY_GIFT_INFO, commandType);
}
// Takes the VIP level itself, not the list position: for the gift at position 4, pass 3. Reply
// 7626 has no fields of its own, so the new taken state does not come with it.
BuiltRequest cs_playerGET_VIP_DAILY_GIFT(int commandType, std::int32_t Viplevel) {
    cs_playerGET_VIP_DAILY_GIFT_fields fields;
    fields.Viplevel = static_cast<std::int16_t>(Viplevel);
    return buildRequest(paidWelfareRequests->message_cs_playerGET_VIP_DAILY_GIFT, commandType, fields);
}
BuiltRequest cs_playerGET_VIP_AWARD(int commandType, std::int32_t vipWelfareSid) {
    cs_playerGET_VIP_AWARD_fields fields;
    // No cast here: this sid is 32-bit, unlike the fund sids below.
    fields.vipWelfareSid = vipWelfareSid;
    return buildRequest(paidWelfareRequests->message_cs_playerGET_VIP_AWARD, commandType, fields);
}
BuiltRequest cs_BUY_FUND(int commandType, std::int32_t sid) {
    cs_BUY_FUND_fields fields;
    fields.sid = static_cast<std::int16_t>(sid);
    return buildRequest(paidWelfareRequests->message_cs_BUY_FUND, commandType, fields);
}
// The reply goes by another name, sc_DayTask_GET_FUND_AWARD; id 8006 is what links the two.
BuiltRequest cs_GET_FUND_AWARD(int commandType, std::int32_t sid) {
    cs_GET_FUND_AWARD_fields fields;
    fields.sid = static_cast<std::int16_t>(sid);
    return buildRequest(paidWelfareRequests->message_cs_GET_FUND_AWARD, commandType, fields);
}
// commandType chooses the draw and with it the reply: 1 is answered by 4501, 2 by 4502. count is
// the cost, so it does not set the number of draws.
BuiltRequest cs_turntable(int commandType, std::int32_t count) {
    cs_turntable_fields fields;
    fields.count = count;
    return buildRequest(paidWelfareRequests->message_cs_turntable, commandType, fields);
}
BuiltRequest cs_GoldPig_GetInfo(int commandType) {
    return buildCommandRequest(paidWelfareRequests->message_cs_GoldPig_GetInfo, commandType);
}

// Ids are block plus command type, so 7612 is command 12 of block 7600. Ids 4501 and 4502 share
// sc_turntable because both carry a prize list; the type alone does not tell one draw from ten.
GAME_REGISTER_MESSAGE(7612, "message_sc_playerGET_VIP_WEEK_GIFT", wire::decode<sc_playerGET_VIP_WEEK_GIFT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7608, "message_sc_playerGET_FIRST_CHARGE_AWARD",
                      wire::decode<sc_playerGET_FIRST_CHARGE_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7625, "message_sc_playerGET_VIP_DAILY_GIFT_INFO",
                      wire::decode<sc_playerGET_VIP_DAILY_GIFT_INFO>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7626, "message_sc_playerGET_VIP_DAILY_GIFT", wire::decode<sc_playerGET_VIP_DAILY_GIFT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7604, "message_sc_playerGET_VIP_AWARD", wire::decode<sc_playerGET_VIP_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8005, "message_sc_BUY_FUND", wire::decode<sc_BUY_FUND>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8006, "message_sc_DayTask_GET_FUND_AWARD", wire::decode<sc_DayTask_GET_FUND_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4501, "message_sc_turntable", wire::decode<sc_turntable>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4502, "message_sc_turntable2", wire::decode<sc_turntable>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3301, "message_sc_GoldPig_GetInfo", wire::decode<sc_GoldPig_GetInfo>,
                      ProtocolManager::broadcast)

}  // namespace game
