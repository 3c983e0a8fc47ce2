/*
 * Shows one item with the materials it is made from and sends the request that composes it. The
 * start method stores the sid and fills the window; from then on fillMaterials is the one place
 * that rebuilds the rows, called at opening, on the item event and after a compose reply. A click
 * passes through onCompose, which either goes straight to sendCompose or lets the count picker
 * call it later. The picker and the reply may outlast the window, so both hold it weakly.
 */
#include "client/ui/item/UIItemCompose.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/itemData.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <limits>

namespace game {

GAME_REGISTER_UI(UIItemCompose, .resName = "uiItemCompose", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiItemCompose", {{"nodeWindow/btnHeCheng/txt", 94132}});

// The scarcest material sets the limit, and integer division drops any remainder. With 7 owned of
// a material needed 2 times and 9 of one needed 4 times, the quotients are 3 and 2, so the result
// is 2. The early return for an empty list also keeps the starting maximum from being returned as
// a count.
std::int64_t UIItemCompose::possibleCount(std::int32_t sid) {
    const ItemRecord* r = itemData->items.count(sid) ? &itemData->items.at(sid) : nullptr;
    if (!r || r->composeItem.empty()) return 0;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const ItemComposeEntry& m : r->composeItem) {
        if (m.count <= 0) return 0;  // a bad row would otherwise divide by zero
        best = std::min(best, itemData->getCount(m.sid) / m.count);
    }
    return best;
}

void UIItemCompose::start(const OpenArgs& args) {
    sid = static_cast<std::int32_t>(popupArgs::integer(args, 0).value_or(0));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnHeCheng", &UIItemCompose::onCompose);
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) { fillMaterials(); });
    const ItemRecord* r = itemData->get(sid);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtName")) t->text = r ? r->name : "";
    if (auto* t = getCom<engine::Text>("nodeWindow/txtDesc")) t->text = r ? r->desc : "";
    if (r) box_ = loadItemBox(getObj("nodeWindow/nodeItem"), sid, 0);
    // The list must be looked up before fillMaterials runs, as without it only the possible count
    // is updated.
    list_ = getCom<host::UIList>("nodeWindow/listMaterial");
    fillMaterials();
}

void UIItemCompose::onAfterStart() {
    // The list scrolls only once the pop-in has ended; headless there is nothing to switch on.
}

// With the list pointer dropped, a later fillMaterials stops before it touches any cell.
void UIItemCompose::onClear() {
    list_ = nullptr;
    box_.reset();
    materialBoxes_.clear();
}

void UIItemCompose::fillMaterials() {
    possible = possibleCount(sid);
    if (!list_) return;
    // The old boxes are unloaded while their cells still exist; only then is the list emptied.
    for (const UIBoxPtr& b : materialBoxes_) unloadItemBox(b);
    materialBoxes_.clear();
    list_->clear();
    const ItemRecord* r = itemData->items.count(sid) ? &itemData->items.at(sid) : nullptr;
    if (!r) return;
    for (const ItemComposeEntry& m : r->composeItem) {
        host::UIListItem* cell = list_->addItem(m.sid);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        materialBoxes_.push_back(loadItemBox(go->find("nodeItem"), m.sid, 0));
        const std::int64_t owned = itemData->getCount(m.sid);
        if (auto* t = getCom<engine::Text>("txtNum", go))
            t->text = getCostTextWithColor(owned >= m.count, stringFormat("(%s/%s)", owned, m.count));
    }
}

void UIItemCompose::onCompose(engine::GameObject& /*object*/) {
    const ItemRecord* r = itemData->get(sid);
    // The gate is the record's red flag, not the possible count; an unknown sid is turned away
    // here too.
    if (!r || !r->red) {
        uiPopupWarning::show(lang(10037));
        return;
    }
    host::CUIBase::setLastClickObject(nullptr);
    // Counted afresh on the click, so the choice below rests on the items held now. A result of 5
    // sends a single compose, 6 opens the picker with 6 as its limit.
    possible = possibleCount(sid);
    if (possible > 5) {
        uiPopupMultipleUse::show(sid, possible, "",
                                 [weak = weak_from_this()](const std::any&, std::int64_t count) {
                                     if (auto w = std::static_pointer_cast<UIItemCompose>(weak.lock()))
                                         w->sendCompose(count);
                                 });
        return;
    }
    sendCompose(1);
}

void UIItemCompose::sendCompose(std::int64_t count) {
    // Stops a zero or negative count, which the picker's callback could otherwise pass on.
    if (count <= 0) return;
    gameTools::sendMsg(cs_SYNTHETIC, std::tuple{3, sid, static_cast<std::int32_t>(count)},
                       [weak = weak_from_this()](const MsgData&) {
                           // The red flags belong to the shared item data, so they are refreshed
                           // even if the window has closed; only the rows need it open.
                           itemData->refreshRed();
                           if (auto w = std::static_pointer_cast<UIItemCompose>(weak.lock());
                               w && w->isOpen())
                               w->fillMaterials();
                       });
}

}  // namespace game
