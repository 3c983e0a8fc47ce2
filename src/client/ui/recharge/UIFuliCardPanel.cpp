#include "client/ui/recharge/UIFuliCardPanel.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/ui/recharge/UIRecharge.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game {

using namespace rechargeWidgets;

bool UIFuliCardPanel::isHeld(std::optional<std::int32_t> state, double serverTime,
                             std::optional<double> lengthDays) {
    if (!state) return false;
    if (!lengthDays) return true;
    const double days = (serverTime - static_cast<double>(*state)) / 86400.0;
    return days < *lengthDays;
}

bool UIFuliCardPanel::getDays() const {
    std::optional<double> length;
    if (card_.lengthRow != 0) length = dataConfigMgr::getGlobalNumber(card_.lengthRow);
    return isHeld(gameDataManager->getPlayerStatesByKey(card_.heldKey), gameDataManager->serverTime, length);
}

void UIFuliCardPanel::startPanel() {
    // 1. a fresh product list
    if (auto service = uiMgr->getUIAs<UIRecharge>("UIRecharge")) service->getRechargeInfo();
    // 2. the buy button; 3. the display
    if (engine::GameObject* btn = getObj("btnGouMai")) {
        removeClick(btn);
        addClick(btn, [this](engine::GameObject&) { onBuyBtnClick(); });
    }
    btnBuyCtrl(getDays());
}

void UIFuliCardPanel::registerPanelEvents() {
    registerPanelEvent(card_.eventKey, [this](const EventParams&) { buyedYueKa(); });
    // The server sends the card's buy time in the state push after the gold push: the held test
    // runs again then, or a bought card would keep offering itself for a second payment.
    registerPanelEvent(EventType::RefreshDailyState, [this](const EventParams&) { btnBuyCtrl(getDays()); });
}

void UIFuliCardPanel::activeRefresh() {
    // A card bought, or run out, since the panel last drew must not offer itself again.
    btnBuyCtrl(getDays());
}

void UIFuliCardPanel::btnBuyCtrl(bool held) {
    setShown(*this, "btnGouMai", !held);
    setShown(*this, "nodeRewardNo", held);
    if (held)
        setText(*this, "nodeRewardNo/txtSign", lang(13871));
    else
        setText(*this, "btnGouMai/txtGouMai", lang(card_.buyLabel));
}

void UIFuliCardPanel::onBuyBtnClick() {
    auto service = uiMgr->getUIAs<UIRecharge>("UIRecharge");
    if (!service) return;
    // Only the first product of the kind: asking an order for each row would start several
    // payments for one press.
    for (const p_charge_item& row : rechargeData->getRechargeData()) {
        if (row.monthCardType != card_.kind) continue;
        if (!card_.payLog.empty()) gameTools::logWarning(card_.payLog);
        service->setCurrentRechargeItem(row);
        service->getOrderID(row.sid);
        return;
    }
}

void UIFuliCardPanel::buyedYueKa() {
    alert(card_.toast);
    btnBuyCtrl(getDays());
    refreshHouseActivities();
}

}  // namespace game
