/*
 * Runs the bag window: a grid of item cells, a list of material rows, a detail panel and the
 * requests that act on the selected item. onSelectPage fills the lists for a tab, and their
 * callbacks load, update and unload the item boxes. The selection is kept as a sid that selectItem
 * sets before it refreshes the grid. A plain use goes from onClickUse through useItem and sendUse
 * to onUseItemCallback, with two flags and the global ItemBoxUpdateHide tracking a batch. tick
 * drives the timers and notices a batch popup that was dismissed.
 */
#include "client/ui/item/UIItem.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/item/itemPushes.h"
#include "client/message/palace/palaceMsgs.h"
#include "client/ui/item/itemWindowHooks.h"
#include "client/ui/popup/UIPopupInput.h"
#include "client/ui/popup/UIPopupRandomItem.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIItem, .resName = "uiItem", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiItem", {{"nodeWindow/listHeCheng/View/Content/nodePrefab/btnHeCheng/txt", 94132},
                              {"nodeWindow/tabDaoJu/tabProps/txt", 35018},
                              {"nodeWindow/tabDaoJu/tabMaterial/txt", 94133},
                              {"nodeWindow/tabDaoJu/tabCloth/txt", 13103},
                              {"nodeWindow/nodeDetailContent/nodeButtons/btnXuanYan/txt", 35017},
                              {"nodeWindow/nodeDetailContent/txtPropTip1", 35015},
                              {"nodeWindow/nodeDetailContent/txtTimeTip", 35016},
                              {"nodeWindow/listDaoJu/View/Content/nodePrefab/txtShiYongZhong", 35021}});

namespace {

// Indexed by page number, and in the same order as the flags refreshRed returns.
const char* const kTabPaths[3] = {"nodeWindow/tabDaoJu/tabProps", "nodeWindow/tabDaoJu/tabMaterial",
                                  "nodeWindow/tabDaoJu/tabCloth"};

// Callbacks in this window keep a sid and come back here for the record, so an item that has left
// the map yields null instead of a stale pointer. A sid of 0 marks an empty cell or no selection.
ItemRecord* recordOf(std::int32_t sid) {
    if (sid == 0) return nullptr;
    auto it = itemData->items.find(sid);
    return it == itemData->items.end() ? nullptr : &it->second;
}

void setText(UIBase& w, std::string_view path, const std::string& text,
             engine::GameObject* parent = nullptr) {
    if (auto* t = w.getCom<engine::Text>(path, parent)) t->text = text;
}

// Without a parent the path starts at the window's root. A node that cannot be found is passed to
// getCom, so that a wrong path leaves a trace instead of being skipped silently.
void setActive(UIBase& w, std::string_view path, bool on, engine::GameObject* parent = nullptr) {
    engine::GameObject* base = parent ? parent : w.root();
    if (engine::GameObject* o = base ? base->find(path) : nullptr)
        o->setActive(on);
    else
        w.getCom(path, UICom::Text, parent);  // logs the missing node
}

// any_cast matches the exact type, so grid cells have to be added with an int, as the casts at the
// addItem calls ensure. Any other payload gives -1, which the cell callbacks ignore.
int cellIndex(const std::any& data) {
    const int* i = std::any_cast<int>(&data);
    return i ? *i : -1;
}

}  // namespace

UIItem::UIItem() = default;

// Decides between one immediate use and the count popup. Types 44, 46 and 47 never batch, type 25
// does from 10 pieces on, and the rest from 6: five pieces of an ordinary item are still used one
// at a time.
bool UIItem::usesBatch(std::int64_t type, std::int64_t count) {
    if (type == 44 || type == 46 || type == 47) return false;
    if (type == 25) return count > 9;
    return count > 5;
}

ItemRecord* UIItem::selected() const {
    return recordOf(m_selected);
}

