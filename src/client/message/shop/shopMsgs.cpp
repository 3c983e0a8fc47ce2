#include "client/message/shop/shopMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_shopItem p_shopItem_read(host::ByteBuffer& b) {
    p_shopItem r;
    r.sid = b.ReadInt();
    r.items = recordRead::ints(b);
    r.countRemain = b.ReadInt();
    r.startTime = b.ReadInt();
    r.endTime = b.ReadInt();
    r.name = b.ReadUTF();
    r.currencyType = b.ReadShort();
    r.price = b.ReadFloat();
    r.originalPrice = b.ReadFloat();
    r.type = b.ReadByte();
    r.minVipLevel = b.ReadShort();
    r.bigType = b.ReadUTF();
    r.gmLevel = b.ReadInt();
    return r;
}

bool p_shopItem::visitFields(FieldVisitor& v) const {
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
    v("bigType", bigType);
    v("gmLevel", gmLevel);
    return true;
}

bool sc_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("shops", shops);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodeGoodsList(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_INFO>(b, [](sc_GET_INFO& r, host::ByteBuffer& in) {
        r.shops = recordRead::list<p_shopItem>(in, p_shopItem_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(7801, "message_sc_GET_INFO", decodeGoodsList, ProtocolManager::broadcast)

}  // namespace game
