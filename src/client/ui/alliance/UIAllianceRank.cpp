/*
 * Shows two rankings out of one reply that the opener hands over. start copies the reply into
 * data_ and selects a tab; onSelect shows that tab's node and rebuilds its list from the copy. The
 * power tab also keeps the drawn entries in rows_, because the apply reply arrives later and must
 * find the row it belongs to. applied_ carries the sent applications across tab changes, so a
 * rebuilt list does not offer them again. Clicking a name fetches that alliance and opens its info
 * card.
 */
#include "client/ui/alliance/UIAllianceRank.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/rank/rankRows.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceRank, .resName = "uiLianMengRank");
// The rows' apply button: a caption no code writes.
GAME_PRELOAD_TEXTS("uiLianMengRank",
                   {{"nodePower/listPower/View/Content/nodePrefab/btnApply/txtName", 14782}});

namespace {

// Null when the list gave no item; both list builders skip such a row.
engine::GameObject* cellOf(host::UIListItem* item) {
    return item ? item->go.get() : nullptr;
}

// The own alliance's name, or the no-alliance text outside one.
std::string ownAllianceName() {
    return allianceData->player() ? allianceData->info.name : lang(14565);
}

}  // namespace

void UIAllianceRank::start(const OpenArgs& args) {
    allianceWindows::setListsScrollable(*this, {"nodePower/listPower", "nodeFight/listFight"}, false);
    applied_.clear();
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so missing and wrong arguments both end in the logged error and an empty ranking.
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_AlliancePowerRank>(&args.front());
    if (!reply) gameTools::logError("alliance ranking: opened without a ranking reply");
    data_ = reply ? *reply : sc_AlliancePowerRank{};
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    registerEvent(EventType::AllianceJoinCloseRank, this, [this](const EventParams&) { closeSelf(); });
    setText(*this, "nodeFight/nodeHead/txtRank", lang(30088));
    setText(*this, "nodeFight/nodeHead/txtName", lang(30551));
    setText(*this, "nodeFight/nodeHead/txtServer", lang(35325));
    setText(*this, "nodeFight/nodeHead/txtScore", lang(35326));
    const int first = data_.isCrossFight ? 1 : 0;
    if (auto* tabs = getCom<host::UITabs>("tabs")) {
        // The handler is set before select, so that the first selection can already reach onSelect
        // and draw a list. A layout without tabs gets the same drawing through the direct call
        // below.
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int i) { onSelect(i); });
        tabs->select(first);
    } else {
        onSelect(first);
    }
}

void UIAllianceRank::onAfterStart() {
    allianceWindows::setListsScrollable(*this, {"nodePower/listPower", "nodeFight/listFight"}, true);
}

// Any index other than 0 and 1 hides both nodes and builds nothing.
void UIAllianceRank::onSelect(int tab) {
    setShown(*this, "nodePower", tab == 0);
    setShown(*this, "nodeFight", tab == 1);
    if (tab == 0)
        showPower();
    else if (tab == 1)
        showFight();
}

// Rebuilds the power list and the own alliance's lines. The texts are written before the list is
// looked up, so they appear even where the layout has no list.
void UIAllianceRank::showPower() {
    const bool member = allianceData->player() != nullptr;
    const std::int64_t ownId = member ? allianceData->info.id : 0;
    rows_ = allianceRules::listedRanks(data_.ranks);
    // A listed own entry shows its place among the rows; one left out, the place it was sent with.
    std::string ownPlace = lang(14566);
    if (member) {
        // Takes the place from the full reply first. If the own entry was sent with rank 12 but
        // stands in rows_ with rank 9, the next loop replaces 12 by 9; if rows_ lacks it, 12
        // stays. Swapping the loops would show the wrong one of the two.
        for (const p_alliance_rank& r : data_.ranks)
            if (r.id == ownId) ownPlace = std::to_string(r.rank);
        for (const p_alliance_rank& r : rows_)
            if (r.id == ownId) ownPlace = std::to_string(r.rank);
    }
    setText(*this, "nodePower/txtMyAlliance", lang(14563, ownAllianceName()));
    setText(*this, "nodePower/txtMyRank", lang(14564, ownPlace));
    auto* list = getCom<host::UIList>("nodePower/listPower");
    if (!list) return;
    list->clear();
    for (const p_alliance_rank& r : rows_) {
        // The rank is stored as the item's data; onClickApply later passes the item and rows_ to
        // rankRows::rowAt to get the entry back.
        engine::GameObject* cell = cellOf(list->addItem(r.rank));
        if (!cell) continue;
        const config::Row* level = t_Alliance[r.level];
        rankRows::drawPlace(*this, *cell, r.rank);
        rankRows::setRowText(*this, *cell, "btnName/txtName", lang(14695, r.allianceName));
        rankRows::setRowText(*this, *cell, "txtLeader", lang(14560, r.leaderName));
        rankRows::setRowText(*this, *cell, "txtPower",
                             lang(14562, gameTools::bigNumberConvert_Item(r.power)));
        rankRows::setRowText(*this, *cell, "txtMembers",
                             lang(14561, r.memberCount, level ? level->getInt("size") : 0));
        if (engine::GameObject* apply = cell->find("btnApply")) {
            // Set on each build, both ways: visible only for a player outside an alliance who has
            // not applied to this one since the window opened.
            apply->setActive(!member && !applied_.count(r.id));
            addClick(apply, [this, id = r.id](engine::GameObject&) { onClickApply(id); });
        }
        // The id is captured by value, since r refers into rows_, which the next showPower
        // replaces.
        addClick(cell->find("btnName"), [this, id = r.id](engine::GameObject&) { onClickName(id); });
    }
}

