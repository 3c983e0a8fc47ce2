#pragma once
// The confirm dialog with one item box above its text: an item about to be spent (id and the
// owned count) or gold (item 3 and the player's gold). The count is drawn in the item-count
// form, none for 0. OK and Cancel close first, then call their callback without arguments.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class uiPopupUse final : public UIBase {
public:
    static void show(std::int64_t id, std::int64_t num, const std::string& str,
                     std::function<void()> confirmCallback = {}, std::function<void()> cancelCallback = {});

    void resourceLoaded(const OpenArgs& args) override;
    void onClear() override { itemBox_.reset(); }

    std::int64_t sid = 0;
    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;

private:
    bool closing_ = false;  // a tap during the pop-out calls nothing again
    void onOk(engine::GameObject& object);
    void onCancel(engine::GameObject& object);
    UIBoxPtr itemBox_;
};

}  // namespace game
