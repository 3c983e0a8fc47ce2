/*
 * Shows the contest's dates, award tiers and rounds on three tabs, where index 0 is personal, 1 is
 * server and 2 is the rounds. reload() writes the info lines and selects tabIndex_ again, which
 * leads through onSelect() to the panel method for that tab. The two award tabs share one panel
 * and differ only in the list and claim state they read. A claim goes to the model, which then
 * loads the awards anew before reload() redraws.
 */
#include "client/ui/Activities/juedi/UIJuediDetail.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/ui/Activities/kuafuchongbang/kuafuCountdown.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <cstdio>

namespace game {

GAME_REGISTER_UI(UIJuediDetail, .resName = "uiJuediDetail");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediDetail";
constexpr const char* kGet = "nodeWindow/btnGet";
constexpr const char* kTiers = "nodeWindow/nodeAward/scroll/content";
constexpr const char* kRoundList = "nodeWindow/nodeRound/list";

const p_rank_activity* contestEntry() {
    return activityStore->getKuaFuSimpleDataById(juedi::kActivityId);
}

// The round's time column: month and day, the configured hour, the minutes and seconds of the day.
std::string roundTime(const JuediRound& r) {
    char hour[32];
    // The hour is written into the format as plain digits, so only the other parts are taken from
    // r.time. An hour of 20 gives "%m.%d 20:%M:%S"; an hour of 9 appears as a single digit.
    std::snprintf(hour, sizeof hour, "%.0f", r.hour);
    return gameTools::transDateFormat(r.time, std::string("%m.%d ") + hour + ":%M:%S");
}
}  // namespace

void UIJuediDetail::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(30670));
    setText(*this, std::string(kGet) + "/txt", lang(13953));
    setText(*this, "nodeWindow/imgGot/txt", lang(13756));
    setText(*this, "nodeWindow/txtTip", lang(17911));
    setText(*this, "nodeWindow/nodeRound/txtRoundTitle", lang(17912));
    setText(*this, "nodeWindow/nodeRound/txtTimeTitle", lang(17913));
    setText(*this, "nodeWindow/nodeRound/txtCutTitle", lang(17914));
    setText(*this, "nodeWindow/txtRuleTitle", "");
    setText(*this, "nodeWindow/txtRule", "");
    setText(*this, "nodeWindow/tabs/tabPersonal/txt", lang(35176));
    setText(*this, "nodeWindow/tabs/tabServer/txt", "区服排行");
    setText(*this, "nodeWindow/tabs/tabRound/txt", lang(17912));
    enableButtonGray(node(*this, kGet));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath(kGet, [this](engine::GameObject&) { onClickGet(); });
    addClickByPath("nodeWindow/btnRank", [this](engine::GameObject&) { onClickRank(); });
    // The proxy has to be set before reload() below, because the tab selection made there is what
    // draws the first panel.
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs"))
        tabs->setProxy(weak_from_this(), "onSelect",
                       [this](host::UITabItem&, int index) { onSelect(index); });
    if (!isTicking()) startTick(&UIJuediDetail::onUpdate);
    tabIndex_ = 0;
    reload();
    gate_.reset();
    // Takes the gate's turn for this second, as the countdown is written directly below.
    gate_.due();
    writeCountdown();
}

void UIJuediDetail::onClear() {
    stopTick();
    tiers_.clear(*this);
}

void UIJuediDetail::onUpdate() {
    if (gate_.due()) writeCountdown();
}

// The entry is looked up at each write, so a changed state or countdown shows up without a reload;
// with no entry the line is blank.
void UIJuediDetail::writeCountdown() {
    const p_rank_activity* e = contestEntry();
    setText(*this, "nodeWindow/txtCountdown",
            e ? getKuafuChongbangCountdownDesc(e->curState, e->countdown) : "");
}

void UIJuediDetail::reload() {
    const config::Row* activity = t_activity[juedi::kActivityId];
    setText(*this, "nodeWindow/txtName",
            lang(30692, activity ? lang(activity->getInt("name")) : std::string()));
    const p_rank_activity* e = contestEntry();
    const std::string format = lang(30658);
    setText(*this, "nodeWindow/txtStart",
            e ? lang(30664, gameTools::transDateFormat(e->startTime, format)) : "");
    setText(*this, "nodeWindow/txtEnd",
            e ? lang(30665, gameTools::transDateFormat(e->accountTime, format)) : "");
    // Until the awards are loaded both dots stay off.
    const auto& awards = juediData->awardInfoData;
    setShown(*this, "nodeWindow/tabs/tabPersonal/imgRed",
             awards && awards->playerstate == serverAwardState::kClaimable);
    setShown(*this, "nodeWindow/tabs/tabServer/imgRed",
             awards && awards->serverstate == serverAwardState::kClaimable);
    // Selecting the remembered tab redraws its panel, so after a claim the player stays on the tab
    // being viewed.
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs")) tabs->select(tabIndex_);
}

