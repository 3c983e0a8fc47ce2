/*
 * Draws a reward panel that is either waiting or claimed, as the player state kSecondDayClaimed
 * decides. While it waits, activeRefresh lends the hub a delegate that runs onUpdate, and onUpdate
 * takes the delegate away again when it shows the button. A claim's reply records the state first
 * and then updates the panel if its node is still there.
 */
#include "client/ui/welfare/UIFuliGuanWei.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/welfare/welfareRules.h"
#include "client/message/welfare/welfareMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/welfare/UIFuli.h"
#include "platform/engine/Components.h"

namespace game {

GAME_REGISTER_WELFARE_PANEL(UIFuliGuanWei)

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

namespace {
constexpr std::string_view kButton = "btnFuZhi";
constexpr std::string_view kCountdown = "txtCountdown";
constexpr std::string_view kClaimed = "imgClaimed";
}  // namespace

void UIFuliGuanWei::start(const OpenArgs& args) {
    data = rowArg(args);
    // Only this panel's own earlier binding is replaced.
    if (engine::GameObject* btn = getObj(kButton)) {
        if (bound_) removeClick(btn);
        addClick(btn, [this](engine::GameObject&) { onCopyClicked(); });
        bound_ = true;
    }
    uiState = EUIState::Open;
    if (isSelectedTab()) activeRefresh();
}

void UIFuliGuanWei::setClaimedMark(bool shown, bool animate) {
    setShown(*this, kClaimed, shown);
    if (engine::GameObject* fx = getObj(std::string(kClaimed) + "/fx"))
        if (auto* ps = fx->getComponent<engine::ParticleSystem>()) {
            // The effect plays for a claim that has just succeeded; a plain redraw stops it, so
            // the mark appears quietly.
            if (animate)
                ps->play();
            else
                ps->stop();
        }
}

void UIFuliGuanWei::activeRefresh() {
    if (uiState != EUIState::Open) return;
    setText(*this, std::string(kButton) + "/txt", lang(35006));
    setClaimedMark(false, false);
    // The state's presence decides here, not its value.
    if (!gameDataManager->getPlayerStatesByKey(welfareRules::kSecondDayClaimed)) {
        setShown(*this, kButton, false);
        if (auto h = hub()) {
            std::weak_ptr<UIBase> weak = weak_from_this();
            // The hub has a single delegate, so this assignment replaces the one before. It holds
            // the panel weakly and tests for Open, so a closed panel gets no more countdown.
            h->updateDelegate = [weak] {
                if (auto self = std::static_pointer_cast<UIFuliGuanWei>(weak.lock());
                    self && self->uiState == EUIState::Open)
                    self->onUpdate();
            };
        }
    } else {
        setText(*this, kCountdown, lang(30827));
        setShown(*this, kButton, false);
        setClaimedMark(true, false);
    }
    setText(*this, "txtDesc", lang(30828));
}

void UIFuliGuanWei::onUpdate() {
    const double left = gameTools::getRestOfToday();
    setText(*this, kCountdown, lang(30829, gameTools::transHMS(left)));
    // Strictly below zero: at exactly 0 the countdown still shows 0 and the button waits for a
    // later call.
    if (left < 0) {
        if (auto h = hub()) h->updateDelegate = nullptr;
        setShown(*this, kButton, true);
        setText(*this, kCountdown, lang(30827));
    }
}

void UIFuliGuanWei::onCopyClicked() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_playerLOGIN_SECOND_DAY_AWARD(9), [weak](const MsgData&) {
        // The state is the player's whether the panel is still there or not.
        gameDataManager->setPlayerStatesByKey(welfareRules::kSecondDayClaimed, 1);
        // The panel object can outlive its node, so both are tested before drawing.
        if (auto self = std::static_pointer_cast<UIFuliGuanWei>(weak.lock()); self && self->uiObject.alive())
            self->sendMsgGetCallBack();
        GameDataManager& store = *gameDataManager;
        // Both hooks are tested before the call, so an unfilled one is skipped.
        if (store.hooks.isResidenceOpen && store.hooks.isResidenceOpen() && store.hooks.residenceActivityCtrl)
            store.hooks.residenceActivityCtrl();
    });
}

void UIFuliGuanWei::sendMsgGetCallBack() {
    setShown(*this, kButton, false);
    setClaimedMark(true, true);
}

}  // namespace game
