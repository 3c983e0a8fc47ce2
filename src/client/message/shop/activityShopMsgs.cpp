#include "client/message/shop/activityShopMsgs.h"

#include "client/message/shop/shopMsgs.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_zy_shopItem p_zy_shopItem_read(host::ByteBuffer& b) {
    p_zy_shopItem r;
    r.sid = b.ReadInt();
    r.items = recordRead::ints(b);
    r.countRemain = b.ReadInt();
    r.startTime = b.ReadInt();
    r.endTime = b.ReadInt();
    r.name = b.ReadUTF();
    r.currencyType = b.ReadShort();
    r.price = b.ReadLong();
    r.originalPrice = b.ReadLong();
    r.type = b.ReadByte();
    r.minVipLevel = b.ReadShort();
    return r;
}

p_zy_shopItem1 p_zy_shopItem_read1(host::ByteBuffer& b) {
    p_zy_shopItem1 r;
    r.sid = b.ReadInt();
    r.items = recordRead::ints(b);
    r.countRemain = b.ReadShort();
    r.name = b.ReadUTF();
    r.currencyType = b.ReadShort();
    r.price = b.ReadLong();
    r.type = b.ReadByte();
    r.pay = b.ReadInt();
    r.payId = b.ReadInt();
    r.states = b.ReadShort();
    return r;
}

bool p_zy_shopItem::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("items", items);
    v("countRemain", countRemain);
    v("startTime", startTime);
    v("endTime", endTime);
    v("name", name);
    v("currencyType", currencyType);
    v("price", price);
    v("originalPrice", originalPrice);
    v("type", type);
    v("minVipLevel", minVipLevel);
    return true;
}

bool p_zy_shopItem1::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("items", items);
    v("countRemain", countRemain);
    v("name", name);
    v("currencyType", currencyType);
    v("price", price);
    v("type", type);
    v("pay", pay);
    v("payId", payId);
    v("states", states);
    return true;
}

bool sc_zy_shop_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("shops", shops);
    return true;
}
bool sc_zy_shop_active::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("shops", shops);
    return true;
}

namespace {

template <class T>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<T>(b, [](T&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeMall(host::ByteBuffer& b) {
    return recordRead::reply<sc_zy_shop_GET_INFO>(b, [](sc_zy_shop_GET_INFO& r, host::ByteBuffer& in) {
        r.shops = recordRead::list<p_zy_shopItem>(in, p_zy_shopItem_read);
    });
}
std::unique_ptr<MsgData> decodeUnlimited(host::ByteBuffer& b) {
    return recordRead::reply<sc_zy_shop_active>(b, [](sc_zy_shop_active& r, host::ByteBuffer& in) {
        r.shops = recordRead::list<p_zy_shopItem1>(in, p_zy_shopItem_read1);
    });
}

}  // namespace

BuiltRequest cs_zy_shop_GET_INFO(int type) {
    return buildShopRequest(activityShopRequests->message_cs_zy_shop_GET_INFO, type, std::nullopt);
}
BuiltRequest cs_zy_shop_BUY(int type, std::string_view buyInfo) {
    return buildShopRequest(activityShopRequests->message_cs_zy_shop_BUY, type, buyInfo);
}
BuiltRequest cs_zy_shop_active(int type) {
    return buildShopRequest(activityShopRequests->message_cs_zy_shop_active, type, std::nullopt);
}
BuiltRequest cs_zy_shop_active_BUY(int type, std::string_view buyInfo) {
    return buildShopRequest(activityShopRequests->message_cs_zy_shop_active_BUY, type, buyInfo);
}

GAME_REGISTER_MESSAGE(8201, "message_sc_zy_shop_GET_INFO", decodeMall, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8202, "message_sc_zy_shop_BUY", decodeResultOnly<sc_zy_shop_BUY>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8301, "message_sc_zy_shop_active", decodeUnlimited, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8302, "message_sc_zy_shop_active_BUY", decodeResultOnly<sc_zy_shop_active_BUY>,
                      ProtocolManager::broadcast)

}  // namespace game
