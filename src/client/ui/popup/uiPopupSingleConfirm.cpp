/*
 * Shows a text with an OK button whose callback runs at most once per instance. The callback is
 * taken from the arguments in resourceLoaded, the text and the click handler are set in start, and
 * onOk closes the box.
 */
#include "client/ui/popup/uiPopupSingleConfirm.h"

#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"

namespace game {

// No pop-out: the dialog is gone when its callback runs.
GAME_REGISTER_UI(uiPopupSingleConfirm, .resName = "uiPopupSingleConfirm", .uiLayerType = UILayerType::Dialog,
                 .singleton = false);

void uiPopupSingleConfirm::show(const std::string& str, std::function<void()> confirmCallback) {
    uiMgr->openUI("uiPopupSingleConfirm", true, makeArgs(str, std::move(confirmCallback)));
}

void uiPopupSingleConfirm::resourceLoaded(const OpenArgs& args) {
    confirmCallback = popupArgs::action(args, 1);
    txtTishi = getCom<engine::Text>("nodeWindow/txtTiShi");
    if (root()) root()->setActive(true);
}

void uiPopupSingleConfirm::start(const OpenArgs& args) {
    if (txtTishi) txtTishi->text = popupArgs::text(args, 0).value_or("");
    addClickByPath("nodeWindow/btnOk/imgOk", &uiPopupSingleConfirm::onOk);
}

void uiPopupSingleConfirm::onOk(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    // The callback lives in a local across the close, so the call below needs no member of this
    // object.
    std::function<void()> callback = std::move(confirmCallback);
    confirmCallback = {};
    uiMgr->closeUIInstance(*this);
    if (callback) callback();
}

}  // namespace game
