#include "client/message/recharge/rechargeMsgs.h"

#include "client/gameData/recharge/rechargeData.h"
#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

p_charge_item p_charge_item_read(host::ByteBuffer& b) {
    p_charge_item r;
    r.sid = b.ReadInt();
    r.name = b.ReadUTF();
    r.desc = b.ReadUTF();
    r.image = b.ReadUTF();
    r.price = b.ReadUTF();
    r.gold = b.ReadInt();
    r.productID = b.ReadUTF();
    r.monthCardType = b.ReadByte();
    r.showGold = b.ReadInt();
    r.backGold = b.ReadInt();
    r.extraGold = b.ReadInt();
    r.buyCount = b.ReadInt();
    r.isBack = b.ReadBoolean();
    return r;
}

bool p_charge_item::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("name", name);
    v("desc", desc);
    v("image", image);
    v("price", price);
    v("gold", gold);
    v("productID", productID);
    v("monthCardType", monthCardType);
    v("showGold", showGold);
    v("backGold", backGold);
    v("extraGold", extraGold);
    v("buyCount", buyCount);
    v("isBack", isBack);
    return true;
}

bool sc_charger_GET_INFOR::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("list", list);
    return true;
}

bool sc_charger_GET_QUORIN_ORDER_ID::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("orderId", orderId);
    return true;
}

bool sc_broadcast_RESET_GOLD::visitFields(FieldVisitor& v) const {
    v("reasonType", reasonType);
    v("gold", gold);
    return true;
}

bool sc_broadcast_resetLevelDirectWelfare::visitFields(FieldVisitor& v) const {
    v("chargeItemSid", chargeItemSid);
    v("buyCount", buyCount);
    return true;
}

BuiltRequest cs_charger_GET_INFOR(int commandType, const std::string& rechargeChannelID) {
    return rechargeWire::build(rechargeRequests->message_cs_charger_GET_INFOR, commandType,
                               {{"rechargeChannelID", Kind::Utf, rechargeChannelID}});
}

BuiltRequest cs_charger_CHARGE(int commandType, std::int32_t sid) {
    return rechargeWire::build(rechargeRequests->message_cs_charger_CHARGE, commandType,
                               {{"sid", Kind::Int, std::int64_t{sid}}});
}

BuiltRequest cs_charger_GET_QUORIN_ORDER_ID(int commandType, std::int32_t sid) {
    return rechargeWire::build(rechargeRequests->message_cs_charger_GET_QUORIN_ORDER_ID, commandType,
                               {{"sid", Kind::Int, std::int64_t{sid}}});
}

BuiltRequest cs_chargerDB_NUY(int commandType, std::int32_t dbItemID, std::int32_t rechargeID) {
    return rechargeWire::build(rechargeRequests->message_cs_chargerDB_NUY, commandType,
                               {{"dbItemID", Kind::Int, std::int64_t{dbItemID}},
                                {"rechargeID", Kind::Int, std::int64_t{rechargeID}}});
}

void message_sc_broadcast_RESET_GOLD_callBack(const sc_broadcast_RESET_GOLD& push) {
    rechargeData->onResetGold(push.reasonType, push.gold);
}

void message_sc_broadcast_resetLevelDirectWelfare_callBack(const sc_broadcast_resetLevelDirectWelfare& push) {
    rechargeData->onResetLevelDirectWelfare(push.chargeItemSid, push.buyCount);
}

namespace {

template <class Reply>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeProducts(host::ByteBuffer& b) {
    return recordRead::reply<sc_charger_GET_INFOR>(b, [](sc_charger_GET_INFOR& r, host::ByteBuffer& in) {
        r.list = recordRead::list<p_charge_item>(in, p_charge_item_read);
    });
}

std::unique_ptr<MsgData> decodeOrderId(host::ByteBuffer& b) {
    return recordRead::reply<sc_charger_GET_QUORIN_ORDER_ID>(
        b, [](sc_charger_GET_QUORIN_ORDER_ID& r, host::ByteBuffer& in) { r.orderId = in.ReadUTF(); });
}

std::unique_ptr<MsgData> decodeResetGold(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_RESET_GOLD>();
    r->reasonType = b.ReadShort();
    r->gold = b.ReadLong();
    return r;
}

std::unique_ptr<MsgData> decodeLevelPack(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetLevelDirectWelfare>();
    r->chargeItemSid = b.ReadInt();
    r->buyCount = b.ReadInt();
    return r;
}

}  // namespace

GAME_REGISTER_MESSAGE(1901, "message_sc_charger_GET_INFOR", decodeProducts, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1902, "message_sc_charger_CHARGE", decodeResultOnly<sc_charger_CHARGE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1903, "message_sc_charger_GET_QUORIN_ORDER_ID", decodeOrderId,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4009, "message_sc_chargerDB_NUY", decodeResultOnly<sc_chargerDB_NUY>,
                      ProtocolManager::broadcast)
// The banquet's result push shares the id 30012; its handler only logged, so the id serves the
// limited-time packs.
GAME_REGISTER_MESSAGE(30004, "message_sc_broadcast_RESET_GOLD", decodeResetGold, [](int, const MsgData& d) {
    if (const auto* push = msgAs<sc_broadcast_RESET_GOLD>(d)) message_sc_broadcast_RESET_GOLD_callBack(*push);
})
GAME_REGISTER_MESSAGE(30012, "message_sc_broadcast_resetLevelDirectWelfare", decodeLevelPack,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetLevelDirectWelfare>(d))
                              message_sc_broadcast_resetLevelDirectWelfare_callBack(*push);
                      })

}  // namespace game
