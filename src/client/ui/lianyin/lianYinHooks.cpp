// Points the main city's matchmaker dot and the guide's matchmaker test and hiding operations at
// this feature when the framework loads.
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/guide/guideCommands.h"
#include "client/ui/lianyin/UILianYin.h"

namespace game {

namespace {

void installLianYinHooks() {
    mainCityHooks->hasMarriageRequest = [] { return !gameDataManager->playerInfo.marriageRequest.empty(); };
    guideWindowHooks->lianYinIsClear = [] {
        auto w = uiMgr->getUIAs<UILianYin>("UILianYin");
        return w && w->isOpen() && w->isClear();
    };
    guideWindowHooks->hideLianYinNode = [](const std::string& action) {
        auto w = uiMgr->getUIAs<UILianYin>("UILianYin");
        if (!w || !w->isOpen()) return;
        if (action == "hideLianYinNodeChooseZhaoqin")
            w->closeWindow_Zhaoqin();
        else if (action == "hideLianYinNodeTiqin")
            w->closeWindow_Tiqin();
        else if (action == "hideLianYinNodeChoose")
            w->closeWindow_ZhaoqinTiqin();
    };
}

}  // namespace
GAME_ON_FRAMEWORK_LOAD(installLianYinHooks)

}  // namespace game
