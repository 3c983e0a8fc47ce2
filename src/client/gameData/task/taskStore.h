#pragma once
// The task and achievement state on the player record and the rules read from it. The records
// live where the preload leaves them: TaskState (playerInfo.feature<TaskState>(): mainTask,
// mainTask_last, taskData) and playerInfo.achievementData. Every writer of that state goes
// through here, so the store, its events and the red dots stay together; the preload may call
// setMainTask / setTaskData / appendAchievements for its replies.

#include "client/message/preload/preloadMsgs.h"
#include "client/message/records/activityRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::taskStore {

// The player's task state (created empty on first use).
TaskState& state();

// mainTask moves to mainTask_last, the record becomes mainTask; MainTask_Refresh follows.
void setMainTask(const p_mainTask& record);
// taskData becomes the reply's three fields (a copy of its list).
void setTaskData(const sc_DayTask_GET_INFO& reply);
// Replaces the first day's task with the record's sid; false (nothing changed) when the day's
// list lacks that sid or holds no state yet: the list never grows.
bool replaceDayTask(const p_dayTask& record);
// Red_DayTask: the bottom bar's dot and the open daily-tasks window follow it.
void broadcastDayTaskChange();

// Appends the preload's records to the player's achievement list, in the server's order.
void appendAchievements(const std::vector<p_achievement>& list);
// Replaces the first entry of the record's kind; false when the list has no such kind.
bool replaceAchievement(const p_achievement& record);
void broadcastAchievementChange();

// ---- rules -------------------------------------------------------------------------------

// The need of a day's task from t_dayTask; nullopt for a sid without a row.
std::optional<std::int64_t> dayTaskNeed(std::int32_t sid);
// Done (value at least need) and not claimed; a task without a row never is.
bool isDayTaskClaimable(const p_dayTask& task);
// The activity bar's position (0 to 140) for p points: the chest needs 10, 30, 60, 100, 140 sit
// on the marks 20, 49, 77, 106, 140, linear between them.
double activeBarValue(std::int64_t points);

enum class ChestState { Closed, Reached, Opened };
ChestState chestState(const sc_DayTask_GET_INFO& data, std::int32_t sid, std::int64_t need);

// The daily window's order at opening: claimable, then unfinished, then claimed, each in the
// server's order; sids only, so later redraws take the current record of each.
std::vector<std::int32_t> dayTaskOrder(const sc_DayTask_GET_INFO& data);

}  // namespace game::taskStore
