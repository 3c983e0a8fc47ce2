/*
 * Runs the shop window: goods and cards of a chosen category on one page, merged quick-buy rows on
 * another. A shop reply goes into shops, rebuild derives the categories and their buttons from it,
 * and refresh or showPiLiang then draws the page from those categories. A purchase passes its
 * local checks, is sent, and on success ends in reloadAfterBuy, which asks for the shop state
 * again and runs the same path. Replies may arrive after the window has gone, so their handlers
 * hold a weak pointer and check isOpen before touching it.
 */
#include "client/ui/shop/UIShangcheng.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupMultipleBuy.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/CUIBase.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <string>

namespace game {

using cellWidgets::setTextAt;
using cellWidgets::showAt;

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIShangcheng, .resName = "uiShangcheng", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {

constexpr std::string_view kTabs = "nodeWindow/tabShop";
constexpr std::string_view kGoods = "nodeWindow/pageDanPin/listDanPin";
constexpr std::string_view kCards = "nodeWindow/pageDanPin/nodeTeHui";
constexpr std::string_view kCardTemplate = "nodeWindow/pageDanPin/nodeTeHui/tehuiTemplate";
constexpr std::string_view kQuick = "nodeWindow/pagePiLiang/listPiLiang";
constexpr std::string_view kButtons = "nodeWindow/listBtn";
// Four slots in two rows give a card eight slots; item pairs past the eighth are not drawn.
constexpr int kItemsPerCardRow = 4;
constexpr int kCardRows = 2;

int vipLevel() {
    return gameDataManager->getPlayerVipLv();
}
// A player without this state counts as level 0, so a card with a gmLevel above 0 is then refused.
int gmLevel() {
    return gameDataManager->getPlayerStatesByKey(12011).value_or(0);
}

// The sid a gain event carries (the pushes broadcast it as a 64-bit or a 32-bit value).
std::optional<std::int64_t> sidOf(const EventParams& p) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing, and it matches
    // exact types only, so both widths need their own attempt. Any other payload gives nullopt,
    // and the caller shows no popup.
    if (const auto* v = std::any_cast<std::int64_t>(&p)) return *v;
    if (const auto* v = std::any_cast<std::int32_t>(&p)) return *v;
    return std::nullopt;
}

// Sets the sid, the remaining count and the item list only. The price is not passed on, so callers
// capture it themselves for the gold check made on confirmation.
PopupGoods goodsOf(const p_shopItem& item) {
    PopupGoods g;
    g.sid = item.sid;
    g.countRemain = item.countRemain;
    for (std::int32_t v : item.items) g.items.push_back(v);
    return g;
}

}  // namespace

