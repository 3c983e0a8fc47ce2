#pragma once
// The one-button message box. OK first asks for the box's own close, then calls the caller's
// callback (when given), so the callback never runs while the box still waits. Every call makes
// a new instance on the dialog layer: prompts raised together (a time-out, a lost connection)
// each keep their callback.

#include "client/ui/UIBase.h"

#include <functional>
#include <string>

namespace game {

class uiPopupSingleConfirm final : public UIBase {
public:
    static void show(const std::string& str, std::function<void()> confirmCallback = {});

    void resourceLoaded(const OpenArgs& args) override;
    void start(const OpenArgs& args) override;

    std::function<void()> confirmCallback;
    engine::Text* txtTishi = nullptr;  // valid while open

private:
    bool closing_ = false;  // a tap during the pop-out calls nothing again
    void onOk(engine::GameObject& object);
};

}  // namespace game
