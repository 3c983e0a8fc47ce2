/*
 * Builds the requests of the purchase road and registers their replies. A builder copies its
 * arguments into a fields record and passes it to buildRequest with the module that names the
 * block. The calls return before anything is known of the outcome, which arrives through
 * ProtocolManager::broadcast.
 */
#include "client/message/recharge/rechargeMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_charger_GET_INFOR(int commandType, const std::string& rechargeChannelID) {
    cs_charger_GET_INFOR_fields fields;
    fields.rechargeChannelID = rechargeChannelID;
    return buildRequest(rechargeRequests->message_cs_charger_GET_INFOR, commandType, fields);
}

BuiltRequest cs_charger_CHARGE(int commandType, std::int32_t sid) {
    cs_charger_CHARGE_fields fields;
    fields.sid = sid;
    return buildRequest(rechargeRequests->message_cs_charger_CHARGE, commandType, fields);
}

// The order id is not in the return value: it comes as text in reply 1903.
BuiltRequest cs_charger_GET_QUORIN_ORDER_ID(int commandType, std::int32_t sid) {
    cs_charger_GET_QUORIN_ORDER_ID_fields fields;
    fields.sid = sid;
    return buildRequest(rechargeRequests->message_cs_charger_GET_QUORIN_ORDER_ID, commandType, fields);
}

// Both ids are 32-bit, so swapped arguments would compile and be sent unnoticed; keep dbItemID
// first.
BuiltRequest cs_chargerDB_NUY(int commandType, std::int32_t dbItemID, std::int32_t rechargeID) {
    cs_chargerDB_NUY_fields fields;
    fields.dbItemID = dbItemID;
    fields.rechargeID = rechargeID;
    return buildRequest(rechargeRequests->message_cs_chargerDB_NUY, commandType, fields);
}

// A reply id is the block plus the command type: 4009 answers command 9 of block 4000.
GAME_REGISTER_MESSAGE(1901, "message_sc_charger_GET_INFOR", wire::decode<sc_charger_GET_INFOR>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1902, "message_sc_charger_CHARGE", wire::decode<sc_charger_CHARGE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1903, "message_sc_charger_GET_QUORIN_ORDER_ID",
                      wire::decode<sc_charger_GET_QUORIN_ORDER_ID>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4009, "message_sc_chargerDB_NUY", wire::decode<sc_chargerDB_NUY>,
                      ProtocolManager::broadcast)

}  // namespace game
