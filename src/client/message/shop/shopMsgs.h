#pragma once
// The goods record and the replies of block 7800, the shop block: the goods list (command 1,
// whose request the main-city preload builds), the purchase by buy text (command 2) and the
// one-key buy (command 5). The client only reads the goods; the server owns every entry, so the
// client keeps no shop table of its own.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One goods entry.
struct p_shopItem : MsgRecord {
    std::int32_t sid = 0;
    std::vector<std::int32_t> items;  // item sid, count, item sid, count, ...
    std::int32_t countRemain = 0;     // purchases still allowed
    std::int32_t startTime = 0;       // server seconds; -1 none
    std::int32_t endTime = 0;         // server seconds; -1 none
    std::string name;                 // title of a special-offer card
    std::int16_t currencyType = 0;    // unused: prices are in gold
    float price = 0;
    float originalPrice = 0;
    std::int8_t type = 0;  // 1 single goods, 2 gift pack, other: special offer
    std::int16_t minVipLevel = 0;
    std::string bigType;  // category name
    std::int32_t gmLevel = 0;
    GAME_FIELDS(p_shopItem, sid, items, countRemain, startTime, endTime, name, currencyType, price,
                originalPrice, type, minVipLevel, bigType, gmLevel)
};

struct sc_GET_INFO : MsgData {  // 7801
    std::vector<p_shopItem> shops;
    GAME_REPLY_FIELDS(sc_GET_INFO, shops)
};

struct sc_BUY : MsgData {  // 7802: the result alone
    GAME_REPLY_FIELDS(sc_BUY)
};
struct sc_shop_ONE_KEY_BUY : MsgData {  // 7805
    p_award award;
    GAME_REPLY_FIELDS(sc_shop_ONE_KEY_BUY, award)
};

inline constexpr int kShopBlock = 7800;

struct ShopRequestModules {
    RequestModule message_cs_BUY{kShopBlock, "message_cs_BUY", 0, {}};
    RequestModule message_cs_shop_ONE_KEY_BUY{kShopBlock, "message_cs_shop_ONE_KEY_BUY", 0, {}};
};
inline constexpr engine::Singleton<ShopRequestModules> shopRequests{};

// A purchase's one field, the buy text; the activity shops' purchases carry the same.
struct cs_BUY_fields : MsgRecord {
    std::string buyInfo;
    GAME_FIELDS(cs_BUY_fields, buyInfo)
};

// Command 2: buyInfo is "sid,count[,sid,count...]" (decimal, no spaces, no trailing comma).
BuiltRequest cs_BUY(int type, std::string_view buyInfo);
// Command 5: nothing follows the command; the server decides what is bought.
BuiltRequest cs_shop_ONE_KEY_BUY(int type);

}  // namespace game
