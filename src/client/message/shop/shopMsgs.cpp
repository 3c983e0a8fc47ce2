#include "client/message/shop/shopMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <optional>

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

bool sc_shop_ONE_KEY_BUY::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}

namespace {

struct BuyParams : MsgRecord {
    int type = 0;
    std::optional<std::string> buyInfo;
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        out["type"] = type;
        if (buyInfo) out["buyInfo"] = *buyInfo;
    }
};

}  // namespace

BuiltRequest buildShopRequest(RequestModule& module, int type, std::optional<std::string_view> buyInfo) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    if (buyInfo) b.WriteUTF(*buyInfo);
    if (gameDef->MsgLogEnable) {
        BuyParams params;
        params.type = type;
        if (buyInfo) params.buyInfo = std::string(*buyInfo);
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

namespace {

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_BUY>(b, [](sc_BUY&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeOneKeyBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_shop_ONE_KEY_BUY>(
        b, [](sc_shop_ONE_KEY_BUY& r, host::ByteBuffer& in) { wire::readInto(in, r.award); });
}

std::unique_ptr<MsgData> decodeGoodsList(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_INFO>(b, [](sc_GET_INFO& r, host::ByteBuffer& in) {
        r.shops = recordRead::list<p_shopItem>(in, p_shopItem_read);
    });
}
}  // namespace

BuiltRequest cs_BUY(int type, std::string_view buyInfo) {
    return buildShopRequest(shopRequests->message_cs_BUY, type, buyInfo);
}
BuiltRequest cs_shop_ONE_KEY_BUY(int type) {
    return buildShopRequest(shopRequests->message_cs_shop_ONE_KEY_BUY, type, std::nullopt);
}

GAME_REGISTER_MESSAGE(7801, "message_sc_GET_INFO", decodeGoodsList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7802, "message_sc_BUY", decodeBuy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7805, "message_sc_shop_ONE_KEY_BUY", decodeOneKeyBuy, ProtocolManager::broadcast)

}  // namespace game
