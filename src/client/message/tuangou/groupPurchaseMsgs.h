#pragma once
// The group purchase (t_activity type 21) of block 1800: the packs of one activity (command 57,
// reply 1857) and the purchase of one pack (58, 1858). The server counts the purchases and sets
// the rebates; the client shows the figures as received. Push 30050 has its decoder elsewhere.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_grouppurchase_info : MsgRecord {
    std::string name;
    std::int32_t prizeid = 0;  // t_prize of the contents; the pack's key in a purchase
    std::int32_t baseprice = 0;
    std::int32_t playerbuycount = 0;
    std::int32_t backprice = 0;
    std::int32_t buycount = 0;      // the whole server's
    std::int32_t nextbuycount = 0;  // the next step's figure; 0 no further step
    std::int32_t nextbackprice = 0;
    GAME_FIELDS(p_grouppurchase_info, name, prizeid, baseprice, playerbuycount, backprice, buycount,
                nextbuycount, nextbackprice)
};

struct sc_GroupPurchase_GetInfo : MsgData {  // 1857
    std::vector<p_grouppurchase_info> info;
    GAME_REPLY_FIELDS(sc_GroupPurchase_GetInfo, info)
};
struct sc_GroupPurchase_Buy : MsgData {  // 1858
    std::int32_t prizeid = 0;            // unused
    GAME_REPLY_FIELDS(sc_GroupPurchase_Buy, prizeid)
};

struct GroupPurchaseRequestModules {
    RequestModule message_cs_GroupPurchase_GetInfo{1800, "message_cs_GroupPurchase_GetInfo", 0, {}};
    RequestModule message_cs_GroupPurchase_Buy{1800, "message_cs_GroupPurchase_Buy", 0, {}};
};
inline constexpr engine::Singleton<GroupPurchaseRequestModules> groupPurchaseRequests{};

BuiltRequest cs_GroupPurchase_GetInfo(int type, std::int32_t sid);                    // 57
BuiltRequest cs_GroupPurchase_Buy(int type, std::int32_t sid, std::int32_t prizeid);  // 58

}  // namespace game
