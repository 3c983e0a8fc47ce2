/*
 * Shows the hunt's rank awards and kill awards on three tabs, the first two sharing one claim bar.
 * Opening draws the personal tab from stored data and requests the alliance data, whose reply goes
 * into activityStore and refreshes the red dots. Switching tabs unloads the old award boxes,
 * redraws the list and sets up the countdown that the tick runs down. A claim's reply updates the
 * shared store first, then whichever windows are still open.
 */
#include "client/ui/yaohou/UIYaohouAward.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yaohou/UIYaohouRukou.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIYaohouAward, .resName = "uiYaohouAward", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kBar = "nodeWindow/nodeBar";
constexpr std::string_view kClaim = "nodeWindow/nodeBar/btnClaim";
// These two limits cap the boxes drawn in one kill cell; awards beyond them are not displayed.
constexpr std::size_t kFixedBoxes = 4;
constexpr std::size_t kChanceBoxes = 12;
constexpr std::int64_t kDamageBandsRow = 11;  // its award column holds damage bands, not triples

// The pointer leads into activityStore, so claim changes the stored state through it. Tab 3 has no
// head and gives nullptr, as may a tab whose data is absent.
RankAwardHead* headOf(int tab) {
    ActivityDetails& d = activityStore->details;
    if (tab == 2) return d.getYaohouActivityUnionRankAwardData();
    if (tab == 1) return d.getYaohouActivityPersonalRankAwardData();
    return nullptr;
}
}  // namespace

