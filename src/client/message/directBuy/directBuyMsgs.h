#pragma once
// The direct purchases of block 7800 (the shop block): command 3 buys restorative items for gold
// and applies them at once (reply 7803 with the reward record), command 4 buys banquet seats
// (reply 7804, result only). The shop's other commands of the block live with the shop.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

inline constexpr int kShopBlock = 7800;
inline constexpr int kDirectBuyItemCommand = 3;
inline constexpr int kDirectBuyItemJoinPartyCommand = 4;

// Reply 7803: the reward record, read only when the result is 0.
struct sc_DIRECT_BUY_ITEM : MsgData {
    p_award award;
    GAME_REPLY_FIELDS(sc_DIRECT_BUY_ITEM, award)
};

// Reply 7804: the result alone.
struct sc_DIRECT_BUY_ITEM_JOIN_PARTY : MsgData {
    GAME_REPLY_FIELDS(sc_DIRECT_BUY_ITEM_JOIN_PARTY)
};

// The request modules of the direct purchases, one set per context.
struct DirectBuyRequestModules {
    RequestModule message_cs_DIRECT_BUY_ITEM{kShopBlock, "message_cs_DIRECT_BUY_ITEM", 0, {}};
    RequestModule message_cs_DIRECT_BUY_ITEM_JOIN_PARTY{
        kShopBlock, "message_cs_DIRECT_BUY_ITEM_JOIN_PARTY", 0, {}};
};
inline constexpr engine::Singleton<DirectBuyRequestModules> directBuyRequests{};

// Fields after the header: buyItemType (the purchase kind 24..28), itemSid, targetId (64-bit),
// itemCount. Logged by field name when the message log is on.
struct cs_DIRECT_BUY_ITEM_fields : MsgRecord {
    std::int32_t buyItemType = 0;
    std::int32_t itemSid = 0;
    std::int64_t targetId = 0;
    std::int32_t itemCount = 0;
    GAME_FIELDS(cs_DIRECT_BUY_ITEM_fields, buyItemType, itemSid, targetId, itemCount)
};
BuiltRequest cs_DIRECT_BUY_ITEM(int type, std::int32_t buyItemType, std::int32_t itemSid,
                                std::int64_t targetId, std::int32_t itemCount);
// Fields after the header: itemCount.
struct cs_DIRECT_BUY_ITEM_JOIN_PARTY_fields : MsgRecord {
    std::int32_t itemCount = 0;
    GAME_FIELDS(cs_DIRECT_BUY_ITEM_JOIN_PARTY_fields, itemCount)
};
BuiltRequest cs_DIRECT_BUY_ITEM_JOIN_PARTY(int type, std::int32_t itemCount);

}  // namespace game