void UIItem::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIItem"); });
    addClickByPath("nodeWindow/nodeDetailContent/nodeButtons/btnShiYong", &UIItem::onClickUse);
    addClickByPath("nodeWindow/nodeDetailContent/nodeButtons/btnXuanYan", &UIItem::onDeclaration);

    std::weak_ptr<const void> owner = weak_from_this();
    grid_ = getCom<host::UIList>("nodeWindow/listDaoJu");
    rows_ = getCom<host::UIList>("nodeWindow/listHeCheng");
    tabs_ = getCom<host::UITabs>("nodeWindow/tabDaoJu");
    if (grid_) {
        grid_->setProxy(owner, "onItemShow",
                        [this](host::UIListItem& i, const std::any& d) { onCellShow(i, d); });
        grid_->setProxy(owner, "onItemRefresh",
                        [this](host::UIListItem& i, const std::any& d) { onCellRefresh(i, d); });
        grid_->setProxy(owner, "onItemHide",
                        [this](host::UIListItem& i, const std::any& d) { onCellHide(i, d); });
    }
    if (rows_) {
        rows_->setProxy(owner, "onItemShow",
                        [this](host::UIListItem& i, const std::any& d) { onRowShow(i, d); });
        rows_->setProxy(owner, "onItemRefresh",
                        [this](host::UIListItem& i, const std::any& d) { onRowRefresh(i, d); });
        rows_->setProxy(owner, "onItemHide",
                        [this](host::UIListItem& i, const std::any& d) { onRowHide(i, d); });
    }
    if (tabs_)
        tabs_->setProxy(owner, "onSelect", [this](host::UITabItem&, int index) { onSelectPage(index); });
    registerEvent(EventType::RefreshPlayerItems, &UIItem::onRefresh);
    registerEvent(EventType::AddPlayerItem, &UIItem::onAddItem);

    // The timers count on now_, so it restarts together with an empty queue; an entry left from an
    // earlier opening would otherwise come due at the wrong moment.
    now_ = 0.0;
    timers_.clear();
    startTick(&UIItem::tick);

    firstSelectedID = 0;
    // True only while the first page is being built, so onCellShow plays the shimmer for cells
    // shown during that time and not on later tab changes or scrolling.
    firstEntry = true;
    if (tabs_)
        tabs_->select(0);
    else
        onSelectPage(0);
    firstEntry = false;
    refreshRedDots();

    // An item passed on opening is looked for among the cells just built; if it is not there, the
    // default selection stays.
    const std::int32_t wanted = static_cast<std::int32_t>(popupArgs::integer(args, 0).value_or(0));
    if (wanted != 0) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].item != wanted) continue;
            selectItem(wanted);
            if (grid_)
                if (host::UIListItem* cell = grid_->getItem(i)) grid_->moveTo(*cell);
            // Set after the scroll and followed by a refresh, in which onCellRefresh starts the
            // highlight. selectItem has refreshed the grid already, so setting this any earlier
            // would start the highlight before the cell has been moved into view.
            firstSelectedID = wanted;
            if (grid_) grid_->refresh();
            break;
        }
    }
}

void UIItem::onClear() {
    timers_.clear();
    // A batch popup left behind with the bag gives the push its toasts back; a request in flight
    // clears the flag from its own reply.
    if (batchOpen_ && !batchPending_) {
        batchOpen_ = false;
        itemPushGlobals->ItemBoxUpdateHide = false;
    }
    detailBox_.reset();
    rowBoxes_.clear();
    // The cells forget their boxes and the loaded mark together; a mark left behind would keep
    // onCellRefresh from loading a box again.
    for (Cell& c : nodes) {
        c.itemNode.reset();
        c.loaded = false;
    }
    grid_ = nullptr;
    rows_ = nullptr;
    tabs_ = nullptr;
}

// The delay counts from now_, which moves only in tick, so a callback runs on the first tick at or
// after its time and not between frames.
void UIItem::after(double delay, std::function<void()> fn) {
    timers_.push_back({now_ + delay, std::move(fn)});
}

void UIItem::tick() {
    now_ += engine::frameClock->deltaTime();
    // The batch popup closed without calling back: the use is over.
    if (batchOpen_ && !batchPending_) {
        auto popup = uiMgr->findWindow("UIPopupItemUseBatch");
        if (!popup || !popup->isOpen()) endBatch();
    }
    if (timers_.empty()) return;
    // Due timers are moved out before the first one runs, because a callback may call after() and
    // grow timers_. The open check is repeated for each, as an earlier callback may have closed
    // the window.
    std::vector<Timer> due;
    std::erase_if(timers_, [&](Timer& t) {
        if (t.at > now_) return false;
        due.push_back(std::move(t));
        return true;
    });
    for (Timer& t : due)
        if (isOpen()) t.fn();
}

