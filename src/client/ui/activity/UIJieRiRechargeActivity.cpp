/*
 * Runs the four-tab recharge window on two pieces of shared state in the activity store: the list
 * entry of an activity, with its state, countdown and texts, and one detail slot holding the tiers
 * of the last fetched activity. A tab click requests that detail, stores it and then binds the
 * tab, so drawing reads from the store and not from the message. Opening sends no request, so the
 * first tab shows whatever detail the slot already holds. A claim marks the stored tier and binds
 * the selected tab again.
 */
#include "client/ui/activity/UIJieRiRechargeActivity.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/ui/activity/tierRows.h"
#include "client/ui/house/UIHouse.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <string>

namespace game {

GAME_REGISTER_UI(UIJieRiRechargeActivity, .resName = "uiJieRiRechargeActivity", .scale = "nodeWindow");
// The labels the window never writes.
GAME_PRELOAD_TEXTS("uiJieRiRechargeActivity",
                   {{"nodeWindow/tab4/txt", 91699},
                    {"nodeWindow/panel1/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel1/list/View/Content/nodePrefab/btnGet/txt", 35006},
                    {"nodeWindow/panel2/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel2/list/View/Content/nodePrefab/btnGet/txt", 35006},
                    {"nodeWindow/panel3/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel3/list/View/Content/nodePrefab/btnGet/txt", 35006},
                    {"nodeWindow/panel4/list/View/Content/nodePrefab/btnGo/txt", 13860},
                    {"nodeWindow/panel4/list/View/Content/nodePrefab/btnGet/txt", 35006}});

using namespace rechargeWidgets;

namespace {

constexpr const char* kKey = "UIJieRiRechargeActivity";

// Paths count from 1 while tab indices count from 0: index 2 gives "nodeWindow/tab3".
std::string tabPath(std::size_t tab) {
    return "nodeWindow/tab" + std::to_string(tab + 1);
}
std::string listPath(std::size_t tab) {
    return "nodeWindow/panel" + std::to_string(tab + 1) + "/list";
}

// One slot serves all four tabs, so a fetch for one tab replaces the detail of another. The result
// may be null, which bindTab and claim check for.
sc_Charge_MultipleAwardChargeInfo* storedDetail() {
    return activityStore->details.get<sc_Charge_MultipleAwardChargeInfo>(DetailSlot::jieriRechargeData);
}

std::string hms(double seconds) {
    return gameTools::transHMS(seconds);
}

// Date format and period text of each tab.
struct TabTexts {
    std::int64_t dateFormat;
    std::int64_t period;
};
// Indexed like kTabs, so the order of both arrays must stay the same: entry 3 belongs to 1803.
constexpr std::array<TabTexts, 4> kTabTexts{{{30114, 30115}, {30072, 30073}, {30072, 30073}, {30114, 30073}}};

}  // namespace

// States 1 and 2 count as running; an activity missing from the list counts as ended.
bool UIJieRiRechargeActivity::isActivityEnd(std::int32_t sid) {
    const p_multiple_award_charge_activity* e = activityStore->getJieRiRechargeActivityById(sid);
    return !e || (e->curState != 1 && e->curState != 2);
}

void UIJieRiRechargeActivity::start(const OpenArgs& args) {
    // The argument must hold exactly a std::int64_t. With another type, or none, selected_ becomes
    // 0, which matches no entry of kTabs, and no tab is bound.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    selected_ = id ? static_cast<std::int32_t>(*id) : 0;
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    const std::int64_t labels[] = {30109, 30110, 30111};
    // Three labels for four tabs: the fourth tab's text comes from the preload table above.
    for (std::size_t i = 0; i < 3; ++i) setText(*this, tabPath(i) + "/txt", lang(labels[i]));
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        setShown(*this, tabPath(i), !isActivityEnd(kTabs[i]));
        addClickByPath(tabPath(i), [this, i](engine::GameObject&) { onTab(i); });
    }
    countdownFlag_ = false;
    // For an argument of 1802 this binds index 2, which is panel3. The detail must be in the store
    // by now for the rows to appear.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (kTabs[i] == selected_) bindTab(i);
    startTick(&UIJieRiRechargeActivity::onUpdate);
    refreshTabRedTips();
}

void UIJieRiRechargeActivity::onClear() {
    boxes_.clear();
}

