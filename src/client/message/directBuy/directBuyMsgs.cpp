/*
 * Builds the two direct purchase requests of the shop block and registers their replies, taking
 * both modules from directBuyRequests.
 */
#include "client/message/directBuy/directBuyMsgs.h"

#include "client/message/Request.h"

namespace game {

// The targetId is 64-bit between 32-bit fields; changing its width would shift itemCount on the
// wire.
BuiltRequest cs_DIRECT_BUY_ITEM(int type, std::int32_t buyItemType, std::int32_t itemSid,
                                std::int64_t targetId, std::int32_t itemCount) {
    cs_DIRECT_BUY_ITEM_fields fields;
    fields.buyItemType = buyItemType;
    fields.itemSid = itemSid;
    fields.targetId = targetId;
    fields.itemCount = itemCount;
    return buildRequest(directBuyRequests->message_cs_DIRECT_BUY_ITEM, type, fields);
}

BuiltRequest cs_DIRECT_BUY_ITEM_JOIN_PARTY(int type, std::int32_t itemCount) {
    cs_DIRECT_BUY_ITEM_JOIN_PARTY_fields fields;
    fields.itemCount = itemCount;
    return buildRequest(directBuyRequests->message_cs_DIRECT_BUY_ITEM_JOIN_PARTY, type, fields);
}

// The ids are computed from the header's constants, 7800 + 3 = 7803 and 7800 + 4 = 7804, so
// requests and replies share one block number.
GAME_REGISTER_MESSAGE(kShopBlock + kDirectBuyItemCommand, "message_sc_DIRECT_BUY_ITEM",
                      wire::decode<sc_DIRECT_BUY_ITEM>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kShopBlock + kDirectBuyItemJoinPartyCommand, "message_sc_DIRECT_BUY_ITEM_JOIN_PARTY",
                      wire::decode<sc_DIRECT_BUY_ITEM_JOIN_PARTY>, ProtocolManager::broadcast)

}  // namespace game