// Ends a batch for which no request is running. The global flag has to fall with the two members,
// or the item push would stay silent for later uses.
void UIItem::endBatch() {
    batchOpen_ = false;
    batchPending_ = false;
    itemPushGlobals->ItemBoxUpdateHide = false;
}

void UIItem::refreshRedDots() {
    const std::array<bool, 3> red = itemData->refreshRed();
    for (int i = 0; i < 3; ++i) setActive(*this, std::string(kTabPaths[i]) + "/imgRed", red[i]);
}

void UIItem::redrawLists() {
    if (grid_) grid_->refresh();
    if (rows_) rows_->refresh();
}

// Page 1 shows the material rows; pages 0 and 2 share the grid and the detail panel. The selection
// is dropped first, so the cells built here carry no mark until selectItem picks the page's first
// item.
void UIItem::onSelectPage(int index, bool nomove) {
    if (index < 0 || index > 2) return;
    m_index = index;
    m_selected = 0;
    setActive(*this, "nodeWindow/nodeDetailContent", index != 1);
    setActive(*this, "nodeWindow/nodeDetailContent/txtTimeTip", false);
    setActive(*this, "nodeWindow/nodeDetailContent/txtTime", false);
    setActive(*this, "nodeWindow/listDaoJu", index != 1);
    setActive(*this, "nodeWindow/listHeCheng", index == 1);

    // getList counts its pages from 1, the tabs from 0.
    const std::vector<ItemRecord*> page = itemData->getList(index + 1);
    if (index == 1) {
        if (!rows_) return;
        // The rows go before their boxes, so that a hide callback during the clearing still finds
        // its box to unload.
        rows_->clear();
        rowBoxes_.clear();
        for (ItemRecord* r : page) rows_->addItem(r->sid);
        if (!nomove)
            if (host::UIListItem* first = rows_->getItem(0)) rows_->moveTo(*first);
        rows_->refresh();
        if (!page.empty()) selectItem(page.front()->sid);
        return;
    }
    // The grid is cleared while nodes still holds the old cells: onCellHide looks its cell up
    // there and would return without unloading the box if nodes were already empty.
    if (grid_) grid_->clear();
    nodes.clear();
    const std::size_t n = page.size();
    // Rounded up to full rows of five, with kMinCells as the least: 23 items ask for 25 cells, 25
    // items for 25 and 26 for 30. Cells beyond the items keep sid 0 and stay blank.
    const std::size_t cells = std::max<std::size_t>(kMinCells, (n + 4) / 5 * 5);
    // nodes gets its full size and its sids before the first addItem, because the show callbacks
    // index into it and keep references to its cells.
    nodes.resize(cells);
    for (std::size_t i = 0; i < n; ++i) nodes[i].item = page[i]->sid;
    if (grid_) {
        for (std::size_t i = 0; i < cells; ++i) grid_->addItem(static_cast<int>(i));
        if (!nomove)
            if (host::UIListItem* first = grid_->getItem(0)) grid_->moveTo(*first);
        grid_->refresh();
    }
    if (n > 0) selectItem(page.front()->sid);
}

// ---- grid cells ----

void UIItem::onCellShow(host::UIListItem& item, const std::any& data) {
    const int i = cellIndex(data);
    if (i < 0 || static_cast<std::size_t>(i) >= nodes.size()) return;
    nodes[i].go = item.go;
    engine::GameObject* go = item.go.get();
    if (!go) return;
    // Both effects start switched off, whatever state the cell's object arrives in.
    setActive(*this, "daoju_liuguang_fx", false, go);
    setActive(*this, "shouchongfl_fx", false, go);
    if (firstEntry) {
        const ItemRecord* r = recordOf(nodes[i].item);
        if (r && (r->type == 16 || r->type == 17 || r->type == 18 || r->type == 19 || r->type == 31)) {
            setActive(*this, "daoju_liuguang_fx", true, go);
            // The timer holds a ref and not the pointer, since the cell may be gone when the
            // second is over.
            engine::GameObjectRef fx = go->find("daoju_liuguang_fx") ? go->find("daoju_liuguang_fx")->ref()
                                                                     : engine::GameObjectRef{};
            after(1.0, [fx] {
                if (auto* o = fx.get()) o->setActive(false);
            });
        }
    }
    onCellRefresh(item, data);
}

