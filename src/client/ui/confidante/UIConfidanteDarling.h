#pragma once
// The favor scene after every summon and favor: her portrait fades in with her name and one of her
// lines, the experience and intimacy gained float up, and from the 2-second mark the portrait
// cross-fades to her alternate portrait while the speech bubble comes in (with the strip shield on
// the scene is done at 2 s and shows neither). The close button works only once it is done;
// closing announces the child of the visit (ConfidanteHooks::showNewChild), sets the guide's
// closed flag and has the confidante list rebuild. Open argument: DarlingArgs.

#include "client/ui/UIBase.h"
#include "client/ui/confidante/confidanteViews.h"
#include "platform/engine/Engine.h"

namespace game {

class UIConfidanteDarling final : public UIBase {
public:
    static constexpr double kCountdown = 2.0;
    static constexpr double kFadeIn = 2.5;
    static constexpr double kIntimacyDelay = 0.5;

    void start(const OpenArgs& args) override;
    void onClear() override;

    bool done() const { return done_; }

private:
    void update();
    void onCloseClicked(engine::GameObject& object);

    DarlingArgs args_;
    double countdown_ = kCountdown;
    double fadeInLeft_ = 0;
    double intimacyTextIn_ = -1;  // seconds until the intimacy text; < 0 none waiting
    bool done_ = false;
};

}  // namespace game
