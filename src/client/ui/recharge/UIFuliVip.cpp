/*
 * Draws one VIP reward row and handles its button. refresh fills the items, then shows either the
 * bought sign or the texts chosen by lookOf. gotoRecharge checks level and claim state again at
 * the click: a reward on offer goes through a confirmation to vipReward::claim, whose callback
 * redraws the panel and the hub, and otherwise the player is led to top up.
 */
#include "client/ui/recharge/UIFuliVip.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/UIMainCityTop.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/welfare/UIFuli.h"
#include "client/ui/recharge/vipReward.h"

namespace game {

GAME_REGISTER_WELFARE_PANEL(UIFuliVip)

using namespace rechargeWidgets;

bool UIFuliVip::shouldDisplayRed() {
    return data && gameDataManager->canGetVipChest(static_cast<int>(sid()),
                                                   static_cast<int>(data->getInt("vipLevel")));
}

void UIFuliVip::startPanel() {
    // Every reward panel binds the one shared button; only the selected row's panel answers.
    if (engine::GameObject* btn = getObj("btnGouMai"))
        addClick(btn, [this](engine::GameObject&) {
            if (isSelectedTab()) gotoRecharge();
        });
}

// Three cases. The next level up gets a tip with the experience still missing: v = 3, L = 4, a row
// exp of 1000 and vipExp 700 give 300; a player at 0 gets it for level 2 as well as level 1. A
// level already reached shows the gold price. A level further off, such as v = 1 and L = 4, shows
// the recharge label and no tip.
UIFuliVip::Look UIFuliVip::lookOf(std::int64_t v, std::int64_t L, std::int64_t vipExp, std::int64_t buyGold) {
    if ((v == 0 && L == 2) || v == L - 1) {
        const config::Row* row = t_vip[L];
        const std::int64_t missing = (row ? row->getInt("exp") : 0) - vipExp;
        return {lang(13861, L, missing), lang(13860)};
    }
    if (v >= L) return {"", stringFormat("%s购买", buyGold)};
    return {"", lang(13860)};
}

void UIFuliVip::refresh() {
    if (!data) return;
    std::vector<std::string> places;
    for (int i = 1; i <= 4; ++i) places.push_back("nodeReward/nodeItem" + std::to_string(i));
    fillItemPlaces(*this, places, "nodeDaoJu", "imgGlow", prizeItems(vipReward::prizeOf(*data)), boxes_);
    const bool claimed = vipReward::isClaimedInPanel(sid());
    setShown(*this, "nodeBought", claimed);
    setShown(*this, "btnGouMai", !claimed);
    // A claimed reward needs neither tip nor price, so the level is not looked at.
    if (claimed) {
        setShown(*this, "txtTiShi", false);
        setText(*this, "nodeBought/txtBought", "已购买");
        return;
    }
    const Look look = lookOf(gameDataManager->getPlayerVipLv(), data->getInt("vipLevel"),
                             gameDataManager->playerInfo.vipExp, data->getInt("buyGold"));
    setShown(*this, "txtTiShi", !look.tip.empty());
    if (!look.tip.empty()) setText(*this, "txtTiShi", look.tip);
    setText(*this, "btnGouMai/txtGouMai", look.button);
}

void UIFuliVip::gotoRecharge() {
    if (!data) return;
    // The same conditions under which refresh shows the price, so the click does what the button
    // says.
    const bool offered =
        gameDataManager->getPlayerVipLv() >= data->getInt("vipLevel") && !vipReward::isClaimedInPanel(sid());
    if (!offered) {
        UIMainCityTop::onClickAddYuanbao();
        return;
    }
    // Copied so that the confirmation can claim the right row even if the panel is gone by then;
    // only the redraw needs the panel alive.
    const std::int64_t rowSid = sid();
    uiPopupTwoButtons::show(stringFormat("确定花费%s元宝购买？", data->getInt("buyGold")),
                            [w = weak_from_this(), rowSid](const std::any&, const std::any&) {
                                vipReward::claim(rowSid, [w] {
                                    auto self = std::static_pointer_cast<UIFuliVip>(w.lock());
                                    if (self && self->uiObject.alive()) self->gotCallback();
                                });
                            });
}

void UIFuliVip::gotCallback() {
    refresh();
    if (auto h = hub(); h && h->isOpen()) h->refresh();
}

}  // namespace game
