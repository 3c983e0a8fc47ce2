/*
 * Counts down the time before a reveal popup may close, in a per-frame hook that start adds and
 * stop removes.
 */
#include "client/ui/reveal/revealPopup.h"

#include "client/common/gameTools.h"
#include "platform/engine/GameObject.h"

namespace game {

void RevealDelay::start(engine::GameObject* light) {
    // Without this a second start would overwrite hook_, and two hooks would count left_ down
    // together.
    stop();
    left_ = kCloseDelay;
    engine::GameObjectRef ref = light ? light->ref() : engine::GameObjectRef();
    // The hook keeps a plain this, so stop must run before this object goes away. The light is
    // held by reference handle and looked up each frame, as it may be gone earlier.
    hook_ = gameTools::addUpdate([this, ref] {
        left_ -= engine::frameClock->deltaTime();
        if (engine::GameObject* l = ref.get()) {
            engine::Vec3 r = l->rotation();
            r.z -= kLightStep;
            l->setRotation(r);
        }
    });
    hooked_ = true;
}

bool RevealDelay::dismiss(bool headIsShown, const std::function<void()>& dropAndNext) {
    if (!dismissable()) return false;
    if (headIsShown && dropAndNext) dropAndNext();
    stop();
    return true;
}

void RevealDelay::stop() {
    // Runs twice on a normal close, from dismiss and from the popup's onClear; hooked_ makes the
    // second call do nothing.
    if (hooked_) gameTools::removeUpdate(hook_);
    hooked_ = false;
}

}  // namespace game
