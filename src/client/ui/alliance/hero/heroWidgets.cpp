/*
 * Stateless helpers that act on the window passed in by the caller.
 */
#include "client/ui/alliance/hero/heroWidgets.h"

#include "client/common/EventType.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"

namespace game::heroWidgets {

double now() {
    return engine::frameClock->realtimeSinceStartup();
}

void tint(UIBase& window, engine::GameObject* base, std::string_view path, bool dark) {
    auto* img = window.getCom<engine::Image>(path, base);
    // A path without an Image is skipped, so callers need not check optional nodes.
    if (!img) return;
    img->material = "SpriteDefaultGray";
    img->color = dark ? engine::Color::black() : engine::Color::white();
}

// The handler captures the window by reference, so the registration must not outlive it.
void closeOnFinish(UIBase& window) {
    window.registerEvent(EventType::FinishFetter, &window,
                         [&window](const EventParams&) { window.closeSelf(); });
}

}  // namespace game::heroWidgets
