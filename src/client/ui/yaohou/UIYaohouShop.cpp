/*
 * Runs the hunt's two-tab shop window. The wares come from the shop reply kept in the activity
 * store and their prices from the activity's table row, paired by position, so that reply must be
 * stored before the window opens; without it the shop list stays empty. A purchase edits the
 * stored reply and redraws from it, while the exchange list lives in the window and is fetched
 * again on each click of its tab and after a trade. Both tabs share one header, for gold or score.
 * Reply handlers hold the window weakly and leave it alone once it is closed.
 */
#include "client/ui/yaohou/UIYaohouShop.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yaohou/UIYaohouFight.h"
#include "client/ui/yaohou/yaohouViews.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIYaohouShop, .resName = "uiYaohouShop", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiYaohouShop", {{"nodeWindow/btnTabExchange/txt", 6085}});

using namespace rechargeWidgets;

namespace {
// Null until a shop reply has been stored. The pointer reaches into the store itself, which is why
// the edits made in buy show up in the next bindShop.
sc_Activity_ExploreActivityItemGet* shopData() {
    return activityStore->details.get<sc_Activity_ExploreActivityItemGet>(DetailSlot::yaohouActivityShopData);
}

// The activity row's n-th item entry: the price's currency item (-1 none) and the price.
struct PriceEntry {
    std::int64_t currency = -1;
    std::int64_t price = 0;
    bool present = false;
};
// Entry i belongs to ware i of the shop reply, so the table's order must match the server's. A
// group needs at least three numbers, with the currency item at 1 and the price at 2; a missing
// row, a position past the end or a short group returns present false, price 0 and currency -1.
PriceEntry priceOf(std::int64_t activityId, std::size_t i) {
    PriceEntry p;
    const config::Row* row = t_activity[activityId];
    if (!row) return p;
    const config::GroupList items = row->getGroups("item");
    if (i >= items.size() || items[i].size() < 3) return p;
    p.currency = items[i].intAt(1);
    p.price = items[i].intAt(2);
    p.present = true;
    return p;
}

std::shared_ptr<UIYaohouFight> openFight() {
    auto fight = uiMgr->getUIAs<UIYaohouFight>("UIYaohouFight");
    return fight && fight->isOpen() ? fight : nullptr;
}
}  // namespace