// Handlers and list proxies are bound first; rebuild and refresh come last because they add the
// rows that those onItemShow handlers draw.
void UIShangcheng::start(const OpenArgs& args) {
    // 1, 2
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    // Cleared before the arguments are read, so opening without a shop reply gives an empty shop
    // and not the entries of the previous opening.
    shops.clear();
    if (!args.empty())
        if (const auto* reply = std::any_cast<sc_GET_INFO>(&args[0])) shops = reply->shops;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) {
        stopTick();
        closeSelf();
    });
    writeGold();
    setShown(*this, "nodeWindow/nodeTop/btnAddGold", false);
    // 3
    setShown(*this, std::string(kTabs) + "/tabTeHui", false);
    setText(*this, std::string(kTabs) + "/tabPiLiang/txt", "VIP快捷购买");
    setShown(*this, std::string(kTabs) + "/tabPiLiang/imgRed", false);
    setShown(*this, std::string(kTabs) + "/tabDanPin/imgRed", gameDataManager->isShopDanPinRedDotTips);
    setShown(*this, std::string(kTabs) + "/tabTeHui/imgRed", gameDataManager->isShopLiBaoRedDotTips);
    if (auto* tabs = getCom<host::UITabs>(kTabs))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int index) {
            // Index 0 is also reached from the category buttons, which select this tab after
            // changing selectedId; the refresh here is what draws the new category.
            if (index == 0) {
                setShown(*this, "nodeWindow/pageDanPin", true);
                setShown(*this, "nodeWindow/pagePiLiang", false);
                saveNewShopData(1);
                refresh();
                // After the refill the list is scrolled back to its first row; getItem gives null
                // when the category put nothing in the list.
                if (auto* list = getCom<host::UIList>(kGoods))
                    if (host::UIListItem* first = list->getItem(0)) list->moveTo(*first);
            } else if (index == 1) {
                // The hidden gift-pack tab marks the gift packs as seen, as the goods tab does the
                // single goods.
                saveNewShopData(2);
            } else {
                setShown(*this, "nodeWindow/pageDanPin", false);
                setShown(*this, "nodeWindow/pagePiLiang", true);
                showPiLiang();
            }
        });
    addClickByPath("nodeWindow/pagePiLiang/btnOneKey", [this](engine::GameObject&) { onkeyBuy(); });
    // 4
    registerEvent(EventType::Shop_GetNewWife, this, [](const EventParams& p) {
        if (auto sid = sidOf(p)) uiPopupIconAward::showWithSIDAndNum(EAwardType::Wife, *sid, 1);
    });
    registerEvent(EventType::Shop_GetNewGuest, this, [](const EventParams& p) {
        if (auto sid = sidOf(p)) uiPopupIconAward::showWithSIDAndNum(EAwardType::Menke, *sid, 1);
    });
    // A gold push (a top-up, a purchase elsewhere) keeps the header's gold true.
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { writeGold(); });
    startTick(&UIShangcheng::tickCards);
    // Shared by both goods lists: a cell that goes out of view drops its click, so it does not
    // carry the old entry's purchase into its next use.
    auto unbind = [this](host::UIListItem& cell, const std::any&) {
        if (engine::GameObject* go = cell.go.get())
            if (engine::GameObject* btn = go->find("btnBuy")) removeClick(btn);
    };
    if (auto* list = getCom<host::UIList>(kGoods)) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& cell, const std::any& d) {
            const auto& item = std::any_cast<const p_shopItem&>(d);
            if (!cell.go.get()) return;
            fillGoodsCell(*cell.go.get(), item, item.countRemain, item.minVipLevel);
            // The click runs long after this call, while d is only a reference to the list's data,
            // so the handler captures its own copy.
            const p_shopItem copy = item;
            if (engine::GameObject* btn = cell.go->find("btnBuy"))
                addClick(btn, [this, copy](engine::GameObject&) {
                    // The VIP level is read at click time, so a level gained while the window is
                    // open counts at once. onItemClicked does not check levels itself.
                    if (copy.minVipLevel > vipLevel()) return uiPopupWarning::show("VIP等级不足");
                    onItemClicked(copy);
                });
        });
        list->setProxy(weak_from_this(), "onItemHide", unbind);
    }
    if (auto* list = getCom<host::UIList>(kQuick)) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& cell, const std::any& d) {
            const auto& row = std::any_cast<const shopRules::QuickBuyRow&>(d);
            if (!cell.go.get() || row.entries.empty()) return;
            // The first entry stands for the merged row in icon, name and price, while the count
            // shown is the row's total. Passing 0 hides the VIP mark.
            fillGoodsCell(*cell.go.get(), row.entries.front(), row.total, 0);
            const shopRules::QuickBuyRow copy = row;
            if (engine::GameObject* btn = cell.go->find("btnBuy"))
                addClick(btn, [this, copy](engine::GameObject&) { onPiLiangBuyClicked(copy); });
        });
        list->setProxy(weak_from_this(), "onItemHide", unbind);
    }
    // The template is only a source for clones and stays hidden; refresh activates the clones
    // themselves.
    if (engine::GameObject* tpl = getObj(kCardTemplate)) tpl->setActive(false);
    cardNodes_.clear();
    shownCards_.clear();
    // 5 .. 8
    selectedId = 1;
    setShown(*this, "nodeWindow/pageDanPin", true);
    setShown(*this, "nodeWindow/pagePiLiang", false);
    rebuild(shops);
    refresh();
}

