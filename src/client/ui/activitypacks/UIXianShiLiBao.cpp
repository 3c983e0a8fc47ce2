/*
 * Sells the time-limited packs listed for the player's grade, one poster at a time with a running
 * timer. The window works on its own copies in `offers`: pack updates reach them through a
 * callback that start places in rechargeData and onClear takes out again. Buying goes one of two
 * ways, a token message sent after the player agrees in a popup, or a money order through
 * UIRecharge. The bought state is not set by either path here but by the update that follows
 * through setYiGouMaiState.
 */
#include "client/ui/activitypacks/UIXianShiLiBao.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activityshop/activityShopRules.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/ui/activitypacks/packPoster.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/UIRecharge.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

namespace game {

// The panel's opening is the window's own (packPoster::popOpen), not the registry's pop.
GAME_REGISTER_UI(UIXianShiLiBao, .resName = "uiXianShiLiBao");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiXianShiLiBao", {{"nodeWindow/btnClose/txt", 30959}});

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
namespace rules = activityShopRules;

namespace {
constexpr std::string_view kTabs = "nodeWindow/listTabs";
constexpr std::string_view kPoster = "nodeWindow/nodePoster";
// Full path of a poster child: at("btnBuy") gives "nodeWindow/nodePoster/btnBuy".
std::string at(std::string_view child) {
    return std::string(kPoster) + "/" + std::string(child);
}
}  // namespace

void UIXianShiLiBao::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIXianShiLiBao"); });
    addClickByPath(at("btnBuy"), [this](engine::GameObject&) { onBuy(); });
    setText(*this, at("imgBought/txt"), lang(30557));
    packPoster::popOpen(*this, kTabs);
    offers.clear();
    const std::vector<p_levelDirectWelfare>& all = gameDataManager->getXianShiLiBaoData();
    // listedOffers returns positions in `all`, not packs. The packs are copied, so
    // setYiGouMaiState can change them without touching the game data's list, and later changes to
    // that list do not show here by themselves.
    for (std::size_t i : rules::listedOffers(all, gameDataManager->getGrade())) offers.push_back(all[i]);
    std::vector<std::string> names;
    for (const p_levelDirectWelfare& o : offers) names.push_back(packPoster::textOf(o.chargeItemName));
    packPoster::fillTabs(*this, kTabs, names, [this](std::size_t i) { select(i); });
    selected = 0;
    // The callback is stored outside the window and could outlive it, so it holds a weak pointer
    // and acts only while the window exists and is open.
    std::weak_ptr<UIBase> weak = weak_from_this();
    rechargeData->packWindowUpdate = [weak](std::int32_t sid, bool isBought, std::int32_t count) {
        if (auto self = std::static_pointer_cast<UIXianShiLiBao>(weak.lock()); self && self->isOpen())
            self->setYiGouMaiState(sid, isBought, count);
    };
    // Without offers the poster hides and no tick starts. The callback above is already set; it
    // simply finds no pack to update.
    if (offers.empty()) {
        setShown(*this, std::string(kPoster), false);
        return;
    }
    packPoster::markTabs(*this, kTabs, selected);
    bind();
    startTick(&UIXianShiLiBao::tick);
}

void UIXianShiLiBao::onClear() {
    // Takes the callback out of the shared slot, so pack updates stop coming to this window once
    // it is cleared.
    rechargeData->packWindowUpdate = {};
    boxes_.clear();
}

void UIXianShiLiBao::select(std::size_t position) {
    // Guards the index that bind, tick and onBuy use to read `offers`.
    if (position >= offers.size()) return;
    selected = position;
    packPoster::markTabs(*this, kTabs, selected);
    bind();
}

void UIXianShiLiBao::bind() {
    if (selected >= offers.size()) return;
    const p_levelDirectWelfare& o = offers[selected];
    setText(*this, at("txtDesc"), packPoster::textOf(o.chargeItemDesc));
    if (engine::GameObject* img = getObj(at("imgTitle")))
        if (auto* image = img->getComponent<engine::Image>()) image->sprite = o.chargeItemImage;
    setText(*this, at("btnBuy/txt"), lang(14506, rechargeWidgets::yuanText(o.chargeItemPrice)));
    showState(o);
    packPoster::drawContents(*this, at("nodeAwards"), o.awardId, boxes_);
    // Draws the timer at once; otherwise the previous pack's time would stand until the next tick.
    tick();
}

