/*
 * Turns a caller's command type into one of two requests, using the modules held by
 * mainCityRequests, and registers a decoder for each reply so that the decoded message goes to
 * ProtocolManager::broadcast.
 */
#include "client/message/mainCity/mainCityMsgs.h"

namespace game {

BuiltRequest cs_playerGET_VIP_WEEK_GIFT_INFO(int commandType) {
    return buildCommandRequest(mainCityRequests->message_cs_playerGET_VIP_WEEK_GIFT_INFO, commandType);
}

BuiltRequest cs_Rank_GetCrossRankIsOpen(int commandType) {
    return buildCommandRequest(mainCityRequests->message_cs_Rank_GetCrossRankIsOpen, commandType);
}

GAME_REGISTER_MESSAGE(7611, "message_sc_playerGET_VIP_WEEK_GIFT_INFO",
                      wire::decode<sc_playerGET_VIP_WEEK_GIFT_INFO>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1405, "message_sc_Rank_GetCrossRankIsOpen", wire::decode<sc_Rank_GetCrossRankIsOpen>,
                      ProtocolManager::broadcast)

}  // namespace game
