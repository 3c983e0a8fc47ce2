/*
 * Shows the first-charge gift and lets one button serve two purposes. Both refresh, which labels
 * the button, and gotoRecharge, which acts on it, read the player states afresh, so a click
 * follows the state of that moment. A claim goes to the server, and its reply runs gotCallback,
 * which redraws the panel and then the hub.
 */
#include "client/ui/recharge/UIFuliShouChong.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/mainCity/UIMainCityTop.h"
#include "client/ui/recharge/firstCharge.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/welfare/UIFuli.h"

namespace game {

GAME_REGISTER_WELFARE_PANEL(UIFuliShouChong)

using namespace rechargeWidgets;

namespace {
std::optional<std::int32_t> state(int key) {
    return gameDataManager->getPlayerStatesByKey(key);
}
}  // namespace

bool UIFuliShouChong::isClaimed() {
    // A state that is not there counts as not claimed; isRecharged treats its own state the same
    // way.
    const auto s = state(10025);
    return s && *s != 0;
}
bool UIFuliShouChong::isRecharged() {
    const auto s = state(10004);
    return s && *s != 0;
}
bool UIFuliShouChong::isClaimable() {
    const auto recharges = state(10004);
    const auto gift = state(10025);
    // A missing gift state still allows the claim, but a missing recharge state does not:
    // recharges 1 with no gift state is claimable, while 1 with gift state 1 is not.
    return recharges && *recharges > 0 && (!gift || *gift == 0);
}

bool UIFuliShouChong::shouldDisplayRed() {
    return gameDataManager->canGetFirstRecharge();
}

void UIFuliShouChong::startPanel() {
    if (engine::GameObject* btn = getObj("btnChongZhi")) {
        // Dropping earlier handlers first leaves one handler on the button, so one click sends one
        // claim.
        removeClick(btn);
        addClick(btn, [this](engine::GameObject&) { gotoRecharge(); });
    }
    setText(*this, "txtEWai", lang(30103, lang(13859)));
}

void UIFuliShouChong::registerPanelEvents() {
    // Closing the top-up window over the hub: redraw, and the strip's red dots with it.
    registerPanelEvent(EventType::Recharge_ShouChong_Success, [this](const EventParams&) {
        refresh();
        if (auto h = hub(); h && h->isOpen()) h->refreshList();
    });
}

void UIFuliShouChong::refresh() {
    firstCharge::fillSlots(*this, "nodeReward", boxes_);
    setShown(*this, "txtTiShi", false);
    const bool claimed = isClaimed();
    setShown(*this, "btnChongZhi", !claimed);
    setShown(*this, "nodeRewardNo", claimed);
    if (!claimed) setText(*this, "btnChongZhi/txtChongZhi", lang(isRecharged() ? 13753 : 13860));
}

void UIFuliShouChong::gotoRecharge() {
    if (!isClaimable()) {
        UIMainCityTop::onClickAddYuanbao();
        return;
    }
    gameDef->IsPlayPowerEffect = false;
    gameTools::sendMsg(cs_playerGET_FIRST_CHARGE_AWARD(8), [w = weak_from_this()](const MsgData& data) {
        auto self = std::static_pointer_cast<UIFuliShouChong>(w.lock());
        const auto* reply = msgAs<sc_playerGET_FIRST_CHARGE_AWARD>(data);
        if (!reply) return;
        // The player may have left the panel before the reply came; the awards are still shown
        // then, but no widget is touched.
        if (self && self->uiObject.alive()) {
            self->gotCallback(*reply);
        } else {
            gameDef->IsPlayPowerEffect = true;
            showNonItemAwards(reply->award);
        }
    });
}

void UIFuliShouChong::gotCallback(const sc_playerGET_FIRST_CHARGE_AWARD& reply) {
    gameDef->IsPlayPowerEffect = true;
    audioMgr->playSound("get");
    showNonItemAwards(reply.award);
    refresh();
    if (auto h = hub(); h && h->isOpen()) h->refresh();
    // The gift state may not have been updated yet, and refresh would then bring the button back,
    // so the claimed look is set outright and last.
    setShown(*this, "btnChongZhi", false);
    setShown(*this, "nodeRewardNo", true);
    refreshHouseActivities();
}

}  // namespace game
