/*
 * Assigns two hooks at framework load; each starts loadFetters and opens its window only from the
 * callback given to it, so the window does not open at the moment of the call.
 */
#include "client/ui/alliance/hero/heroHallEntry.h"

#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/mainCity/mainCityData.h"

namespace game {

void installHeroHallEntries() {
    allianceHooks.get().openHeroHall = [] {
        fetterData->loadFetters([] { uiMgr->openUI("UIAllianceHeroTaskMain", true); });
    };
    mainCityHooks.get().openFetter = [] {
        fetterData->loadFetters([] { uiMgr->openUI("UIAllianceHeroFetter", true); });
    };
}
GAME_ON_FRAMEWORK_LOAD(installHeroHallEntries)

}  // namespace game
