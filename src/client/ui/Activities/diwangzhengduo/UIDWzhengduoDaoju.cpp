/*
 * Builds one row for each camp war item of the config list that has an item record and keeps the
 * held counts current. start fills the list and records each row's box with its sid in boxes_.
 * drawCounts writes the numbers through those boxes, once at opening and again on
 * RefreshPlayerItems. A use click goes to the model's useItem, whose callback broadcasts
 * RequestBattleCityReload; the click itself changes no number here.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoDaoju.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/itemData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Log.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoDaoju, .resName = "uiDWzhengduoDaoju", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kList = "nodeWindow/list";
}  // namespace

std::vector<std::int32_t> UIDWzhengduoDaoju::itemSids() {
    const std::vector<std::int64_t> row = dataConfigMgr::getGlobalInts(121);
    std::vector<std::int32_t> out;
    // Needing i + 1 inside the row drops a last number without its partner: five numbers give the
    // sids at indices 0 and 2, and an empty row gives none.
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) out.push_back(static_cast<std::int32_t>(row[i]));
    return out;
}

void UIDWzhengduoDaoju::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(16329));
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    setText(*this, "nodeWindow/txtDesc", lang(16330));
    setText(*this, "nodeWindow/txtTip", lang(16331));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) { drawCounts(); });
    // Boxes still recorded from an earlier start are unloaded before their rows are cleared, so
    // drawCounts cannot write to a box whose row is gone.
    for (auto& [sid, box] : boxes_) unloadItemBox(box);
    boxes_.clear();
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const std::int32_t sid : itemSids()) {
        const ItemRecord* item = itemData->get(sid);
        if (!item) {
            // No row for a listed item: the row would have nothing to show or use.
            engine::logError("camp war: t_global 121 lists item " + std::to_string(sid) +
                             ", which has no item record; left out");
            continue;
        }
        host::UIListItem* row = list->addItem(sid);
        if (!row || !row->go.alive()) continue;
        engine::GameObject* cell = row->go.get();
        setTextIn(cell, "txtName", item->name);
        setTextIn(cell, "txtDesc", item->desc);
        setTextIn(cell, "btnUse/txt", lang(35026));
        // The record's own count is only the first number shown; drawCounts after the loop
        // replaces it with getCount. A cell without nodeItem gets no entry and so no count
        // updates.
        if (engine::GameObject* at = cell->find("nodeItem"))
            boxes_.emplace_back(sid, loadItemBox(at, sid, item->count, [](engine::GameObject&) {}));
        if (engine::GameObject* btn = cell->find("btnUse"))
            addClick(btn, [this, sid](engine::GameObject&) { onClickUse(sid); });
    }
    drawCounts();
}

void UIDWzhengduoDaoju::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIDWzhengduoDaoju::onClear() {
    boxes_.clear();
}

void UIDWzhengduoDaoju::drawCounts() {
    for (auto& [sid, box] : boxes_)
        if (box) box->setNumber(itemData->getCount(sid));
}

void UIDWzhengduoDaoju::onClickUse(std::int32_t itemID) {
    // The count is not checked here: the server refuses an item the player does not hold.
    dwzhengduoData->useItem(itemID, [] { eventMgr->broadcastEvent(EventType::RequestBattleCityReload); });
}

}  // namespace game
