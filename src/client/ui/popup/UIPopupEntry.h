#pragma once
// The prompt that sends the player to where a missing resource is earned: a text, a go button
// (close, then the callback; by default the estate window) and a close button. Opened by key with
// {text, callback, guide mark}, each optional; the guide's condition canGuideEntry holds while it
// is the top window with the mark 1.

#include "client/ui/UIBase.h"

#include <functional>
#include <optional>

namespace game {

class UIPopupEntry final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // The guide's condition command 10: the top window is this prompt and its mark is 1.
    static bool canGuideEntry();

    std::optional<std::int64_t> userData;

private:
    void onGo(engine::GameObject& object);
    std::function<void()> callback_;
    bool closing_ = false;
};

}  // namespace game
