#pragma once
// The two activity shops' blocks: the activity mall (8200) and the unlimited-resources shop
// (8300), each with a goods list (command 1) and a purchase by buy text (command 2). Their
// windows belong to the timed activities; these are the requests, replies and goods records
// they share. The buy replies carry the result alone: the windows ask for their list again and
// take the counts from it, while the bag and the gold follow the item and gold pushes.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/shop/shopMsgs.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kActivityMallBlock = 8200;
inline constexpr int kUnlimitedShopBlock = 8300;

// Activity-mall goods.
struct p_zy_shopItem : MsgRecord {
    std::int32_t sid = 0;
    std::vector<std::int32_t> items;  // item sid, count, ...
    std::int32_t countRemain = 0;
    std::int32_t startTime = 0;     // server seconds; -1 none
    std::int32_t endTime = 0;       // server seconds; -1 none
    std::string name;               // unused
    std::int16_t currencyType = 0;  // item paid: 3 is gold, else that item's bag count
    std::int64_t price = 0;
    std::int64_t originalPrice = 0;  // unused
    std::int8_t type = 0;            // 4 VIP goods
    std::int16_t minVipLevel = 0;    // unused
    GAME_FIELDS(p_zy_shopItem, sid, items, countRemain, startTime, endTime, name, currencyType, price,
                originalPrice, type, minVipLevel)
};

// Unlimited-resources goods: locked (states 0) until the recharge product payId is bought.
struct p_zy_shopItem1 : MsgRecord {
    std::int32_t sid = 0;
    std::vector<std::int32_t> items;
    std::int16_t countRemain = 0;
    std::string name;  // unused
    std::int16_t currencyType = 0;
    std::int64_t price = 0;
    std::int8_t type = 0;     // 4 VIP goods
    std::int32_t pay = 0;     // the unlocking recharge in fen
    std::int32_t payId = 0;   // the recharge product that unlocks
    std::int16_t states = 0;  // 1 open, 0 locked
    GAME_FIELDS(p_zy_shopItem1, sid, items, countRemain, name, currencyType, price, type, pay, payId, states)
};

struct sc_zy_shop_GET_INFO : MsgData {  // 8201
    std::vector<p_zy_shopItem> shops;
    GAME_REPLY_FIELDS(sc_zy_shop_GET_INFO, shops)
};
struct sc_zy_shop_BUY : MsgData {  // 8202
    GAME_REPLY_FIELDS(sc_zy_shop_BUY)
};
struct sc_zy_shop_active : MsgData {  // 8301
    std::vector<p_zy_shopItem1> shops;
    GAME_REPLY_FIELDS(sc_zy_shop_active, shops)
};
struct sc_zy_shop_active_BUY : MsgData {  // 8302
    GAME_REPLY_FIELDS(sc_zy_shop_active_BUY)
};

struct ActivityShopRequestModules {
    RequestModule message_cs_zy_shop_GET_INFO{kActivityMallBlock, "message_cs_zy_shop_GET_INFO", 0, {}};
    RequestModule message_cs_zy_shop_BUY{kActivityMallBlock, "message_cs_zy_shop_BUY", 0, {}};
    RequestModule message_cs_zy_shop_active{kUnlimitedShopBlock, "message_cs_zy_shop_active", 0, {}};
    RequestModule message_cs_zy_shop_active_BUY{kUnlimitedShopBlock, "message_cs_zy_shop_active_BUY", 0, {}};
};
inline constexpr engine::Singleton<ActivityShopRequestModules> activityShopRequests{};

using cs_zy_shop_BUY_fields = cs_BUY_fields;
using cs_zy_shop_active_BUY_fields = cs_BUY_fields;

BuiltRequest cs_zy_shop_GET_INFO(int type);
// buyInfo: "sid,count".
BuiltRequest cs_zy_shop_BUY(int type, std::string_view buyInfo);
BuiltRequest cs_zy_shop_active(int type);
BuiltRequest cs_zy_shop_active_BUY(int type, std::string_view buyInfo);

}  // namespace game
