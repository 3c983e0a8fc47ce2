#pragma once
// The confirm/cancel dialog. Everything is bound when the prefab is attached, so the callbacks
// are in place as soon as show returns. Each button first asks for the dialog's own close, then
// calls back: OK with confirmCallback(confirmTable, argsTable), Cancel with
// cancelCallback(cancelTable); a missing callback only closes. A callback may also be a plain
// std::function<void()> (the reconnect prompt's form). New instance per call, dialog layer.

#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"

#include <any>
#include <string>

namespace game {

class uiPopupTwoButtons final : public UIBase {
public:
    static void show(const std::string& str, PopupConfirmCallback confirmCallback = {},
                     std::any confirmTable = {}, PopupCancelCallback cancelCallback = {},
                     std::any cancelTable = {}, std::any argsTable = {});

    void resourceLoaded(const OpenArgs& args) override;

    PopupConfirmCallback confirmCallback;
    std::any confirmTable;
    PopupCancelCallback cancelCallback;
    std::any cancelTable;
    std::any argsTable;

private:
    bool closing_ = false;  // a tap during the pop-out calls nothing again
    void onOk(engine::GameObject& object);
    void onCancel(engine::GameObject& object);
};

}  // namespace game
