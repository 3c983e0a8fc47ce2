#pragma once
// The task claims and pushes: the main-line claim (block 1700 command 2), the daily-task claim
// and the activity-chest claim (block 8000 commands 2 and 3), and the pushes 30013 (the current
// main task changed) and 30015 (one daily task changed). The info requests of both blocks and the
// two records are the main-city preload's (message/preload), which reads them at every login. The
// pushes' handlers are the task store's (client/gameData/task/taskPushes.cpp).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

inline constexpr int kMainTaskBlock = 1700;
inline constexpr int kDayTaskBlock = 8000;

struct sc_MainTask_GET_AWARD : MsgData {  // 1702: the reward, then the task current after it
    p_award award;
    p_mainTask mainTask;
    GAME_REPLY_FIELDS(sc_MainTask_GET_AWARD, award, mainTask)
};
struct sc_DayTask_GET_AWARD : MsgData {  // 8002: the points, the claimed task's record, the reward
    std::int32_t activePoint = 0;
    p_dayTask dayTask;
    p_award award;
    GAME_REPLY_FIELDS(sc_DayTask_GET_AWARD, activePoint, dayTask, award)
};
struct sc_DayTask_GET_ACTIVE_POINT_AWARD : MsgData {  // 8003
    p_award award;
    GAME_REPLY_FIELDS(sc_DayTask_GET_ACTIVE_POINT_AWARD, award)
};
struct sc_broadcast_refreshMainTask : MsgData {  // 30013
    p_mainTask mainTask;
    GAME_FIELDS(sc_broadcast_refreshMainTask, mainTask)
};
struct sc_broadcast_resetDayTask : MsgData {  // 30015
    p_dayTask dayTask;
    GAME_FIELDS(sc_broadcast_resetDayTask, dayTask)
};

struct TaskRequestModules {
    RequestModule message_cs_MainTask_GET_AWARD{kMainTaskBlock, "message_cs_MainTask_GET_AWARD", 0, {}};
    RequestModule message_cs_DayTask_GET_AWARD{kDayTaskBlock, "message_cs_DayTask_GET_AWARD", 0, {}};
    RequestModule message_cs_DayTask_GET_ACTIVE_POINT_AWARD{
        kDayTaskBlock, "message_cs_DayTask_GET_ACTIVE_POINT_AWARD", 0, {}};
};
inline constexpr engine::Singleton<TaskRequestModules> taskRequests{};

// Starts a claim request on the module: the command, then (when `field` is given) one 16-bit
// value, logged under that name. Hand-written: whether the value is there and its name depend on
// the caller. The achievement claim and the daily claim (named by its command type) use it.
BuiltRequest buildClaimRequest(RequestModule& module, int type, const char* field, std::int16_t value);

// The server claims whatever task is current: nothing follows the command.
BuiltRequest cs_MainTask_GET_AWARD(int type);
// Command 2 with a daily task's kind, command 3 with a chest's sid (10, 30, 60, 100, 140).
BuiltRequest cs_DayTask_GET_AWARD(int type, std::int16_t value);
// The same bytes as the chest claim through cs_DayTask_GET_AWARD; no window sends it.
struct cs_DayTask_GET_ACTIVE_POINT_AWARD_fields : MsgRecord {
    std::int16_t sid = 0;
    GAME_FIELDS(cs_DayTask_GET_ACTIVE_POINT_AWARD_fields, sid)
};
BuiltRequest cs_DayTask_GET_ACTIVE_POINT_AWARD(int type, std::int16_t sid);

}  // namespace game
