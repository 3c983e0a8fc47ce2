#pragma once
// Block 7600, the player-level requests: another player's card (1), a reward code (2), the server
// notices (5), saving the client's own flags (6) and the power-award check (7). Each encoder
// writes the header and its fields and returns its module and unique id; the replies (7600 plus
// the command type) are read only when their result is 0.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct sc_playerGET_PLAYER_INFO : MsgData {
    p_playerSimpleInfo player;
    GAME_REPLY_FIELDS(sc_playerGET_PLAYER_INFO, player)
};
struct sc_playerGET_REWARDCODE_AWARD : MsgData {
    p_award award;
    GAME_REPLY_FIELDS(sc_playerGET_REWARDCODE_AWARD, award)
};
struct sc_playerGET_ALL_NOTICE : MsgData {
    std::vector<p_notice> notices;
    GAME_REPLY_FIELDS(sc_playerGET_ALL_NOTICE, notices)
};
struct sc_playerSET_CLIENT_STATES : MsgData {
    GAME_REPLY_FIELDS(sc_playerSET_CLIENT_STATES)
};
struct sc_playerGET_POWER_AWARD_MENKE_WIFE : MsgData {
    GAME_REPLY_FIELDS(sc_playerGET_POWER_AWARD_MENKE_WIFE)
};

struct PlayerRequestModules {
    RequestModule message_cs_playerGET_PLAYER_INFO{7600, "playerGET_PLAYER_INFO", 0, {}};
    RequestModule message_cs_playerGET_REWARDCODE_AWARD{7600, "playerGET_REWARDCODE_AWARD", 0, {}};
    RequestModule message_cs_playerGET_ALL_NOTICE{7600, "playerGET_ALL_NOTICE", 0, {}};
    RequestModule message_cs_playerSET_CLIENT_STATES{7600, "playerSET_CLIENT_STATES", 0, {}};
    RequestModule message_cs_playerGET_POWER_AWARD_MENKE_WIFE{
        7600, "playerGET_POWER_AWARD_MENKE_WIFE", 0, {}};
};
inline constexpr engine::Singleton<PlayerRequestModules> playerRequests{};

// Command 1: the card of a player.
struct cs_playerGET_PLAYER_INFO_fields : MsgRecord {
    std::int64_t playerId = 0;
    GAME_FIELDS(cs_playerGET_PLAYER_INFO_fields, playerId)
};
BuiltRequest cs_playerGET_PLAYER_INFO(int commandType, std::int64_t playerId);
// Command 2: a reward code.
struct cs_playerGET_REWARDCODE_AWARD_fields : MsgRecord {
    std::string code;
    GAME_FIELDS(cs_playerGET_REWARDCODE_AWARD_fields, code)
};
BuiltRequest cs_playerGET_REWARDCODE_AWARD(int commandType, std::string_view code);
// Command 5: every notice.
BuiltRequest cs_playerGET_ALL_NOTICE(int commandType);
// Command 6: client states as a flat list, key then value for each state, so the count written is
// twice the number of states. An odd list, or one too long for its 16-bit count, is refused
// (logged) and nothing is built: the result is empty and its send does nothing.
struct cs_playerSET_CLIENT_STATES_fields : MsgRecord {
    std::vector<std::int32_t> keyValues;
    GAME_FIELDS(cs_playerSET_CLIENT_STATES_fields, keyValues)
};
BuiltRequest cs_playerSET_CLIENT_STATES(int commandType, std::span<const std::int32_t> keyValues);
// Command 7: the power-award check.
BuiltRequest cs_playerGET_POWER_AWARD_MENKE_WIFE(int commandType);

namespace gameTools {
// Sends the power-award check (7600/7) through the request wrapper and hands the reply to
// callBack (its context object is whatever callBack captures).
void checkShiLiValue(MsgCallback callBack);
}  // namespace gameTools

}  // namespace game
