/*
 * Most answers here start from the wave id in the state, guanQiaSid: its row names the stage and
 * the chapter, and ids are then compared with the current ones. A smaller id counts as done, so
 * stage and wave ids have to rise in playing order. For a boss wave the remaining life decides as
 * well. The functions only read the state they are given, except removeFightMenke, which edits the
 * shared state in gameDataManager.
 */
#include "client/gameData/guanqia/guanqiaData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"

#include <cmath>
#include <optional>
#include <vector>
#include <string>

namespace game::guanqia {

// Stage and chapter are reached through the wave row, so either of them being set implies that
// wave is set too. Id 0 returns before any lookup, so an empty state logs no miss.
StageRows rowsOf(std::int32_t waveId) {
    StageRows rows;
    if (waveId == 0) return rows;
    rows.wave = dataConfigMgr::getZhanDouBoCiConfig(waveId);
    if (!rows.wave) return rows;
    rows.stage = dataConfigMgr::getTollgateConfig(rows.wave->getInt("guanQiaSid"));
    const std::int64_t chapterId = rows.wave->getInt("chapterSid");
    rows.chapter = dataConfigMgr::getChapterConfig(chapterId);
    if (!rows.chapter) gameTools::logError("章节配置表id : " + std::to_string(chapterId) + "不存在");
    return rows;
}

bool isBossWave(const config::Row* wave) {
    return wave && wave->getInt("boss") != 0;
}

bool bossBeaten(const GuanqiaInfo& state) {
    const config::Row* wave = dataConfigMgr::getZhanDouBoCiConfig(state.guanQiaSid);
    return isBossWave(wave) && state.life <= 0;
}

std::array<PointLook, kStagePoints> stagePointLooks(const GuanqiaInfo& state) {
    std::array<PointLook, kStagePoints> looks{};
    looks.fill(PointLook::Hidden);
    const StageRows rows = rowsOf(state.guanQiaSid);
    if (!rows.wave || !rows.chapter) return looks;
    const std::int64_t current = rows.wave->getInt("guanQiaSid");
    const config::NumList stages = rows.chapter->getNumList("tollgateList");
    for (std::size_t i = 0; i < stages.size() && i < looks.size(); ++i) {
        const std::int64_t id = stages.intAt(i);
        // Later stages keep the Hidden of the fill. With stages 11, 12, 13 and current 12, stage
        // 11 is Done, 12 shows Knives or Boss, and 13 stays hidden.
        if (id > current) continue;
        if (id < current)
            looks[i] = PointLook::Done;
        else if (!isBossWave(rows.wave))
            looks[i] = PointLook::Knives;
        else
            looks[i] = state.life > 0 ? PointLook::Boss : PointLook::Done;
    }
    return looks;
}

std::vector<WavePoint> wavePoints(const GuanqiaInfo& state) {
    std::vector<WavePoint> out;
    const StageRows rows = rowsOf(state.guanQiaSid);
    if (!rows.stage) return out;
    for (double id : rows.stage->getNumList("guanqiaBoCi")) {
        if (static_cast<int>(out.size()) == kWavePoints) break;
        const auto wave = static_cast<std::int32_t>(id);
        // Strictly greater: the current wave is not done here, even when its boss is already at
        // life 0.
        out.push_back({wave, state.guanQiaSid > wave});
    }
    return out;
}

std::int64_t dueStory(const GuanqiaInfo& state) {
    // Any non-zero juqing rules a story out before the table is read.
    if (state.juqing != 0) return 0;
    const config::Row* wave = dataConfigMgr::getZhanDouBoCiConfig(state.guanQiaSid);
    if (!wave) return 0;
    const config::NumList stories = wave->getNumList("juqingID");
    // Only the first entry of the list counts, and 0 or less there means no story.
    if (stories.empty() || stories.intAt(0) <= 0) return 0;
    return stories.intAt(0);
}

bool oneKeyUnlocked(std::int32_t vipLevel, std::int32_t waveId) {
    return vipLevel >= 1 && waveId >= kOneKeyWave;
}

bool chapterCardDue(const GuanqiaInfo& after, std::int32_t beatenWave) {
    return after.life > 0 && beatenWave != kLastCardWave;
}

void removeFightMenke(std::int32_t sid) {
    std::optional<GuanqiaInfo>& data = gameDataManager->guanqiaData;
    if (!data) return;
    // A retainer is held in both menkeSet and menke, so both must drop the sid together; a sid
    // that is in neither changes nothing.
    data->menkeSet.erase(sid);
    std::erase(data->menke, static_cast<std::int16_t>(sid));
}

std::string lifePercent(std::int64_t life, std::int64_t maxLife) {
    if (maxLife <= 0 || life <= 0) return "0";
    // In 128 bits so a 64-bit life times 1000 cannot overflow.
    const auto permille = static_cast<std::int64_t>(static_cast<__int128>(life) * 1000 / maxLife);
    // Life 2 of 3 gives 666, written "66" and then ".6". Life 1 of 2000 gives 0, so a living boss
    // can read "0"; life above maxLife is not clamped and reads above 100.
    std::string out = std::to_string(permille / 10);
    if (permille % 10 != 0) out += "." + std::to_string(permille % 10);
    return out;
}

}  // namespace game::guanqia
