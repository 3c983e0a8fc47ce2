#include "client/message/shilianzhidi/provingMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/fuben/intRequestLog.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_proving_war p_proving_war_read(host::ByteBuffer& b) {
    p_proving_war r;
    r.guestSid = b.ReadInt();
    r.maxLife = b.ReadLong();
    r.life = b.ReadLong();
    r.fight = b.ReadLong();
    return r;
}

void p_proving_war_write(host::ByteBuffer& b, const p_proving_war& r) {
    b.WriteInt(r.guestSid);
    b.WriteLong(r.maxLife);
    b.WriteLong(r.life);
    b.WriteLong(r.fight);
}

bool p_proving_war::visitFields(FieldVisitor& v) const {
    v("guestSid", guestSid);
    v("maxLife", maxLife);
    v("life", life);
    v("fight", fight);
    return true;
}

std::vector<ProvingGoods> provingGoods(const std::vector<std::int32_t>& flat) {
    std::vector<ProvingGoods> out;
    for (std::size_t i = 0; i + 3 < flat.size(); i += 4)
        out.push_back({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
    if (flat.size() % 4 != 0)
        gameTools::logError("trial shop: " + std::to_string(flat.size() % 4) +
                            " integers after the last whole goods entry; dropped");
    return out;
}

bool sc_Proving_GetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("win", win);
    v("guestList", guestList);
    return true;
}

bool sc_Proving_fight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("monsterList", monsterList);
    v("win", win);
    v("addIntegral", addIntegral);
    v("fightWarString", fightWarString);
    return true;
}

bool sc_Proving_getShop::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activityIntegral", activityIntegral);
    v("shopList", shopList);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Proving_GetInfo>(b, [](sc_Proving_GetInfo& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.win = in.ReadBoolean();
        r.guestList = recordRead::list<p_proving_war>(in, p_proving_war_read);
    });
}

std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_Proving_fight>(b, [](sc_Proving_fight& r, host::ByteBuffer& in) {
        r.monsterList = recordRead::list<p_proving_war>(in, p_proving_war_read);
        r.win = in.ReadBoolean();
        r.addIntegral = in.ReadInt();
        r.fightWarString = in.ReadUTF();
    });
}

std::unique_ptr<MsgData> decodeShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_Proving_getShop>(b, [](sc_Proving_getShop& r, host::ByteBuffer& in) {
        r.activityIntegral = in.ReadInt();
        r.shopList = recordRead::ints(in);
    });
}

std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    return recordRead::reply<MsgData>(b, [](MsgData&, host::ByteBuffer&) {});
}

}  // namespace

BuiltRequest cs_Proving_GetInfo(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_GetInfo, commandType);
}

BuiltRequest cs_Proving_fight(int commandType, std::int32_t guest1, std::int32_t guest2,
                              std::int32_t guest3) {
    RequestModule& module = provingRequests->message_cs_Proving_fight;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteInt(guest1);
    b.WriteInt(guest2);
    b.WriteInt(guest3);
    logIntRequest(uniqueId, commandType, {{"guest1", guest1}, {"guest2", guest2}, {"guest3", guest3}});
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_Proving_getShop(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_getShop, commandType);
}

BuiltRequest cs_Proving_shopBuy(int commandType, std::int32_t itemSid, std::int32_t buyCount) {
    RequestModule& module = provingRequests->message_cs_Proving_shopBuy;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteInt(itemSid);
    b.WriteInt(buyCount);
    logIntRequest(uniqueId, commandType, {{"itemSid", itemSid}, {"buyCount", buyCount}});
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_Proving_shop_refresh(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_shop_refresh, commandType);
}

BuiltRequest cs_Proving_guest_revive(int commandType, std::int32_t guestSid) {
    RequestModule& module = provingRequests->message_cs_Proving_guest_revive;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteInt(guestSid);
    logIntRequest(uniqueId, commandType, {{"guestSid", guestSid}});
    return BuiltRequest{&module, uniqueId};
}

GAME_REGISTER_MESSAGE(3401, "message_sc_Proving_GetInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3402, "message_sc_Proving_fight", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3403, "message_sc_Proving_getShop", decodeShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3404, "message_sc_Proving_shopBuy", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3405, "message_sc_Proving_shop_refresh", decodeShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3406, "message_sc_Proving_guest_revive", decodeResult, ProtocolManager::broadcast)

}  // namespace game
