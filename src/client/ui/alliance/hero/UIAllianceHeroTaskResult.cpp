/*
 * Turns the three amounts it is opened with into one text and, for a positive bonus, shows an
 * award toast too. The arguments are read by position: points, build progress, bonus.
 */
#include "client/ui/alliance/hero/UIAllianceHeroTaskResult.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "platform/host/CUIBase.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceHeroTaskResult, .resName = "uiLianMengHeroTaskResult",
                 .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

void UIAllianceHeroTaskResult::start(const OpenArgs& args) {
    // An argument that is absent or not exactly std::int64_t reads as 0, so the popup still opens.
    auto at = [&args](std::size_t i) {
        const auto* v = args.size() > i ? std::any_cast<std::int64_t>(&args[i]) : nullptr;
        return v ? *v : 0;
    };
    const std::int64_t score = at(0), exp = at(1), extraScore = at(2);
    setText(*this, "nodeWindow/txtTitle", lang(20257));
    setText(*this, "nodeWindow/btnOk/txtName", lang(13114));
    addClickByPath("nodeWindow/btnOk", [this](engine::GameObject&) { closeSelf(); });
    // Points of 30 with a bonus of 5 read "30+5"; without a bonus they read "30".
    const std::string first =
        extraScore > 0 ? stringFormat("%s+%s", score, extraScore) : std::to_string(score);
    setText(*this, "nodeWindow/txtContent", lang(20298, first, score, exp, score) + "\n");
    if (extraScore > 0) {
        host::clickState->lastClickObject.reset();
        uiPopupIconAward::showAsyncAwards({AwardItem{EAwardType::FetterPoint, std::nullopt, extraScore}});
    }
}

}  // namespace game