void UIYaohouShop::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for another type instead of throwing. The opener has
    // to pass exactly an int64; anything else leaves the id at 0.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    exchange_.clear();
    addClickByPath("nodeWindow/btnTabShop", [this](engine::GameObject&) {
        // Gold is drawn again because the exchange tab writes the score into the same header and
        // hides the gold icon.
        drawGold();
        setShown(*this, "nodeWindow/listShop", true);
        setShown(*this, "nodeWindow/listExchange", false);
    });
    addClickByPath("nodeWindow/btnTabExchange", [this](engine::GameObject&) { askExchange(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIYaohouShop"); });
    setShown(*this, "nodeWindow/listExchange", false);
    drawGold();
    bindShop();
}

void UIYaohouShop::onClear() {
    boxes_.clear();
    exchangeBoxes_.clear();
    // Closed over the fight window: it shows the buffs and items just bought.
    const auto top = uiMgr->getTopUI();
    if (auto fight = openFight(); fight && top && top->uiName == "UIYaohouFight") {
        fight->bindPanel();
        fight->refreshMenKeFightNum();
    }
}

void UIYaohouShop::drawGold() {
    setText(*this, "nodeWindow/txtHeader", std::to_string(gameDataManager->getGold()));
    setShown(*this, "nodeWindow/imgGold", true);
    setShown(*this, "nodeWindow/imgHeaderBg", true);
}

void UIYaohouShop::bindShop() {
    auto* list = getCom<host::UIList>("nodeWindow/listShop");
    const sc_Activity_ExploreActivityItemGet* shop = shopData();
    if (!list) return;
    // The boxes are unloaded before the list is cleared of the cells they were loaded into. This
    // runs again after a purchase, so nothing from the last pass may remain.
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    list->clear();
    if (!shop) return;
    for (std::size_t i = 0; i < shop->shopitem.size(); ++i) {
        const p_exploreactivity_fightshop& s = shop->shopitem[i];
        host::UIListItem* item = list->addItem(s.itemid);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const config::Row* itemRow = t_item[s.itemid];
        setTextIn(cell, "txtName", itemRow ? lang(itemRow->getInt("nameid")) : std::string());
        setTextIn(cell, "txtDesc", itemRow ? lang(itemRow->getInt("descid")) : std::string());
        const PriceEntry p = priceOf(activityId_, i);
        // A ware without a price entry is still listed, with price 0 and no currency icon.
        if (!p.present)
            gameTools::logWarning("UIYaohouShop: ware " + std::to_string(i + 1) + " has no price entry");
        const config::Row* currency = p.currency != -1 ? t_item[p.currency] : nullptr;
        setShownIn(cell, "imgPrice", currency != nullptr);
        if (auto* icon = componentIn<engine::Image>(cell, "imgPrice"); icon && currency)
            icon->sprite = std::string(currency->getText("icon"));
        setTextIn(cell, "txtPriceTitle", lang(15257));
        setTextIn(cell, "btnBuy/txt", lang(15258));
        // For the buff, buycount is the number of purchases left out of 20: with 15 left the boost
        // reads 25% and a unit price of 10 becomes 60. Other wares show the flat price, and
        // itemcount in the limit line.
        const bool buff = s.itemid == yaohou::kBuffItem;
        const std::string boost = buff ? yaohou::buffBoost(s.buycount) : std::string();
        setShownIn(cell, "txtBoost", !boost.empty());
        setTextIn(cell, "txtBoost", boost);
        setTextIn(cell, "txtPrice", std::to_string(buff ? yaohou::buffPrice(s.buycount, p.price) : p.price));
        setTextIn(cell, "txtLimit", buff ? lang(15255, s.buycount) : lang(15256, s.itemcount));
        if (engine::GameObject* box = cell->find("nodeItem")) boxes_.push_back(loadItemBox(box, s.itemid, 0));
        // The click keeps the position rather than a pointer to the ware, since the stored reply
        // may have changed by then; buy looks it up again and checks the range.
        addClick(cell->find("btnBuy"), [this, i](engine::GameObject&) { buy(i); });
    }
}

void UIYaohouShop::buy(std::size_t index) {
    const sc_Activity_ExploreActivityItemGet* shop = shopData();
    if (!shop || index >= shop->shopitem.size()) return;
    const std::int32_t item = shop->shopitem[index].itemid;
    gameTools::sendMsg(cs_Activity_FightItemGet(7, static_cast<std::int32_t>(activityId_), item, 1),
                       [w = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_FightItemBuy>(data);
                           if (!reply) return;
                           audioMgr->playSound("get");
                           // The stored reply is corrected before the window is checked, so the
                           // counts follow the purchase even when the window was closed while the
                           // request was under way.
                           if (sc_Activity_ExploreActivityItemGet* s = shopData())
                               for (p_exploreactivity_fightshop& ware : s->shopitem)
                                   if (ware.itemid == reply->itemid) {
                                       --ware.buycount;
                                       ++ware.itemcount;
                                       break;
                                   }
                           // The fight window need not be open here, unlike in onClear: its buff
                           // count is raised whenever it holds panel data.
                           if (reply->itemid == yaohou::kBuffItem)
                               if (auto fight = uiMgr->getUIAs<UIYaohouFight>("UIYaohouFight");
                                   fight && fight->holdsPannelData)
                                   ++fight->pannelData.buffcount;
                           auto self = std::static_pointer_cast<UIYaohouShop>(w.lock());
                           if (!self || !self->isOpen()) return;
                           self->bindShop();
                           self->drawGold();
                       });
}

void UIYaohouShop::askExchange() {
    // The lists and the header change only when a valid reply arrives; until then the shop tab
    // stays as it is.
    gameTools::sendMsg(cs_Activity_GetFightShop(4, static_cast<std::int32_t>(activityId_)),
                       [w = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_GetFightShop>(data);
                           auto self = std::static_pointer_cast<UIYaohouShop>(w.lock());
                           if (!reply || !self || !self->isOpen()) return;
                           self->exchange_ = reply->shopitem;
                           setText(*self, "nodeWindow/txtHeader",
                                   lang(15254) + std::to_string(reply->shopscore));
                           setShown(*self, "nodeWindow/imgGold", false);
                           setShown(*self, "nodeWindow/imgHeaderBg", false);
                           setShown(*self, "nodeWindow/listShop", false);
                           setShown(*self, "nodeWindow/listExchange", true);
                           self->bindExchange();
                       });
}

void UIYaohouShop::bindExchange() {
    chengFa::fillExchangeRows(
        *this, getCom<host::UIList>("nodeWindow/listExchange"), exchange_, 0, lang(15259),
        [this](std::size_t i) { exchange(i); }, exchangeBoxes_);
}

void UIYaohouShop::exchange(std::size_t index) {
    if (index >= exchange_.size()) return;
    gameTools::sendMsg(
        cs_Activity_FightShopBuy(5, static_cast<std::int32_t>(activityId_), exchange_[index].itemid, 1),
        [w = weak_from_this()](const MsgData&) {
            auto self = std::static_pointer_cast<UIYaohouShop>(w.lock());
            // The list is fetched again instead of being edited here, so the wares and the score
            // in the header are the server's.
            if (self && self->isOpen()) self->askExchange();
        });
}

}  // namespace game
