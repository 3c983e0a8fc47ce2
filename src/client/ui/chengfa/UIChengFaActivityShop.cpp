/*
 * Fills one list with either of two tabs: the items the activity offers, or those of them the
 * player owns. The offer joins the activity's "item" groups with the stored shop reply, and a
 * purchase lowers the count in that same stored reply, so redrawing the tab is enough to show the
 * new limit. Choosing an owned item hands it to an open fight window, or requests the punishment
 * data and opens that window with the item, and then closes the shop. Closing makes an open fight
 * window refresh its item.
 */
#include "client/ui/chengfa/UIChengFaActivityShop.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/chengfa/UIChengFaActivityFight.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChengFaActivityShop, .resName = "uiChengFaActivityShop", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
// These two values of getWay mark an item as bought with currency. They double as item ids, since
// showShop looks up the price icon in t_item under the same number.
constexpr std::int64_t kMoney = 2;
constexpr std::int64_t kGold = 3;

// Points into the store's own reply, so a change made through it is seen by the next shopRows.
// Callers check for null.
sc_Activity_ActivityItemGet* shopData() {
    return activityStore->details.get<sc_Activity_ActivityItemGet>(DetailSlot::chengfaItemShopData);
}

// A group that is too short reads as 0 instead of running past its end. A missing getWay thus
// matches neither currency, and the row gets no buy button.
std::int64_t elementAt(const config::NumList& g, std::size_t i) {
    return i < g.size() ? g.intAt(i) : 0;
}

// A closed fight window counts as none, so callers need only test the pointer.
std::shared_ptr<UIChengFaActivityFight> openFight() {
    auto fight = uiMgr->getUIAs<UIChengFaActivityFight>("UIChengFaActivityFight");
    return fight && fight->isOpen() ? fight : nullptr;
}
}  // namespace

// Takes the activity id as std::int64_t and an optional tab as int; a value of another type is
// treated as missing. No tab or tab 1 opens the offer, any other number the owned items.
void UIChengFaActivityShop::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    const auto* tab = args.size() < 2 ? nullptr : std::any_cast<int>(&args[1]);
    activityId_ = id ? *id : 0;
    addClickByPath("nodeWindow/btnTabShop", [this](engine::GameObject&) { showShop(); });
    addClickByPath("nodeWindow/btnTabOwned", [this](engine::GameObject&) { showOwned(); });
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaActivityShop"); });
    setText(*this, "nodeWindow/txtTitle", lang(30103, lang(30038)));
    setText(*this, "nodeWindow/btnTabShop/txt", lang(30039));
    setText(*this, "nodeWindow/btnTabOwned/txt", lang(30040));
    setText(*this, "nodeWindow/txtEmpty", lang(30041));
    setShown(*this, "nodeWindow/txtEmpty", false);
    drawGold();
    if (!tab || *tab == 1)
        showShop();
    else
        showOwned();
}

// select() relies on this: it only sets the fight window's item, and the refresh that shows it
// comes from here when the shop closes.
void UIChengFaActivityShop::onClear() {
    boxes_.clear();
    // Every way of closing lets an open fight window pick up what was bought or selected.
    if (auto fight = openFight()) fight->refreshItem();
}

void UIChengFaActivityShop::drawGold() {
    setText(*this, "nodeWindow/txtGold", std::to_string(gameDataManager->getGold()));
}

// Pairs config group i with shop record i, so both lists must keep the same order; the shorter one
// sets the number of rows. A group 501, 3, 20, 0, 5 becomes item 501, paid with gold, price 20,
// score 5; element 3 is not read. Without the config row or the reply the result is empty.
std::vector<UIChengFaActivityShop::ShopRow> UIChengFaActivityShop::shopRows() const {
    std::vector<ShopRow> out;
    const config::Row* row = t_activity[activityId_];
    const sc_Activity_ActivityItemGet* shop = shopData();
    if (!row || !shop) return out;
    const config::GroupList items = row->getGroups("item");
    for (std::size_t i = 0; i < items.size() && i < shop->shopitem.size(); ++i) {
        ShopRow r;
        r.id = static_cast<std::int32_t>(elementAt(items[i], 0));
        r.getWay = elementAt(items[i], 1);
        r.price = elementAt(items[i], 2);
        r.score = elementAt(items[i], 4);
        r.maxBuyCount = shop->shopitem[i].buycount;
        out.push_back(r);
    }
    return out;
}

void UIChengFaActivityShop::showShop() {
    shopTab_ = true;
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // The boxes sit inside the list's cells, so they are unloaded before the cells are cleared.
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    list->clear();
    const std::vector<ShopRow> rows = shopRows();
    setShown(*this, "nodeWindow/txtEmpty", false);
    for (const ShopRow& r : rows) {
        host::UIListItem* item = list->addItem(r.id);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const config::Row* itemRow = t_item[r.id];
        // Splits the row in two: currency items show price, limit and a buy button, the others the
        // lang(30042) text and the event button, which gets no click handler here.
        const bool sold = r.getWay == kMoney || r.getWay == kGold;
        setTextIn(cell, "txtName", itemRow ? lang(itemRow->getInt("nameid")) : std::string());
        setTextIn(cell, "txtScore", lang(30045) + std::to_string(r.score));
        setTextIn(cell, "txtDesc", itemRow ? lang(itemRow->getInt("descid")) : std::string());
        setShownIn(cell, "nodePrice", sold);
        if (sold) {
            setTextIn(cell, "nodePrice/txtLabel", lang(30043));
            setTextIn(cell, "nodePrice/txtPrice", std::to_string(r.price));
            if (const config::Row* currency = t_item[r.getWay])
                if (auto* icon = componentIn<engine::Image>(cell, "nodePrice/imgIcon"))
                    icon->sprite = std::string(currency->getText("icon"));
        }
        setTextIn(cell, "txtGetWay", sold ? std::string() : lang(30042));
        setTextIn(cell, "txtLimit", sold ? lang(30044) + std::to_string(r.maxBuyCount) : std::string());
        setShownIn(cell, "btnBuy", sold);
        setShownIn(cell, "btnEvent", !sold);
        setTextIn(cell, "btnBuy/txt", lang(30046));
        setTextIn(cell, "btnEvent/txt", "活动投放");
        if (engine::GameObject* box = cell->find("nodeItem")) boxes_.push_back(loadItemBox(box, r.id, 0));
        // The row is captured by value, because rows ends with this function while the handler
        // stays on the button.
        if (sold) addClick(cell->find("btnBuy"), [this, r](engine::GameObject&) { buy(r); });
    }
}

