#include "client/gameData/career/shiTuZhiLvData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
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

void ShiTuZhiLvData::setShiTuActivityData(const sc_SevenSign_GET_INFO& reply) {
    shiTuActivityData = roundOf(reply);
}

void ShiTuZhiLvData::setShiTuActivityData2(const sc_SevenSign_GET_INFO& reply) {
    shiTuActivityData2 = roundOf(reply);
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
