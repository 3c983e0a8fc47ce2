/*
 * Shows a two-button prompt and reports the answer through the opener's callbacks. Both buttons go
 * through one local function that runs the matching callback and then closes this instance, while
 * the toggle writes the shared run flag directly.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeamExit.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoTeamExit, .resName = "uiDWzhengduoTeamExit", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

using namespace rechargeWidgets;

void UIDWzhengduoTeamExit::start(const OpenArgs& args) {
    const auto* a = args.empty() ? nullptr : std::any_cast<Args>(&args[0]);
    // Without a fitting argument both callbacks are empty, and either button just closes the
    // prompt.
    args_ = a ? *a : Args{};
    setText(*this, "nodeWindow/btnOK/txt", lang(14813));
    setText(*this, "nodeWindow/btnCancel/txt", lang(14814));
    setText(*this, "nodeWindow/toggle/txt", lang(16621));
    setText(*this, "nodeWindow/txtMsg", lang(16622));
    setShown(*this, "nodeWindow/toggle", true);
    if (engine::GameObject* toggle = node(*this, "nodeWindow/toggle"))
        addToggleValueChange(toggle, [](engine::GameObject&, bool isOn) {
            dwzhengduoRunFlags->battlecity_teamclose_notip = isOn;
        });
    auto finish = [this](bool ok) {
        // The callback is copied and self keeps the window alive, so a callback that closes
        // windows can't destroy either while it is still in use.
        const std::function<void()> then = ok ? args_.onOK : args_.onCancel;
        auto self = shared_from_this();
        if (then) then();
        uiMgr->closeUIInstance(self);
    };
    addClickByPath("nodeWindow/btnOK", [finish](engine::GameObject&) { finish(true); });
    addClickByPath("nodeWindow/btnCancel", [finish](engine::GameObject&) { finish(false); });
}

}  // namespace game
