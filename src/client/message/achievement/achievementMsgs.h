#pragma once
// The achievement claim (block 7900 command 2) and the push 30016 that renews one category's
// record. The info request and its reply are the main-city preload's; p_achievement is a shared
// record (message/records). The push's handler is the task store's
// (client/gameData/task/achievementPushes.cpp).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

inline constexpr int kAchievementBlock = 7900;

// p_achievement (message/records) has no declared fields: both messages read it with its own
// reader, so they keep a reader of their own.
struct sc_Achievement_GET_AWARD : MsgData {  // 7902: the category's record after the claim, the reward
    p_achievement achievement;
    p_award award;
    GAME_REPLY_FIELDS(sc_Achievement_GET_AWARD, achievement, award)
};
struct sc_broadcast_resetAchievement : MsgData {  // 30016
    p_achievement achievement;
    GAME_FIELDS(sc_broadcast_resetAchievement, achievement)
};

struct AchievementRequestModules {
    RequestModule message_cs_Achievement_GET_AWARD{
        kAchievementBlock, "message_cs_Achievement_GET_AWARD", 0, {}};
};
inline constexpr engine::Singleton<AchievementRequestModules> achievementRequests{};

// Claims the current step of the category `kind`.
struct cs_Achievement_GET_AWARD_fields : MsgRecord {
    std::int16_t kind = 0;
    GAME_FIELDS(cs_Achievement_GET_AWARD_fields, kind)
};
BuiltRequest cs_Achievement_GET_AWARD(int type, std::int16_t kind);


}  // namespace game
