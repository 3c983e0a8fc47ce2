#pragma once
// Reading the stage state against the three stage tables: the current wave's row, its stage's
// and its chapter's, which stage points and wave points are done, whether the wave's story is
// due and whether the one-key fight is unlocked. Only the server moves the current wave on; the
// client never works out the next wave itself.

#include "client/dataConfig/ConfigTable.h"
#include "client/gameData/gameDataManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::guanqia {

inline constexpr int kStagePoints = 6;
inline constexpr int kWavePoints = 8;
inline constexpr std::int32_t kOneKeyWave = 10161;
inline constexpr std::int32_t kLastCardWave = 10161;
inline constexpr std::int32_t kReviveToken = 5712;

// The rows of a wave: any of them null when the table lacks it (the wave's and stage's misses
// are logged by their lookups, the chapter's here).
struct StageRows {
    const config::Row* wave = nullptr;
    const config::Row* stage = nullptr;
    const config::Row* chapter = nullptr;
};
StageRows rowsOf(std::int32_t waveId);

// How a stage point of the map looks: hidden, the current soldier-wave stage with its knives,
// done, or the boss to fight.
enum class PointLook { Hidden = 0, Knives = 1, Done = 2, Boss = 3 };
// The six points of the current wave's chapter, in list order; a chapter without a row or an
// empty state gives six hidden points.
std::array<PointLook, kStagePoints> stagePointLooks(const GuanqiaInfo& state);

// The current stage's waves (at most eight) and, for each, whether it is done.
struct WavePoint {
    std::int32_t id = 0;
    bool done = false;
};
std::vector<WavePoint> wavePoints(const GuanqiaInfo& state);

bool isBossWave(const config::Row* wave);
// A boss wave at life 0: beaten, nothing more to fight until the server names a new wave.
bool bossBeaten(const GuanqiaInfo& state);
// The story to play before the current wave is fought, 0 when none is due.
std::int64_t dueStory(const GuanqiaInfo& state);
bool oneKeyUnlocked(std::int32_t vipLevel, std::int32_t waveId);
// The chapter card follows a beaten boss when a next wave exists and the boss was not 10161.
bool chapterCardDue(const GuanqiaInfo& after, std::int32_t beatenWave);
// After a revive: the retainer may strike the current boss again.
void removeFightMenke(std::int32_t sid);
// The life as the boss bar's text number: floor(life * 1000 / maxLife) / 10, written with one
// decimal only when it has one ("66.6", "60"); "0" for no maxLife.
std::string lifePercent(std::int64_t life, std::int64_t maxLife);

}  // namespace game::guanqia
