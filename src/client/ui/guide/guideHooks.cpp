// Where the framework reaches the guide: set when the framework loads, so the shipped client and
// every context that loads the framework run the same guide.
#include "client/common/windowHooks.h"
#include "client/framework/frameworkLoad.h"
#include "client/common/hooks.h"
#include "client/framework/reconnect.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/guide/GuideData.h"

namespace game {

namespace {
struct GuideHooksInstalled {
    bool done = false;
};
}  // namespace

void installGuideHooks() {
    bool& done = engine::Context::current().get<GuideHooksInstalled>().done;
    if (done) return;
    done = true;

    UIHooks& ui = uiFrameworkHooks.get();
    ui.guideOnClick = [](engine::GameObject& object) { guideData->onClick(object); };
    ui.isGuideRunning = [] { return guideData->isRunning(); };

    // The main city's plate pass, when it is in the slot already, keeps running first.
    FrameworkHooks& framework = frameworkHooks.get();
    framework.checkActivable = [previous = framework.checkActivable] {
        callHook(previous);
        guideData->checkActivable();
    };

    StoreHooks& store = gameDataManager->hooks;
    store.guideLoadStatus = [](const std::vector<p_player_states>& states) { guideData->loadStatus(states); };
    store.guideResume = [] { guideData->resume(); };
    store.guideUpdate = [] { guideData->update(); };

    reconnectHooks->pauseGuide = [] { guideData->pause(); };
    reconnectHooks->clearGuide = [] { guideData->clear(); };
    // The steps are built at every login (loadStatus), once the tables are loaded.
}

GAME_ON_FRAMEWORK_LOAD(installGuideHooks)

}  // namespace game
