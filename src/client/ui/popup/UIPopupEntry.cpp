#include "client/ui/popup/UIPopupEntry.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"

namespace game {

// Popup layer: the top window while shown (the guide looks for it there); the window manager's
// list of partial windows keeps the main city shown under it.
GAME_REGISTER_UI(UIPopupEntry, .resName = "uiPopupEntry", .uiLayerType = UILayerType::Popup,
                 .singleton = false, .scale = "nodeWindow");

void UIPopupEntry::start(const OpenArgs& args) {
    closing_ = false;
    userData = popupArgs::integer(args, 2);
    const std::string content = popupArgs::text(args, 0).value_or(lang(30442));
    callback_ = popupArgs::action(args, 1);
    if (!callback_) callback_ = [] { uiMgr->openUI("UIJingYing", false); };
    if (auto* txt = getCom<engine::Text>("nodeWindow/txtContent")) txt->text = content;
    addClickByPath("nodeWindow/btnGo", &UIPopupEntry::onGo);
    addClickByPath("btnClose", [this](engine::GameObject&) {
        if (closing_) return;
        closing_ = true;
        closeSelf();
    });
}

void UIPopupEntry::onGo(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    std::function<void()> callback = callback_;
    closeSelf();
    if (callback) callback();
}

bool UIPopupEntry::canGuideEntry() {
    auto top = std::dynamic_pointer_cast<UIPopupEntry>(uiMgr->getTopUI());
    // A prompt in its pop-out is still listed; it no longer counts once its close was asked for.
    return top && top->uiName == "UIPopupEntry" && !top->closing_ && top->userData && *top->userData == 1;
}

}  // namespace game
