#pragma once
// What the two reveal popups share: the close delay (a tap on the mask is ignored for the first
// 2 s) counted by a per-frame hook that also turns the background light. The confidante popup's
// close sets the guide's one-shot flag (guideFlags->getHongyanWindowClosed).

#include "platform/engine/Engine.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class RevealDelay {
public:
    static constexpr double kCloseDelay = 2.0;
    static constexpr float kLightStep = 0.5f;  // degrees a frame

    // Starts counting down from 2 s; light (may be null) turns each frame.
    void start(engine::GameObject* light);
    void stop();
    bool dismissable() const { return left_ <= 0.0; }
    // A tap on the mask: false while the delay runs; otherwise runs dropAndNext when the head of
    // the queue is the newcomer shown (a popup the guide opened shows none, and the head still
    // waits for its own reveal), stops the hook and gives true: the popup closes.
    bool dismiss(bool headIsShown, const std::function<void()>& dropAndNext);
    double left() const { return left_; }

private:
    double left_ = kCloseDelay;
    engine::UpdateHandle hook_{};
    bool hooked_ = false;
};

}  // namespace game
