/*
 * Fills a window with up to two tabs of rank awards and a bar with the own rank and a claim
 * button. The personal tab draws the reply already held in activityStore, while the alliance tab
 * first requests its reply, stores it and then draws. Either way the bands are drawn first, and
 * bindPanel then sets the bar from the head of the current tab's reply. A claim changes the state
 * inside that stored reply, so the next bindPanel shows it as claimed. tab_ ties the parts
 * together: it picks the reply that the bar and the claim work on.
 */
#include "client/ui/chengfa/UIChengFaRankAward.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/chengfa/UIChengFaActivityMain.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChengFaRankAward, .resName = "uiChengFaRankAward", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kPersonalList = "nodeWindow/listPersonal";
constexpr std::string_view kAllianceList = "nodeWindow/listUnion";
constexpr std::string_view kClaim = "nodeWindow/nodeBar/btnClaim";

// Points into activityStore, so a state written through it is what the next bindPanel reads.
// Callers have to expect null.
sc_Alliance_RankAwardInfo* allianceInfo() {
    return activityStore->details.get<sc_Alliance_RankAwardInfo>(DetailSlot::chengfaUnionRankAwardData);
}
}  // namespace

void UIChengFaRankAward::start(const OpenArgs& args) {
    // The cast gives null for an argument of another type, a plain int for example, and the id
    // then stays 0.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    tab_ = 1;
    addClickByPath("nodeWindow/btnTabPersonal", [this](engine::GameObject&) {
        if (tab_ != 1) showPersonal();
    });
    addClickByPath("nodeWindow/btnTabUnion", [this](engine::GameObject&) {
        // tab_ changes in showAlliance, when the reply is in; until then the bar and the claim
        // still work on the tab shown before.
        if (tab_ != 2) requestAlliance();
    });
    addClickByPath("nodeWindow/nodeBar/btnRank",
                   [this](engine::GameObject&) { chengFa::openRankList(activityId_, tab_ == 2); });
    addClickByPath(kClaim, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaRankAward"); });
    setText(*this, "nodeWindow/txtTitle", lang(30103, lang(14142)));
    setText(*this, "nodeWindow/btnTabPersonal/txt", lang(14143));
    setText(*this, "nodeWindow/btnTabUnion/txt", lang(14144));
    setText(*this, "nodeWindow/nodeBar/btnRank/txt", lang(30081));
    setText(*this, std::string(kClaim) + "/txt", lang(30082));
    enableButtonGray(node(*this, kClaim));
    const config::Row* row = t_activity[activityId_];
    // Kind 0 has the personal tab alone, 1 the alliance tab alone. Kind 2, also taken when the row
    // is missing, has both tabs with one list visible at a time; any other value has both tabs and
    // both lists visible.
    const std::int64_t kind = row ? row->getInt("union") : 2;
    setShown(*this, "nodeWindow/btnTabPersonal", kind != 1);
    setShown(*this, "nodeWindow/btnTabUnion", kind != 0);
    setShown(*this, kPersonalList, kind != 1);
    setShown(*this, kAllianceList, kind == 1 || (kind != 0 && kind != 2));
    if (kind == 1) {
        tab_ = 0;  // the alliance tab is requested at once, as by a click
        requestAlliance();
    } else {
        showPersonal();
    }
    startTick(&UIChengFaRankAward::tick);
}

void UIChengFaRankAward::onClear() {
    boxes_.clear();
}

// Sends nothing: the bands and the bar come from whatever personal reply is stored.
void UIChengFaRankAward::showPersonal() {
    tab_ = 1;
    const config::Row* row = t_activity[activityId_];
    const std::int64_t kind = row ? row->getInt("union") : 2;
    // The lists trade places for kind 2 alone; for other kinds the visibility set in start stays.
    if (kind == 2) {
        setShown(*this, kPersonalList, true);
        setShown(*this, kAllianceList, false);
    }
    drawPersonalBands();
    bindPanel();
}

void UIChengFaRankAward::requestAlliance() {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Alliance_RankAwardInfo(28, sid), [w = weak_from_this()](const MsgData& data) {
        const auto* reply = msgAs<sc_Alliance_RankAwardInfo>(data);
        if (!reply) return;
        // Stored before the window is looked at, so the reply is kept even if the window has
        // closed meanwhile.
        activityStore->details.setChengFaUnionRankAwardData(*reply);
        auto self = std::static_pointer_cast<UIChengFaRankAward>(w.lock());
        if (self && self->isOpen()) self->showAlliance();
    });
}

