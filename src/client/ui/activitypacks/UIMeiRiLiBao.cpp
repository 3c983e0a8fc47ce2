/*
 * Shows the daily packs as tabs over one poster and hands a purchase to the payment service that
 * UIRecharge provides. `packs` and `bought` run in parallel by position, and `selected` picks the
 * pair that bind draws. A purchase notes its sid in paidFor_, and the later credit event uses that
 * note to find the pack to mark. The mark is kept in `bought`, so it also shows when its tab is
 * selected later.
 */
#include "client/ui/activitypacks/UIMeiRiLiBao.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/ui/activitypacks/packPoster.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/UIRecharge.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

#include <algorithm>

namespace game {

// The panel's opening is the window's own (packPoster::popOpen), not the registry's pop.
GAME_REGISTER_UI(UIMeiRiLiBao, .resName = "uiMeiRiLiBao");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiMeiRiLiBao", {{"nodeWindow/btnClose/txt", 30959}});

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
namespace rules = activityShopRules;

namespace {
constexpr std::string_view kTabs = "nodeWindow/listTabs";
constexpr std::string_view kPoster = "nodeWindow/nodePoster";
std::shared_ptr<UIRecharge> paymentService() {
    return uiMgr->getUIAs<UIRecharge>("UIRecharge");
}
}  // namespace

void UIMeiRiLiBao::start(const OpenArgs& /*args*/) {
    // Asked for at opening because onBuy looks the pack up among the recharge product rows and
    // does nothing while its row is missing.
    if (auto service = paymentService()) service->getRechargeInfo();
    registerEvent(RechargeType::DAILY_GIFT, this, [this](const EventParams&) { onDailyGiftCredited(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIMeiRiLiBao"); });
    addClickByPath("nodeWindow/nodePoster/btnBuy", [this](engine::GameObject&) { onBuy(); });
    setShown(*this, "nodeWindow/nodePoster/txtTimer", false);
    setText(*this, "nodeWindow/nodePoster/imgBought/txt", lang(30557));
    packPoster::popOpen(*this, kTabs);
    packs = rules::dailyPacks();
    // Starts all false; bind fills in packs already bought today as they are shown. It must keep
    // the length of `packs`, since both are indexed by the same position.
    bought.assign(packs.size(), false);
    std::vector<std::string> names;
    for (const rules::DailyPack& p : packs) names.push_back(packPoster::textOf(p.name));
    packPoster::fillTabs(*this, kTabs, names, [this](std::size_t i) { select(i); });
    selected = 0;
    // With no packs there is nothing to mark or bind, and the tap handlers check `selected`
    // against the size themselves.
    if (packs.empty()) return;
    packPoster::markTabs(*this, kTabs, selected);
    bind();
}

void UIMeiRiLiBao::onClear() {
    boxes_.clear();
}

void UIMeiRiLiBao::select(std::size_t position) {
    // An out-of-range position leaves the current pack and its mark untouched.
    if (position >= packs.size()) return;
    selected = position;
    packPoster::markTabs(*this, kTabs, selected);
    bind();
}

void UIMeiRiLiBao::showBought(bool isBought) {
    setShown(*this, "nodeWindow/nodePoster/btnBuy", !isBought);
    setShown(*this, "nodeWindow/nodePoster/imgBought", isBought);
}

void UIMeiRiLiBao::bind() {
    if (selected >= packs.size()) return;
    const rules::DailyPack& p = packs[selected];
    setText(*this, "nodeWindow/nodePoster/txtDesc", packPoster::textOf(p.desc));
    if (engine::GameObject* img = getObj("nodeWindow/nodePoster/imgTitle"))
        if (auto* image = img->getComponent<engine::Image>()) image->sprite = p.image;
    // The price is held in hundredths: 600 becomes 6 in the button's text.
    setText(*this, "nodeWindow/nodePoster/btnBuy/txt",
            lang(14506, toJoinText(static_cast<double>(p.price) / 100.0)));
    // The flag is only raised here, not lowered: a pack marked by the credit event stays bought
    // even if dailyBoughtToday does not report it yet.
    if (rules::dailyBoughtToday(p.sid)) bought[selected] = true;
    showBought(bought[selected]);
    packPoster::drawContents(*this, std::string(kPoster) + "/nodeAwards", p.awardId, boxes_);
}

void UIMeiRiLiBao::onBuy() {
    if (selected >= packs.size()) return;
    const rules::DailyPack& p = packs[selected];
    // Asked again at the tap, as the answer may have changed since the poster was drawn.
    if (rules::dailyBoughtToday(p.sid)) {
        alert("今天已经购买过了");
        return;
    }
    auto service = paymentService();
    if (!service) return;
    for (const p_charge_item& row : rechargeData->getRechargeData()) {
        // Kind and sid must both match, so a product of another kind with the same sid is not paid
        // for by mistake.
        if (row.monthCardType != MonthCardType::DAILY_GIFT || row.sid != p.sid) continue;
        // Noted before the order is requested, so the entry is in place whenever the credit comes.
        paidFor_.push_back(p.sid);
        service->setCurrentRechargeItem(row);
        service->getOrderID(row.sid);
        return;
    }
    // The product list has not arrived yet or lacks the pack: nothing to pay for.
}

void UIMeiRiLiBao::onDailyGiftCredited() {
    alert("每日礼包购买完成!");
    // The credit belongs to the purchase it completed; a tab changed after paying keeps its look.
    std::optional<std::int64_t> sid;
    const auto& done = rechargeData->lastCompleted();
    if (done && done->product.monthCardType == MonthCardType::DAILY_GIFT) sid = done->product.sid;
    // A recorded daily-pack completion names the pack directly: with A then B paid and B
    // completed, B is taken out and A keeps waiting. When no such completion is recorded, the
    // oldest payment, A, is taken.
    if (auto it = sid ? std::find(paidFor_.begin(), paidFor_.end(), *sid) : paidFor_.end();
        it != paidFor_.end()) {
        paidFor_.erase(it);
    } else if (!paidFor_.empty()) {
        sid = paidFor_.front();
        paidFor_.pop_front();
    }
    // A credit this window did not start (another device) goes to the pack on show.
    if (!sid) sid = selected < packs.size() ? std::optional(packs[selected].sid) : std::nullopt;
    // Still without a sid when nothing was paid from here and no pack is on show; there is then
    // nothing to mark.
    if (!sid) return;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (packs[i].sid != *sid) continue;
        bought[i] = true;
        // The poster changes only if the credited pack is the one on show; for another, bind reads
        // the flag when its tab is selected.
        if (i == selected) showBought(true);
    }
}

}  // namespace game
