// The retainer model's place in the store: the retainer list of the player record at login and
// at every reconnect, and the red dots again whenever the bag changes.
#include "client/gameData/StoreHooks.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"

namespace game {

namespace {
void installMenkeStoreHooks(StoreHooks& h) {
    h.setMenkeList = [](const std::vector<p_guest>& list) { menkeData->setMenkeList(list); };
}
void installMenkeItemHooks(ItemHooks& h) {
    h.menkeRefreshRed = [] { menkeData->refreshRed(); };
}
}  // namespace
GAME_STORE_HOOKS(installMenkeStoreHooks);
GAME_ITEM_HOOKS(installMenkeItemHooks);

}  // namespace game
