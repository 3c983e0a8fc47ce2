#include "client/gameData/career/shiTuZhiLvData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/StoreHooks.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

// An empty list resets the round; otherwise the current day is the latest day (counted from 1)
// among the rows of the listed tasks. Tasks without a row tell no day; they are logged once a
// reply and kept.
ShiTuActivityData roundOf(const sc_SevenSign_GET_INFO& reply) {
    ShiTuActivityData out;
    if (reply.list.empty()) return out;
    out.reply = reply;
    std::string unknown;
    for (const p_sevenSign_Task& task : reply.list) {
        const config::Row* row = dataConfigMgr::getShiTuConfig(task.sid);
        if (!row) {
            unknown += (unknown.empty() ? "" : ",") + std::to_string(task.sid);
            continue;
        }
        const int day = static_cast<int>(row->getInt("day")) + 1;
        out.curDayNum = std::max(out.curDayNum.value_or(day), day);
    }
    if (!unknown.empty())
        gameTools::logError("career journey tasks without a t_sevenSignTask row: " + unknown);
    return out;
}

}  // namespace

std::int64_t shiTu::chestSid(Round round, int slot) {
    return round == Round::A ? slot : slot + 10;
}

void ShiTuActivityData::toJson(nlohmann::json& out) const {
    out["activePoint"] = reply.activePoint;
    out["getActivePointList"] = reply.getActivePointList;
    out["list"] = recordJson::list(reply.list);
    if (curDayNum) out["curDayNum"] = *curDayNum;
}

void ShiTuZhiLvData::initShiTuZhiLv() {
    shiTuActivityData = {};
    shiTuActivityData2 = {};
}

void ShiTuZhiLvData::setActivityData(shiTu::Round r, const sc_SevenSign_GET_INFO& reply) {
    round(r) = roundOf(reply);
}

std::vector<p_sevenSign_Task> ShiTuZhiLvData::getOtherDayData(shiTu::Round, int day, int tab) const {
    std::vector<p_sevenSign_Task> out;
    for (const config::Row& row : t_sevenSignTask->rows()) {
        if (row.getInt("day") + 1 != day || row.getInt("tabKind") != tab) continue;
        p_sevenSign_Task t;
        t.sid = static_cast<std::int32_t>(row.key());
        t.kind = static_cast<std::int32_t>(row.getInt("kind"));
        out.push_back(t);
    }
    return out;
}

std::int64_t ShiTuZhiLvData::getBoxMaxScore(shiTu::Round r) const {
    const std::int64_t wanted = r == shiTu::Round::A ? 1 : 2;
    std::int64_t most = 0;
    for (const config::Row& row : t_sevenSignTaskChest->rows())
        if (row.getInt("round") == wanted) most = std::max(most, row.getInt("need"));
    return most;
}

std::vector<p_sevenSign_Task> ShiTuZhiLvData::getTaskDataByTabIndex(shiTu::Round r, int day, int tab) const {
    std::vector<p_sevenSign_Task> out;
    for (const p_sevenSign_Task& t : round(r).reply.list) {
        const config::Row* row = t_sevenSignTask[t.sid];
        if (row && row->getInt("day") + 1 == day && row->getInt("tabKind") == tab) out.push_back(t);
    }
    return out;
}

bool ShiTuZhiLvData::getRedDotStateByDay(shiTu::Round r, int day) const {
    for (const p_sevenSign_Task& t : round(r).reply.list) {
        const config::Row* row = t_sevenSignTask[t.sid];
        if (row && row->getInt("day") + 1 == day && !t.getAward &&
            static_cast<double>(t.value) >= static_cast<double>(row->getInt("need")))
            return true;
    }
    return false;
}

void ShiTuZhiLvData::setActivePoint(shiTu::Round r, std::int32_t points) {
    round(r).reply.activePoint = points;
}

void ShiTuZhiLvData::setTaskData(shiTu::Round r, const p_sevenSign_Task& task) {
    std::vector<p_sevenSign_Task>& list = round(r).reply.list;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const p_sevenSign_Task& t) { return t.sid == task.sid; });
    if (it != list.end()) *it = task;
}

void ShiTuZhiLvData::addActivePointAward(shiTu::Round r, std::int32_t sid) {
    round(r).reply.getActivePointList.push_back(sid);
}

shiTu::ChestState ShiTuZhiLvData::chestState(shiTu::Round r, int slot) const {
    const sc_SevenSign_GET_INFO& d = round(r).reply;
    const std::int64_t sid = shiTu::chestSid(r, slot);
    const config::Row* chest = t_sevenSignTaskChest[sid];
    if (!chest || d.activePoint < chest->getInt("need")) return shiTu::ChestState::Closed;
    const bool claimed = std::find(d.getActivePointList.begin(), d.getActivePointList.end(), sid) !=
                         d.getActivePointList.end();
    return claimed ? shiTu::ChestState::Opened : shiTu::ChestState::Full;
}

bool ShiTuZhiLvData::hasRedDot(shiTu::Round r) const {
    for (const p_sevenSign_Task& t : round(r).reply.list) {
        const config::Row* row = t_sevenSignTask[t.sid];
        if (row && !t.getAward && static_cast<double>(t.value) >= static_cast<double>(row->getInt("need")))
            return true;
    }
    for (int slot = 1; slot <= 4; ++slot)
        if (chestState(r, slot) == shiTu::ChestState::Full) return true;
    return false;
}

void ShiTuZhiLvData::toJson(nlohmann::json& out) const {
    nlohmann::json a = nlohmann::json::object();
    shiTuActivityData.toJson(a);
    out["shiTuActivityData"] = std::move(a);
    nlohmann::json b = nlohmann::json::object();
    shiTuActivityData2.toJson(b);
    out["shiTuActivityData2"] = std::move(b);
}

namespace {
void installCareerStoreHooks(StoreHooks& h) {
    h.initShiTuZhiLv = [] { shiTuZhiLvData->initShiTuZhiLv(); };
    h.stateJson.push_back([](nlohmann::json& out) { shiTuZhiLvData->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installCareerStoreHooks);

}  // namespace game
