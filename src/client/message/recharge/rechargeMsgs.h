#pragma once
// The purchase road's messages: the recharge products, the direct charge and the order id of
// block 1900, the token payment of block 4000 (command 9), and the two pushes that close a
// purchase, 30004 (the new gold total with the reason of the change) and 30012 (the purchases
// left of a limited-time pack). No reply reports a finished purchase: only push 30004 does. The
// pushes' handlers write the recharge model and live beside it (client/gameData/recharge).

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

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
    GAME_FIELDS(p_charge_item, sid, name, desc, image, price, gold, productID, monthCardType, showGold,
                backGold, extraGold, buyCount, isBack)
};

struct sc_charger_GET_INFOR : MsgData {  // 1901
    std::vector<p_charge_item> list;
    GAME_REPLY_FIELDS(sc_charger_GET_INFOR, list)
};
struct sc_charger_CHARGE : MsgData {  // 1902
    GAME_REPLY_FIELDS(sc_charger_CHARGE)
};
struct sc_charger_GET_QUORIN_ORDER_ID : MsgData {  // 1903
    std::string orderId;
    GAME_REPLY_FIELDS(sc_charger_GET_QUORIN_ORDER_ID, orderId)
};
struct sc_chargerDB_NUY : MsgData {  // 4009
    GAME_REPLY_FIELDS(sc_chargerDB_NUY)
};

struct sc_broadcast_RESET_GOLD : MsgData {  // 30004
    std::int16_t reasonType = 0;
    std::int64_t gold = 0;
    GAME_FIELDS(sc_broadcast_RESET_GOLD, reasonType, gold)
};
struct sc_broadcast_resetLevelDirectWelfare : MsgData {  // 30012
    std::int32_t chargeItemSid = 0;
    std::int32_t buyCount = 0;
    GAME_FIELDS(sc_broadcast_resetLevelDirectWelfare, chargeItemSid, buyCount)
};

struct RechargeRequestModules {
    RequestModule message_cs_charger_GET_INFOR{1900, "message_cs_charger_GET_INFOR", 0, {}};
    RequestModule message_cs_charger_CHARGE{1900, "message_cs_charger_CHARGE", 0, {}};
    RequestModule message_cs_charger_GET_QUORIN_ORDER_ID{
        1900, "message_cs_charger_GET_QUORIN_ORDER_ID", 0, {}};
    RequestModule message_cs_chargerDB_NUY{4000, "message_cs_chargerDB_NUY", 0, {}};
};
inline constexpr engine::Singleton<RechargeRequestModules> rechargeRequests{};

struct cs_charger_GET_INFOR_fields : MsgRecord {
    std::string rechargeChannelID;
    GAME_FIELDS(cs_charger_GET_INFOR_fields, rechargeChannelID)
};
struct cs_charger_CHARGE_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_charger_CHARGE_fields, sid)
};
struct cs_charger_GET_QUORIN_ORDER_ID_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_charger_GET_QUORIN_ORDER_ID_fields, sid)
};
struct cs_chargerDB_NUY_fields : MsgRecord {
    std::int32_t dbItemID = 0;
    std::int32_t rechargeID = 0;
    GAME_FIELDS(cs_chargerDB_NUY_fields, dbItemID, rechargeID)
};

BuiltRequest cs_charger_GET_INFOR(int commandType, const std::string& rechargeChannelID);
BuiltRequest cs_charger_CHARGE(int commandType, std::int32_t sid);
BuiltRequest cs_charger_GET_QUORIN_ORDER_ID(int commandType, std::int32_t sid);
BuiltRequest cs_chargerDB_NUY(int commandType, std::int32_t dbItemID, std::int32_t rechargeID);

}  // namespace game