void UIItem::onCellRefresh(host::UIListItem& item, const std::any& data) {
    const int i = cellIndex(data);
    engine::GameObject* go = item.go.get();
    if (i < 0 || static_cast<std::size_t>(i) >= nodes.size() || !go) return;
    Cell& cell = nodes[i];
    const ItemRecord* r = recordOf(cell.item);
    // Refreshes come often, so the box is loaded once and then only updated. When loading gives
    // null the mark stays false and the next refresh tries again.
    if (r && !cell.loaded) {
        const std::int32_t sid = r->sid;
        cell.itemNode = loadItemBox(go->find("nodeDaoJu"), sid, r->count,
                                    [this, sid](engine::GameObject&) { selectItem(sid); });
        cell.loaded = cell.itemNode != nullptr;
    }
    setActive(*this, "txtShiYongZhong", r && r->using_, go);
    setActive(*this, "imgXuanZhong", r && r->sid == m_selected && m_selected != 0, go);
    if (r && cell.itemNode) {
        // A record with a count of 0 stays in its cell, greyed. Counts are passed on for page 0
        // alone; the other grid page hands the box a 0.
        cell.itemNode->setGray(r->count == 0);
        cell.itemNode->setNumber(m_index == 0 ? r->count : 0);
    }
    if (r && firstSelectedID != 0 && r->sid == firstSelectedID) {
        // Cleared before the highlight starts. The highlight ends in selectItem, which refreshes
        // the grid, and a sid still set here would start it again without end.
        firstSelectedID = 0;
        playHighlight(*go, r->sid);
    }
}

// Undoes what onCellRefresh loaded, so that the next show of this cell loads a fresh box.
void UIItem::onCellHide(host::UIListItem& /*item*/, const std::any& data) {
    const int i = cellIndex(data);
    if (i < 0 || static_cast<std::size_t>(i) >= nodes.size()) return;
    if (nodes[i].itemNode) unloadItemBox(nodes[i].itemNode);
    nodes[i].itemNode.reset();
    nodes[i].loaded = false;
}

void UIItem::playHighlight(engine::GameObject& cell, std::int32_t sid) {
    engine::GameObject* fx = cell.find("shouchongfl_fx");
    if (!fx) {
        getCom("shouchongfl_fx", UICom::Text, &cell);
        return;
    }
    fx->setActive(true);
    if (auto* g = fx->getComponent<engine::CanvasGroup>()) g->alpha = 1.0f;
    engine::GameObjectRef ref = fx->ref();
    // Fully shown for 1 s, faded out over the next second, then hidden and the item selected again.
    for (int step = 1; step <= 10; ++step) {
        after(1.0 + step * 0.1, [ref, step] {
            if (auto* o = ref.get())
                if (auto* g = o->getComponent<engine::CanvasGroup>()) g->alpha = 1.0f - 0.1f * step;
        });
    }
    after(2.0, [this, ref, sid] {
        if (auto* o = ref.get()) o->setActive(false);
        selectItem(sid);
    });
}

// ---- materials rows ----

void UIItem::onRowShow(host::UIListItem& item, const std::any& data) {
    // Rows carry the item's sid as data, not an index as the grid cells do; the row's place comes
    // from item.index.
    const std::int32_t* sid = std::any_cast<std::int32_t>(&data);
    engine::GameObject* go = item.go.get();
    const ItemRecord* r = sid ? recordOf(*sid) : nullptr;
    if (!r || !go) return;
    const std::int32_t id = r->sid;
    setText(*this, "txtItem", r->name, go);
    UIBoxPtr box = loadItemBox(go->find("nodeItem"), id, r->count, [id](engine::GameObject&) {
        uiMgr->openUIWith("UIItemDetail", true, static_cast<std::int64_t>(id));
    });
    if (item.index >= 0) {
        // Grown on demand, so a row further down can be shown before the ones above it have boxes.
        if (rowBoxes_.size() <= static_cast<std::size_t>(item.index)) rowBoxes_.resize(item.index + 1);
        rowBoxes_[item.index] = box;
    }
    addClick(go->find("btnHeCheng"), [id](engine::GameObject&) {
        uiMgr->openUIWith("UIItemCompose", true, static_cast<std::int64_t>(id));
    });
    onRowRefresh(item, data);
}

