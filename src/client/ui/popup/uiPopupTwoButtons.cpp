/*
 * Asks a question with two answers and runs at most one of the two callbacks, once. show packs six
 * positional arguments, and resourceLoaded turns them into members and hooks up the buttons. onOk
 * and onCancel share closing_, so the first tap decides.
 */
#include "client/ui/popup/uiPopupTwoButtons.h"

#include "client/framework/uiManager.h"

namespace game {

// No pop-out: the dialog is gone when its callback runs.
GAME_REGISTER_UI(uiPopupTwoButtons, .resName = "uiPopupTwoButtons", .uiLayerType = UILayerType::Dialog,
                 .singleton = false);

void uiPopupTwoButtons::show(const std::string& str, PopupConfirmCallback confirmCallback,
                             std::any confirmTable, PopupCancelCallback cancelCallback, std::any cancelTable,
                             std::any argsTable) {
    uiMgr->openUI("uiPopupTwoButtons", true,
                  makeArgs(str, std::move(confirmCallback), std::move(confirmTable),
                           std::move(cancelCallback), std::move(cancelTable), std::move(argsTable)));
}

void uiPopupTwoButtons::resourceLoaded(const OpenArgs& args) {
    // show passes the typed form, even when it is empty; the plain form is for callers that build
    // the arguments themselves.
    if (const auto* f = popupArgs::at<PopupConfirmCallback>(args, 1)) {
        confirmCallback = *f;
    } else if (auto plain = popupArgs::action(args, 1)) {
        // Wrapped to fit the member's type, so onOk can pass both tables without knowing which
        // form was given.
        confirmCallback = [plain](const std::any&, const std::any&) { plain(); };
    } else {
        confirmCallback = {};
    }
    confirmTable = popupArgs::value(args, 2);
    if (const auto* f = popupArgs::at<PopupCancelCallback>(args, 3)) {
        cancelCallback = *f;
    } else if (auto plain = popupArgs::action(args, 3)) {
        cancelCallback = [plain](const std::any&) { plain(); };
    } else {
        cancelCallback = {};
    }
    cancelTable = popupArgs::value(args, 4);
    argsTable = popupArgs::value(args, 5);

    if (auto* txt = getCom<engine::Text>("imgBg/txtTiShi")) txt->text = popupArgs::text(args, 0).value_or("");
    addClickByPath("imgBg/nodeButton/btnOk", &uiPopupTwoButtons::onOk);
    addClickByPath("imgBg/nodeButton/btnCancel", &uiPopupTwoButtons::onCancel);
}

void uiPopupTwoButtons::onOk(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    PopupConfirmCallback callback = std::move(confirmCallback);
    confirmCallback = {};
    // Clearing the unused callback as well drops whatever it captured before the close is
    // requested.
    cancelCallback = {};
    uiMgr->closeUIInstance(*this);
    if (callback) callback(confirmTable, argsTable);
}

void uiPopupTwoButtons::onCancel(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    PopupCancelCallback callback = std::move(cancelCallback);
    confirmCallback = {};
    cancelCallback = {};
    uiMgr->closeUIInstance(*this);
    if (callback) callback(cancelTable);
}

}  // namespace game
