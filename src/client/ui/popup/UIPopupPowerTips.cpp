/*
 * Shows a power value counting up and hides it again. show() reuses the open tip or opens it, and
 * both ways end in startCount(), which restarts the count and the hide timer. Hiding only
 * deactivates the root, so the next show() still finds the window and must activate it again.
 */
#include "client/ui/popup/UIPopupPowerTips.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"

#include <cmath>

namespace game {

GAME_REGISTER_UI(UIPopupPowerTips, .resName = "uiPowerTips", .uiLayerType = UILayerType::Dialog);

void UIPopupPowerTips::show(std::int64_t originPower, std::int64_t upPower) {
    auto tip = uiMgr->getUIAs<UIPopupPowerTips>("UIPopupPowerTips");
    if (tip && tip->isOpen()) {
        tip->root()->setActive(true);
        tip->startCount(originPower, upPower);
        return;
    }
    uiMgr->openUI("UIPopupPowerTips", true, makeArgs(originPower, upPower));
}

void UIPopupPowerTips::start(const OpenArgs& args) {
    startCount(popupArgs::integer(args, 0).value_or(0), popupArgs::integer(args, 1).value_or(0));
}

// From 100 to 200, a value of 150.5 shows 150. At the target the integer itself is returned, free
// of double rounding; a falling power therefore shows its new value from the first step.
std::int64_t UIPopupPowerTips::shownPower(double value, std::int64_t upPower) {
    if (value >= static_cast<double>(upPower)) return upPower;
    return static_cast<std::int64_t>(std::floor(value));
}

void UIPopupPowerTips::startCount(std::int64_t originPower, std::int64_t upPower) {
    auto* txt = getCom<engine::Text>("txtTiShi");
    const std::string label = lang(30485);
    auto write = [label](engine::Text* t, std::int64_t power) {
        if (t) t->text = stringFormat("%s：%d", label, power);
    };
    write(txt, originPower);
    if (count_) engine::tweens->kill(count_);
    // An old timer would cut the new showing short: restarted after 1.5 s, the tip would vanish
    // 0.5 s later instead of after the full 2 s.
    if (hide_) engine::tweens->kill(hide_);
    engine::GameObjectRef textRef = txt ? txt->gameObject().ref() : engine::GameObjectRef{};
    // The count runs on a 0..1 fraction in double so 64-bit powers keep their digits.
    const double from = static_cast<double>(originPower);
    const double span = static_cast<double>(upPower) - from;
    count_ = engine::tweens->value(
        0.0f, 1.0f, kCount,
        [textRef, write, from, span, upPower](float f) {
            if (engine::GameObject* node = textRef.get())
                write(node->getComponent<engine::Text>(), shownPower(from + span * f, upPower));
        },
        engine::Ease::Linear);
    std::weak_ptr<UIBase> weak = weak_from_this();
    hide_ = engine::tweens->delay(kVisible, [weak] {
        auto self = weak.lock();
        if (self && self->root()) self->root()->setActive(false);
    });
}

}  // namespace game
