/*
 * Plays a text toast whose whole life is set up in start as tweens on the window's root. show
 * reports the text and then opens, while open skips the report.
 */
#include "client/ui/popup/uiPopupWarning.h"

#include "client/common/ReportShown.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(uiPopupWarning, .resName = "uixialatishi", .uiLayerType = UILayerType::Dialog,
                 .singleton = false);

void uiPopupWarning::show(const std::string& str) {
    gameTools::reportShown(uiHookName::kAlert, str);
    open(str);
}

void uiPopupWarning::open(const std::string& str) {
    uiMgr->openUI("uiPopupWarning", true, makeArgs(str));
}

void uiPopupWarning::start(const OpenArgs& args) {
    engine::GameObject* object = root();
    if (!object) return;
    if (auto* txt = getCom<engine::Text>("txtTiShi")) txt->text = popupArgs::text(args, 0).value_or("");

    auto* group = object->getComponent<engine::CanvasGroup>();
    // Alpha is set through a CanvasGroup, so one is added when the prefab has none.
    if (!group) group = &object->addComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    engine::tweens->fade(*object, 1.0f, kFadeIn, engine::Ease::OutQuad);

    // One chain, so the close comes exactly kCloseAfterRise after the rise whatever the frame
    // length; the fade-out runs beside it.
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The target is absolute: x 0 and y 50 wherever the toast starts, with its own z kept.
    const engine::Vec3 to{0.0f, 50.0f, object->position().z};
    engine::tweens->sequence()
        .move(*object, to, kRise)
        .call([weak] {
            auto self = weak.lock();
            if (self && self->isOpen()) engine::tweens->fade(*self->root(), 0.0f, kFadeOut);
        })
        .delay(kCloseAfterRise)
        .call([weak] {
            // The toast may have been closed before this step, so the weak reference and the open
            // state are both checked.
            auto self = weak.lock();
            if (self && self->isOpen()) uiMgr->closeUIInstance(*self);
        })
        .target(*object)
        .play();
}

}  // namespace game
