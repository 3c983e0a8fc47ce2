/*
 * Shows the text given as first opening argument, blank when there is none, and closes itself on
 * the first tap of the close button; each start() clears closing_ so that the button works again.
 */
#include "client/ui/popup/UIMenkeTips.h"

#include "client/ui/popup/popupArgs.h"

namespace game {

GAME_REGISTER_UI(UIMenkeTips, .resName = "uiMenkeTips", .uiLayerType = UILayerType::Popup, .singleton = false,
                 .scale = "imgBg1");

void UIMenkeTips::start(const OpenArgs& args) {
    content = popupArgs::text(args, 0).value_or("");
    if (auto* txt = getCom<engine::Text>("imgBg1/Scroll View/Viewport/txtValue")) txt->text = content;
    closing_ = false;
    addClickByPath("imgBg1/btnClose", [this](engine::GameObject&) {
        if (closing_) return;  // a second tap during the pop-out
        closing_ = true;
        closeSelf();
    });
}

}  // namespace game
