#pragma once
// The single-line input. Opened by key with {options, callback, noClose}: the options replace the
// prefab's title, placeholder and confirm label where given; confirm calls callback(text, popup)
// and then closes unless noClose is true (the caller then closes it with closeSelf, for example
// after a banned-word check); the close button closes without calling back.

#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"

#include <string>

namespace game {

class UIPopupInput final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // What the input field shows now.
    std::string text() const;

    engine::GameObjectRef m_txtInput;  // nodeJieMian/inputDuiHuanMa/Text

private:
    void onClose(engine::GameObject& object);
    void onConfirm(engine::GameObject& object);

    PopupInputCallback callback_;
    bool noClose_ = false;
    engine::GameObjectRef input_;
};

}  // namespace game
