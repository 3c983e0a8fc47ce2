/*
 * Encodes the player requests of block 7600, registers their replies and offers one helper that
 * also sends. The encoders only build; sending is left to the caller, except in checkShiLiValue,
 * which passes its request to gameTools::sendMsg. Replies are keyed by 7600 plus the command type,
 * so the types callers pass must agree with the registrations below.
 */
#include "client/message/player/playerMsgs.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/message/Request.h"

#include <string>

namespace game {

BuiltRequest cs_playerGET_PLAYER_INFO(int commandType, std::int64_t playerId) {
    cs_playerGET_PLAYER_INFO_fields fields;
    fields.playerId = playerId;
    return buildRequest(playerRequests->message_cs_playerGET_PLAYER_INFO, commandType, fields);
}

BuiltRequest cs_playerGET_REWARDCODE_AWARD(int commandType, std::string_view code) {
    cs_playerGET_REWARDCODE_AWARD_fields fields;
    fields.code = std::string(code);
    return buildRequest(playerRequests->message_cs_playerGET_REWARDCODE_AWARD, commandType, fields);
}

BuiltRequest cs_playerGET_ALL_NOTICE(int commandType) {
    return buildCommandRequest(playerRequests->message_cs_playerGET_ALL_NOTICE, commandType);
}

BuiltRequest cs_playerSET_CLIENT_STATES(int commandType, std::span<const std::int32_t> keyValues) {
    // An odd count would leave the last key without a value. The upper bound is 32767, which is
    // itself odd, so the longest list that passes holds 32766 numbers, or 16383 states. An empty
    // list passes both tests and is still built.
    if (keyValues.size() % 2 != 0 || keyValues.size() > 0x7FFF) {
        gameTools::logError("client states: a key and value list of " + std::to_string(keyValues.size()) +
                            " numbers cannot be saved (it must hold pairs and fit its count); not sent");
        return {};
    }
    cs_playerSET_CLIENT_STATES_fields fields;
    fields.keyValues.assign(keyValues.begin(), keyValues.end());
    return buildRequest(playerRequests->message_cs_playerSET_CLIENT_STATES, commandType, fields);
}

BuiltRequest cs_playerGET_POWER_AWARD_MENKE_WIFE(int commandType) {
    return buildCommandRequest(playerRequests->message_cs_playerGET_POWER_AWARD_MENKE_WIFE, commandType);
}

// The command type is fixed at 7, so the reply is the one registered under 7607. The callback is
// moved into sendMsg and must not be used here afterwards.
void gameTools::checkShiLiValue(MsgCallback callBack) {
    gameTools::sendMsg(cs_playerGET_POWER_AWARD_MENKE_WIFE(7), std::move(callBack));
}

GAME_REGISTER_MESSAGE(7601, "message_sc_playerGET_PLAYER_INFO", wire::decode<sc_playerGET_PLAYER_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7602, "message_sc_playerGET_REWARDCODE_AWARD",
                      wire::decode<sc_playerGET_REWARDCODE_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7605, "message_sc_playerGET_ALL_NOTICE", wire::decode<sc_playerGET_ALL_NOTICE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7606, "message_sc_playerSET_CLIENT_STATES", wire::decode<sc_playerSET_CLIENT_STATES>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7607, "message_sc_playerGET_POWER_AWARD_MENKE_WIFE",
                      wire::decode<sc_playerGET_POWER_AWARD_MENKE_WIFE>, ProtocolManager::broadcast)

}  // namespace game
