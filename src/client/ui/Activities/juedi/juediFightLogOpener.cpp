#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIConfig.h"

namespace game {

// The fight log window lives with its own code; until it is registered the opener says so
// instead of failing on an unknown key.
void openJuediFightLog() {
    constexpr const char* kKey = "UIJuediYamenFightLog";
    if (!UIConfig->find(kKey)) {
        gameTools::logError("UIJuediYamenFightLog: the contest's fight log window is not built");
        return;
    }
    uiMgr->openUI(kKey, true);
}

}  // namespace game
