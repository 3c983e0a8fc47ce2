/*
 * Runs the three-tab recharge window from the activity store: list entries give the state,
 * countdown and texts, and a single detail slot gives the tiers of the last fetched activity.
 * Opening binds the requested tab from what is already stored, while a later tab click fetches
 * first, stores the reply and then binds. Two ids are kept apart: the one the window was opened
 * with, used for award amounts, and the one selected now, used for requests and layout. A claim
 * updates the stored tier, then redraws the selected tab.
 */
#include "client/ui/activity/UIRechargeActivity.h"

#include "client/common/award/award.h"
#include "client/common/EAwardType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/tierRows.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <string>

namespace game {

GAME_REGISTER_UI(UIRechargeActivity, .resName = "uiRechargeActivity", .scale = "nodeWindow");
// The labels the window never writes.
GAME_PRELOAD_TEXTS("uiRechargeActivity",
                   {{"nodeWindow/panel1/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel1/list/View/Content/nodePrefab/btnGet/txt", 35006},
                    {"nodeWindow/panel2/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel2/list/View/Content/nodePrefab/btnGet/txt", 35006},
                    {"nodeWindow/panel2/list/View/Content/nodePrefab/txtRebateCaption", 30122},
                    {"nodeWindow/panel3/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel3/list/View/Content/nodePrefab/btnGet/txt", 35006}});

using namespace rechargeWidgets;

namespace {

constexpr const char* kKey = "UIRechargeActivity";
// The middle tab, whose rows show a gold multiplier in place of award boxes and a progress bar.
constexpr std::int32_t kRebate = 401;

std::string tabPath(std::size_t tab) {
    return "nodeWindow/tab" + std::to_string(tab + 1);
}
std::string listPath(std::size_t tab) {
    return "nodeWindow/panel" + std::to_string(tab + 1) + "/list";
}

// Shared by the three tabs: each successful fetch overwrites the previous tab's tiers. It may be
// null before the first detail is stored.
sc_Charge_ChargeInfo* storedDetail() {
    return activityStore->details.get<sc_Charge_ChargeInfo>(DetailSlot::rechargeData);
}

// Date format, period text and row title of each tab.
struct TabTexts {
    std::int64_t dateFormat;
    std::int64_t period;
    std::int64_t rowTitle;
};
// Runs parallel to kTabs; drawRow and bindTab index it by tab, so a change of order in one array
// must be made in the other.
constexpr std::array<TabTexts, 3> kTabTexts{
    {{30114, 30115, 30117}, {30072, 30073, 30119}, {30072, 30073, 30124}}};

}  // namespace

// An entry that has left the list is treated the same as one whose state is neither 1 nor 2.
bool UIRechargeActivity::isActivityEnd(std::int32_t sid) {
    const p_rank_activity* e = activityStore->getRechargeActivityById(sid);
    return !e || (e->curState != 1 && e->curState != 2);
}

void UIRechargeActivity::start(const OpenArgs& args) {
    opening_ = tierRows::argId(args);
    // Stays 0, which is no tab's id, until bindTab sets it. If the opening id matches none of
    // kTabs, no panel is bound.
    selected_ = 0;
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    const std::int64_t labels[] = {30109, 30110, 30111};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        setText(*this, tabPath(i) + "/txt", lang(labels[i]));
        setShown(*this, tabPath(i), !isActivityEnd(kTabs[i]));
        addClickByPath(tabPath(i), [this, i](engine::GameObject&) { onTab(i); });
    }
    countdownFlag_ = false;
    // No request is sent here, so the rows of the first tab depend on a detail stored before the
    // opening.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (kTabs[i] == opening_) bindTab(i);
    refreshTabRedTips();
    startTick(&UIRechargeActivity::onUpdate);
}

void UIRechargeActivity::onClear() {
    boxes_.clear();
}

void UIRechargeActivity::refreshTabRedTips() {
    // Entries that are missing are skipped, leaving their dots unchanged.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (const p_rank_activity* e = activityStore->getRechargeActivityById(kTabs[i]))
            setShown(*this, tabPath(i) + "/imgRed", e->cangetrankaward);
}

