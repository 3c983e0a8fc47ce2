#include "client/gameData/career/shiTuTaskRows.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"

#include <algorithm>

namespace game::shiTu {

namespace {
bool reachedNeed(const p_sevenSign_Task& task, const config::Row& row) {
    return static_cast<double>(task.value) >= static_cast<double>(row.getInt("need"));
}
}  // namespace

int dayOf(const config::Row& row) {
    return static_cast<int>(row.getInt("day")) + 1;
}

bool dayReached(const config::Row& row, std::optional<int> curDay) {
    return curDay && dayOf(row) <= *curDay;
}

RowState rowState(const p_sevenSign_Task& task, const config::Row& row, std::optional<int> curDay) {
    const bool reached = reachedNeed(task, row);
    if (task.getAward && reached) return RowState::ClaimedMark;
    if (row.getInt("discountedGiftGold") > 0)
        return !task.getAward && dayReached(row, curDay) ? RowState::Buy : RowState::GreyBuy;
    return !task.getAward && reached ? RowState::Claim : RowState::GreyClaim;
}

int sortState(const p_sevenSign_Task& task, const config::Row& row) {
    return (reachedNeed(task, row) ? 1 : 0) - (task.getAward ? 2 : 0);
}

std::vector<p_sevenSign_Task> sortedTasks(std::vector<p_sevenSign_Task> tasks) {
    struct Keyed {
        int state;
        p_sevenSign_Task task;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(tasks.size());
    for (p_sevenSign_Task& t : tasks) {
        const config::Row* row = t_sevenSignTask[t.sid];
        if (!row) {
            gameTools::logError("career journey task " + std::to_string(t.sid) +
                                " has no t_sevenSignTask row");
            continue;
        }
        keyed.push_back({sortState(t, *row), std::move(t)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.state != b.state ? a.state > b.state : a.task.sid < b.task.sid;
    });
    std::vector<p_sevenSign_Task> out;
    out.reserve(keyed.size());
    for (Keyed& k : keyed) out.push_back(std::move(k.task));
    return out;
}

std::string progressText(Round round, std::int64_t kind, std::int64_t value, std::int64_t need) {
    std::string v;
    std::string n;
    if (kind == 2) {
        v = std::to_string(value / 60);
        n = std::to_string(need / 60);
    } else if (round == Round::A && (kind == 7 || kind == 8 || kind == 20)) {
        v = gameTools::bigNumberConvert(value);
        n = gameTools::bigNumberConvert(need);
    } else {
        v = std::to_string(value);
        n = std::to_string(need);
    }
    return "(" + v + "/" + n + ")";
}

std::vector<p_sevenSign_Task> tasksOf(Round round, int day, int tab) {
    const ShiTuZhiLvData& model = shiTuZhiLvData.get();
    const std::optional<int> cur = model.round(round).curDayNum;
    if (cur && day <= *cur) return model.getTaskDataByTabIndex(round, day, tab);
    return model.getOtherDayData(round, day, tab);
}

int stripDay(Round round, int item) {
    return round == Round::A ? item : item + 7;
}

}  // namespace game::shiTu
