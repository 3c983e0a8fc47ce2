/*
 * Builds the four caravan trade requests and binds replies 2101 to 2104 to their decoders and to
 * ProtocolManager::broadcast. Three requests are a command alone; the one-key trade adds the city
 * at which to stop.
 */
#include "client/message/trade/tradeMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_TradeGET_INFO(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeGET_INFO, commandType);
}

BuiltRequest cs_TradeFIGHT(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeFIGHT, commandType);
}

BuiltRequest cs_TradeGET_TOP_RANK(int commandType) {
    return buildCommandRequest(tradeRequests->message_cs_TradeGET_TOP_RANK, commandType);
}

// tradeSid is an exclusive end and is sent unchanged, so the caller adds the 1: to trade through
// city 7 it passes 8.
BuiltRequest cs_TradeONE_KEY_FIGHT(int commandType, std::int32_t tradeSid) {
    cs_TradeONE_KEY_FIGHT_fields fields;
    fields.tradeSid = tradeSid;
    return buildRequest(tradeRequests->message_cs_TradeONE_KEY_FIGHT, commandType, fields);
}

GAME_REGISTER_MESSAGE(2101, "message_sc_TradeGET_INFO", wire::decode<sc_TradeGET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2102, "message_sc_TradeFIGHT", wire::decode<sc_TradeFIGHT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2103, "message_sc_TradeGET_TOP_RANK", wire::decode<sc_TradeGET_TOP_RANK>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2104, "message_sc_TradeONE_KEY_FIGHT", wire::decode<sc_TradeONE_KEY_FIGHT>,
                      ProtocolManager::broadcast)

}  // namespace game
