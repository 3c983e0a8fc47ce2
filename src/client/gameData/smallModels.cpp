// The small shared models: achievement rows by kind, the kept stage progress, the residence hint
// rows. The expedition and trade holders are inline in the header.
#include "client/gameData/gameDataManager.h"

#include "client/gameData/StoreConfig.h"

#include <algorithm>

namespace game {

void GameDataManager::initAchievementData() {
    achievementData.clear();
    for (const AchievementRowInfo& row : storeConfig->achievements())
        achievementData[row.kind].push_back(row);
    for (auto& [kind, rows] : achievementData)
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.sid < b.sid; });
    // t_dayTask and t_dayTaskChest need no rebuilding here: a loaded table keeps its rows in
    // ascending key order, so position i of table->rows() is already the i-th row by sid.
}

const std::vector<AchievementRowInfo>& GameDataManager::getAchievementKind(int kind) const {
    static const std::vector<AchievementRowInfo> kNone;
    auto it = achievementData.find(kind);
    return it == achievementData.end() ? kNone : it->second;
}

bool GameDataManager::hasFinishAndNotCollected(int kind, const p_achievement& record) const {
    for (const AchievementRowInfo& row : getAchievementKind(kind))
        if (row.sid == record.sid) return record.value >= row.need && !record.getAward;
    return false;
}

bool GameDataManager::hasFinishAndNotCollectedForAll() const {
    for (const p_achievement& record : playerInfo.achievementData)
        if (hasFinishAndNotCollected(record.kind, record)) return true;
    return false;
}

void GameDataManager::setGuanqiaData(GuanqiaInfo record) {
    record.menkeSet.clear();
    for (std::int16_t sid : record.menke) record.menkeSet.insert(sid);
    guanqiaData = std::move(record);
}

const GuanqiaInfo& GameDataManager::getGuanqiaData() const {
    static const GuanqiaInfo kEmpty;
    return guanqiaData ? *guanqiaData : kEmpty;
}

void GameDataManager::setGuanqiaJuqingState(std::int8_t state) {
    if (guanqiaData) guanqiaData->juqing = state;
}

const std::set<int>& GameDataManager::getMenkeFightList() const {
    return getGuanqiaData().menkeSet;
}

namespace {

constexpr OpenFunctionRow kOpenFunctionRows[] = {
    {"lag_fuzhao_hongyan_tips", "lag_fuzhao_hongyan_tips_detail"},
    {"lag_fuzhai_laofang_tips", "lag_fuzhai_laofang_tips_detail"},
    {"lag_fuzhai_xunfang_tips", "lag_fuzhai_xunfang_tips_detail"},
    {"lag_fuzhai_zisi_tips", "lag_fuzhai_zisi_tips_detail"},
};

}  // namespace

OpenFunctionData::Result OpenFunctionData::refresh() const {
    const GameDataManager& store = *gameDataManager;
    const int prisoners = store.hooks.prisonerCount ? store.hooks.prisonerCount() : 0;
    const bool shown[] = {
        store.getWifeInfo().empty(),
        prisoners <= 0,
        store.getGrade() < 3,
        store.getAllChildrenListData().empty(),
    };
    for (int i = 0; i < 4; ++i)
        if (shown[i]) return {&kOpenFunctionRows[i], i + 1};
    return {};
}

}  // namespace game
