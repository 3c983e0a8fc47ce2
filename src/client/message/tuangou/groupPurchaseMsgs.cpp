#include "client/message/tuangou/groupPurchaseMsgs.h"

#include "client/message/activity/tierRequest.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_grouppurchase_info p_grouppurchase_info_read(host::ByteBuffer& b) {
    p_grouppurchase_info r;
    r.name = b.ReadUTF();
    r.prizeid = b.ReadInt();
    r.baseprice = b.ReadInt();
    r.playerbuycount = b.ReadInt();
    r.backprice = b.ReadInt();
    r.buycount = b.ReadInt();
    r.nextbuycount = b.ReadInt();
    r.nextbackprice = b.ReadInt();
    return r;
}
void p_grouppurchase_info_write(host::ByteBuffer& b, const p_grouppurchase_info& r) {
    b.WriteUTF(r.name);
    b.WriteInt(r.prizeid);
    b.WriteInt(r.baseprice);
    b.WriteInt(r.playerbuycount);
    b.WriteInt(r.backprice);
    b.WriteInt(r.buycount);
    b.WriteInt(r.nextbuycount);
    b.WriteInt(r.nextbackprice);
}
bool p_grouppurchase_info::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("prizeid", prizeid);
    v("baseprice", baseprice);
    v("playerbuycount", playerbuycount);
    v("backprice", backprice);
    v("buycount", buycount);
    v("nextbuycount", nextbuycount);
    v("nextbackprice", nextbackprice);
    return true;
}

bool sc_GroupPurchase_GetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("info", info);
    return true;
}
bool sc_GroupPurchase_Buy::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("prizeid", prizeid);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_GroupPurchase_GetInfo>(
        b, [](sc_GroupPurchase_GetInfo& r, host::ByteBuffer& in) {
            r.info = recordRead::list<p_grouppurchase_info>(in, p_grouppurchase_info_read);
        });
}

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_GroupPurchase_Buy>(
        b, [](sc_GroupPurchase_Buy& r, host::ByteBuffer& in) { r.prizeid = in.ReadInt(); });
}

}  // namespace

BuiltRequest cs_GroupPurchase_GetInfo(int type, std::int32_t sid) {
    return buildTierRequest(groupPurchaseRequests->message_cs_GroupPurchase_GetInfo, type, sid);
}
BuiltRequest cs_GroupPurchase_Buy(int type, std::int32_t sid, std::int32_t prizeid) {
    return buildTierRequest(groupPurchaseRequests->message_cs_GroupPurchase_Buy, type, sid, prizeid);
}

GAME_REGISTER_MESSAGE(1857, "message_sc_GroupPurchase_GetInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1858, "message_sc_GroupPurchase_Buy", decodeBuy, ProtocolManager::broadcast)

}  // namespace game
