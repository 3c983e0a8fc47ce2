/*
 * Draws one of three rankings, plus the player's own line, straight from the shared war model.
 * Opening the window fills the texts that don't depend on the tab, wires the buttons and ends in
 * selectTab, which a tab click also calls. So selectTab is the one place where rows, headings and
 * the own line are chosen, and each call reads the model afresh.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoPaihang.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/Activities/diwangzhengduo/campWarSideViews.h"
#include "client/ui/rank/rankRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoPaihang, .resName = "uiDWzhengduoPaihang", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoPaihang";
constexpr const char* kList = "nodeWindow/list";
// The index is the tab number used throughout: 0 camp, 1 personal, 2 kills. kTabTexts must keep
// the same order.
constexpr const char* kTabs[3] = {"nodeWindow/btnTab0", "nodeWindow/btnTab1", "nodeWindow/btnTab2"};
constexpr std::int64_t kTabTexts[3] = {16344, 16345, 13227};
constexpr std::int32_t kPreparation = 1;

// Clears the numbers but leaves the name, so the own line still shows who it belongs to.
void zero(p_battle_formation_rank& r) {
    r.rank = 0;
    r.campID = 0;
    r.score = 0;
}
}  // namespace

void UIDWzhengduoPaihang::start(const OpenArgs& args) {
    setText(*this, "nodeWindow/txtTitle", lang(30235));
    setText(*this, "nodeWindow/txtTip", lang(16343));
    campWarSide::labelTabs(*this, kTabs, kTabTexts, 3);
    for (const char* head : {"nodeWindow/nodeHeadCamp", "nodeWindow/nodeHeadPlayer"}) {
        setText(*this, std::string(head) + "/txtRank", lang(13228));
        setText(*this, std::string(head) + "/txtCamp", lang(16314));
        setText(*this, std::string(head) + "/txtValue", lang(14163));
    }
    setText(*this, "nodeWindow/nodeHeadPlayer/txtName", lang(13229));
    setText(*this, "nodeWindow/txtEmpty", lang(16606));
    setText(*this, "nodeWindow/txtNotApplied", lang(16603));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    for (int t = 0; t < 3; ++t) addClickByPath(kTabs[t], [this, t](engine::GameObject&) { selectTab(t); });
    // Must be set before selectTab runs, which reads it to decide how camp scores are shown.
    warStatus_ = dwzhengduoData->status;
    // The pointer form of any_cast gives null for another type instead of throwing, so a plain int
    // argument opens the camp tab. So does a number out of range: 2 opens the kills, 3 or -1 the
    // camps.
    const auto* first = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    selectTab(first && *first >= 0 && *first <= 2 ? static_cast<int>(*first) : 0);
}

void UIDWzhengduoPaihang::selectTab(int tab) {
    tab_ = tab;
    DwzhengduoData& w = *dwzhengduoData;
    sc_BattlePaihangbang& ranks = w.ranks;
    // These are references into the model, so the emptied lists and zeroed lines stay that way for
    // its other readers too. The camp list is kept, and its scores are masked while the rows are
    // drawn.
    if (w.status == kPreparation) {
        ranks.ranks_personal.clear();
        ranks.ranks_kill.clear();
        zero(ranks.myrank_camp);
        zero(ranks.myrank_personal);
        zero(ranks.myrank_kill);
    }
    const p_battle_formation_rank& mine = tab == 0   ? ranks.myrank_camp
                                          : tab == 1 ? ranks.myrank_personal
                                                     : ranks.myrank_kill;
    const std::vector<p_battle_formation_rank>& rows = tab == 0   ? ranks.ranks_camp
                                                       : tab == 1 ? ranks.ranks_personal
                                                                  : ranks.ranks_kill;
    campWarSide::markTab(*this, kTabs, 3, tab);
    const std::int64_t valueHead = tab == 2 ? 16297 : 14163;
    setText(*this, "nodeWindow/nodeHeadCamp/txtValue", lang(valueHead));
    setText(*this, "nodeWindow/nodeHeadPlayer/txtValue", lang(valueHead));
    setShown(*this, "nodeWindow/txtEmpty", rows.empty());
    setShown(*this, "nodeWindow/nodeHeadCamp", tab == 0);
    setShown(*this, "nodeWindow/nodeHeadPlayer", tab != 0);
    if (auto* list = getCom<host::UIList>(kList)) {
        list->clear();
        for (const p_battle_formation_rank& r : rows) {
            // A row that can't be created is skipped, and the rest of the list is still drawn.
            host::UIListItem* item = list->addItem(r.rank);
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            rankRows::drawPlace(*this, *cell, r.rank);
            // Camp and player rankings use the same cell, and a camp row has no player name to
            // show.
            setShownIn(cell, "txtName", tab != 0);
            setTextIn(cell, "txtName", tab == 0 ? std::string() : r.name);
            setTextIn(cell, "txtCamp", campWarSide::campName(r.campID));
            // With a status of 1 at opening, a camp row whose score is 350 shows 0, while the
            // model keeps 350.
            setTextIn(cell, "txtScore", std::to_string(tab == 0 && warStatus_ == kPreparation ? 0 : r.score));
        }
    }
    setShown(*this, "nodeWindow/txtNotApplied", !w.isApplied);
    setShown(*this, "nodeWindow/nodeMine", w.isApplied);
    setText(*this, "nodeWindow/nodeMine/txtName", lang(35585, mine.name));
    setText(*this, "nodeWindow/nodeMine/txtCamp", lang(16347, campWarSide::campName(mine.campID)));
    // Rank 0 stands for no rank and shows a text instead of a number; rank 12 shows "12". Lines
    // cleared by zero() therefore read as unranked.
    setText(*this, "nodeWindow/nodeMine/txtRank",
            lang(13510, mine.rank == 0 ? lang(14567) : std::to_string(mine.rank)));
    setText(*this, "nodeWindow/nodeMine/txtValue",
            lang(tab == 2 ? 16349 : 16348, std::to_string(mine.score)));
}

}  // namespace game
