/*
 * Shows the festival charge tiers held in the activity store and claims them one at a time.
 * Opening takes a shared handle to the tier list, and each row's look is computed from its
 * counters by a function that touches no interface. A claim reply raises the tier's counter in
 * that shared list and binds the rows again, so no new fetch is needed. The handle is also held by
 * the pending request, which lets the count be updated after the window has closed.
 */
#include "client/ui/activity/UIXianShiChongZhi.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/ui/activity/tierRows.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIXianShiChongZhi, .resName = "uiXianShiChongZhi", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIXianShiChongZhi";
constexpr std::string_view kList = "nodeWindow/list";
}  // namespace

// Turns a tier's counters into a row look in which exactly one of go, claim and claimed is set.
// Here nowvalue counts what has been earned and nowcount what has been claimed; a maxcount above 1
// makes the tier repeatable.
FestivalChargeRowView festivalChargeRowView(const p_festivalcharge_award& t) {
    FestivalChargeRowView v;
    v.repeat = t.maxcount > 1;
    if (v.repeat) {
        // The display is capped: a nowvalue of 7 with a maxcount of 5 is shown as 5 of 5.
        v.counter = lang(30663, std::min(t.nowvalue, t.maxcount), t.maxcount);
        // With a maxcount of 5, 3 earned and 3 claimed gives go, 3 earned and 2 claimed gives
        // claim, and 5 earned and 5 claimed gives claimed. The first test needs nowvalue below
        // maxcount, so a finished tier falls through to the second.
        if (t.nowvalue < t.maxcount && t.nowcount >= t.nowvalue)
            v.go = true;
        else if (t.nowcount == t.maxcount)
            v.claimed = true;
        else
            v.claim = true;
        return v;
    }
    // A single tier with nothing earned leads to the top-up window; once something is earned,
    // nowcount alone decides between claim and claimed.
    if (t.nowvalue == 0)
        v.go = true;
    else if (t.nowcount == 0)
        v.claim = true;
    else
        v.claimed = true;
    return v;
}

void UIXianShiChongZhi::start(const OpenArgs& args) {
    activityId_ = tierRows::argId(args);
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    const std::string prefab = std::string(kList) + "/View/Content/nodePrefab/";
    // The labels are written on the row prefab, ahead of the bindList call that adds rows.
    // bindItemData does not set them.
    for (const char* look : {"nodeOnce", "nodeRepeat"}) {
        setText(*this, prefab + look + "/imgGot/txt", lang(35008));
        setText(*this, prefab + look + "/btnGet/txt", lang(35006));
        setText(*this, prefab + look + "/btnGo/txt", lang(35052));
    }
    const std::vector<p_rank_activity>& entries = activityStore->getFestivalChargeList();
    // The description and period come from the first entry of the list, not from the activity id
    // passed in. An empty list clears both texts.
    if (!entries.empty()) {
        const p_rank_activity& e = entries.front();
        setText(*this, "nodeWindow/txtDesc", e.describe);
        const std::string format = lang(30072);
        setText(*this, "nodeWindow/txtPeriod",
                lang(30073, gameTools::transDateFormat(e.startTime, format),
                     gameTools::transDateFormat(e.accountTime, format)));
    } else {
        setText(*this, "nodeWindow/txtDesc", "");
        setText(*this, "nodeWindow/txtPeriod", "");
    }
    // Must precede bindList, which takes its row count from held_. A null handle gives zero tiers.
    held_ = activityStore->details.share<FestivalChargeAwards>(DetailSlot::festivalChargeAwardData);
    bindList();
}

void UIXianShiChongZhi::onClear() {
    rowBoxes_.clear();
    held_.reset();
}

