/*
 * Announces a newborn and offers to go straight to naming it. The opener passes the child's
 * record, which start copies into childInfo and uses to show the identity caption. Confirming
 * hands the child's list position to the children window, while closing merely dismisses the
 * notice.
 */
#include "client/ui/children/UIGetNewChild.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

GAME_REGISTER_UI(UIGetNewChild, .resName = "uiGetNewChild", .uiLayerType = UILayerType::Popup);
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiGetNewChild", {{"nodeWindow/txtTitle", 94138}});

void UIGetNewChild::start(const OpenArgs& args) {
    childInfo = {};
    // The pointer form of any_cast gives null for an argument of another type, so a missing or
    // wrong argument leaves the default record instead of throwing.
    if (!args.empty())
        if (const auto* c = std::any_cast<p_children>(&args.front())) childInfo = *c;
    audioMgr->playSound("kid_normal");
    addClickByPath("nodeWindow/btnOk", [this](engine::GameObject&) { onOk(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIGetNewChild"); });
    confidanteView::setText(*this, "nodeWindow/btnOk/txt", lang(30958));
    confidanteView::setText(*this, "nodeWindow/btnClose/txt", lang(30959));
    const config::Row* row = dataConfigMgr::getChildrenYoungIdentityData(childInfo.aptitude);
    if (!row) gameTools::logError("young identity " + std::to_string(childInfo.aptitude) + " has no row");
    confidanteView::setText(*this, "nodeWindow/txtIdentity",
                            lang(30229, row ? lang(row->getInt("identityName")) : std::string()));
    confidanteView::setText(*this, "nodeWindow/txtMessage", lang(30249));
}

void UIGetNewChild::onOk() {
    // The guide stays paused while windows close and open, and there is no early return before
    // resume.
    guideData->pause();
    // Windows that are not open are skipped, since the notice can appear without the confidante
    // windows beneath it.
    for (const char* key : {"UIGetNewChild", "UIConfidanteList", "UIConfidanteDetail"})
        if (!uiMgr->isUIConfigExistOpenList(key).empty()) uiMgr->closeUIConfig(key);
    uiMgr->openUIWith("UIChildrenList", true, childrenData->getIndexInChildListData(childInfo));
    guideData->resume();
}

}  // namespace game
