/*
 * Fills the expedition ranking once from the rank reply passed as the first argument: the player's
 * own line first, then one row per entry. The list does not react to input while the window is
 * opening; start disables it and onAfterStart enables it again.
 */
#include "client/ui/taofa/UITaoFaRankPanel.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/taofa/taofaMsgs.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "platform/engine/Components.h"

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UITaoFaRankPanel, .resName = "uiTaoFaRankPanel", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {
constexpr const char* kList = "nodeWindow/list";
}

void UITaoFaRankPanel::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UITaoFaRankPanel"); });
    text(*this, "nodeWindow/txtHead1", lang(13228));
    text(*this, "nodeWindow/txtHead2", lang(13229));
    text(*this, "nodeWindow/txtHead3", lang(14210));
    text(*this, "nodeWindow/txtTitle", lang(14214));
    // The pointer form of any_cast gives null for an argument of another type, so a missing and a
    // wrong argument take the same path.
    const auto* rank = args.empty() ? nullptr : std::any_cast<sc_taofa_get_rank>(&args.front());
    if (!rank) gameTools::logError("expedition ranking opened without a rank reply");
    const std::int32_t selfRank = rank ? rank->selfRank : 0;
    text(*this, "nodeWindow/txtSelfName", lang(35585, gameDataManager->getPlayerNickName()));
    // A place of 0 or less, which also stands in for a missing reply, puts the unranked text where
    // the number would be.
    text(*this, "nodeWindow/txtSelfRank", selfRank > 0 ? lang(30036, selfRank) : lang(30036, lang(30162)));
    text(*this, "nodeWindow/txtSelfScore",
         stringFormat("%s: %s", lang(14210), static_cast<std::int64_t>(rank ? rank->selfScore : 0)));
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = false;
    // Cleared before the early return, so without a reply the list is empty rather than showing
    // older rows.
    fubenWidgets::clearRows(*this, kList);
    if (!rank) return;
    // The index counts from 0 and the displayed place from 1, so the first entry becomes place 1.
    for (std::size_t i = 0; i < rank->rankList.size(); ++i)
        if (engine::GameObject* row = fubenWidgets::addRow(*this, kList, i))
            fubenWidgets::rankRow(*this, *row, i + 1, rank->rankList[i].name,
                                  std::to_string(rank->rankList[i].value));
}

void UITaoFaRankPanel::onAfterStart() {
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = true;
}

}  // namespace game
