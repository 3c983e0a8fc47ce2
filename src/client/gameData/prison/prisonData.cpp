// The prison's part of the store: the number of officials held, from the last prison list kept
// on the player record (laofangData), opens the prison and drives the feature hints.
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"

namespace game {

namespace {
void installPrisonStoreHooks(StoreHooks& h) {
    h.prisonerCount = [] {
        const auto& prison = gameDataManager->playerInfo.laofangData;
        return prison ? static_cast<int>(prison->prisoners.size()) : 0;
    };
}
}  // namespace
GAME_STORE_HOOKS(installPrisonStoreHooks);

}  // namespace game
