/*
 * Keeps the installer list in a function-local static, built on first use, so registrars in other
 * files can add to it during static initialization in any order.
 */
#include "client/gameData/StoreHooks.h"

namespace game {

std::vector<StoreHookInstaller>& storeHookInstallers() {
    static std::vector<StoreHookInstaller> installers;
    return installers;
}

}  // namespace game
