/*
 * Shows a group number taken from the app metadata and copies it to the clipboard on a click,
 * reading the number afresh each time, so a missing panel redraw cannot make the copy stale.
 */
#include "client/ui/welfare/UIFuliGuanQun.h"

#include "client/common/gameTools.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/Clipboard.h"

namespace game {

GAME_REGISTER_WELFARE_PANEL(UIFuliGuanQun)

namespace {
std::string groupNumber() {
    return host::gameUtil->getStringFromMetaData("qq");
}
}  // namespace

void UIFuliGuanQun::start(const OpenArgs& args) {
    data = rowArg(args);
    addClickByPath("btnFuZhi", [this](engine::GameObject&) { onCopyClicked(); });
    // Set before the draw, because activeRefresh draws nothing in another state.
    uiState = EUIState::Open;
    if (isSelectedTab()) activeRefresh();
}

void UIFuliGuanQun::activeRefresh() {
    if (uiState == EUIState::Open) mainCityWidgets::setText(*this, "txtQun", lang(30417) + groupNumber());
}

void UIFuliGuanQun::onCopyClicked() {
    const std::string number = groupNumber();
    host::clipboard->setText(number);
    uiPopupWarning::show(lang(30418, number));
}

}  // namespace game
