#include "client/message/directBuy/directBuyMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

struct DirectBuyParams : MsgRecord {
    int type = 0;
    std::int32_t buyItemType = 0;
    std::int32_t itemSid = 0;
    std::int64_t targetId = 0;
    std::int32_t itemCount = 0;
    bool joinParty = false;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (!joinParty) {
            v("buyItemType", buyItemType);
            v("itemSid", itemSid);
            v("targetId", targetId);
        }
        v("itemCount", itemCount);
        return true;
    }
};

std::unique_ptr<MsgData> decodeDirectBuyItem(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_DIRECT_BUY_ITEM>();
    r->result = b.ReadShort();
    if (r->result == 0) r->award = wire::read<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodeDirectBuyJoinParty(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_DIRECT_BUY_ITEM_JOIN_PARTY>();
    r->result = b.ReadShort();
    return r;
}

}  // namespace

BuiltRequest cs_DIRECT_BUY_ITEM(int type, std::int32_t buyItemType, std::int32_t itemSid,
                                std::int64_t targetId, std::int32_t itemCount) {
    RequestModule& module = directBuyRequests->message_cs_DIRECT_BUY_ITEM;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteInt(buyItemType);
    b.WriteInt(itemSid);
    b.WriteLong(targetId);
    b.WriteInt(itemCount);
    if (gameDef->MsgLogEnable) {
        DirectBuyParams params;
        params.type = type;
        params.buyItemType = buyItemType;
        params.itemSid = itemSid;
        params.targetId = targetId;
        params.itemCount = itemCount;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_DIRECT_BUY_ITEM_JOIN_PARTY(int type, std::int32_t itemCount) {
    RequestModule& module = directBuyRequests->message_cs_DIRECT_BUY_ITEM_JOIN_PARTY;
    int uniqueId = 0;
    beginRequest(module, type, uniqueId).WriteInt(itemCount);
    if (gameDef->MsgLogEnable) {
        DirectBuyParams params;
        params.type = type;
        params.itemCount = itemCount;
        params.joinParty = true;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

bool sc_DIRECT_BUY_ITEM::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}

GAME_REGISTER_MESSAGE(kShopBlock + kDirectBuyItemCommand, "message_sc_DIRECT_BUY_ITEM", decodeDirectBuyItem,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kShopBlock + kDirectBuyItemJoinPartyCommand, "message_sc_DIRECT_BUY_ITEM_JOIN_PARTY",
                      decodeDirectBuyJoinParty, ProtocolManager::broadcast)

}  // namespace game
