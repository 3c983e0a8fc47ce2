/*
 * Lists goods that are either open for purchase or locked behind a recharge product, and handles
 * the button of both kinds. Control runs in a ring: start or reload passes goods to open, open
 * requests the recharge products, and draw fills the list when that reply arrives. Purchases,
 * payments and the recharge event all end in reload. The row callback gets indices into shops, and
 * handlers of late replies hold weak pointers.
 */
#include "client/ui/activityshop/uiActivityShop.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/gameData/activityshop/activityShopRules.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/ui/activityshop/shopRows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/UIRecharge.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(uiActivityShop, .resName = "uiActivityShop", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiActivityShop",
                   {{"nodeWindow/btnClose/txt", 30959}, {"nodeWindow/nodeTop/btnRecharge/txt", 11709}});

using cellWidgets::setTextAt;
using mainCityWidgets::setShown;
using mainCityWidgets::setText;
namespace rules = activityShopRules;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
constexpr std::string_view kNoGoods = "nodeWindow/txtNoGoods";
}  // namespace

void uiActivityShop::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    setShown(*this, "nodeWindow/nodeTop/btnRecharge", false);
    shopRows::registerGainToasts(*this);
    // Covers recharges completed anywhere while this window listens, not just payments started
    // from its own rows.
    registerEvent(EventType::Recharge_Success, this, [this](const EventParams&) { reload(); });
    if (auto* list = getCom<host::UIList>(kList)) {
        // The row data is the std::size_t index that draw passes to addItem; any_cast by value
        // would throw on another type.
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& cell, const std::any& d) {
            const std::size_t i = std::any_cast<std::size_t>(d);
            engine::GameObject* go = cell.go.get();
            if (!go || i >= shops.size()) return;
            const p_zy_shopItem1& g = shops[i];
            shopRows::drawGoods(*this, *go, g.items, g.currencyType, std::to_string(g.price),
                                g.type == 4 && g.countRemain > 0, boxes_);
            const bool open = g.states == 1;
            // With 3 units left, an open row reads "限购:3" with the button "购买"; a row in another
            // state shows the price that opens it, then the same limit, with the button "充值".
            setTextAt(go, "txtRemain",
                      open ? "限购:" + std::to_string(g.countRemain)
                           : "0.1折后" + rules::yuanText(g.pay) +
                                 "元开启(限购:" + std::to_string(g.countRemain) + ")");
            setTextAt(go, "btnBuy/txt", open ? "购买" : "充值");
            if (engine::GameObject* btn = go->find("btnBuy")) {
                removeClick(btn);
                // Copied into the handler, because open replaces shops while the row may still be
                // on screen.
                addClick(btn, [this, copy = g](engine::GameObject&) { onButton(copy); });
            }
        });
    }
    std::vector<p_zy_shopItem1> first;
    if (!args.empty())
        if (const auto* reply = std::any_cast<sc_zy_shop_active>(&args[0])) first = reply->shops;
    open(first);
}

void uiActivityShop::onClear() {
    boxes_.clear();
}

void uiActivityShop::open(const std::vector<p_zy_shopItem1>& goods) {
    shops = goods;
    const std::string channel = host::gameUtil->getStringFromMetaData("rechargeChannelID");
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_charger_GET_INFOR(1, channel), [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_charger_GET_INFOR>(data);
        if (!reply) return;
        // Done before the window is checked: the product list is shared data and is worth updating
        // even if this window has closed meanwhile.
        rechargeData->addRechargeListDataToEnd(reply->list);
        if (auto self = std::static_pointer_cast<uiActivityShop>(weak.lock()); self && self->isOpen())
            self->draw();
    });
}

void uiActivityShop::draw() {
    auto* list = getCom<host::UIList>(kList);
    if (list) list->clear();
    // Unloads the boxes of the former rows before their handles are dropped, also when the new
    // list turns out empty.
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    if (shops.empty()) {
        setShown(*this, kNoGoods, true);
        return;
    }
    setText(*this, "nodeWindow/nodeTop/txtGold", gameTools::bigNumberConvert(gameDataManager->getGold()));
    // The header shows the currency of the first goods, so the empty case has to return before
    // this line.
    shopRows::setCurrencyIcon(getObj("nodeWindow/nodeTop/imgCurrency"), shops.front().currencyType);
    for (std::size_t i = 0; list && i < shops.size(); ++i) list->addItem(i);
    setShown(*this, kNoGoods, false);
}

void uiActivityShop::onButton(const p_zy_shopItem1& goods) {
    host::CUIBase::setLastClickObject(nullptr);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Shared by both roads, purchase and payment; it holds only a weak pointer, so a pending order
    // does not keep the window alive.
    auto reloadIfOpen = [weak] {
        if (auto self = std::static_pointer_cast<uiActivityShop>(weak.lock()); self && self->isOpen())
            self->reload();
    };
    if (goods.states == 1) {
        auto buy = [reloadIfOpen, sid = goods.sid](std::int64_t count) {
            gameTools::sendMsg(cs_zy_shop_active_BUY(2, rules::buyText(sid, count)),
                               [reloadIfOpen](const MsgData&) { reloadIfOpen(); });
        };
        // No balance is passed, so the price is not compared with what the player owns here. Every
        // choice other than Picker and SoldOut falls to the default and buys one unit.
        switch (rules::choose(goods.countRemain, std::nullopt, goods.price)) {
            case rules::BuyChoice::Picker:
                shopRows::pickCount(goods.sid, goods.countRemain, goods.items, buy);
                return;
            case rules::BuyChoice::SoldOut:
                alert(lang(30294));
                return;
            default:
                buy(1);
                return;
        }
    }
    // State 0 is the one that leads to a payment; a state other than 0 or 1 makes the button do
    // nothing.
    if (goods.states != 0) return;
    const p_charge_item* product = nullptr;
    // The loop does not stop at a match, so if several rows share the sid, the last one is paid
    // for.
    for (const p_charge_item& row : rechargeData->getRechargeData())
        if (row.sid == goods.payId) product = &row;
    if (!product) {
        gameTools::logError("unlimited shop: goods " + std::to_string(goods.sid) + " unlocks with product " +
                            std::to_string(goods.payId) + ", which the product list lacks");
        return;
    }
    // The order joins the pending purchases, so the gold push completes this one.
    UIRecharge::payByOrder(
        *product,
        [weak](const std::string& id) {
            // Stored as long as the window object exists, open or not, since it only records the
            // id and touches no nodes.
            if (auto self = std::static_pointer_cast<uiActivityShop>(weak.lock())) self->orderId = id;
        },
        reloadIfOpen);
}

void uiActivityShop::reload() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_zy_shop_active(1), [weak](const MsgData& d) {
        auto self = std::static_pointer_cast<uiActivityShop>(weak.lock());
        const auto* reply = msgAs<sc_zy_shop_active>(d);
        if (!self || !self->isOpen() || !reply) return;
        audioMgr->playSound("get");
        // Goes through open and not straight to draw, so each reload also refreshes the recharge
        // products before the rows appear.
        self->open(reply->shops);
    });
}

}  // namespace game