// Fills a cell of either goods list. The remaining count and VIP mark are parameters because a
// quick-buy row shows a merged total and no mark, unlike a single entry. Loaded boxes go into
// boxes_, which refresh unloads.
void UIShangcheng::fillGoodsCell(engine::GameObject& go, const p_shopItem& item, std::int64_t remain,
                                 std::int16_t vipMark) {
    // An entry without an item shows its price and count only.
    if (item.items.size() >= 2) {
        boxes_.push_back(loadItemBox(go.find("nodeItem"), item.items[0], item.items[1]));
        if (const ItemRecord* rec = itemData->get(item.items[0])) {
            setTextAt(&go, "txtName", rec->name);
            setTextAt(&go, "txtDesc", rec->desc);
        }
    }
    setTextAt(&go, "txtPrice", shopRules::priceText(item.price));
    setTextAt(&go, "txtRemain", lang(30500) + std::to_string(remain));
    showAt(&go, "imgVip", vipMark > 0);
    if (vipMark > 0) setTextAt(&go, "imgVip/txt", "VIP" + std::to_string(vipMark));
}

void UIShangcheng::onClear() {
    boxes_.clear();
    shownCards_.clear();
    cardNodes_.clear();
}

void UIShangcheng::writeGold() {
    setText(*this, "nodeWindow/nodeTop/txtGold", std::to_string(gameDataManager->getGold()));
}

void UIShangcheng::rebuild(const std::vector<p_shopItem>& list) {
    shops = list;
    cats = shopRules::categories(shops);
    // selectedId counts from 1 and must stay within cats, since refresh indexes with selectedId -
    // 1. With category 3 selected and a reply that leaves two categories, it falls back to 1. With
    // no categories it is also 1, and refresh tests for an empty cats first.
    if (selectedId < 1 || selectedId > cats.size()) selectedId = 1;
    fillButtons();
    // Has to follow the assignment of shops, because the seen-marker text is computed from them.
    saveNewShopData(1);
}

void UIShangcheng::fillButtons() {
    auto* list = getCom<host::UIList>(kButtons);
    if (!list) return;
    list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& cell, const std::any& d) {
        const std::size_t id = std::any_cast<std::size_t>(d);
        engine::GameObject* go = cell.go.get();
        // Ids start at 1, and a cell may be drawn with an id that no longer fits cats, so both
        // ends are checked before indexing.
        if (!go || id == 0 || id > cats.size()) return;
        setTextAt(go, "btn/txt", cats[id - 1].bigType);
        showAt(go, "imgSelect", id == selectedId);
        if (engine::GameObject* btn = go->find("btn"))
            addClick(btn, [this, id](engine::GameObject&) {
                selectedId = id;
                if (auto* tabs = getCom<host::UITabs>(kTabs)) tabs->select(0);
            });
    });
    // A list refresh only redraws the selection mark. refresh() uses this to move the highlight
    // without rebuilding the buttons.
    list->setProxy(weak_from_this(), "onItemRefresh", [this](host::UIListItem& cell, const std::any& d) {
        showAt(cell.go.get(), "imgSelect", std::any_cast<std::size_t>(d) == selectedId);
    });
    list->clear();
    // The id is stored as std::size_t and read back with any_cast to exactly that type; an int
    // counter here would make the cast throw.
    for (std::size_t id = 1; id <= cats.size(); ++id) list->addItem(id);
}

// Stores what the player has now seen under a key built from the player's id, so accounts on one
// device keep separate markers. Type 1 covers single goods, anything else the gift packs.
void UIShangcheng::saveNewShopData(int type) {
    GameDataManager& store = *gameDataManager;
    const std::string text = shopRules::redDotText(shops, type);
    if (type == 1) {
        host::localStore->SetString(shopRules::danPinKey(store.getId()), text);
        store.isShopDanPinRedDotTips = false;
        setShown(*this, std::string(kTabs) + "/tabDanPin/imgRed", false);
    } else {
        host::localStore->SetString(shopRules::liBaoKey(store.getId()), text);
        store.isShopLiBaoRedDotTips = false;
        setShown(*this, std::string(kTabs) + "/tabTeHui/imgRed", false);
    }
    // Sent after the flag is lowered, so listeners that read the red-dot flags see the new state.
    eventMgr->broadcastEvent(EventType::RefreshShop);
}

