/*
 * Fills callback slots of the UI hooks, the reveal hooks, the item model and the game data manager
 * with lambdas that open popups. The lambdas capture nothing, so they keep no window or model
 * alive and look up what they need when called. The item push does the most work of its own: it
 * turns its awards into an AwardList and its anchor into a canvas position.
 */
#include "client/ui/popup/popupHooks.h"

#include "client/common/UiHooks.h"
#include "client/common/reveal.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/UIPopupPowerTips.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupSingleConfirm.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/CUIBase.h"

namespace game {

void installPopupHooks() {
    UiHooks& hooks = uiHooks.get();
    // alert has recorded the text: the toast only opens.
    hooks.alert = [](const std::string& text) { uiPopupWarning::open(text); };
    hooks.showSingleConfirm = [](const std::string& text, std::function<void()> onConfirm) {
        uiPopupSingleConfirm::show(text, std::move(onConfirm));
    };

    // The reward popups the lower layers ask for.
    revealHooks->showAsyncAwards = [](const AwardList& list, std::function<void()> callback) {
        uiPopupIconAward::showAsyncAwards(list, std::move(callback));
    };
    ItemHooks& item = itemData->hooks;
    item.showAsyncAwards = [](const std::vector<ItemBoxAward>& awards, const engine::GameObjectRef& anchor) {
        AwardList list;
        for (const ItemBoxAward& a : awards) list.push_back(AwardItem{a.type, a.sid, a.num});
        // From the anchor when it is still there, else from the last tapped object.
        std::optional<engine::Vec3> pos;
        if (engine::GameObject* node = anchor.get()) pos = popupCanvasPosition(*node);
        // The empty braces are the callback: the delayed call still happens and finds nothing to
        // run.
        uiPopupIconAward::showAsyncAwardsAtPos(list, {}, pos);
    };
    item.openShenji = [](std::int32_t sid) {
        // std::int64_t is long or long long depending on the platform; popupArgs::integer, with
        // which the banner reads the id back, tests for both.
        uiMgr->openUI("UIPopupShenji", true, makeArgs(std::int64_t{sid}));
    };
    gameDataManager->hooks.showPowerTips = [](std::int64_t oldPower, std::int64_t newPower) {
        UIPopupPowerTips::show(oldPower, newPower);
    };
}

GAME_ON_UI_ROOT_READY(installPopupHooks)

}  // namespace game