// Rows are pooled for the window's life: the pool grows to the tier count, rows past it hide.
void UIXianShiChongZhi::bindList() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const std::size_t tiers = held_ ? held_->award.size() : 0;
    // The current count serves as the next index. A failed addItem ends the binding, as the count
    // might otherwise never reach the target.
    while (list->getItemCount() < tiers)
        if (!list->addItem(list->getItemCount())) return;
    // Gives each pooled row its own set of boxes, and has to happen before bindItemData indexes it
    // by tier.
    rowBoxes_.resize(list->getItemCount());
    for (std::size_t i = 0; i < list->getItemCount(); ++i) {
        host::UIListItem* item = list->getItem(i);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        // With six pooled rows and four tiers, rows 0 to 3 are bound and rows 4 and 5 are hidden.
        cell->setActive(i < tiers);
        if (i < tiers) bindItemData(*cell, i);
    }
}

void UIXianShiChongZhi::bindItemData(engine::GameObject& cell, std::size_t tier) {
    // Relies on bindList calling this for indices below the tier count, which also implies that
    // held_ is set.
    const p_festivalcharge_award& t = held_->award[tier];
    const FestivalChargeRowView view = festivalChargeRowView(t);
    setTextIn(&cell, "txtTitle", t.info);
    const AwardList awards = t_prize[t.prizeId] ? gameTools::analyzeAwardConfig(t.prizeId) : AwardList{};
    // A tier whose claimed tag shows has its awards' effect frames hidden.
    tierRows::bindAwardLines(*this, cell.find("nodeAwards"), awards, activityId_, rowBoxes_[tier],
                             !view.claimed);
    setShownIn(&cell, "nodeRepeat", view.repeat);
    setShownIn(&cell, "nodeOnce", !view.repeat);
    // Both looks contain children of the same names, so buttons and tag are searched for under the
    // chosen look rather than the cell.
    engine::GameObject* look = cell.find(view.repeat ? "nodeRepeat" : "nodeOnce");
    if (!look) return;
    if (view.repeat) setTextIn(look, "txtCount", view.counter);
    setShownIn(look, "btnGo", view.go);
    setShownIn(look, "btnGet", view.claim);
    setShownIn(look, "imgGot", view.claimed);
    if (engine::GameObject* get = look->find("btnGet")) {
        // The same row is bound again after a claim; without the removal its handlers would pile
        // up and one click could send several claims.
        removeClick(get);
        addClick(get, [this, tier](engine::GameObject&) { onGetBtnClick(tier); });
    }
    if (engine::GameObject* go = look->find("btnGo")) {
        removeClick(go);
        addClick(go, [](engine::GameObject&) {
            uiMgr->closeUIConfig(kKey);
            uiMgr->openUI("UIRecharge", true);
        });
    }
}

void UIXianShiChongZhi::onGetBtnClick(std::size_t tier) {
    // The click holds an index, so it is checked against the list held at that moment.
    if (!held_ || tier >= held_->award.size()) return;
    gameDef->IsPlayItemGetEffect = false;
    const auto aid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Activity_FestivalChargeActivityAwardGet(49, aid, held_->award[tier].chargeid),
                       [w = weak_from_this(), held = held_, aid](const MsgData& data) {
                           // Raised before the reply is checked, so the flag is restored even when
                           // the message is not of the expected type.
                           gameDef->IsPlayItemGetEffect = true;
                           const auto* reply = msgAs<sc_Activity_FestivalChargeActivityAwardGet>(data);
                           if (!reply) return;
                           const AwardList awards = gameTools::analyzeAward(reply->award);
                           if (!awards.empty())
                               uiPopupIconAward::showAsyncAwardsAtPos_Rated(
                                   aid, awards, {}, uiPopupIconAward::canvasPosition());
                           // Finds the tier by the chargeid in the reply rather than by row index.
                           // One claim adds one: with 3 earned of 5, going from 2 to 3 claimed
                           // turns the row from claim to go.
                           for (p_festivalcharge_award& t : held->award)
                               if (t.chargeid == reply->chargeid) {
                                   ++t.nowcount;
                                   break;
                               }
                           auto self = std::static_pointer_cast<UIXianShiChongZhi>(w.lock());
                           // Redraws from the counter just raised, so it has to follow the loop.
                           if (self && self->isOpen()) self->bindList();
                       });
}

}  // namespace game