// The buy button, timer and remaining count show together, and the bought tag replaces all three.
// The count's text is skipped for a bought pack because its line is hidden.
void UIXianShiLiBao::showState(const p_levelDirectWelfare& o) {
    setShown(*this, at("btnBuy"), !o.isbuy);
    setShown(*this, at("txtTimer"), !o.isbuy);
    setShown(*this, at("txtLeft"), !o.isbuy);
    setShown(*this, at("imgBought"), o.isbuy);
    if (!o.isbuy) setText(*this, at("txtLeft"), lang(40157, o.buyCount));
}

void UIXianShiLiBao::setYiGouMaiState(std::int32_t sid, bool isBought, std::int32_t buyCount) {
    for (std::size_t i = 0; i < offers.size(); ++i) {
        p_levelDirectWelfare& o = offers[i];
        if (o.chargeItemSid != sid) continue;
        // The count is stored for any matching pack, shown or not, so its tab is right when
        // selected later.
        o.buyCount = buyCount;
        // An update can set the bought flag but not take it back: one with isBought false changes
        // the count alone.
        if (isBought) o.isbuy = true;
        if (i == selected) showState(o);
    }
}

void UIXianShiLiBao::tick() {
    if (selected >= offers.size()) return;
    // overTime is in milliseconds, serverTime in seconds: 5000000 against 4910 leaves 90 seconds.
    const double left = static_cast<double>(offers[selected].overTime) / 1000.0 - gameDataManager->serverTime;
    setText(*this, at("txtTimer"), lang(30118, gameTools::transHMS(left)));
}

void UIXianShiLiBao::onBuy() {
    if (selected >= offers.size()) return;
    // A copy, because the popup is answered later, when another tab may be selected; the player
    // pays for the pack that was tapped.
    const p_levelDirectWelfare offer = offers[selected];
    const std::optional<double> price = rechargeWidgets::priceNumber(offer.chargeItemPrice);
    if (!price) return;  // logged: no payment for a price that is no number
    const std::int64_t tokens = itemData->getCount(UIRecharge::kDBid);
    // The token balance and the price decide whether the popup appears at all; if the rule says
    // no, the money order starts straight away.
    if (!rules::offersTokens(tokens, *price)) {
        payMoney(offer);
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    uiPopupTwoButtons::show(
        "当前玉如意余额:" + std::to_string(tokens) + "，是否使用玉如意充值？",
        [sid = offer.chargeItemSid](const std::any&, const std::any&) {
            // The token choice needs only the sid, so it does not depend on the window still being
            // open.
            gameTools::sendMsg(cs_chargerDB_NUY(9, UIRecharge::kDBid, sid));
        },
        {},
        [weak, offer](const std::any&) {
            // The money choice calls a method of the window, so it is dropped if the window has
            // closed while the popup was up.
            if (auto self = std::static_pointer_cast<UIXianShiLiBao>(weak.lock()); self && self->isOpen())
                self->payMoney(offer);
        });
}

// The product is put together from the offer itself, so this path needs no matching row in the
// recharge product list, unlike the daily packs.
void UIXianShiLiBao::payMoney(const p_levelDirectWelfare& offer) {
    p_charge_item product;
    product.sid = offer.chargeItemSid;
    product.name = offer.chargeItemName;
    product.price = offer.chargeItemPrice;
    product.productID = offer.productID;
    product.gold = 1;
    // Push 30012 credits the pack; no gold push waits for this order. A refusal (a pack past its
    // end) is shown: the player tapped buy and must learn why nothing follows.
    UIRecharge::payByOrder(product, {}, {}, false, UIRecharge::OrderRefusal::Shown);
}

}  // namespace game
