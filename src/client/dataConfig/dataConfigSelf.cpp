// The lookups that read the game state store: the player's own level and grade rows, and the
// draws from the store's random generator.

#include "client/dataConfig/dataConfigMgr.h"

#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"

#include <random>

namespace game::dataConfigMgr {

const config::Row* getSelfLevelData() {
    return t_newLevel[gameDataManager->playerInfo.level];
}
const config::Row* getSelfGradeData() {
    return t_government[gameDataManager->playerInfo.grade];
}

RandomDraw storeRandom() {
    return [](std::int64_t lo, std::int64_t hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(gameDataManager->random);
    };
}

std::string getRandomFamilyName() {
    return getRandomFamilyName(storeRandom());
}
std::string getRandomName() {
    return getRandomName(storeRandom());
}
std::string getRandomChildFamilyName() {
    return getRandomChildFamilyName(storeRandom());
}
std::string getRandomChildName() {
    return getRandomChildName(storeRandom());
}
std::optional<ChildDialog> getChildrenDialogData(std::int64_t level, std::int64_t sex) {
    return getChildrenDialogData(level, sex, storeRandom());
}

}  // namespace game::dataConfigMgr
