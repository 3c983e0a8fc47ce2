/*
 * Asks for a confirmation with an item box beside the text and runs at most one of the two
 * callbacks. resourceLoaded reads the five arguments by position, loads the box under its parent
 * node and hooks up the buttons. Either button sets closing_ and empties both callbacks before the
 * close.
 */
#include "client/ui/popup/uiPopupUse.h"

#include "client/common/EAwardType.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"

namespace game {

// No pop-out: the dialog is gone when its callback runs.
GAME_REGISTER_UI(uiPopupUse, .resName = "uiPopupUse", .uiLayerType = UILayerType::Dialog, .singleton = false);

void uiPopupUse::show(std::int64_t id, std::int64_t num, const std::string& str,
                      std::function<void()> confirmCallback, std::function<void()> cancelCallback) {
    uiMgr->openUI("uiPopupUse", true,
                  makeArgs(id, num, str, std::move(confirmCallback), std::move(cancelCallback)));
}

void uiPopupUse::resourceLoaded(const OpenArgs& args) {
    sid = popupArgs::integer(args, 0).value_or(0);
    const std::int64_t count = popupArgs::integer(args, 1).value_or(0);
    confirmCallback = popupArgs::action(args, 3);
    cancelCallback = popupArgs::action(args, 4);
    if (auto* txt = getCom<engine::Text>("nodeWindow/txtTiShi"))
        txt->text = popupArgs::text(args, 2).value_or("");
    // The box is held in itemBox_ until onClear resets it; without the parent node no box is
    // loaded and the dialog still works.
    if (engine::GameObject* parent = requireObj(*this, "nodeWindow/nodeWuPin/itemBox"))
        itemBox_ = loadAwardBox(parent, EAwardType::Item, sid, count);
    addClickByPath("nodeWindow/btnOk", &uiPopupUse::onOk);
    addClickByPath("nodeWindow/btnCancel", &uiPopupUse::onCancel);
}

void uiPopupUse::onOk(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    std::function<void()> callback = std::move(confirmCallback);
    confirmCallback = {};
    // The first tap decides, so the answer not chosen is dropped together with its captures.
    cancelCallback = {};
    uiMgr->closeUIInstance(*this);
    if (callback) callback();
}

void uiPopupUse::onCancel(engine::GameObject& /*object*/) {
    if (closing_) return;
    closing_ = true;
    std::function<void()> callback = std::move(cancelCallback);
    confirmCallback = {};
    cancelCallback = {};
    uiMgr->closeUIInstance(*this);
    if (callback) callback();
}

}  // namespace game
