/*
 * Fills the report popup once from the TurnInGains value in the first open argument, sending no
 * request of its own.
 */
#include "client/ui/alliance/hero/UIAllianceHeroTurnInResult.h"

#include "client/common/gameTools.h"
#include "client/ui/alliance/hero/UIAllianceHeroTurnIn.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceHeroTurnInResult, .resName = "uiLianMengHeroTurnInResult",
                 .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

void UIAllianceHeroTurnInResult::start(const OpenArgs& args) {
    // The cast succeeds only for an exact TurnInGains; with no argument or another type the report
    // is still drawn, with zeros.
    const auto* gains = args.empty() ? nullptr : std::any_cast<TurnInGains>(&args[0]);
    if (!gains) gameTools::logError("UIAllianceHeroTurnInResult: opened without the gains");
    const TurnInGains g = gains ? *gains : TurnInGains{};
    setText(*this, "nodeWindow/txtTitle", lang(20184));
    setText(*this, "nodeWindow/btnOk/txtName", lang(13114));
    addClickByPath("nodeWindow/btnOk", [this](engine::GameObject&) { closeSelf(); });
    // score is passed twice in a row, so the argument order has to follow the placeholders of text
    // 20185.
    setText(*this, "nodeWindow/txtContent",
            lang(20185, g.exp, g.point, g.score, g.score, UIAllianceHeroTurnIn::percent(g.acc_point),
                 UIAllianceHeroTurnIn::percent(g.acc_speed)) +
                "\n");
}

}  // namespace game
