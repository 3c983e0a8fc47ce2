#pragma once
// The floating text: free text or a damage number that rises 50 units a second for 1.5 s and
// fades over the last 0.5 s. Not queued: every call shows at once, several may be up together.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <optional>
#include <string>

namespace game {

class uiPopupTextAward final : public UIBase {
public:
    static constexpr double kLife = 1.5;
    static constexpr double kFadeFrom = 1.0;
    static constexpr float kRiseSpeed = 50.0f;

    // Opens a new floating text with str (rich text allowed) at pos, or at the prefab's place: a
    // gain the player reads (亲密度+5), recorded as an award toast's text is.
    static void showWithStr(const std::string& str, std::optional<engine::Vec3> pos = std::nullopt);
    // The same for a number that is no gain (a hit's damage): not recorded.
    static void showNumber(const std::string& str, std::optional<engine::Vec3> pos = std::nullopt);

    void start(const OpenArgs& args) override;

    double acc = 0.0;

private:
    void tick();
    engine::GameObjectRef txt_;
};

}  // namespace game