void UIChengFaRankAward::showAlliance() {
    tab_ = 2;
    const config::Row* row = t_activity[activityId_];
    const std::int64_t kind = row ? row->getInt("union") : 2;
    if (kind == 2) {
        setShown(*this, kPersonalList, false);
        setShown(*this, kAllianceList, true);
    }
    drawAllianceBands();
    bindPanel();
}

void UIChengFaRankAward::drawPersonalBands() {
    // Without a stored reply an empty band list is passed on, which clears the rows left in the
    // list.
    const sc_Activity_RankAwardInfo* info = activityStore->details.getChengFaRankAwardData();
    chengFa::fillPersonalBands(*this, getCom<host::UIList>(kPersonalList),
                               info ? info->awardlist : std::vector<p_activity_rankaward>{}, activityId_,
                               boxes_);
}

void UIChengFaRankAward::drawAllianceBands() {
    const sc_Alliance_RankAwardInfo* info = allianceInfo();
    chengFa::fillAllianceBands(*this, getCom<host::UIList>(kAllianceList),
                               info ? info->awardlist : std::vector<p_activity_alliancerankaward>{},
                               activityId_, false, boxes_);
}

void UIChengFaRankAward::bindPanel() {
    // Stopped first, so that tick cannot overwrite the text of a state without a countdown, nor
    // run on when there is no reply.
    counting_ = false;
    const RankAwardHead* head = nullptr;
    if (tab_ == 2) {
        head = allianceInfo();
        if (head) setText(*this, "nodeWindow/nodeBar/txtRank", chengFa::allianceRankLine(head->rank));
    } else {
        head = activityStore->details.getChengFaRankAwardData();
        if (head) setText(*this, "nodeWindow/nodeBar/txtRank", chengFa::personalRankLine(head->rank));
    }
    if (!head) return;
    const chengFa::ClaimView view = chengFa::claimView(head->state);
    setShown(*this, kClaim, view.buttonShown);
    setButtonGray(node(*this, kClaim), !view.buttonLit);
    setShown(*this, "nodeWindow/nodeBar/imgClaimed", view.claimedMark);
    if (view.counting) {
        counting_ = true;
        left_ = head->countdown;
        setText(*this, "nodeWindow/nodeBar/txtTime", chengFa::countdownText(left_));
    } else {
        // Empty for the claimed state, which wipes a countdown text left from before.
        setText(*this, "nodeWindow/nodeBar/txtTime", view.timeText);
    }
}

void UIChengFaRankAward::tick() {
    if (!counting_) return;
    left_ -= RealDetalTime.get();
    setText(*this, "nodeWindow/nodeBar/txtTime", chengFa::countdownText(left_));
}

void UIChengFaRankAward::claim() {
    RankAwardHead* head = tab_ == 2
                              ? static_cast<RankAwardHead*>(allianceInfo())
                              : static_cast<RankAwardHead*>(activityStore->details.getChengFaRankAwardData());
    // Once the reply has set kClaimed, a further click ends here and sends nothing.
    if (!head || head->state != rankAwardState::kClaimable) return;
    const auto sid = static_cast<std::int32_t>(activityId_);
    // Kept by value: the player may change tabs before the reply comes, and it must mark the tab
    // that was claimed.
    const int tab = tab_;
    auto done = [w = weak_from_this(), sid, tab](const MsgData&) {
        audioMgr->playSound("get");
        // Looked up again instead of keeping head, since a newer reply may have taken its place in
        // the store meanwhile.
        RankAwardHead* h =
            tab == 2 ? static_cast<RankAwardHead*>(allianceInfo())
                     : static_cast<RankAwardHead*>(activityStore->details.getChengFaRankAwardData());
        if (h) h->state = rankAwardState::kClaimed;
        if (p_chengfa_activity* e = activityStore->getChengFaActivityById(sid)) e->cangetrankaward = false;
        auto self = std::static_pointer_cast<UIChengFaRankAward>(w.lock());
        // With the other tab showing, the bar belongs to another reply and is left alone.
        if (self && self->isOpen() && self->tab_ == tab) self->bindPanel();
        auto main = uiMgr->getUIAs<UIChengFaActivityMain>("UIChengFaActivityMain");
        if (main && main->isOpen()) main->refreshRankAwardRedTips();
    };
    if (tab == 2)
        gameTools::sendMsg(cs_Alliance_ActivityRankAwardGet(29, sid), done);
    else
        gameTools::sendMsg(cs_Activity_ActivityRankAwardGet(10, sid), done);
}

}  // namespace game
