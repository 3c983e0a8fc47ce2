/*
 * Shows the pictures of the pending alliance notices and runs the opener's callback when the
 * player closes the window.
 */
#include "client/ui/alliance/UIAllianceTips.h"

#include "client/common/EventType.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceDialogs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/engine/Clock.h"

namespace game {

using mainCityWidgets::setShown;

GAME_REGISTER_UI(UIAllianceTips, .resName = "uiLianMengTips", .uiLayerType = UILayerType::Popup);

void UIAllianceTips::start(const OpenArgs& args) {
    onClosed_ = {};
    if (!args.empty())
        if (const auto* cb = std::any_cast<AllianceTipsClosed>(&args.front())) onClosed_ = *cb;
    openedAt_ = engine::frameClock->realtimeSinceStartup();
    AllianceData& d = allianceData.get();
    setShown(*this, "imgCreate", d.msg_create);
    setShown(*this, "imgLevelUp", d.msg_levelup);
    setShown(*this, "imgLeader", d.msg_leader);
    // Cleared only after the three pictures are set, so the same notice does not show again at the
    // next opening.
    d.msg_create = d.msg_levelup = d.msg_leader = false;
    addClickByPath("btnClose", [this](engine::GameObject&) {
        // Opened at 20.0, a tap at 20.6 is ignored and one at 21.0 closes.
        if (engine::frameClock->realtimeSinceStartup() - openedAt_ < 1.0) return;
        // Emptied before the call, so the callback cannot run twice.
        std::function<void()> cb = std::move(onClosed_);
        onClosed_ = {};
        if (cb) cb();
        closeSelf();
    });
    // Closes without the one-second wait and drops the callback unrun.
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) {
        onClosed_ = {};
        closeSelf();
    });
}

}  // namespace game