void UIItem::onRowRefresh(host::UIListItem& item, const std::any& data) {
    const std::int32_t* sid = std::any_cast<std::int32_t>(&data);
    engine::GameObject* go = item.go.get();
    const ItemRecord* r = sid ? recordOf(*sid) : nullptr;
    if (!r || !go) return;
    if (item.index >= 0 && static_cast<std::size_t>(item.index) < rowBoxes_.size() && rowBoxes_[item.index])
        rowBoxes_[item.index]->setNumber(0);
    // The record's red flag drives both the dot and the shine on the compose button, so the two
    // appear and vanish together.
    setActive(*this, "imgRed", r->red, go);
    setActive(*this, "btnHeCheng/Effect/daoju_hecheng_liuguang_fx", r->red, go);
}

void UIItem::onRowHide(host::UIListItem& item, const std::any& /*data*/) {
    if (item.index >= 0 && static_cast<std::size_t>(item.index) < rowBoxes_.size()) {
        if (rowBoxes_[item.index]) unloadItemBox(rowBoxes_[item.index]);
        rowBoxes_[item.index].reset();
    }
    // Takes back the click that onRowShow adds, so showing the row again does not leave the
    // handler of an earlier item on the button.
    if (engine::GameObject* go = item.go.get()) removeClick(go->find("btnHeCheng"));
}

// ---- detail panel ----

void UIItem::selectItem(std::int32_t sid) {
    // Also the way to clear the panel: a sid without a record sets the selection to 0, hides the
    // item's nodes and both buttons, and returns early. Calling it again for the same sid is how
    // other methods redraw the panel.
    ItemRecord* r = recordOf(sid);
    m_selected = r ? r->sid : 0;
    const std::string d = "nodeWindow/nodeDetailContent/";
    for (const char* p : {"imgDaoJu", "txtPropName", "txtPropNum", "txtEffect", "txtPropTip1"})
        setActive(*this, d + p, r != nullptr);
    // The previous item's box is unloaded first, since a new one is loaded into the same node
    // below.
    if (detailBox_) {
        unloadItemBox(detailBox_);
        detailBox_.reset();
    }
    if (!r) {
        setActive(*this, d + "txtTimeTip", false);
        setActive(*this, d + "txtTime", false);
        setActive(*this, d + "nodeButtons/btnShiYong", false);
        setActive(*this, d + "nodeButtons/btnXuanYan", false);
        if (grid_) grid_->refresh();
        return;
    }
    if (auto* icon = getCom<engine::Image>(d + "imgDaoJu")) {
        icon->color.a = 0.0f;  // the box stands in for the icon's own image
        detailBox_ = loadItemBox(getObj(d + "imgDaoJu"), r->sid, 0);
    }
    setText(*this, d + "txtPropName", r->name);
    setText(*this, d + "txtEffect", r->desc);
    setText(*this, d + "txtPropNum", stringFormat(dataConfigMgr::getLanguage(10012), r->count));

    const bool exists = r->overtime > 0 && r->endtime > 0;
    const std::string expiry = exists ? gameTools::transDateFormat(r->endtime, lang(30072)) : lang(13156);
    bool showTime = exists;
    // Type 28 without a title follows another rule than the rest: its time line shows while it is
    // worn, limited or not, and then reads text 13156 if there is no end date. Other items show
    // the line only when they have an end date.
    if (r->type == 28 && r->fashionTitleID == 0) showTime = r->using_;
    setActive(*this, d + "txtTimeTip", showTime);
    setActive(*this, d + "txtTime", showTime);
    if (showTime) setText(*this, d + "txtTime", expiry);

    bool canUse = r->usable && r->count > 0;
    if (r->type == 44) {
        // Type 44 starts out usable whatever the record's usable mark and count say, and loses the
        // button once a Menke among its prizes is already owned. Without the hasMenke hook that
        // cannot be checked and the button stays.
        canUse = true;
        const config::Row* row = t_item[r->sid];
        const std::int64_t prize = row && row->has("prizeSid") ? row->getInt("prizeSid") : 0;
        for (const AwardItem& a : gameTools::analyzeAwardConfig(prize))
            if (a.type == EAwardType::Menke && a.sid && itemWindowHooks->hasMenke &&
                itemWindowHooks->hasMenke(*a.sid))
                canUse = false;
    }
    setActive(*this, d + "nodeButtons/btnShiYong", canUse);
    const bool outfit = r->useForWear;
    // Worn outfits get text 30426, other outfits 30427, and items that are not worn 30428.
    setText(*this, d + "nodeButtons/btnShiYong/txt", lang(outfit ? (r->using_ ? 30426 : 30427) : 30428));
    setActive(*this, d + "nodeButtons/btnXuanYan",
              r->usable && r->using_ && r->editShow == 1 && r->sid != kNoDeclarationTitle);
    // Moves the selection mark: onCellRefresh compares each cell's sid with m_selected, so the new
    // value must be in place by now.
    if (grid_) grid_->refresh();
}

