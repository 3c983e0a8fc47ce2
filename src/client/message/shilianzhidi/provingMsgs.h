#pragma once
// The trial ground's wire block 3400: a retainer's standing in the trial p_proving_war, and the
// six requests with their replies 3401 to 3406 (state, fight, shop, exchange, shop refresh,
// revive). The shop's goods arrive as a flat list of integers, four a goods entry.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_proving_war : MsgRecord {
    std::int32_t guestSid = 0;  // 0 or less: an empty enemy place
    std::int64_t maxLife = 0;
    std::int64_t life = 0;  // 0 or less: down
    std::int64_t fight = 0;
    GAME_FIELDS(p_proving_war, guestSid, maxLife, life, fight)
};

// One goods entry of the shop: integers 4n-3 to 4n of the flat list.
struct ProvingGoods {
    std::int32_t itemSid = 0;
    std::int32_t quantity = 0;  // what one exchange gives
    std::int32_t price = 0;     // trial points
    std::int32_t left = 0;      // exchanges left
};
// The goods of a flat list, four integers each; an incomplete last group is dropped (logged).
std::vector<ProvingGoods> provingGoods(const std::vector<std::int32_t>& flat);

struct sc_Proving_GetInfo : MsgData {  // 3401
    std::int32_t sid = 0;              // the stage fought next
    bool win = false;
    std::vector<p_proving_war> guestList;  // retainers whose trial life the server keeps
    GAME_REPLY_FIELDS(sc_Proving_GetInfo, sid, win, guestList)
};

struct sc_Proving_fight : MsgData {  // 3402
    std::vector<p_proving_war> monsterList;
    bool win = false;
    std::int32_t addIntegral = 0;
    std::string fightWarString;
    GAME_REPLY_FIELDS(sc_Proving_fight, monsterList, win, addIntegral, fightWarString)
};

struct sc_Proving_getShop : MsgData {  // 3403 and 3405
    std::int32_t activityIntegral = 0;
    std::vector<std::int32_t> shopList;
    GAME_REPLY_FIELDS(sc_Proving_getShop, activityIntegral, shopList)
};

struct sc_Proving_Result : MsgData {  // 3404 and 3406: the result alone
    GAME_REPLY_FIELDS(sc_Proving_Result)
};

struct ProvingRequestModules {
    RequestModule message_cs_Proving_GetInfo{3400, "message_cs_Proving_GetInfo", 0, {}};
    RequestModule message_cs_Proving_fight{3400, "message_cs_Proving_fight", 0, {}};
    RequestModule message_cs_Proving_getShop{3400, "message_cs_Proving_getShop", 0, {}};
    RequestModule message_cs_Proving_shopBuy{3400, "message_cs_Proving_shopBuy", 0, {}};
    RequestModule message_cs_Proving_shop_refresh{3400, "message_cs_Proving_shop_refresh", 0, {}};
    RequestModule message_cs_Proving_guest_revive{3400, "message_cs_Proving_guest_revive", 0, {}};
};
inline constexpr engine::Singleton<ProvingRequestModules> provingRequests{};

// The retainers of the three places, -1 for an empty place.
struct cs_Proving_fight_fields : MsgRecord {
    std::int32_t guest1 = 0;
    std::int32_t guest2 = 0;
    std::int32_t guest3 = 0;
    GAME_FIELDS(cs_Proving_fight_fields, guest1, guest2, guest3)
};
struct cs_Proving_shopBuy_fields : MsgRecord {
    std::int32_t itemSid = 0;
    std::int32_t buyCount = 0;
    GAME_FIELDS(cs_Proving_shopBuy_fields, itemSid, buyCount)
};
struct cs_Proving_guest_revive_fields : MsgRecord {
    std::int32_t guestSid = 0;
    GAME_FIELDS(cs_Proving_guest_revive_fields, guestSid)
};

BuiltRequest cs_Proving_GetInfo(int commandType);
BuiltRequest cs_Proving_fight(int commandType, std::int32_t guest1, std::int32_t guest2, std::int32_t guest3);
BuiltRequest cs_Proving_getShop(int commandType);
BuiltRequest cs_Proving_shopBuy(int commandType, std::int32_t itemSid, std::int32_t buyCount);
BuiltRequest cs_Proving_shop_refresh(int commandType);
BuiltRequest cs_Proving_guest_revive(int commandType, std::int32_t guestSid);

}  // namespace game
