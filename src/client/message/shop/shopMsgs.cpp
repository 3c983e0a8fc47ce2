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

void p_shopItem::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["items"] = items;
    out["countRemain"] = countRemain;
    out["startTime"] = startTime;
    out["endTime"] = endTime;
    out["name"] = name;
    out["currencyType"] = currencyType;
    out["price"] = price;
    out["originalPrice"] = originalPrice;
    out["type"] = type;
    out["minVipLevel"] = minVipLevel;
    out["bigType"] = bigType;
    out["gmLevel"] = gmLevel;
}

void sc_GET_INFO::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result == 0) out["shops"] = recordJson::list(shops);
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
