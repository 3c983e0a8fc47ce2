#pragma once
// The two government requests the store itself sends: the affairs state (block 7000, command 2),
// which the per-frame tick asks for again each time the affairs count rises, and the player's
// progress against the office requirements (block 7000, command 4) behind level-up readiness.
// The affairs feature uses the same encoders.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

// Reply 7002: the affairs state.
struct sc_governmentGET_GOVERNMENT_INFO : MsgData {
    std::int16_t maxCount = 0;
    std::int16_t count = 0;
    std::int16_t eventSid = 0;
    double cd = 0;  // seconds to the next affair; 32-bit on the wire, counted down by real time
    GAME_REPLY_FIELDS(sc_governmentGET_GOVERNMENT_INFO, maxCount, count, eventSid, (cd, wire::i32))
};

// Reply 7004: the player's values against the office requirements.
struct sc_GET_GOVERNMENT_LV_INFO : MsgData {
    std::int32_t newLevel = 0;
    std::int64_t power = 0;
    std::int64_t wifeIntimacy = 0;
    std::int32_t chapterSid = 0;
    std::int32_t wifeCount = 0;
    std::int32_t guestCount = 0;
    std::int32_t childrenCount = 0;
    std::int32_t marriageCount = 0;
    std::int64_t xunFangCount = 0;
    std::int64_t yaMenFightCount = 0;
    std::int32_t guestTitleCount = 0;
    GAME_REPLY_FIELDS(sc_GET_GOVERNMENT_LV_INFO, newLevel, power, wifeIntimacy, chapterSid, wifeCount,
                      guestCount, childrenCount, marriageCount, xunFangCount, yaMenFightCount,
                      guestTitleCount)
};

// The request modules of block 7000 used here, one set per context.
struct GovernmentRequestModules {
    RequestModule message_cs_governmentGET_GOVERNMENT_INFO{7000, "governmentGET_GOVERNMENT_INFO", 0, {}};
    RequestModule message_cs_GET_GOVERNMENT_LV_INFO{7000, "GET_GOVERNMENT_LV_INFO", 0, {}};
};
inline constexpr engine::Singleton<GovernmentRequestModules> governmentRequests{};

// Encoders: no fields after the command type (2 and 4).
BuiltRequest cs_governmentGET_GOVERNMENT_INFO(int commandType);
BuiltRequest cs_GET_GOVERNMENT_LV_INFO(int commandType);

}  // namespace game
