#pragma once
// The purchase road's messages: the recharge products, the direct charge and the order id of
// block 1900, the token payment of block 4000 (command 9), and the two pushes that close a
// purchase, 30004 (the new gold total with the reason of the change) and 30012 (the purchases
// left of a limited-time pack). No reply reports a finished purchase: only push 30004 does.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One recharge product as the server lists it.
struct p_charge_item : MsgRecord {
    std::int32_t sid = 0;
    std::string name;   // text id as decimal text
    std::string desc;   // text id as decimal text
    std::string image;  // sprite of "atlas_uiChongZhi"
    std::string price;  // fen, decimal text
    std::int32_t gold = 0;
    std::string productID;
    std::int8_t monthCardType = 0;  // a MonthCardType value
    std::int32_t showGold = 0;
    std::int32_t backGold = 0;  // bonus of the first purchase
    std::int32_t extraGold = 0;
    std::int32_t buyCount = 0;
    bool isBack = false;  // the bonus is still due
    bool visitFields(FieldVisitor& v) const override;
};
p_charge_item p_charge_item_read(host::ByteBuffer& buffer);

struct sc_charger_GET_INFOR : MsgData {  // 1901
    std::vector<p_charge_item> list;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_charger_CHARGE : MsgData {};             // 1902
struct sc_charger_GET_QUORIN_ORDER_ID : MsgData {  // 1903
    std::string orderId;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_chargerDB_NUY : MsgData {};  // 4009

struct sc_broadcast_RESET_GOLD : MsgData {  // 30004
    std::int16_t reasonType = 0;
    std::int64_t gold = 0;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_broadcast_resetLevelDirectWelfare : MsgData {  // 30012
    std::int32_t chargeItemSid = 0;
    std::int32_t buyCount = 0;
    bool visitFields(FieldVisitor& v) const override;
};

struct RechargeRequestModules {
    RequestModule message_cs_charger_GET_INFOR{1900, "message_cs_charger_GET_INFOR", 0, {}};
    RequestModule message_cs_charger_CHARGE{1900, "message_cs_charger_CHARGE", 0, {}};
    RequestModule message_cs_charger_GET_QUORIN_ORDER_ID{
        1900, "message_cs_charger_GET_QUORIN_ORDER_ID", 0, {}};
    RequestModule message_cs_chargerDB_NUY{4000, "message_cs_chargerDB_NUY", 0, {}};
};
inline constexpr engine::Singleton<RechargeRequestModules> rechargeRequests{};

BuiltRequest cs_charger_GET_INFOR(int commandType, const std::string& rechargeChannelID);
BuiltRequest cs_charger_CHARGE(int commandType, std::int32_t sid);
BuiltRequest cs_charger_GET_QUORIN_ORDER_ID(int commandType, std::int32_t sid);
BuiltRequest cs_chargerDB_NUY(int commandType, std::int32_t dbItemID, std::int32_t rechargeID);

// The push handlers (the payment service's part lives with the top-up window, reached by key).
void message_sc_broadcast_RESET_GOLD_callBack(const sc_broadcast_RESET_GOLD& push);
void message_sc_broadcast_resetLevelDirectWelfare_callBack(const sc_broadcast_resetLevelDirectWelfare& push);

}  // namespace game
