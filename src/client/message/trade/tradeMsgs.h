#pragma once
// The caravan trade's wire block 2100: the player's trade standing p_trade, the info (1), single
// trade (2), rank (3) and one-key trade (4) requests and their replies (2101 to 2104). Only the
// one-key request carries a field; every reply's fields follow only a result of 0.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One player's trade standing. A new record is all 0 with an empty name.
struct p_trade : MsgRecord {
    std::int64_t playerid = 0;
    std::string playerName;
    std::int32_t tradeScore = 0;
    // t_trade id of the city traded with now: the first not yet won, or the last once all are.
    std::int32_t currentSid = 0;
    std::int64_t money = 0;  // silver the current city still holds; 0 once the last is won
    GAME_FIELDS(p_trade, playerid, playerName, tradeScore, currentSid, money)
};

struct sc_TradeGET_INFO : MsgData {  // 2101
    p_trade trade;
    GAME_REPLY_FIELDS(sc_TradeGET_INFO, trade)
};

struct sc_TradeFIGHT : MsgData {  // 2102
    bool isWin = false;
    std::int64_t costMoney = 0;
    std::int64_t nowTradeMoney = 0;  // what the city holds after the trade; read after a loss
    p_trade trade;
    p_award award;
    GAME_REPLY_FIELDS(sc_TradeFIGHT, isWin, costMoney, nowTradeMoney, trade, award)
};

struct sc_TradeGET_TOP_RANK : MsgData {  // 2103
    std::vector<p_trade> trade;          // the leaders in rank order
    std::int32_t myRank = 0;
    std::int32_t myScore = 0;
    GAME_REPLY_FIELDS(sc_TradeGET_TOP_RANK, trade, myRank, myScore)
};

struct sc_TradeONE_KEY_FIGHT : MsgData {  // 2104
    p_trade trade;
    p_award award;
    std::int64_t costMoney = 0;  // in all the cities traded
    std::int16_t winCount = 0;
    GAME_REPLY_FIELDS(sc_TradeONE_KEY_FIGHT, trade, award, costMoney, winCount)
};

struct TradeRequestModules {
    RequestModule message_cs_TradeGET_INFO{2100, "message_cs_TradeGET_INFO", 0, {}};
    RequestModule message_cs_TradeFIGHT{2100, "message_cs_TradeFIGHT", 0, {}};
    RequestModule message_cs_TradeGET_TOP_RANK{2100, "message_cs_TradeGET_TOP_RANK", 0, {}};
    RequestModule message_cs_TradeONE_KEY_FIGHT{2100, "message_cs_TradeONE_KEY_FIGHT", 0, {}};
};
inline constexpr engine::Singleton<TradeRequestModules> tradeRequests{};

BuiltRequest cs_TradeGET_INFO(int commandType);
BuiltRequest cs_TradeFIGHT(int commandType);
BuiltRequest cs_TradeGET_TOP_RANK(int commandType);
// tradeSid: the city after the last one to be traded (the last chosen city's id + 1).
struct cs_TradeONE_KEY_FIGHT_fields : MsgRecord {
    std::int32_t tradeSid = 0;
    GAME_FIELDS(cs_TradeONE_KEY_FIGHT_fields, tradeSid)
};
BuiltRequest cs_TradeONE_KEY_FIGHT(int commandType, std::int32_t tradeSid);

}  // namespace game