// Rebuilds the war list in the order of the reply. The entries' places are their positions,
// counted from 1, so the third entry (index 2) is drawn as place 3.
void UIAllianceRank::showFight() {
    const bool member = allianceData->player() != nullptr;
    const std::int64_t ownId = member ? allianceData->info.id : 0;
    // 0 means not listed and shows the unranked text; real places start at 1.
    std::size_t ownPlace = 0;
    for (std::size_t i = 0; i < data_.ranks_fight.size(); ++i)
        if (member && data_.ranks_fight[i].id == ownId) ownPlace = i + 1;
    setText(*this, "nodeFight/txtMyAlliance", lang(30733, ownAllianceName()));
    // Server and score come from the reply's separate own entry, so they are filled even when the
    // own alliance is not in the list.
    setText(*this, "nodeFight/txtMyServer", lang(30734, data_.ranks_fight_my.area));
    setText(*this, "nodeFight/txtMyRank", lang(30735, ownPlace ? std::to_string(ownPlace) : lang(14566)));
    setText(*this, "nodeFight/txtMyScore", lang(30736, data_.ranks_fight_my.score));
    auto* list = getCom<host::UIList>("nodeFight/listFight");
    if (!list) return;
    list->clear();
    int place = 0;
    for (const p_alliance_rank_fight& r : data_.ranks_fight) {
        engine::GameObject* cell = cellOf(list->addItem(++place));
        if (!cell) continue;
        rankRows::drawPlace(*this, *cell, place);
        rankRows::setRowText(*this, *cell, "txtName", r.allianceName);
        rankRows::setRowText(*this, *cell, "txtServer", lang(15413, r.area));
        rankRows::setRowText(*this, *cell, "txtScore", std::to_string(r.score));
    }
}

// The callback holds no reference to this window, so the card opens even if the ranking was closed
// before the reply.
void UIAllianceRank::onClickName(std::int64_t id) {
    gameTools::sendMsg(cs_AllianceQuery(2, id), [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_AllianceQuery>(data))
            uiMgr->openUI("UIAllianceInfo", true, makeArgs(reply->allianceInfo));
    });
}

// Applies to one alliance and, on success, hides the button of its row. The toast is shown whether
// or not the window is still open.
void UIAllianceRank::onClickApply(std::int64_t id) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceJoin(5, id), [weak, id](const MsgData&) {
        alert(lang(14699));
        auto self = std::static_pointer_cast<UIAllianceRank>(weak.lock());
        if (!self || !self->isOpen()) return;
        // Recorded before the rows are walked, so the application is remembered even if no
        // matching row is found now; the next showPower reads it.
        self->applied_.insert(id);
        auto* list = self->getCom<host::UIList>("nodePower/listPower");
        // A missing list ends the loop at once. Rows are matched by alliance id, because the list
        // may have been rebuilt since the click.
        for (std::size_t i = 0; list && i < list->getItemCount(); ++i) {
            const p_alliance_rank* r = rankRows::rowAt(self->rows_, *list->getItem(i));
            if (r && r->id == id)
                if (engine::GameObject* apply = list->getItem(i)->go->find("btnApply"))
                    apply->setActive(false);
        }
    });
}

}  // namespace game
