#pragma once
// The store's handlers of the player-state pushes (client/message/player/playerPushes.h): each
// updates the store and broadcasts the refresh events.

#include "client/message/player/playerPushes.h"

namespace game {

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
