#pragma once
// The main city's own requests: the weekly VIP gift state the top bar asks at every redraw
// (block 7600, command 11; reply 7611) and the cross-server flag that the rankings building and
// the residence's bottom bar ask (block 1400, command 5; reply 1405). Neither carries a field
// beyond the command type; the replies are read only when their result is 0.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_playerGET_VIP_WEEK_GIFT_INFO : MsgData {  // 7611
    std::vector<std::int32_t> vipgiftstate;         // one entry a VIP level from VIP 0: 1 claimed, 0 not
    std::int32_t weeklevel = 0;
    GAME_REPLY_FIELDS(sc_playerGET_VIP_WEEK_GIFT_INFO, vipgiftstate, weeklevel)
};

struct sc_Rank_GetCrossRankIsOpen : MsgData {  // 1405
    bool isopen = false;
    GAME_REPLY_FIELDS(sc_Rank_GetCrossRankIsOpen, isopen)
};

struct MainCityRequestModules {
    RequestModule message_cs_playerGET_VIP_WEEK_GIFT_INFO{
        7600, "message_cs_playerGET_VIP_WEEK_GIFT_INFO", 0, {}};
    RequestModule message_cs_Rank_GetCrossRankIsOpen{1400, "message_cs_Rank_GetCrossRankIsOpen", 0, {}};
};
inline constexpr engine::Singleton<MainCityRequestModules> mainCityRequests{};

BuiltRequest cs_playerGET_VIP_WEEK_GIFT_INFO(int commandType);
BuiltRequest cs_Rank_GetCrossRankIsOpen(int commandType);

}  // namespace game
