#pragma once
// The achievement claim (block 7900 command 2) and the push 30016 that renews one category's
// record. The info request and its reply are the main-city preload's; p_achievement is a shared
// record (message/records).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

inline constexpr int kAchievementBlock = 7900;

struct sc_Achievement_GET_AWARD : MsgData {  // 7902: the category's record after the claim, the reward
    p_achievement achievement;
    p_award award;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_broadcast_resetAchievement : MsgData {  // 30016
    p_achievement achievement;
    bool visitFields(FieldVisitor& v) const override;
};

struct AchievementRequestModules {
    RequestModule message_cs_Achievement_GET_AWARD{
        kAchievementBlock, "message_cs_Achievement_GET_AWARD", 0, {}};
};
inline constexpr engine::Singleton<AchievementRequestModules> achievementRequests{};

// Claims the current step of the category `kind`.
BuiltRequest cs_Achievement_GET_AWARD(int type, std::int16_t kind);

void p_achievement_write(host::ByteBuffer& buffer, const p_achievement& record);

// Replaces the category's record in the player's list (when the list exists), then Red_Achievement.
void message_sc_broadcast_resetAchievement_callBack(const sc_broadcast_resetAchievement& push);

}  // namespace game
