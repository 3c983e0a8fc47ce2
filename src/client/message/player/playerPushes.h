#pragma once
// The player-state pushes: money, food, soldiers, level and experience, one player state, VIP,
// power and attributes, and the new day. Each decoder reads the fields and the dispatcher hands
// the push to its _callBack handler, which updates the store and broadcasts the refresh events.
// All values are new totals, not changes.

#include "client/message/MsgData.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// 30003
struct sc_broadcast_RESET_MONEY : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t Money = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30008
struct sc_broadcast_resetFood : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t food = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30009
struct sc_broadcast_resetSoldier : MsgData {
    std::int16_t reasonType = 0;
    std::int64_t soldier = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30010
struct sc_broadcast_resetLevelExp : MsgData {
    std::int16_t reasonType = 0;
    std::int32_t governmentLevel = 0;  // office grade
    std::int32_t exp = 0;
    std::int32_t newLevel = 0;  // player level
    bool visitFields(FieldVisitor& v) const override;
};
// 30014
struct sc_broadcast_resetState : MsgData {
    std::int32_t key = 0;
    std::int32_t value = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30019
struct sc_broadcast_resetVIP : MsgData {
    std::int32_t vipLv = 0;
    std::int32_t vipExp = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30020
struct sc_broadcast_powerInfo : MsgData {
    std::int64_t power = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    bool visitFields(FieldVisitor& v) const override;
};
// 30032: no fields.
struct sc_broadcast_initDailyState : MsgData {};

// The parameters of RefreshPlayerInfo when a push names what changed: the money, food and soldier
// pushes give {"money"|"food"|"soldier": change}, the level push {"level", "grade", "exp"}.
// Other broadcasts of the event carry no parameters.
using PlayerInfoChange = std::map<std::string, std::int64_t>;

void message_sc_broadcast_RESET_MONEY_callBack(const sc_broadcast_RESET_MONEY& push);
void message_sc_broadcast_resetFood_callBack(const sc_broadcast_resetFood& push);
void message_sc_broadcast_resetSoldier_callBack(const sc_broadcast_resetSoldier& push);
void message_sc_broadcast_resetLevelExp_callBack(const sc_broadcast_resetLevelExp& push);
void message_sc_broadcast_resetState_callBack(const sc_broadcast_resetState& push);
void message_sc_broadcast_resetVIP_callBack(const sc_broadcast_resetVIP& push);
void message_sc_broadcast_powerInfo_callBack(const sc_broadcast_powerInfo& push);
void message_sc_broadcast_initDailyState_callBack(const sc_broadcast_initDailyState& push);

// Applies a power push. Without one (nullptr), releases the push held while the practice roulette
// ran: applies it when one is held and clears xiulianRunning; with nothing held it only clears the
// flag; while the flag is clear it does nothing.
void dealBroadcastPowerInfo(const sc_broadcast_powerInfo* push = nullptr);

}  // namespace game