void UIJieRiRechargeActivity::refreshTabRedTips() {
    // A tab whose activity is gone from the list keeps the dot it had.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (const auto* e = activityStore->getJieRiRechargeActivityById(kTabs[i]))
            setShown(*this, tabPath(i) + "/imgRed", e->cangetrankaward);
}

void UIJieRiRechargeActivity::onTab(std::size_t tab) {
    const std::int32_t sid = kTabs[tab];
    // The state is checked again at the click, because the activity may have ended since start
    // decided which tabs to show. The refused click leaves selected_ alone and redraws the tab it
    // names.
    if (isActivityEnd(sid)) {
        for (std::size_t i = 0; i < kTabs.size(); ++i)
            if (kTabs[i] == selected_) bindTab(i);
        alert(lang(35172));
        return;
    }
    // The weak pointer lets the window close while the request is under way. The store is still
    // updated then; just the redraw needs an open window.
    gameTools::sendMsg(cs_Charge_MultipleAwardChargeInfo(54, sid), [w = weak_from_this(), tab,
                                                                    sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Charge_MultipleAwardChargeInfo>(data);
        if (!reply) return;
        // Both store updates must come before bindTab, which reads the tiers from the slot and,
        // through onUpdate, the countdown from the entry.
        activityStore->details.set(DetailSlot::jieriRechargeData, *reply);
        activityStore->setJieRiRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        if (auto self = std::static_pointer_cast<UIJieRiRechargeActivity>(w.lock()); self && self->isOpen())
            self->bindTab(tab);
    });
}

// Makes the tab current and redraws all of it from the store. Without a detail it asks for zero
// rows, and without a list entry the description and period keep their former text.
void UIJieRiRechargeActivity::bindTab(std::size_t tab) {
    selected_ = kTabs[tab];
    tierRows::selectPanel(*this, kTabs.size(), tab);
    const p_multiple_award_charge_activity* e = activityStore->getJieRiRechargeActivityById(selected_);
    const sc_Charge_MultipleAwardChargeInfo* info = storedDetail();
    if (e) {
        setText(*this, "nodeWindow/txtDesc", e->describe);
        setText(*this, "nodeWindow/txtPeriod",
                tierRows::periodLine(kTabTexts[tab].period, kTabTexts[tab].dateFormat, e->startTime,
                                     e->accountTime));
    }
    // The status line has three sources: 1800 shows the current value here, 1801 and 1802 set the
    // flag passed to tickStatus, and 1803 gets its text from onUpdate.
    if (selected_ == 1800) {
        setText(*this, "nodeWindow/txtStatus", lang(30116, info ? info->nowvalue : 0));
        countdownFlag_ = false;
    } else {
        countdownFlag_ = selected_ != 1803;
    }
    tierRows::rebuildRows(*this, getCom<host::UIList>(listPath(tab)), boxes_,
                          info ? info->awardlist.size() : 0,
                          [this](engine::GameObject& cell, std::size_t i) { drawRow(cell, i); });
    // Draws the time texts at once instead of leaving them blank or stale until the next tick.
    onUpdate();
}

void UIJieRiRechargeActivity::drawRow(engine::GameObject& cell, std::size_t tier) {
    // The dereference relies on bindTab, which requests no rows when the slot is empty.
    const sc_Charge_MultipleAwardChargeInfo& info = *storedDetail();
    const p_multipleawardchargeactivity_award& t = info.awardlist[tier];
    const std::int64_t need = t.needvalue;
    if (selected_ == 1801) {
        // With a need of 100 and a current value of 40 the title ends in "(40/100)"; this tab's
        // rows get no progress text or bar here.
        setTextIn(&cell, "txtTitle", lang(30119, need) + stringFormat("(%s/%s)", info.nowvalue, need));
        // The prize table is looked up before the id is analysed; an id without a row gives an
        // empty list, which hides the extra block.
        const AwardList extra =
            t_prize[t.addprizeid] ? gameTools::analyzeAwardConfig(t.addprizeid) : AwardList{};
        setShownIn(&cell, "nodeExtra", !extra.empty());
        setTextIn(&cell, "nodeExtra/txtTitle", t.addPrizeTitle == 0 ? lang(30661) : lang(t.addPrizeTitle));
        tierRows::drawAwardLines(*this, cell.find("nodeExtra/nodeAwards"), extra, selected_, boxes_, true);
    } else {
        const std::int64_t title = selected_ == 1800 ? 30117 : selected_ == 1802 ? 30124 : 36118;
        setTextIn(&cell, "txtTitle", lang(title, need));
        std::int64_t progress = info.nowvalue;
        // Tiers of 1803 do not share a running total, so progress follows the claim state: a tier
        // needing 50 shows 0/50 while iscollect is 0 and 50/50 for any other state.
        if (selected_ == 1803) progress = t.iscollect == 0 ? 0 : need;
        setTextIn(&cell, "txtProgress", std::to_string(progress) + "/" + std::to_string(need));
        if (auto* bar = componentIn<engine::Slider>(&cell, "barProgress")) {
            // The range is set first so that the value is placed on this tier's scale, and the
            // value is set without notifying so that drawing does not look like user input.
            bar->setRange(0.0f, static_cast<float>(need));
            bar->setValueWithoutNotify(static_cast<float>(progress));
        }
    }
    const AwardList awards = t_prize[t.prizeid] ? gameTools::analyzeAwardConfig(t.prizeid) : AwardList{};
    tierRows::drawAwardLines(*this, cell.find("nodeAwards"), awards, selected_, boxes_, true);
    tierRows::showTierButtons(&cell, t.iscollect);
    // The click captures the tier's index, not the tier itself, so it reads whatever detail is
    // stored at the time of the click.
    tierRows::bindTierButtons(
        *this, cell, [this, tier] { claim(tier); }, kKey);
}

