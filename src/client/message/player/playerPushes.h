#pragma once
// The player-state pushes: money, food, soldiers, level and experience, one player state, VIP,
// power and attributes, and the new day. The dispatcher hands each push to its _callBack handler
// on the store's side (client/gameData/player/playerPushes.h), which updates the store and
// broadcasts the refresh events. All values are new totals, not changes.

#include "client/message/Wire.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// 30003
struct sc_broadcast_RESET_MONEY : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t Money = 0;
    GAME_FIELDS(sc_broadcast_RESET_MONEY, reasonType, Money)
};
// 30008
struct sc_broadcast_resetFood : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t food = 0;
    GAME_FIELDS(sc_broadcast_resetFood, reasonType, food)
};
// 30009
struct sc_broadcast_resetSoldier : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t soldier = 0;
    GAME_FIELDS(sc_broadcast_resetSoldier, reasonType, soldier)
};
// 30010
struct sc_broadcast_resetLevelExp : MsgData {
    std::int16_t reasonType = 0;
    std::int32_t governmentLevel = 0;  // office grade
    std::int32_t exp = 0;
    std::int32_t newLevel = 0;  // player level
    GAME_FIELDS(sc_broadcast_resetLevelExp, reasonType, governmentLevel, exp, newLevel)
};
// 30014
struct sc_broadcast_resetState : MsgData {
    std::int32_t key = 0;
    std::int32_t value = 0;
    GAME_FIELDS(sc_broadcast_resetState, key, value)
};
// 30019
struct sc_broadcast_resetVIP : MsgData {
    std::int32_t vipLv = 0;
    std::int32_t vipExp = 0;
    GAME_FIELDS(sc_broadcast_resetVIP, vipLv, vipExp)
};
// 30020
struct sc_broadcast_powerInfo : MsgData {
    std::int64_t power = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    GAME_FIELDS(sc_broadcast_powerInfo, power, fight, intelligence, politics, charm)
};
// 30032: no fields.
struct sc_broadcast_initDailyState : MsgData {
    GAME_FIELDS(sc_broadcast_initDailyState)
};

// The parameters of RefreshPlayerInfo when a push names what changed: the money, food and soldier
// pushes give {"money"|"food"|"soldier": change}, the level push {"level", "grade", "exp"}.
// Other broadcasts of the event carry no parameters.
using PlayerInfoChange = std::map<std::string, std::int64_t>;

}  // namespace game
