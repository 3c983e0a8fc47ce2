/*
 * Builds both strike animations from tweens and returns at once; what follows a strike belongs in
 * the callbacks. Neither function restores the portrait: the caller resets its place and scale on
 * arrival.
 */
#include "client/ui/guanqia/strikeAnimation.h"

#include "platform/engine/Tween.h"

namespace game::strikeAnimation {

void fly(engine::GameObject& portrait, const engine::Vec3& home, const engine::GameObject& target,
         double shrinkTime, std::function<void()> arrived, std::function<void()> launched,
         std::function<void()> shrunk) {
    const engine::Vec3 down{home.x, home.y - 40.0f, home.z};
    engine::GameObject* p = &portrait;
    engine::tweens->sequence()
        .scale(portrait, {1.2f, 1.2f, 1.2f}, 0.5, engine::Ease::OutSine)
        .move(portrait, down, 0.25)
        .call([p, shrinkTime, launched = std::move(launched), shrunk = std::move(shrunk)] {
            if (launched) launched();
            // A tween of its own, so the sequence goes straight on to the flight and both run
            // together. A shrinkTime above 0.2 outlasts the flight.
            engine::tweens->scale(*p, {0.3f, 0.3f, 0.3f}, shrinkTime, engine::Ease::Linear, shrunk);
        })
        .move(portrait, target.position(), 0.2, engine::Ease::Linear)
        .call(std::move(arrived))
        .target(portrait)
        .play();
}

void shake(engine::GameObject& target) {
    const engine::Vec3 home = target.position();
    engine::tweens->value(
        0.0f, 1.0f, 0.3,
        [ref = target.ref(), home](float t) {
            engine::GameObject* o = ref.get();
            if (!o) return;
            // The swing fades as t grows and changes side every twentieth: t 0.25 gives 22.5 down,
            // t 0.5 gives 15 up.
            const float amp = 30.0f * (1.0f - t);
            o->setPosition({home.x, home.y + (static_cast<int>(t * 20) % 2 == 0 ? amp : -amp), home.z});
            if (t >= 1.0f) o->setPosition(home);
        },
        engine::Ease::Linear);
}

}  // namespace game::strikeAnimation