// Redraws the selected category from cats without asking the server. Boxes and card records of the
// previous drawing are dropped first, while the card nodes are kept and reused.
void UIShangcheng::refresh() {
    writeGold();
    auto* list = getCom<host::UIList>(kGoods);
    if (!list) return;
    list->clear();
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    shownCards_.clear();
    if (auto* buttons = getCom<host::UIList>(kButtons)) buttons->refresh();
    // The order matters: cats[selectedId - 1] is evaluated only once cats is known to hold
    // something.
    const bool empty = cats.empty() || cats[selectedId - 1].items.empty();
    setShown(*this, "nodeWindow/pageDanPin/txtNoGoods", empty);
    std::size_t used = 0;
    if (!empty) {
        const double now = gameDataManager->serverTime;
        for (const p_shopItem& item : cats[selectedId - 1].items) {
            if (!shopRules::isListed(item, now)) continue;
            // Type 1 entries become list rows; other types become cards, which are placed by this
            // loop and not by a list.
            if (item.type == 1) {
                list->addItem(item);
                continue;
            }
            // Takes an existing card node while there are any and clones a new one only when they
            // run out.
            engine::GameObject* node = used < cardNodes_.size() ? cardNodes_[used].get() : instTehuiItem();
            ++used;
            if (!node) continue;
            node->setActive(true);
            // The record keeps a copy of the entry, so tickCards can go on reading its end time
            // without looking into cats.
            shownCards_.push_back({node->ref(), item});
            bindTehuiItemData(shownCards_.back());
        }
    }
    // Hides leftover nodes. After five cards, a category with two rebinds nodes 0 and 1 and
    // switches off 2 to 4.
    for (std::size_t i = used; i < cardNodes_.size(); ++i)
        if (engine::GameObject* n = cardNodes_[i].get()) n->setActive(false);
    list->refresh();
}

// Adds the clone to cardNodes_ for reuse by later refreshes. Returns null if the template, the
// parent or the clone is missing, and refresh then skips that entry.
engine::GameObject* UIShangcheng::instTehuiItem() {
    engine::GameObject* tpl = getObj(kCardTemplate);
    engine::GameObject* parent = getObj(kCards);
    if (!tpl || !parent) return nullptr;
    std::shared_ptr<engine::GameObject> card = engine::instantiate(*tpl, parent);
    if (!card) return nullptr;
    card->setName("tehuiItem");
    cardNodes_.push_back(card->ref());
    return card.get();
}

