#pragma once
// What a journey window's task row shows, worked out from the model and the task's row, so the
// two round windows share one rule and tests need no window.

#include "client/gameData/career/shiTuZhiLvData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::config {
class Row;
}

namespace game::shiTu {

// Exactly one of these shows on a task row.
enum class RowState { ClaimedMark, Claim, GreyClaim, Buy, GreyBuy };

// The day (counted from 1) of a task row.
int dayOf(const config::Row& row);
// Whether the row's day is at most the round's current day: only then are its award and gift
// requested. No current day reaches nothing.
bool dayReached(const config::Row& row, std::optional<int> curDay);
RowState rowState(const p_sevenSign_Task& task, const config::Row& row, std::optional<int> curDay);
// 1 when the value has reached the need, else 0; 2 less once claimed.
int sortState(const p_sevenSign_Task& task, const config::Row& row);
// Higher sort state first, then ascending sid; tasks without a row are dropped (logged).
std::vector<p_sevenSign_Task> sortedTasks(std::vector<p_sevenSign_Task> tasks);
// "(value/need)": kind 2 in whole minutes; kinds 7, 8 and 20 of round A in the large-number form.
std::string progressText(Round round, std::int64_t kind, std::int64_t value, std::int64_t need);
// The tasks listed for a day and tab: the stored ones up to the current day, the previews after.
std::vector<p_sevenSign_Task> tasksOf(Round round, int day, int tab);
// The day of strip item 1 to 7: the item in round A, the item + 7 in round B.
int stripDay(Round round, int item);

}  // namespace game::shiTu