void UIRechargeActivity::bindSelected() {
    // Does nothing while selected_ is 0, so it can be called before a tab has been bound.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (kTabs[i] == selected_) bindTab(i);
}

void UIRechargeActivity::onTab(std::size_t tab) {
    const std::int32_t sid = kTabs[tab];
    // Tab buttons are not hidden again after start, so an activity that ended meanwhile can still
    // be clicked. The current tab is redrawn and no request goes out.
    if (isActivityEnd(sid)) {
        bindSelected();
        alert(lang(35172));
        return;
    }
    // Capturing a weak pointer means a late reply does not keep a closed window alive; the reply
    // still refreshes the store.
    gameTools::sendMsg(cs_Charge_ChargeInfo(26, sid), [w = weak_from_this(), tab, sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Charge_ChargeInfo>(data);
        if (!reply) return;
        // Tiers and time are stored before bindTab because it draws from the store and takes
        // nothing from the reply itself.
        activityStore->details.set(DetailSlot::rechargeData, *reply);
        activityStore->setRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        if (auto self = std::static_pointer_cast<UIRechargeActivity>(w.lock()); self && self->isOpen())
            self->bindTab(tab);
    });
}

void UIRechargeActivity::bindTab(std::size_t tab) {
    // Set before anything is drawn, since drawRow and onUpdate choose their layout by selected_
    // and not by a parameter.
    selected_ = kTabs[tab];
    tierRows::selectPanel(*this, kTabs.size(), tab);
    const sc_Charge_ChargeInfo* info = storedDetail();
    if (const p_rank_activity* e = activityStore->getRechargeActivityById(selected_)) {
        setText(*this, "nodeWindow/txtDesc", e->describe);
        setText(*this, "nodeWindow/txtPeriod",
                tierRows::periodLine(kTabTexts[tab].period, kTabTexts[tab].dateFormat, e->startTime,
                                     e->accountTime));
    }
    // The first tab has a fixed status text with the current value, so the flag below is false for
    // it; the other two hand their status line to tickStatus on each update.
    if (tab == 0) setText(*this, "nodeWindow/txtStatus", lang(30116, info ? info->nowvalue : 0));
    countdownFlag_ = tab != 0;
    // With no stored detail the row count is zero, which is what lets drawRow dereference the
    // detail unchecked.
    tierRows::rebuildRows(*this, getCom<host::UIList>(listPath(tab)), boxes_,
                          info ? info->awardlist.size() : 0,
                          [this](engine::GameObject& cell, std::size_t i) { drawRow(cell, i); });
    // Fills in the countdown texts of the new rows without waiting for a tick.
    onUpdate();
}

void UIRechargeActivity::drawRow(engine::GameObject& cell, std::size_t tier) {
    const sc_Charge_ChargeInfo& info = *storedDetail();
    const p_chargeactivity_award& t = info.awardlist[tier];
    std::size_t tab = 0;
    while (tab + 1 < kTabs.size() && kTabs[tab] != selected_) ++tab;
    setTextIn(&cell, "txtTitle", lang(kTabTexts[tab].rowTitle, t.needvalue));
    const bool rebate = selected_ == kRebate;
    // Both groups are set on each draw, one the opposite of the other, so a cell ends with one
    // complete look whatever it showed before.
    for (const char* path : {"txtCountdown", "txtProgress", "barProgress", "nodeAwards"})
        setShownIn(&cell, path, !rebate);
    for (const char* path : {"txtValue", "txtRebateCaption", "txtRebate"}) setShownIn(&cell, path, rebate);
    if (rebate) {
        // Reaching the need exactly already counts: 500 of 500 uses text 30120, 499 of 500 uses
        // 30121.
        setTextIn(&cell, "txtValue",
                  lang(info.nowvalue >= t.needvalue ? 30120 : 30121, info.nowvalue, t.needvalue));
        setTextIn(&cell, "txtRebate", stringFormat("×%s", t.gold));
    } else {
        setTextIn(&cell, "txtProgress", std::to_string(info.nowvalue) + "/" + std::to_string(t.needvalue));
        if (auto* bar = componentIn<engine::Slider>(&cell, "barProgress")) {
            // Range before value, so the bar is scaled to this tier. The text beside it is not
            // capped: a value of 120 against a need of 100 reads 120/100.
            bar->setRange(0.0f, static_cast<float>(t.needvalue));
            bar->setValueWithoutNotify(static_cast<float>(info.nowvalue));
        }
        const AwardList awards = t_prize[t.prizeid] ? gameTools::analyzeAwardConfig(t.prizeid) : AwardList{};
        // Uses opening_, not selected_, so the amounts do not change with the tab; the popup in
        // claim passes the same id.
        tierRows::drawAwardLines(*this, cell.find("nodeAwards"), awards, opening_, boxes_, true);
    }
    tierRows::showTierButtons(&cell, t.iscollect);
    tierRows::bindTierButtons(
        *this, cell, [this, tier] { claim(tier); }, kKey);
}