// ---- use ----

void UIItem::onClickUse(engine::GameObject& /*object*/) {
    ItemRecord* r = selected();
    if (!r) return;
    // The order of the tests decides: the two special cards go by sid before any type is looked
    // at. Type 40 stops here only when the player has no wives; otherwise it falls through to the
    // later branches and usually ends in useItem.
    if (r->sid == kRenameCard) {
        uiMgr->openUI("UIRename", true);
    } else if (r->sid == kPortraitCard) {
        isChangeHead = true;
        uiMgr->openUI("UICreateRole", true);
    } else if (r->type == 42) {
        changeHead(*r);
    } else if (r->type == 40 && gameDataManager->getWifeInfo().empty()) {
        uiPopupWarning::show(lang(30138));
    } else if (r->type == 45) {
        uiMgr->openUIWith("UIItemLibao", true, static_cast<std::int64_t>(r->sid), r->count);
    } else if (r->useForMenke) {
        uiMgr->openUIWith("UIItemMenkeTarget", true, static_cast<std::int64_t>(r->sid));
    } else if (r->useForWear) {
        wear(*r);
    } else {
        useItem(*r);
    }
}

void UIItem::useItem(ItemRecord& item) {
    host::CUIBase::setLastClickObject(nullptr);  // toasts at the centre of the screen
    // The callbacks below outlive this call, so they keep the sid and not the record.
    const std::int32_t sid = item.sid;
    if (!usesBatch(item.type, item.count)) {
        curUseCount = 1;
        sendUse(sid, 1, false);
        return;
    }
    // The bag shows the whole batch's rewards itself, so the item push must not show them too.
    itemPushGlobals->ItemBoxUpdateHide = true;
    // Open without pending means that the popup is waiting for a count. tick watches that state,
    // and onClear gives the toasts back in it.
    batchOpen_ = true;
    batchPending_ = false;
    PopupCountOnlyCallback onCount = [weak = weak_from_this(), sid](std::int64_t count) {
        auto w = std::static_pointer_cast<UIItem>(weak.lock());
        // A count that arrives after the bag has closed is not sent; only the global flag is
        // lifted, as no reply will do it.
        if (!w || !w->isOpen()) {
            itemPushGlobals->ItemBoxUpdateHide = false;
            return;
        }
        w->curUseCount = count;
        w->sendUse(sid, count, true);
    };
    // A popup that did not open will never call back, so the batch ends here.
    if (!uiMgr->openUIWith("UIPopupItemUseBatch", true, static_cast<std::int64_t>(sid), onCount)) endBatch();
}

void UIItem::sendUse(std::int32_t sid, std::int64_t count, bool isMultiple) {
    if (isMultiple) batchPending_ = true;
    auto weak = weak_from_this();
    // Shared by every outcome of the request. The global flag is cleared even when the bag is
    // gone, because it affects later item pushes outside this window; the members need a living
    // window. A single use set neither, so it changes nothing.
    auto finish = [weak, isMultiple] {
        if (!isMultiple) return;
        itemPushGlobals->ItemBoxUpdateHide = false;
        if (auto w = std::static_pointer_cast<UIItem>(weak.lock())) {
            w->batchOpen_ = false;
            w->batchPending_ = false;
        }
    };
    const int id = gameTools::sendMsg(
        cs_USE_ITEM, std::tuple{2, std::int64_t{-1}, sid, static_cast<std::int32_t>(count)},
        [weak, finish, isMultiple, sid](const MsgData& data) {
            // Runs before the rewards are handled, so the batch is over by the time
            // onUseItemCallback opens further windows.
            finish();
            audioMgr->playSound("get");
            if (auto w = std::static_pointer_cast<UIItem>(weak.lock()); w && w->isOpen())
                w->onUseItemCallback(data, isMultiple, sid);
        },
        [finish](const MsgData& data) {
            finish();
            ProtocolManager::failedFuncCommon(data);
        });
    // An id of 0 is treated as a request that never went out: no reply will follow, so the batch
    // must be ended by hand.
    if (id == 0) finish();
}

