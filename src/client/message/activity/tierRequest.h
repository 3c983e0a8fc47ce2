#pragma once
// The requests of the tier families (recharge activity, festival recharge, cumulative value,
// login rewards): {command type, sid Int} and the claim {command type, sid Int, awardid Int}.

#include "client/message/ProtocolManager.h"

#include <cstdint>
#include <optional>

namespace game {

BuiltRequest buildTierRequest(RequestModule& module, int type, std::int32_t sid,
                              std::optional<std::int32_t> awardid = std::nullopt);

}  // namespace game
