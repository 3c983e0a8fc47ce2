/*
 * Floats a text upwards and fades it, driven by a tick that adds up elapsed time in acc until the
 * window closes itself. showWithStr reports the text and then takes the same path as showNumber,
 * which opens the window.
 */
#include "client/ui/popup/uiPopupTextAward.h"

#include "client/common/ReportShown.h"
#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Clock.h"

namespace game {

GAME_REGISTER_UI(uiPopupTextAward, .resName = "uiPopupTextAward", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void uiPopupTextAward::showWithStr(const std::string& str, std::optional<engine::Vec3> pos) {
    gameTools::reportShown(uiHookName::kAward, str);
    showNumber(str, pos);
}

void uiPopupTextAward::showNumber(const std::string& str, std::optional<engine::Vec3> pos) {
    OpenArgs args = makeArgs(str);
    args.emplace_back(pos ? std::any(*pos) : std::any{});
    uiMgr->openUI("uiPopupTextAward", true, std::move(args));
}

void uiPopupTextAward::start(const OpenArgs& args) {
    engine::GameObject* object = root();
    if (!object) return;
    if (const auto* pos = popupArgs::at<engine::Vec3>(args, 1)) object->setPosition(*pos);
    startTick(&uiPopupTextAward::tick);
    if (auto* txt = getCom<engine::Text>("txt")) {
        txt->text = popupArgs::text(args, 0).value_or("");
        // Kept as a reference to the object, so tick looks the component up again and skips the
        // fade when it is gone.
        txt_ = txt->gameObject().ref();
    }
    acc = 0.0;
}

void uiPopupTextAward::tick() {
    engine::GameObject* object = root();
    if (!isOpen() || !object) return;
    const double dt = engine::frameClock->deltaTime();
    acc += dt;
    if (acc > kLife) {
        uiMgr->closeUIInstance(*this);
        return;
    }
    if (acc > kFadeFrom) {
        // Alpha falls from 1 to 0 over the last half second: at acc 1.25 it is (1.5 - 1.25) * 2 =
        // 0.5.
        if (auto* t = txt_.get() ? txt_->getComponent<engine::Text>() : nullptr)
            t->color.a = static_cast<float>((kLife - acc) * 2.0);
    }
    engine::Vec3 p = object->position();
    p.y += kRiseSpeed * static_cast<float>(dt);
    object->setPosition(p);
}

}  // namespace game