void UIItem::onUseItemCallback(const MsgData& data, bool isMultiple, std::int32_t usedSid) {
    // Comes before the reply is examined, so the lists are refreshed even when the data is of
    // another kind and the method returns below.
    eventMgr->broadcastEvent(EventType::RefreshPlayerItems);
    gameDataManager->initLevelUpData();
    const auto* reply = msgAs<sc_ItemAwardReply>(data);
    if (!reply) return;
    AwardList list;
    for (const p_award& a : reply->award) {
        AwardList part = gameTools::analyzeAward(a);
        list.insert(list.end(), part.begin(), part.end());
    }
    // After a single use the item push shows its own toast, so items are dropped here to avoid
    // showing them twice. In a batch that push was silenced and the list must keep them.
    if (!isMultiple) std::erase_if(list, [](const AwardItem& a) { return a.type == EAwardType::Item; });
    if (!list.empty()) {
        const config::Row* row = t_item[usedSid];
        const std::int64_t type = row ? row->getInt("type") : 0;
        // curUseCount was stored before the request went out, so the popup gets the count that was
        // asked for.
        PopupRandomItemResult result{usedSid, curUseCount, list};
        if (type == 40 || type == 41) {
            uiMgr->openUIWith("UIPopupRandomItem", true, result);
        } else {
            auto isPortraitKind = [](const AwardItem& a) {
                return a.type == EAwardType::Menke_SkillExp || a.type == EAwardType::Menke_BookExp ||
                       a.type == EAwardType::Wife_ML || a.type == EAwardType::Wife_Intimacy;
            };
            const bool anyOther =
                std::any_of(list.begin(), list.end(), [&](const AwardItem& a) { return !isPortraitKind(a); });
            const bool anyPortrait = std::any_of(list.begin(), list.end(), isPortraitKind);
            // The two tests are independent: a list with both an item and Wife_Intimacy shows the
            // icons and also opens the popup, and both receive the full list.
            if (anyOther) uiPopupIconAward::showAsyncAwardsAtPos(list, {}, engine::Vec3{0, 0, 0});
            if (anyPortrait) uiMgr->openUIWith("UIPopupRandomItem", true, result);
        }
    }
    // A skin is switched on only when the reply holds a single award entry with exactly one skin.
    // A wife's skin is looked at before a Menke's, so an entry with one of each enables the
    // wife's.
    if (reply->award.size() == 1) {
        const p_award& a = reply->award.front();
        if (a.wifeSkin.size() == 1) {
            if (itemWindowHooks->enableWifeSkin) itemWindowHooks->enableWifeSkin(a.wifeSkin.front());
        } else if (a.menkeSkin.size() == 1) {
            if (itemWindowHooks->enableMenkeSkin) itemWindowHooks->enableMenkeSkin(a.menkeSkin.front());
        }
    }
    gameTools::CheckLevelUp();
    gameDataManager->initLevelUpData();
}

void UIItem::wear(ItemRecord& item) {
    const std::int32_t sid = item.sid;
    // The target state is fixed at the tap, so the reply applies what was requested and does not
    // toggle whatever the record says by then.
    const bool putOn = !item.using_;
    gameTools::sendMsg(cs_FASHION, std::tuple{4, sid, static_cast<std::int8_t>(putOn ? 1 : 0)},
                       [weak = weak_from_this(), sid, putOn](const MsgData&) {
                           ItemRecord* r = recordOf(sid);
                           if (!r) return;
                           // The record changes only after the server has agreed and before the
                           // refresh and the events, whose listeners may read it. These go out
                           // even if the bag has closed in the meantime.
                           r->using_ = putOn;
                           if (auto w = std::static_pointer_cast<UIItem>(weak.lock()); w && w->isOpen()) {
                               w->onRefresh({});
                               w->selectItem(sid);
                           }
                           eventMgr->broadcastEvent(
                               putOn ? EventType::WearFashionOn : EventType::WearFashionOff, false,
                               std::vector<std::int32_t>{sid});
                           if (putOn && r->type == 28)
                               uiMgr->openUIWith("UIChangeClothes", true, std::string("shizhuang"),
                                                 static_cast<std::int64_t>(sid));
                       });
}

