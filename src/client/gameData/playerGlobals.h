#pragma once
// Flags and records that the player pushes share with windows of other features: the practice
// roulette's hold on the power and item pushes, the pending level-up record, and the activity
// hub's limited-time pack icon flag. One set per context.

#include "client/gameData/player/playerPushes.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <optional>

namespace game {

struct PlayerGlobals {
    // Set by the practice roulette while it animates: the power push is held, not applied.
    bool xiulianRunning = false;
    // The same for the item push's refresh event.
    bool xiulianRunning2 = false;
    // The power push that arrived while xiulianRunning held (the later replaces the earlier).
    std::optional<sc_broadcast_powerInfo> xiulianPowerData;

    // The pending level-up record: set by the level push when the level rises, consumed by the
    // level-up check.
    bool levelUpActive = false;
    std::int32_t levelUpOldLevel = 0;
    std::int32_t levelUpNewLevel = 0;
    std::int32_t levelUpOldExp = 0;
    std::int32_t levelUpNewExp = 0;

    // Set by the activity hub's icon builder while it shows the limited-time pack icon.
    bool isShowXianShiLiBaoIcon = false;
};

inline constexpr engine::Singleton<PlayerGlobals> playerGlobals{};

}  // namespace game
