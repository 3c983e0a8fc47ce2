// The go-to router's targets that belong to the main city and its bars: each runs the static
// handler, which needs no window. And the plate pass as the first step of the guide's re-check.
#include "client/common/systemOpen.h"
#include "client/framework/frameworkLoad.h"
#include "client/common/hooks.h"
#include "client/framework/uiManager.h"
#include "client/ui/mainCity/UIMainCity.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/mainCity/UIMainCityTop.h"

namespace game {

// Lambdas wrap the handlers because some take default arguments, which a bare function pointer
// would not fill in: the pack route preselects no item, and the shop route passes an empty bar
// reference.
void installMainCityRoutes() {
    namespace T = gotoTarget;
    GotoRouter& router = gotoRouter.get();
    router.register_(T::onClickChufu, [] { UIMainCityBottom::onClickChufu(); });
    router.register_(T::onClickMenke, [] { UIMainCityBottom::onClickMenke(); });
    router.register_(T::onClickWelfare, [] { UIMainCityBottom::onClickWelfare(); });
    router.register_(T::onClickPack, [] { UIMainCityBottom::onClickPack(); });
    router.register_(T::onClickShop, [] { UIMainCityBottom::onClickShop(); });
    router.register_(T::onClickAch, [] { UIMainCityBottom::onClickAch(); });
    router.register_(T::onClickTask, [] { UIMainCityBottom::onClickTask(); });
    router.register_(T::onClickTouxiang, [] { UIMainCityTop::onClickTouxiang(); });
    router.register_(T::onClickShuyuan, [] { UIMainCity::onClickShuyuan(); });
    router.register_(T::onClickXunfang, [] { UIMainCity::onClickXunfang(); });
    router.register_(T::onClickYamen, [] { UIMainCity::onClickYamen(); });
    router.register_(T::onClickLaofang, [] { UIMainCity::onClickLaofang(); });
    router.register_(T::onClickGuanka, [] { UIMainCity::onClickGuanka(); });
    router.register_(T::onClickFuben, [] { UIMainCity::onClickFuben(); });
    router.register_(T::onClickJiulou, [] { UIMainCity::onClickJiulou(); });
}

// Puts the plate refresh in front of whatever hook was there before. The init capture copies the
// old hook before the assignment replaces it; calling this twice would stack a second refresh on
// the first.
void installMainCityPlateCheck() {
    FrameworkHooks& hooks = frameworkHooks.get();
    hooks.checkActivable = [previous = hooks.checkActivable] {
        // Without a main city window the refresh is skipped, but the earlier hook still runs.
        if (auto city = uiMgr->getUIAs<UIMainCity>("UIMainCity")) city->refreshTitleStatus();
        callHook(previous);
    };
}

namespace {
// Routes and hook can be installed before a main city exists: the handlers are static and the hook
// looks the window up on each run.
void installMainCityHooks() {
    installMainCityRoutes();
    installMainCityPlateCheck();
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installMainCityHooks)

}  // namespace game