void UIJieRiRechargeActivity::onUpdate() {
    const p_multiple_award_charge_activity* e = activityStore->getJieRiRechargeActivityById(selected_);
    if (!e) return;
    tierRows::tickStatus(*this, countdownFlag_, e->countdown, e->curState);
    // Must follow tickStatus, since both concern the status line and this text is the one meant to
    // stay for 1803.
    if (selected_ == 1803) setText(*this, "nodeWindow/txtStatus", lang(30112, hms(e->countdown)));
    // 1801 is left out of the row countdowns; the other tabs look up their panel from selected_.
    if (selected_ == 1801) return;
    std::size_t tab = 0;
    while (tab < kTabs.size() && kTabs[tab] != selected_) ++tab;
    if (tab < kTabs.size())
        tierRows::tickRowCountdowns(getCom<host::UIList>(listPath(tab)), e->countdown, e->curState);
}

void UIJieRiRechargeActivity::claim(std::size_t tier) {
    const sc_Charge_MultipleAwardChargeInfo* info = storedDetail();
    // The index was captured when the row was drawn, and the slot may since have been emptied or
    // refilled with a shorter list.
    if (!info || tier >= info->awardlist.size()) return;
    // Copied because the player can change tabs before the answer arrives; the award popup still
    // needs the activity the claim was made for.
    const std::int32_t sid = selected_;
    // The flag stays false while the claim is under way and is raised again in the callback,
    // before the award popup is shown.
    gameDef->IsPlayItemGetEffect = false;
    gameTools::sendMsg(cs_Charge_MultipleAwardChargeGet(55, sid, info->awardlist[tier].awardid),
                       [w = weak_from_this(), tier, sid](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIJieRiRechargeActivity>(w.lock());
                           const bool open = self && self->isOpen();
                           if (open) self->refreshTabRedTips();
                           gameDef->IsPlayItemGetEffect = true;
                           audioMgr->playSound("get");
                           sc_Charge_MultipleAwardChargeInfo* stored = storedDetail();
                           // Changing the stored tier is what makes the row appear claimed when
                           // bindTab redraws it at the end. The bounds are tested again because
                           // the slot can change while waiting.
                           if (stored && tier < stored->awardlist.size())
                               stored->awardlist[tier].iscollect = tierState::kClaimed;
                           if (const auto* reply = msgAs<sc_Charge_MultipleAwardChargeGet>(data)) {
                               const AwardList awards = gameTools::analyzeAward(reply->award);
                               if (!awards.empty())
                                   uiPopupIconAward::showAsyncAwardsAtPos_Rated(
                                       sid, awards, {}, uiPopupIconAward::canvasPosition());
                           }
                           if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse"); house && house->isOpen())
                               house->activityCtrl();
                           // Binds the tab selected now, which need not be the one claimed from.
                           // It comes last so that it draws the updated claim state.
                           if (open)
                               for (std::size_t i = 0; i < kTabs.size(); ++i)
                                   if (kTabs[i] == self->selected_) self->bindTab(i);
                       });
}

}  // namespace game
