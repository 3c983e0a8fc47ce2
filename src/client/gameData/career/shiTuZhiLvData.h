#pragma once
// The career journey model: the latest info reply of each round (round A, activity 1401, and
// round B, activity 1402) with the current day derived from it. Both rounds are emptied at every
// login; the main-city preload stores both before the main city opens. One object per context
// (shiTuZhiLvData).
//
// Every round-A function has a round-B twin whose name ends in 2. Day numbers are counted from 1
// (a row's `day` + 1): round A has days 1 to 7, round B days 8 to 14.

#include "client/message/career/careerMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// One round's state: the info reply itself with the current day added.
struct ShiTuActivityData {
    sc_SevenSign_GET_INFO reply;
    std::optional<int> curDayNum;  // absent while the list is empty
    void toJson(nlohmann::json& out) const;
};

namespace shiTu {
enum class Round { A, B };
inline constexpr std::int64_t kActivityA = 1401;
inline constexpr std::int64_t kActivityB = 1402;
// The chest row of chest slot k (1 to 4): k in round A, k + 10 in round B.
std::int64_t chestSid(Round round, int slot);
// What a chest slot shows: points below the need, reached and claimed, reached and not claimed.
enum class ChestState { Closed, Opened, Full };
}  // namespace shiTu

class ShiTuZhiLvData {
public:
    ShiTuActivityData shiTuActivityData;   // round A
    ShiTuActivityData shiTuActivityData2;  // round B

    void initShiTuZhiLv();

    // Either round, by name.
    ShiTuActivityData& round(shiTu::Round r) {
        return r == shiTu::Round::A ? shiTuActivityData : shiTuActivityData2;
    }
    const ShiTuActivityData& round(shiTu::Round r) const {
        return r == shiTu::Round::A ? shiTuActivityData : shiTuActivityData2;
    }
    void setActivityData(shiTu::Round r, const sc_SevenSign_GET_INFO& reply);
    // Preview tasks of a later day: a task {sid, kind, 0, false} for every row of the day and tab.
    std::vector<p_sevenSign_Task> getOtherDayData(shiTu::Round r, int day, int tab) const;
    // The largest need among the round's chest rows: the chest bar's length.
    std::int64_t getBoxMaxScore(shiTu::Round r) const;
    // The stored tasks of the day and tab, in stored order; tasks without a row are skipped.
    std::vector<p_sevenSign_Task> getTaskDataByTabIndex(shiTu::Round r, int day, int tab) const;
    // Some stored task of the day has reached its need and is not claimed.
    bool getRedDotStateByDay(shiTu::Round r, int day) const;
    void setActivePoint(shiTu::Round r, std::int32_t points);
    // Replaces the first stored task with the same sid; nothing changes without one.
    void setTaskData(shiTu::Round r, const p_sevenSign_Task& task);
    // A chest claimed: its sid is appended as it arrives.
    void addActivePointAward(shiTu::Round r, std::int32_t sid);
    // Chest slot 1 to 4 against the round's points and claimed chests; Closed without a row.
    shiTu::ChestState chestState(shiTu::Round r, int slot) const;
    // The residence shows a round's icon while its list holds tasks, red when a task has reached
    // its need unclaimed or a chest is reached and not claimed.
    bool isShown(shiTu::Round r) const { return !round(r).reply.list.empty(); }
    bool hasRedDot(shiTu::Round r) const;

    void setShiTuActivityData(const sc_SevenSign_GET_INFO& reply) { setActivityData(shiTu::Round::A, reply); }
    void setShiTuActivityData2(const sc_SevenSign_GET_INFO& reply) {
        setActivityData(shiTu::Round::B, reply);
    }
    const ShiTuActivityData& getShiTuActivityData() const { return shiTuActivityData; }
    const ShiTuActivityData& getShiTuActivityData2() const { return shiTuActivityData2; }
    std::vector<p_sevenSign_Task> getShiTuOtherDayData(int day, int tab) const {
        return getOtherDayData(shiTu::Round::A, day, tab);
    }
    std::vector<p_sevenSign_Task> getShiTuOtherDayData2(int day, int tab) const {
        return getOtherDayData(shiTu::Round::B, day, tab);
    }
    std::int64_t getShiTuBoxMaxScore() const { return getBoxMaxScore(shiTu::Round::A); }
    std::int64_t getShiTuBoxMaxScore2() const { return getBoxMaxScore(shiTu::Round::B); }
    std::vector<p_sevenSign_Task> getShiTuTaskDataByTabIndex(int day, int tab) const {
        return getTaskDataByTabIndex(shiTu::Round::A, day, tab);
    }
    std::vector<p_sevenSign_Task> getShiTuTaskDataByTabIndex2(int day, int tab) const {
        return getTaskDataByTabIndex(shiTu::Round::B, day, tab);
    }
    bool getShiTuRedDotStateByDay(int day) const { return getRedDotStateByDay(shiTu::Round::A, day); }
    bool getShiTuRedDotStateByDay2(int day) const { return getRedDotStateByDay(shiTu::Round::B, day); }
    void setShiTuActivePoint(std::int32_t points) { setActivePoint(shiTu::Round::A, points); }
    void setShiTuActivePoint2(std::int32_t points) { setActivePoint(shiTu::Round::B, points); }
    void setShiTuTaskData(const p_sevenSign_Task& task) { setTaskData(shiTu::Round::A, task); }
    void setShiTuTaskData2(const p_sevenSign_Task& task) { setTaskData(shiTu::Round::B, task); }

    // {"shiTuActivityData": {...}, "shiTuActivityData2": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<ShiTuZhiLvData> shiTuZhiLvData{};

}  // namespace game