// The index is stored first because the claim and rank buttons read tabIndex_ when pressed.
void UIJuediDetail::onSelect(int index) {
    tabIndex_ = index;
    setShown(*this, "nodeWindow/nodeAward", index != 2);
    setShown(*this, "nodeWindow/nodeRound", index == 2);
    if (index == 2)
        loadRoundPannel();
    else
        loadAwardPannel(index);
}

void UIJuediDetail::loadRoundPannel() {
    // These four widgets lie outside both panels, so the award view's leftovers must be hidden
    // here; loadAwardPannel() sets all four again.
    setShown(*this, "nodeWindow/txtTip", false);
    setShown(*this, kGet, false);
    setShown(*this, "nodeWindow/imgGot", false);
    setShown(*this, "nodeWindow/btnRank", false);
    auto* list = getCom<host::UIList>(kRoundList);
    if (!list) return;
    // Emptied first, since each selection of this tab fills the list again.
    list->clear();
    for (const JuediRound& r : juediData->rounds) {
        host::UIListItem* item = list->addItem(r.round);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtRound", std::to_string(r.round));
        setTextIn(cell, "txtTime", roundTime(r));
        // A rank of 50 is shown as ">50".
        setTextIn(cell, "txtCut", ">" + std::to_string(r.rank));
    }
}

void UIJuediDetail::loadAwardPannel(int index) {
    setShown(*this, "nodeWindow/btnRank", true);
    setText(*this, "nodeWindow/btnRank/txt", index == 0 ? lang(35176) : std::string("区服排行"));
    const auto& awards = juediData->awardInfoData;
    // Missing awards count as not settled, which leaves the claim button visible but grey for a
    // player who takes part.
    const std::int16_t state =
        awards ? (index == 0 ? awards->playerstate : awards->serverstate) : serverAwardState::kNotSettled;
    // A player who is not taking part sees just the tip. For the others the state decides:
    // claimable gives an active button with a red dot, claimed swaps the button for the "got"
    // image, and any other state leaves the button grey.
    const bool taking = juediData->qualified != 0;
    setShown(*this, "nodeWindow/txtTip", !taking);
    setShown(*this, kGet, taking && state != serverAwardState::kClaimed);
    setShown(*this, std::string(kGet) + "/imgRed", taking && state == serverAwardState::kClaimable);
    setShown(*this, "nodeWindow/imgGot", taking && state == serverAwardState::kClaimed);
    setButtonGray(node(*this, kGet), state != serverAwardState::kClaimable);

    // An empty list that outlives the call stands in while no awards are loaded, so the tiers are
    // still redrawn and hold nothing from before.
    static const std::vector<p_activity_rankaward> none;
    tiers_.draw(*this, node(*this, kTiers),
                !awards      ? none
                : index == 0 ? awards->playerlist
                             : awards->serverlist,
                kuafuTiers::rankTitle(14009, 14010), juedi::kActivityId);
}

void UIJuediDetail::onClickGet() {
    // The claim button is hidden on the rounds tab, so an index other than 0 means the server
    // award here. The type is fixed before the request, so changing tabs while waiting does not
    // alter what is claimed.
    const auto type =
        static_cast<std::int16_t>(tabIndex_ == 0 ? serverAwardType::kPersonal : serverAwardType::kServer);
    // The awards are loaded only after the claim has been answered; otherwise the old claim state
    // could be drawn again.
    juediData->getAward(type, [w = weak_from_this()] {
        juediData->loadAwards([w] {
            auto self = std::static_pointer_cast<UIJuediDetail>(w.lock());
            if (self && self->isOpen()) self->reload();
        });
    });
}

// The window opens from the reply, which is passed on as its argument. The callbacks capture
// nothing of this window and so need no check that it is still open.
void UIJuediDetail::onClickRank() {
    if (tabIndex_ == 0) {
        juediData->loadRank(
            [](const sc_Activity_ServerPlayerRankList& r) { uiMgr->openUIWith("UIJuediRank", true, r); });
    } else {
        juediData->loadServerRank([](const sc_Activity_ServerServerRankList& r) {
            uiMgr->openUIWith("UIJuediServerRank", true, r);
        });
    }
}

}  // namespace game
