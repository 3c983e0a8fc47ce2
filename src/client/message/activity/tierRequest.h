#pragma once
// The requests of the tier families (recharge activity, festival recharge, cumulative value,
// login rewards, group purchase): {command type, sid Int} and the claim {command type, sid Int,
// awardid Int}.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"

#include <cstdint>
#include <optional>

namespace game {

struct cs_tierInfo_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_tierInfo_fields, sid)
};
struct cs_tierClaim_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t awardid = 0;
    GAME_FIELDS(cs_tierClaim_fields, sid, awardid)
};

// The info request without an awardid, the claim with one.
BuiltRequest buildTierRequest(RequestModule& module, int type, std::int32_t sid,
                              std::optional<std::int32_t> awardid = std::nullopt);

}  // namespace game