// Lists the activity's items the player holds at least one of, in config order. It uses the same
// cells as the offer, so the price, limit and event parts are blanked or hidden, and btnBuy
// becomes the select button.
void UIChengFaActivityShop::showOwned() {
    shopTab_ = false;
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    list->clear();
    std::size_t shown = 0;
    const config::Row* row = t_activity[activityId_];
    if (row)
        for (const config::NumList& g : row->getGroups("item")) {
            const auto sid = static_cast<std::int32_t>(elementAt(g, 0));
            const ItemRecord* rec = itemData->get(sid);
            if (!rec || rec->count <= 0) continue;
            host::UIListItem* item = list->addItem(sid);
            if (!item || !item->go.alive()) continue;
            // Counted only once the cell exists, so the empty text appears whenever the list ends
            // up with no rows, also when the activity has no config row.
            ++shown;
            engine::GameObject* cell = item->go.get();
            setTextIn(cell, "txtName", rec->name);
            setTextIn(cell, "txtScore", lang(30048, elementAt(g, 4)));
            setTextIn(cell, "txtDesc", rec->desc);
            setTextIn(cell, "txtGetWay", "");
            setTextIn(cell, "txtLimit", "");
            setShownIn(cell, "nodePrice", false);
            setShownIn(cell, "btnEvent", false);
            setShownIn(cell, "btnBuy", true);
            setTextIn(cell, "btnBuy/txt", lang(30049));
            if (engine::GameObject* box = cell->find("nodeItem"))
                boxes_.push_back(loadItemBox(box, sid, rec->count));
            addClick(cell->find("btnBuy"), [this, sid](engine::GameObject&) { select(sid); });
        }
    setShown(*this, "nodeWindow/txtEmpty", shown == 0);
}

// Compares the balance with the price of one unit before the popup opens; the count is chosen
// there, with the row's remaining purchases as its maximum.
void UIChengFaActivityShop::buy(const ShopRow& row) {
    if (row.getWay == kGold && gameDataManager->getGold() < row.price) {
        alert(lang(30050));
        return;
    }
    if (row.getWay == kMoney && gameDataManager->getMoney() < row.price) {
        alert(lang(30051));
        return;
    }
    const auto sid = static_cast<std::int32_t>(activityId_);
    const std::int32_t item = row.id;
    uiPopupMultipleUse::show(
        item, row.maxBuyCount, "",
        [w = weak_from_this(), sid, item](const std::any&, std::int64_t count) {
            gameTools::sendMsg(cs_Activity_FightItemGet(7, sid, item, static_cast<std::int32_t>(count)),
                               [w, count](const MsgData& data) {
                                   const auto* reply = msgAs<sc_Activity_FightItemBuy>(data);
                                   if (!reply) return;
                                   audioMgr->playSound("get");
                                   // Updates the stored reply before looking at the window, so the
                                   // limit is right even if the shop was closed meanwhile. With 10
                                   // left and 3 bought, the record drops to 7 and the redraw below
                                   // offers 7.
                                   if (sc_Activity_ActivityItemGet* shop = shopData())
                                       for (p_activity_fightshop& s : shop->shopitem)
                                           if (s.itemid == reply->itemid) {
                                               s.buycount -= static_cast<std::int32_t>(count);
                                               break;
                                           }
                                   auto self = std::static_pointer_cast<UIChengFaActivityShop>(w.lock());
                                   if (!self || !self->isOpen()) return;
                                   self->drawGold();
                                   // The owned tab is not redrawn by a purchase; switching tabs
                                   // rebuilds its list from itemData.
                                   if (self->shopTab_) self->showShop();
                               });
        },
        {}, true);
}

void UIChengFaActivityShop::select(std::int32_t sid) {
    if (auto fight = openFight()) {
        // Must be set before the close below, whose onClear makes the fight window refresh from
        // it.
        fight->curSelectItem = sid;
    } else {
        const std::int64_t id = activityId_;
        // No fight window is open, so its data is fetched first and the item travels as a second
        // argument. The shop closes without waiting for the reply, which is why the callback holds
        // only copied values.
        gameTools::sendMsg(cs_Activity_GetPunishInfo(2, static_cast<std::int32_t>(id)),
                           [id, sid](const MsgData& data) {
                               const auto* reply = msgAs<sc_Activity_GetPunishInfo>(data);
                               if (!reply) return;
                               activityStore->details.set(DetailSlot::chengfaActivityData, *reply);
                               uiMgr->openUIWith("UIChengFaActivityFight", true, id, sid);
                           });
    }
    uiMgr->closeUIConfig("UIChengFaActivityShop");
}

}  // namespace game