void UIYaohouAward::start(const OpenArgs& args) {
    // The pointer form of any_cast gives nullptr for a wrong type instead of throwing, so a
    // missing or mistyped argument ends as id 0.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    tab_ = 1;
    for (int t = 1; t <= 3; ++t)
        addClickByPath("nodeWindow/btnTab" + std::to_string(t), [this, t](engine::GameObject&) {
            // Pressing the current tab keeps its boxes and running countdown untouched.
            if (t == tab_) return;
            showTab(t);
            refreshRedDots();
        });
    addClickByPath("nodeWindow/nodeBar/btnRank",
                   [this](engine::GameObject&) { chengFa::openRankList(activityId_, tab_ == 2); });
    addClickByPath(kClaim, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIYaohouAward"); });
    setText(*this, "nodeWindow/txtTitle", lang(15201));
    setText(*this, "nodeWindow/btnTab1/txt", lang(15202));
    setText(*this, "nodeWindow/btnTab2/txt", lang(15203));
    setText(*this, "nodeWindow/btnTab3/txt", lang(15204));
    setText(*this, std::string(kClaim) + "/txt", lang(15206));
    setText(*this, "nodeWindow/nodeBar/imgClaimed/txt", lang(15207));
    enableButtonGray(node(*this, kClaim));
    showTab(1);
    startTick(&UIYaohouAward::tick);
    gameTools::sendMsg(cs_Alliance_RankAwardInfo(28, static_cast<std::int32_t>(activityId_)),
                       [w = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_Alliance_RankAwardInfo>(data);
                           if (!reply) return;
                           // Stored before the window is checked, so the data is kept even if the
                           // window has closed meanwhile.
                           activityStore->details.setYaohouActivityUnionRankAwardData(*reply);
                           auto self = std::static_pointer_cast<UIYaohouAward>(w.lock());
                           if (self && self->isOpen()) self->refreshRedDots();
                       });
}

void UIYaohouAward::onClear() {
    boxes_.clear();
}

// Rebuilds the window for one tab. tab_ is set first because drawBar reads it to choose the head
// and the captions.
void UIYaohouAward::showTab(int tab) {
    tab_ = tab;
    // Stops the old tab's countdown. drawBar turns it on again for a head that is counting;
    // without this, tick would go on writing the earlier time into the bar.
    checkTimer_ = false;
    // The boxes are unloaded before the vector forgets them, and before the draw calls below add
    // new ones.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    setShown(*this, "nodeWindow/listPersonal", tab == 1);
    setShown(*this, "nodeWindow/listUnion", tab == 2);
    setShown(*this, "nodeWindow/listKill", tab == 3);
    setShown(*this, kBar, tab != 3);
    if (auto* bg = getCom<engine::Image>("nodeWindow/imgBg"))
        bg->sprite = tab == 3 ? "yaohou_award_bg002" : "yaohou_award_bg001";
    if (tab == 1) drawPersonal();
    if (tab == 2) drawAlliance();
    if (tab == 3) drawKills();
    if (tab != 3) drawBar();
}

void UIYaohouAward::drawBar() {
    const RankAwardHead* head = headOf(tab_);
    setText(*this, "nodeWindow/nodeBar/btnRank/txt", lang(tab_ == 1 ? 15270 : 15269));
    // A refused or missing alliance reply shows an empty bar, never an earlier tab's state.
    if (!head) {
        setText(*this, "nodeWindow/nodeBar/txtRank", "");
        setText(*this, "nodeWindow/nodeBar/txtTime", "");
        setShown(*this, kClaim, false);
        setShown(*this, "nodeWindow/nodeBar/imgClaimed", false);
        return;
    }
    setText(*this, "nodeWindow/nodeBar/txtRank",
            tab_ == 1 ? chengFa::personalRankLine(head->rank) : chengFa::allianceRankLine(head->rank));
    const chengFa::ClaimView view = chengFa::claimView(head->state);
    setShown(*this, kClaim, view.buttonShown);
    // Only the tint: a grey claim button still answers a click here.
    if (auto* img = getCom<engine::Image>(kClaim))
        img->color = view.buttonLit ? engine::Color::white() : engine::Color::black();
    setShown(*this, "nodeWindow/nodeBar/imgClaimed", view.claimedMark);
    // The time text has two sources: a running countdown that tick keeps rewriting, or the fixed
    // text of the claim view.
    if (view.counting) {
        checkTimer_ = true;
        countDown_ = head->countdown;
        setText(*this, "nodeWindow/nodeBar/txtTime", chengFa::countdownText(countDown_));
    } else {
        setText(*this, "nodeWindow/nodeBar/txtTime", view.timeText);
    }
}

void UIYaohouAward::drawPersonal() {
    const auto* info = activityStore->details.getYaohouActivityPersonalRankAwardData();
    // Missing data is passed as an empty award list. boxes_ goes along to collect the boxes made,
    // so the next showTab can unload them.
    chengFa::fillPersonalBands(*this, getCom<host::UIList>("nodeWindow/listPersonal"),
                               info ? info->awardlist : std::vector<p_activity_rankaward>{}, activityId_,
                               boxes_);
}

void UIYaohouAward::drawAlliance() {
    const auto* info = activityStore->details.getYaohouActivityUnionRankAwardData();
    chengFa::fillAllianceBands(*this, getCom<host::UIList>("nodeWindow/listUnion"),
                               info ? info->awardlist : std::vector<p_activity_alliancerankaward>{},
                               activityId_, true, boxes_);
}

// Builds one cell for each t_exploreActivity row. Types 1 and 2 show fixed and chance awards in
// separate nodes; other types show their award column in the fixed node, with both captions and
// the chance node hidden.
void UIYaohouAward::drawKills() {
    auto* list = getCom<host::UIList>("nodeWindow/listKill");
    if (!list) return;
    list->clear();
    for (const config::Row& row : t_exploreActivity->rows()) {
        const std::int64_t id = row.getInt("id");
        host::UIListItem* item = list->addItem(id);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const std::int64_t type = row.getInt("type");
        const bool enemy = type == 1 || type == 2;
        setTextIn(cell, "txtName", lang(row.getInt("nameid")));
        setTextIn(cell, "txtFixed", lang(15210));
        setTextIn(cell, "txtChance", lang(15211));
        setShownIn(cell, "txtFixed", enemy);
        setShownIn(cell, "nodeFixed", true);
        setShownIn(cell, "txtChance", enemy);
        setShownIn(cell, "nodeChance", enemy);
        // {count, item} pairs of the fixed awards.
        std::vector<std::pair<std::int64_t, std::int64_t>> fixed;
        // A group {5, 1001} becomes the pair (1001, 5), item first, in the order loadItemBox is
        // given below. Groups with fewer than two numbers are skipped.
        for (const config::NumList& g : row.getGroups("score"))
            if (g.size() >= 2) fixed.emplace_back(g.intAt(1), g.intAt(0));
        // The chance awards, {item, count}: triples (weight, item, count); row 11 holds damage
        // bands (lowest, highest, item) whose 64-bit bounds are no item or count: one each.
        std::vector<std::pair<std::int64_t, std::int64_t>> chance;
        const config::NumList award = row.getNumList("award");
        // The bound i + 2 drops an incomplete last triple: with 7 numbers, triples start at 0 and
        // 3. An ordinary {50, 1001, 2} gives (1001, 2), while {0, 999, 1001} in row 11 gives
        // (1001, 1).
        for (std::size_t i = 0; i + 2 < award.size(); i += 3)
            chance.emplace_back(award.intAt(i + (id == kDamageBandsRow ? 2 : 1)),
                                id == kDamageBandsRow ? 1 : award.intAt(i + 2));
        engine::GameObject* fixedAt = cell->find("nodeFixed");
        engine::GameObject* chanceAt = cell->find(enemy ? "nodeChance" : "nodeFixed");
        // Fixed awards are drawn for enemies alone, since for other types the same node holds the
        // award column.
        if (enemy && fixedAt)
            for (std::size_t i = 0; i < fixed.size() && i < kFixedBoxes; ++i)
                boxes_.push_back(loadItemBox(fixedAt, fixed[i].first, fixed[i].second));
        if (chanceAt)
            for (std::size_t i = 0; i < chance.size() && i < kChanceBoxes; ++i)
                boxes_.push_back(loadItemBox(chanceAt, chance[i].first, chance[i].second));
    }
}

// A missing head counts as nothing to claim. The kill tab has no claim, so its dot stays off.
void UIYaohouAward::refreshRedDots() {
    const RankAwardHead* personal = headOf(1);
    const RankAwardHead* alliance = headOf(2);
    setShown(*this, "nodeWindow/btnTab1/imgRed", personal && personal->state == rankAwardState::kClaimable);
    setShown(*this, "nodeWindow/btnTab2/imgRed", alliance && alliance->state == rankAwardState::kClaimable);
    setShown(*this, "nodeWindow/btnTab3/imgRed", false);
}

// Does nothing until drawBar has found a counting head and set countDown_.
void UIYaohouAward::tick() {
    if (!checkTimer_) return;
    countDown_ -= RealDetalTime.get();
    setText(*this, "nodeWindow/nodeBar/txtTime", chengFa::countdownText(countDown_));
}

void UIYaohouAward::claim() {
    // A grey button still claims: the server decides.
    const int tab = tab_;
    if (tab == 3) return;
    const auto sid = static_cast<std::int32_t>(activityId_);
    auto done = [w = weak_from_this(), sid, tab](const MsgData&) {
        audioMgr->playSound("get");
        // The stored state changes before the redraws below, since drawBar and refreshRedDots both
        // read it from the head.
        if (RankAwardHead* h = headOf(tab)) h->state = rankAwardState::kClaimed;
        // Cleared before the entry window is asked to refresh its red tips at the end of this
        // handler.
        if (p_chengfa_activity* e = activityStore->getYaohouActivityBySid(sid)) e->cangetrankaward = false;
        auto self = std::static_pointer_cast<UIYaohouAward>(w.lock());
        // The bar is redrawn only while the claimed tab is still the one in view.
        if (self && self->isOpen() && self->tab_ == tab) {
            self->drawBar();
            self->refreshRedDots();
        }
        auto entry = uiMgr->getUIAs<UIYaohouRukou>("UIYaohouRukou");
        if (entry && entry->isOpen()) entry->refreshRankAwardRedTips();
    };
    // Alliance and personal claims are separate messages with one shared reply handler.
    if (tab == 2)
        gameTools::sendMsg(cs_Alliance_ActivityRankAwardGet(29, sid), done);
    else
        gameTools::sendMsg(cs_Activity_ActivityRankAwardGet(10, sid), done);
}

}  // namespace game
