/*
 * Fills four text nodes once from the contest model and wires the closing touch; with no ticker or
 * listener, the values stand until the next start.
 */
#include "client/ui/Activities/juedi/UIJuediPreview.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game {

GAME_REGISTER_UI(UIJuediPreview, .resName = "uiJuediPreview");

void UIJuediPreview::start(const OpenArgs&) {
    using rechargeWidgets::setText;
    const JuediData& m = *juediData;
    // A rank of 0 or below takes the text without a number.
    setText(*this, "nodeWindow/txtRank", m.myRank > 0 ? lang(17942, m.myRank) : lang(14567));
    setText(*this, "nodeWindow/txtScore", lang(17943, juediScoreText(m.myScore)));
    setText(*this, "nodeWindow/txtRound", lang(17903, m.roundNumber));
    setText(*this, "nodeWindow/txtTip", lang(17959));
    addClickByPath("imgMask", [](engine::GameObject&) { uiMgr->closeUIConfig("UIJuediPreview"); });
}

}  // namespace game