void UIShangcheng::bindTehuiItemData(Card& card) {
    engine::GameObject* go = card.go.get();
    if (!go) return;
    const p_shopItem& item = card.item;
    setTextAt(go, "txtOfferLabel", lang(35445));
    setTextAt(go, "txtOriginalLabel", lang(30648));
    setTextAt(go, "txtTitle", item.name);
    showAt(go, "txtVip", item.gmLevel > 0);
    if (item.gmLevel > 0) setTextAt(go, "txtVip", "VIP" + std::to_string(item.minVipLevel) + lang(30501));
    setTextAt(go, "txtPrice", lang(13610, shopRules::priceText(item.price)));
    const std::string original = shopRules::priceText(item.originalPrice);
    setTextAt(go, "txtOriginal", original);
    // The strike-through line is sized from the same string that was just written, so it follows
    // the length of the price.
    if (engine::GameObject* line = go->find("txtOriginal/imgLine"))
        line->setSize({shopRules::strikeWidth(original), 4.0f});
    // The price as a share of the original on a scale of ten; an original price of 0 gives 0 and
    // avoids the division.
    const double discount = item.originalPrice != 0 ? item.price / item.originalPrice * 10.0 : 0.0;
    setTextAt(go, "txtDiscount", lang(30649, shopRules::priceText(discount)));
    setTextAt(go, "txtRemain", lang(30500) + std::to_string(item.countRemain));
    setTextAt(go, "btnBuy/txt", lang(35444));
    for (int r = 0; r < kCardRows; ++r) {
        const std::string rowPath = "nodeItems/row" + std::to_string(r + 1);
        engine::GameObject* rowNode = go->find(rowPath);
        bool any = false;
        for (int c = 0; c < kItemsPerCardRow; ++c) {
            // items is a flat list of id and count pairs. Row 1, column 2 (both from 0) gives (1 *
            // 4 + 2) * 2 = 12, so the id is at 12 and the count at 13.
            const std::size_t k = static_cast<std::size_t>((r * kItemsPerCardRow + c) * 2);
            engine::GameObject* slot = rowNode ? rowNode->find("item" + std::to_string(c + 1)) : nullptr;
            if (!slot) continue;
            // A reused node still has the previous entry's boxes in its slots, so they are hidden
            // even when this slot stays empty.
            for (const auto& child : slot->children()) child->setActive(false);
            // Needs both halves of the pair. With ten numbers, k = 8 is drawn as the fifth item,
            // while k = 10 is skipped.
            if (k + 1 >= item.items.size()) continue;
            any = true;
            boxes_.push_back(loadItemBox(slot, item.items[k], item.items[k + 1]));
        }
        if (rowNode) rowNode->setActive(any);
    }
    if (engine::GameObject* btn = go->find("btnBuy")) {
        // Reused cards get no hide event like list cells do, so the former click is removed here
        // before the new one is added.
        removeClick(btn);
        const p_shopItem copy = item;
        addClick(btn, [this, copy](engine::GameObject&) {
            if (copy.gmLevel > gmLevel()) return uiPopupWarning::show("GM等级不足");
            onItemClicked(copy);
        });
    }
}

// Updates the countdown of the cards on show. An endTime of -1 means no end and gets a fixed text;
// otherwise the difference is held at 0 once the end has passed.
void UIShangcheng::tickCards() {
    const double now = gameDataManager->serverTime;
    for (const Card& card : shownCards_) {
        engine::GameObject* go = card.go.get();
        if (!go) continue;
        if (card.item.endTime == -1)
            setTextAt(go, "txtTime", lang(30502));
        else
            setTextAt(go, "txtTime",
                      lang(30503) + gameTools::transHMS(std::max(0.0, card.item.endTime - now)));
    }
}

// Common purchase path for rows and cards, whose click handlers have already checked the level.
// Ten or more left opens the quantity popup; one to nine buys a single piece directly; none left
// gives a warning.
void UIShangcheng::onItemClicked(const p_shopItem& item) {
    host::CUIBase::setLastClickObject(nullptr);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto buy = [weak](std::int32_t sid, std::int64_t n) {
        // The order text is the sid and the amount joined by a comma, so three pieces of sid 205
        // are sent as "205,3".
        gameTools::sendMsg(cs_BUY(2, std::to_string(sid) + "," + std::to_string(n)), [weak](const MsgData&) {
            if (auto self = std::static_pointer_cast<UIShangcheng>(weak.lock()); self && self->isOpen())
                self->reloadAfterBuy(false);
        });
    };
    if (item.countRemain >= 10) {
        const double price = item.price;
        const std::int32_t sid = item.sid;
        uiPopupMultipleBuy::show(goodsOf(item), [buy, price, sid](const std::any&, std::int64_t n) {
            // Checked on confirmation, with the chosen amount and the gold held at that moment,
            // since both may differ from when the popup opened.
            if (shopRules::lacksGold(gameDataManager->getGold(), price, n))
                return uiPopupWarning::show(lang(30050));
            buy(sid, n);
        });
        return;
    }
    if (item.countRemain <= 0) return uiPopupWarning::show(lang(30294));
    if (shopRules::lacksGold(gameDataManager->getGold(), item.price, 1))
        return uiPopupWarning::show(lang(30050));
    buy(item.sid, 1);
}