void UIRechargeActivity::onUpdate() {
    const p_rank_activity* e = activityStore->getRechargeActivityById(selected_);
    // When the activity drops out of the list, the update stops here and the last texts remain.
    if (!e) return;
    tierRows::tickStatus(*this, countdownFlag_, e->countdown, e->curState);
    if (selected_ == kRebate) return;
    // The rebate tab has returned above, so what is left is the first panel or the third.
    const std::size_t tab = selected_ == kTabs[0] ? 0 : 2;
    tierRows::tickRowCountdowns(getCom<host::UIList>(listPath(tab)), e->countdown, e->curState);
}

void UIRechargeActivity::claim(std::size_t tier) {
    const sc_Charge_ChargeInfo* info = storedDetail();
    // Guards against a click whose row index no longer fits the stored list.
    if (!info || tier >= info->awardlist.size()) return;
    // Both ids are copied for the callback: the window may be on another tab, or gone, when the
    // reply comes.
    const std::int32_t sid = selected_;
    const std::int64_t opening = opening_;
    gameDef->IsPlayItemGetEffect = false;
    gameTools::sendMsg(cs_Charge_ChargeGet(27, sid, info->awardlist[tier].awardid),
                       [w = weak_from_this(), tier, sid, opening](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIRechargeActivity>(w.lock());
                           const bool open = self && self->isOpen();
                           if (open) self->refreshTabRedTips();
                           gameDef->IsPlayItemGetEffect = true;
                           audioMgr->playSound("get");
                           // Remains 0 if the stored tier cannot be found, and the gold popup
                           // below is then left out.
                           std::int32_t gold = 0;
                           if (sc_Charge_ChargeInfo* stored = storedDetail();
                               stored && tier < stored->awardlist.size()) {
                               // Written to the store so that the later bindSelected shows the
                               // tier as claimed.
                               stored->awardlist[tier].iscollect = tierState::kClaimed;
                               gold = stored->awardlist[tier].gold;
                           }
                           if (const auto* reply = msgAs<sc_Charge_ChargeGet>(data)) {
                               const AwardList awards = gameTools::analyzeAward(reply->award);
                               if (!awards.empty())
                                   uiPopupIconAward::showAsyncAwardsAtPos_Rated(
                                       opening, awards, {}, uiPopupIconAward::canvasPosition());
                           }
                           // The rebate's gold comes from the stored tier and has its own popup,
                           // separate from the awards listed in the reply. The test uses the id
                           // claimed from, not the tab open now.
                           if (sid == kRebate && gold > 0)
                               uiPopupIconAward::showWithSIDAndNum(EAwardType::Gold, std::nullopt, gold);
                           refreshHouseActivities();
                           // Last, after the claim state is stored. It redraws the current tab,
                           // which may differ from the claimed one.
                           if (open) self->bindSelected();
                       });
}

}  // namespace game
