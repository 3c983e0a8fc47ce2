/*
 * Connects the hub's buttons to the other hero windows and writes the progress line. The ranking
 * and the task list open only from the callback of their data load, the other windows at once.
 * refresh runs at the end of start and again on each RefreshFetter event, taking both the text and
 * the task button's grey state from fetterData.
 */
#include "client/ui/alliance/hero/UIAllianceHeroTaskMain.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupSingleConfirm.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceHeroTaskMain, .resName = "uiLianMengHeroTaskMain", .scale = "nodeWindow");

namespace {
constexpr const char* kTask = "nodeWindow/btnTask";
}

void UIAllianceHeroTaskMain::start(const OpenArgs&) {
    const struct {
        const char* path;
        std::int64_t text;
    } labels[] = {{"nodeWindow/btnTips", 13310},
                  {"nodeWindow/btnRank", 20235},
                  {"nodeWindow/btnTurnIn", 20236},
                  {kTask, 20233},
                  {"nodeWindow/btnFetter", 20234}};
    // Each label is the txtName child of its button, so a new button needs only a row in the
    // table.
    for (const auto& l : labels) setText(*this, std::string(l.path) + "/txtName", lang(l.text));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnTips",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(20200)); });
    // The ranking travels as an open argument, so the window cannot open before the answer has
    // arrived.
    addClickByPath("nodeWindow/btnRank", [](engine::GameObject&) {
        fetterData->getRankData(
            [](const HeroRankData& data) { uiMgr->openUIWith("UIAllianceHeroRank", true, data); });
    });
    addClickByPath("nodeWindow/btnTurnIn",
                   [](engine::GameObject&) { uiMgr->openUI("UIAllianceHeroTurnIn", true); });
    addClickByPath(kTask, [](engine::GameObject&) {
        // The button is grey at the top level; a grey button takes no press.
        fetterData->loadTasks([] { uiMgr->openUI("UIAllianceHeroTaskList", true); });
    });
    addClickByPath("nodeWindow/btnFetter",
                   [](engine::GameObject&) { uiMgr->openUI("UIAllianceHeroFetter", true); });
    if (auto* img = getCom<engine::Image>("nodeWindow/imgFigure"); img && loadLargeImg(heroWidgets::kFigure))
        img->sprite = heroWidgets::kFigure;
    enableButtonGray(getObj(kTask));
    registerEvent(EventType::RefreshFetter, this, [this](const EventParams&) { refresh(); });
    heroWidgets::closeOnFinish(*this);
    // The confirm callback captures nothing of this window, so FinishFetter is still broadcast if
    // the hub has closed before the OK.
    registerEvent(EventType::CloseFetter, this, [](const EventParams&) {
        uiPopupSingleConfirm::show(lang(20190), [] { eventMgr->broadcastEvent(EventType::FinishFetter); });
    });
    refresh();
}

void UIAllianceHeroTaskMain::refresh() {
    const FetterData& m = *fetterData;
    // A null curFetter takes the top-level text as well, because the other branch dereferences it;
    // only that unexpected case is logged.
    if (m.isMaxLevel || !m.curFetter) {
        if (!m.isMaxLevel)
            gameTools::logError("the hero hall's next level unlocks no bond; shown as the top");
        setText(*this, "nodeWindow/txtProgress", lang(20292));
    } else {
        // The line names the level being built: a hall at level 3 shows 4, with the current
        // progress and its maximum, or 0 where no maximum is set.
        setText(*this, "nodeWindow/txtProgress",
                lang(20232, m.level + 1, m.exp, m.maxExp.value_or(0), m.curFetter->name,
                     m.getGuestNames(*m.curFetter, false)));
    }
    // Greyness follows isMaxLevel alone, so a hall that merely lacks a next bond keeps its tasks
    // reachable.
    setButtonGray(getObj(kTask), m.isMaxLevel);
}

}  // namespace game