void UIItem::changeHead(ItemRecord& item) {
    const config::Row* row = t_item[item.sid];
    const std::string_view value = row && row->has("value") ? row->getText("value") : std::string_view{};
    // Any value but "woman", including a missing row or field, counts as 1.
    _sex = value == "woman" ? 2 : 1;
    const std::int32_t sid = item.sid;
    const std::string image = item.fashionImage;
    const int sex = _sex;
    gameTools::sendMsg(
        cs_CHANGE_HEAD, std::tuple{6, sid, std::string_view(image), static_cast<std::int8_t>(sex)},
        [sid, image, sex](const MsgData&) {
            // The new portrait must be stored before UIChangeClothes opens, since that window
            // takes its head picture from playerInfo. The sid and image were copied for the same
            // reply, which may come after the record has changed.
            gameDataManager->playerInfo.head = image;
            gameDataManager->playerInfo.sex = sex;
            eventMgr->broadcastEvent(EventType::RefreshPlayerItems);
            eventMgr->broadcastEvent(EventType::RefreshPlayerInfo);
            uiMgr->openUIWith("UIChangeClothes", true, std::string("touxiang"),
                              static_cast<std::int64_t>(sid));
        },
        [](const MsgData&) {
            uiPopupWarning::show(lang(30140));
            eventMgr->broadcastEvent(EventType::RefreshPlayerItems);
        });
}

void UIItem::onDeclaration(engine::GameObject& /*object*/) {
    ItemRecord* r = selected();
    if (!r) return;
    const std::int32_t sid = r->sid;
    PopupInputOptions options{lang(30429), lang(30430), dataConfigMgr::getLanguage(13114)};
    PopupInputCallback onText = [sid](const std::string& text, UIPopupInput& popup) {
        if (!gameTools::shieldStr(text)) {
            uiPopupWarning::show(lang(30139));
            return;
        }
        // Refused here, with the input still open, rather than sent cut.
        if (!declarationFits(text)) {
            uiPopupWarning::show(lang(39602));
            return;
        }
        // Both refusals above return before this, leaving the player's text in the popup for
        // correction.
        popup.closeSelf();
        if (!itemWindowHooks->setGreetings) {
            gameTools::logError("UIItem: no declaration request available");
            return;
        }
        itemWindowHooks->setGreetings(sid, text, [] { uiPopupWarning::show(lang(30432)); });
    };
    uiMgr->openUIWith("UIPopupInput", true, options, onText, true);
}

// ---- events ----

void UIItem::onRefresh(const EventParams& /*params*/) {
    refreshRedDots();
    // Selecting the same sid again redraws the panel with the current count and state; if the item
    // is gone, it clears the panel instead.
    if (m_selected != 0) selectItem(m_selected);
    redrawLists();
}

void UIItem::onAddItem(const EventParams& params) {
    const auto* list = std::any_cast<std::vector<std::int32_t>>(&params);
    if (!list || list->empty()) return;
    // Just the first sid of the list is placed by this handler.
    const std::int32_t sid = list->front();
    const ItemRecord* r = recordOf(sid);
    if (!r) return;
    if (r->visible == 1 && r->useForWear) return;
    // An item that already has a cell needs no new one; its changed count appears with the next
    // refresh.
    for (const Cell& c : nodes)
        if (c.item == sid) return;
    for (Cell& c : nodes)
        if (c.item == 0) {
            // Fills the first blank cell without redrawing; the next refresh loads its box.
            c.item = sid;
            return;
        }
    const std::size_t first = nodes.size();
    // When no cell is blank a row of five is added: with 30 full cells the item goes to index 30
    // and the grid grows to 35. nodes is enlarged before addItem, because the show callbacks look
    // their cells up in it.
    nodes.resize(first + 5);
    nodes[first].item = sid;
    if (grid_ && m_index != 1)
        for (std::size_t i = first; i < nodes.size(); ++i) grid_->addItem(static_cast<int>(i));
}

}  // namespace game
