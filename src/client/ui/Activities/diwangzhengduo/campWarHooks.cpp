// The camp war model's window slot: after a fight the model hands the fight to the battle
// replay, opened by its registry key with the city id and the whole fight reply.
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"

namespace game {

namespace {
void installCampWarWindowHooks() {
    dwzhengduoData->openFight = [](std::int32_t cityID, const sc_BattleFight& fight) {
        uiMgr->openUIWith("UIDWzhengduoFight", true, static_cast<std::int64_t>(cityID), fight);
    };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installCampWarWindowHooks)

}  // namespace game
