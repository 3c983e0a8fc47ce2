/*
 * Reads and writes the task state and achievement list on the player record and computes what the
 * daily-tasks window needs from them. The replace functions only report whether a record was
 * found; the caller sends the matching broadcast afterwards, whereas setMainTask does both. The
 * rules below take their records as arguments and look up needs in t_dayTask through dayTaskNeed.
 */
#include "client/gameData/task/taskStore.h"

#include "client/common/EventType.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>

namespace game::taskStore {

TaskState& state() {
    return gameDataManager->playerInfo.feature<TaskState>();
}

void setMainTask(const p_mainTask& record) {
    TaskState& s = state();
    // The old record must be saved before it is overwritten, and the event comes last so that
    // listeners find both fields already updated.
    s.mainTask_last = s.mainTask;
    s.mainTask = record;
    eventMgr->broadcastEvent(EventType::MainTask_Refresh, false);
}

void setTaskData(const sc_DayTask_GET_INFO& reply) {
    state().taskData = reply;
}

bool replaceDayTask(const p_dayTask& record) {
    // Bound by reference, so the assignment further down changes the stored list and not a copy.
    std::optional<sc_DayTask_GET_INFO>& data = state().taskData;
    if (!data) return false;
    auto it = std::find_if(data->list.begin(), data->list.end(),
                           [&](const p_dayTask& t) { return t.sid == record.sid; });
    if (it == data->list.end()) return false;
    *it = record;
    return true;
}

void broadcastDayTaskChange() {
    eventMgr->broadcastEvent(EventType::Red_DayTask, false);
}

void appendAchievements(const std::vector<p_achievement>& list) {
    std::vector<p_achievement>& mine = gameDataManager->playerInfo.achievementData;
    // Nothing is checked for duplicates: appending a kind twice leaves two entries, and
    // replaceAchievement then reaches only the first.
    mine.insert(mine.end(), list.begin(), list.end());
}

bool replaceAchievement(const p_achievement& record) {
    std::vector<p_achievement>& mine = gameDataManager->playerInfo.achievementData;
    auto it =
        std::find_if(mine.begin(), mine.end(), [&](const p_achievement& a) { return a.kind == record.kind; });
    if (it == mine.end()) return false;
    *it = record;
    return true;
}

void broadcastAchievementChange() {
    eventMgr->broadcastEvent(EventType::Red_Achievement, false);
}

std::optional<std::int64_t> dayTaskNeed(std::int32_t sid) {
    const config::Row* row = t_dayTask[sid];
    if (!row) return std::nullopt;
    return row->getInt("need");
}

bool isDayTaskClaimable(const p_dayTask& task) {
    const std::optional<std::int64_t> need = dayTaskNeed(task.sid);
    // need is tested first because a sid without a row has no value to dereference.
    return need && !task.getAward && task.value >= *need;
}

double activeBarValue(std::int64_t points) {
    struct Mark {
        double points, bar;
    };
    // Points and bar positions must both stay ascending, as the search below takes the first mark
    // that reaches p. For 20 points that is the step from 10 to 30: 20 + 10 * 29 / 20 = 34.5.
    static constexpr Mark kMarks[] = {{0, 0}, {10, 20}, {30, 49}, {60, 77}, {100, 106}, {140, 140}};
    const double p = static_cast<double>(points);
    if (p <= 0) return 0;
    for (std::size_t i = 1; i < std::size(kMarks); ++i) {
        const Mark& lo = kMarks[i - 1];
        const Mark& hi = kMarks[i];
        if (p <= hi.points) return lo.bar + (p - lo.points) * (hi.bar - lo.bar) / (hi.points - lo.points);
    }
    return 140;
}

ChestState chestState(const sc_DayTask_GET_INFO& data, std::int32_t sid, std::int64_t need) {
    // Points are tested before the claimed list, so a chest whose sid is already in that list
    // still reads Closed while the points are below its need.
    if (data.activePoint < need) return ChestState::Closed;
    const auto& got = data.getActivePointList;
    return std::find(got.begin(), got.end(), sid) == got.end() ? ChestState::Reached : ChestState::Opened;
}

std::vector<std::int32_t> dayTaskOrder(const sc_DayTask_GET_INFO& data) {
    std::vector<std::int32_t> out;
    auto pass = [&](auto&& keep) {
        for (const p_dayTask& t : data.list)
            if (keep(t)) out.push_back(t.sid);
    };
    // A task without a row counts as not done, so it lands in the second pass even if its award
    // was taken.
    auto done = [](const p_dayTask& t) {
        const std::optional<std::int64_t> need = dayTaskNeed(t.sid);
        return need && t.value >= *need;
    };
    // The three conditions exclude each other and together cover every case, so each record is
    // listed exactly once.
    pass([&](const p_dayTask& t) { return done(t) && !t.getAward; });
    pass([&](const p_dayTask& t) { return !done(t); });
    pass([&](const p_dayTask& t) { return done(t) && t.getAward; });
    return out;
}

}  // namespace game::taskStore