// Fetches the shop state anew because remaining counts have changed, and draws only when the reply
// is there. quickPage keeps the player on the page the purchase was made from.
void UIShangcheng::reloadAfterBuy(bool quickPage) {
    writeGold();
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_GET_INFO(1), [weak, quickPage](const MsgData& d) {
        auto self = std::static_pointer_cast<UIShangcheng>(weak.lock());
        // Null when the reply is of another kind; the old contents then stay on display and no
        // sound is played.
        const auto* reply = msgAs<sc_GET_INFO>(d);
        if (!self || !self->isOpen() || !reply) return;
        audioMgr->playSound("get");
        self->rebuild(reply->shops);
        if (quickPage)
            self->showPiLiang();
        else
            self->refresh();
    });
}

void UIShangcheng::showPiLiang() {
    auto* list = getCom<host::UIList>(kQuick);
    if (!list) return;
    list->clear();
    // Rows are derived from cats and the current VIP level, so rebuild must have run on new shop
    // data before this is called.
    piLiangRows = shopRules::quickBuyRows(cats, vipLevel());
    for (const shopRules::QuickBuyRow& row : piLiangRows) list->addItem(row);
}

void UIShangcheng::onPiLiangBuyClicked(const shopRules::QuickBuyRow& row) {
    host::CUIBase::setLastClickObject(nullptr);
    if (row.total <= 0 || row.entries.empty()) return uiPopupWarning::show(lang(30294));
    const p_shopItem first = row.entries.front();
    // The popup may be confirmed after a reload has replaced the rows, so it works on copies of
    // the entries.
    const std::vector<p_shopItem> entries = row.entries;
    std::weak_ptr<UIBase> weak = weak_from_this();
    uiPopupMultipleBuy::show(
        goodsOf(first),
        [weak, first, entries](const std::any&, std::int64_t n) {
            if (shopRules::lacksGold(gameDataManager->getGold(), first.price, n))
                return uiPopupWarning::show(lang(30050));
            // Turns the chosen amount into one order text across the row's entries, using the VIP
            // level at confirmation. An empty text means there is nothing to order, so no message
            // is sent.
            const std::string text = shopRules::quickBuyText(entries, n, vipLevel());
            if (text.empty()) return uiPopupWarning::show(lang(30294));
            gameTools::sendMsg(cs_BUY(2, text), [weak](const MsgData&) {
                if (auto self = std::static_pointer_cast<UIShangcheng>(weak.lock()); self && self->isOpen())
                    self->reloadAfterBuy(true);
            });
        },
        {}, row.total);
}

// Switches the item-gain effect off for the duration of the request. The flag is global and
// outlives this window, so both callbacks switch it back on first, before any early return or
// check that the window is still open.
void UIShangcheng::onkeyBuy() {
    gameDef->IsPlayItemGetEffect = false;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_shop_ONE_KEY_BUY(5),
        [weak](const MsgData& d) {
            gameDef->IsPlayItemGetEffect = true;
            uiPopupWarning::show("购买成功，请前往包裹中查看");
            // The item push of this purchase already put the items in the bag, with its toasts
            // switched off; adding the reply's items again would count them twice.
            (void)msgAs<sc_shop_ONE_KEY_BUY>(d);
            if (auto self = std::static_pointer_cast<UIShangcheng>(weak.lock()); self && self->isOpen())
                self->reloadAfterBuy(true);
        },
        [](const MsgData& d) {
            gameDef->IsPlayItemGetEffect = true;
            // A lost connection ends here without a popup, but only after the effect flag has been
            // restored.
            if (d.result == ProtocolManager::kResultConnectionLost) return;
            const std::optional<std::string_view> desc = dataConfigMgr::getErrorCodeDesc(d.result);
            // A result code without a configured description is shown as general text followed by
            // the number.
            uiPopupWarning::show(desc ? std::string(*desc) : lang(30019) + std::to_string(d.result));
        });
}

}  // namespace game
