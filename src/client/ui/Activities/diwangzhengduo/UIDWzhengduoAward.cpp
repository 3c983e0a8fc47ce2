/*
 * Shows the war's ranking awards on camp, personal and kill tabs, each with its rank bands, the
 * player's rank and a claim button. Everything is read from dwzhengduoData; selectTab is the one
 * full redraw, run on opening, on a tab click and after a RefreshBattleInfo reload. It also works
 * out canGetAward_, which claim checks before sending a request. Between redraws the tick rewrites
 * only the countdown.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoAward.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/Activities/diwangzhengduo/campWarSideViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoAward, .resName = "uiDWzhengduoAward", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoAward";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kClaim = "nodeWindow/nodeBar/btnClaim";
constexpr const char* kStamp = "nodeWindow/nodeBar/imgClaimed";
constexpr const char* kTabs[3] = {"nodeWindow/btnTab0", "nodeWindow/btnTab1", "nodeWindow/btnTab2"};
constexpr std::int64_t kTabTexts[3] = {16300, 15417, 16301};
constexpr std::int64_t kRankTexts[3] = {16302, 14159, 16303};
constexpr std::int64_t kCountdownTexts[4] = {16304, 16306, 16307, 16308};
constexpr std::int32_t kPreparation = 1;
constexpr std::int32_t kAwards = 3;

double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

// A view of one tab's part of the shared award data. bands and got are references, so writing got
// changes dwzhengduoData itself, while rank is a copy.
struct Tab {
    std::int32_t rank;
    const std::vector<p_activity_rankaward>& bands;
    bool& got;
};
Tab tabOf(int tab) {
    sc_BattleGetAwardList& a = dwzhengduoData->rankAwards;
    if (tab == 1) return {a.myrank_personal, a.awards_personal, a.got_personal};
    if (tab == 2) return {a.myrank_kill, a.awards_kill, a.got_kill};
    return {a.myrank_camp, a.awards_camp, a.got_camp};
}

std::string rankButton(int tab) {
    return "nodeWindow/nodeBar/btnRank" + std::to_string(tab);
}
}  // namespace

void UIDWzhengduoAward::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(15201));
    campWarSide::labelTabs(*this, kTabs, kTabTexts, 3);
    for (int t = 0; t < 3; ++t) {
        setText(*this, rankButton(t) + "/txt", lang(kRankTexts[t]));
        addClickByPath(kTabs[t], [this, t](engine::GameObject&) { selectTab(t); });
        addClickByPath(rankButton(t), [t](engine::GameObject&) {
            // The ranking window opens from the load's callback, so it starts after the ranks have
            // arrived, and receives the tab index as its argument.
            dwzhengduoData->loadRank(
                [t] { uiMgr->openUIWith("UIDWzhengduoPaihang", true, static_cast<std::int64_t>(t)); });
        });
    }
    setText(*this, std::string(kClaim) + "/txt", lang(15206));
    setText(*this, std::string(kStamp) + "/txt", lang(15207));
    addClickByPath(kClaim, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    registerEvent(EventType::RefreshBattleInfo, this, [this](const EventParams&) {
        // The reload can outlast the window, so the callback holds a weak pointer and redraws the
        // tab selected when the data arrives.
        auto weak = weak_from_this();
        dwzhengduoData->loadRankAward([weak] {
            auto self = std::static_pointer_cast<UIDWzhengduoAward>(weak.lock());
            if (self && self->isOpen()) self->selectTab(self->tab_);
        });
    });
    enableButtonGray(node(*this, kClaim));
    warStatus_ = dwzhengduoData->status;
    selectTab(0);
    // Started after selectTab, whose drawCountdown call has already set nextCountdown_.
    startTick(&UIDWzhengduoAward::onUpdate);
}

void UIDWzhengduoAward::onClear() {
    boxes_.clear();
}

void UIDWzhengduoAward::selectTab(int tab) {
    tab_ = tab;
    const DwzhengduoData& w = *dwzhengduoData;
    const Tab t = tabOf(tab);
    // The camp tab pays whatever the rank. The other tabs need a rank of at least 1 that some
    // band's end reaches: with bands 1-3 and 4-10, rank 7 earns and rank 11 does not. Rank 0 never
    // earns.
    bool earns = tab == 0;
    if (!earns && t.rank >= 1)
        for (const p_activity_rankaward& b : t.bands) earns |= b.endrank >= t.rank;
    campWarSide::markTab(*this, kTabs, 3, tab);
    for (int i = 0; i < 3; ++i) setShown(*this, rankButton(i), i == tab);
    buildBands();
    const bool hasCamp = w.campID > 0;
    const bool claimed = t.got && hasCamp;
    // All four must hold: a camp, no earlier claim on this tab, the war in its awards state, and a
    // rank that earns. Otherwise the button is greyed, or replaced by the stamp once claimed.
    canGetAward_ = hasCamp && !claimed && w.status == kAwards && earns;
    const bool stamped = w.status == kAwards && claimed;
    setShown(*this, kStamp, stamped);
    setButtonGray(node(*this, kClaim), !canGetAward_);
    setShown(*this, kClaim, !stamped);
    const std::string rank = warStatus_ == kPreparation || t.rank == 0 ? lang(30084) : std::to_string(t.rank);
    setText(*this, "nodeWindow/nodeBar/txtRank", lang(16305, rank));
    drawCountdown();
}

void UIDWzhengduoAward::buildBands() {
    // The boxes of the previous build are unloaded before the list that shows them is cleared,
    // then boxes_ is filled again below.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const p_activity_rankaward& band : tabOf(tab_).bands) {
        host::UIListItem* item = list->addItem(band.startrank);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtBand",
                  band.startrank == band.endrank ? lang(16309, band.startrank)
                                                 : lang(16310, band.startrank, band.endrank));
        engine::GameObject* lines = cell->find("nodeLines");
        engine::GameObject* templ = lines ? lines->findChild("nodeLine") : nullptr;
        if (!templ) continue;
        // The template line stays hidden and only its copies are shown, so a band without items
        // has no visible line.
        templ->setActive(false);
        const AwardList items = gameTools::analyzeAwardConfig(band.prizeid);
        // Each pass fills one line. With kSlotsALine + 1 items two lines are made, and the second
        // shows only slot0, its other slots being switched off.
        for (std::size_t first = 0; first < items.size(); first += kSlotsALine) {
            auto line = engine::instantiate(*templ, lines);
            line->setName("nodeLine");
            line->setActive(true);
            for (std::size_t k = 0; k < kSlotsALine; ++k) {
                engine::GameObject* slot = line->findChild("slot" + std::to_string(k));
                if (!slot) continue;
                const bool filled = first + k < items.size();
                slot->setActive(filled);
                if (!filled) continue;
                const AwardItem& a = items[first + k];
                boxes_.push_back(loadAwardBox(slot, a.type, a.sid.value_or(0), a.num.value_or(0)));
                setShownIn(slot, "shouchongfl_fx", false);
            }
        }
    }
}

void UIDWzhengduoAward::drawCountdown() {
    const DwzhengduoData& w = *dwzhengduoData;
    const double t = now();
    nextCountdown_ = t + 1;
    // A status outside 0 to 3 falls back to 16304, which is also the text of status 0. That text
    // takes no time, while the others get the time left until endTime.
    const std::int64_t text = w.status >= 0 && w.status <= 3 ? kCountdownTexts[w.status] : 16304;
    setText(*this, "nodeWindow/nodeBar/txtTime",
            text == 16304 ? lang(16304) : lang(text, gameTools::transHMS(w.endTime - t)));
}

void UIDWzhengduoAward::onUpdate() {
    // The tick may run far more often than the text changes; nextCountdown_ holds the redraw to
    // about once a second.
    if (now() >= nextCountdown_) drawCountdown();
}

void UIDWzhengduoAward::claim() {
    if (!canGetAward_) return;
    const int tab = tab_;
    auto weak = weak_from_this();
    dwzhengduoData->getRankAward(tab, [weak, tab] {
        // Marks the shared data first, even if the window has closed, so a later selectTab finds
        // this award claimed without a reload.
        tabOf(tab).got = true;
        if (auto self = std::static_pointer_cast<UIDWzhengduoAward>(weak.lock()); self && self->isOpen()) {
            setShown(*self, kStamp, true);
            self->setButtonGray(node(*self, kClaim), true);
            // canGetAward_ belongs to the tab on show, and the player may have switched while the
            // request ran, so it is dropped only if the claimed tab is still selected.
            if (self->tab_ == tab) self->canGetAward_ = false;
        }
        eventMgr->broadcastEvent(EventType::RequestBattleCityReload);
    });
}

}  // namespace game
