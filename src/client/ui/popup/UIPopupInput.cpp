#include "client/ui/popup/UIPopupInput.h"

namespace game {

// No pop: a callback that closes the popup itself (noClose) must find it gone at once.
GAME_REGISTER_UI(UIPopupInput, .resName = "uiPopupInput", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void UIPopupInput::start(const OpenArgs& args) {
    callback_ = {};
    if (const auto* f = popupArgs::at<PopupInputCallback>(args, 1)) callback_ = *f;
    noClose_ = false;
    if (const auto* flag = popupArgs::at<bool>(args, 2)) noClose_ = *flag;

    if (engine::GameObject* node = requireObj(*this, "nodeJieMian/inputDuiHuanMa")) input_ = node->ref();
    if (engine::GameObject* node = requireObj(*this, "nodeJieMian/inputDuiHuanMa/Text"))
        m_txtInput = node->ref();
    getCom<engine::InputField>("nodeJieMian/inputDuiHuanMa");

    if (const auto* options = popupArgs::at<PopupInputOptions>(args, 0)) {
        auto write = [this](const char* path, const std::optional<std::string>& value) {
            if (!value) return;
            if (auto* txt = getCom<engine::Text>(path)) txt->text = *value;
        };
        write("nodeJieMian/txtTitleLogin", options->title);
        write("nodeJieMian/inputDuiHuanMa/Placeholder", options->tips);
        write("nodeJieMian/btnDuiHuanMa/txtDuiHuanMa", options->ok);
    }
    addClickByPath("nodeJieMian/imgClose", &UIPopupInput::onClose);
    addClickByPath("nodeJieMian/btnDuiHuanMa", &UIPopupInput::onConfirm);
}

std::string UIPopupInput::text() const {
    // The field's own text is what was typed; the label under it mirrors it in a drawn client.
    if (engine::GameObject* node = input_.get()) {
        if (auto* field = node->getComponent<engine::InputField>()) return field->text();
    }
    if (engine::GameObject* node = m_txtInput.get()) {
        if (auto* txt = node->getComponent<engine::Text>()) return txt->text;
    }
    return {};
}

void UIPopupInput::onClose(engine::GameObject& /*object*/) {
    callback_ = {};
    closeSelf();
}

void UIPopupInput::onConfirm(engine::GameObject& /*object*/) {
    const std::string typed = text();
    if (callback_) {
        PopupInputCallback callback = callback_;  // the callback may close this popup
        callback(typed, *this);
    }
    if (!noClose_ && isOpen()) closeSelf();
}

}  // namespace game
