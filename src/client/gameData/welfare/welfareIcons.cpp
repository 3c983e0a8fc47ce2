/*
 * Builds the icon list anew on each call from the player's lasting states and the unlock lists,
 * the second-day entry ahead of the locked-features one.
 */
#include "client/gameData/welfare/welfareIcons.h"

#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/welfare/welfareRules.h"

namespace game::welfareIcons {

std::vector<ActivityIconEntry> entries() {
    std::vector<ActivityIconEntry> out;
    // Only the presence of the state counts: a stored 0 hides the icon too.
    if (!gameDataManager->getPlayerStatesByKey(welfareRules::kSecondDayClaimed)) {
        ActivityIconEntry e;
        e.activityId = kSecondDayActivity;
        e.isRedTip = gameTools::getRestOfToday() <= 0;
        out.push_back(e);
    }
    if (!welfareRules::unlockLists().locked.empty()) {
        ActivityIconEntry e;
        e.activityId = activityId::kFunctionUnlock;
        out.push_back(e);
    }
    return out;
}

}  // namespace game::welfareIcons
