/*
 * Shows the goods of a server reply in three lists and sends purchases for them. All three lists
 * share one row callback, which receives an index into shops, so the lists hold positions and not
 * goods. Each purchase reply leads to reload, whose reply goes back through build; that replaces
 * shops, the lists and the award boxes together. Replies can arrive after the window has closed,
 * so their handlers hold weak pointers and test isOpen first.
 */
#include "client/ui/activityshop/UIActivityShangCheng.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/activityshop/shopRows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIActivityShangCheng, .resName = "uiActivityShangCheng", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiActivityShangCheng",
                   {{"nodeWindow/btnClose/txt", 30959}, {"nodeWindow/nodeTop/btnRecharge/txt", 11709}});

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
namespace rules = activityShopRules;

namespace {
constexpr std::string_view kSkins = "nodeWindow/listSkins";
constexpr std::string_view kMall = "nodeWindow/listMall";
constexpr std::string_view kGoods = "nodeWindow/listGoods";
constexpr std::string_view kNoGoods = "nodeWindow/txtNoGoods";
}  // namespace

void UIActivityShangCheng::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    setShown(*this, "nodeWindow/nodeTop/btnRecharge", false);
    // Once per opening: a rebuild after a purchase must not add a second toast per gain.
    shopRows::registerGainToasts(*this);
    for (std::string_view path : {kSkins, kMall, kGoods}) {
        auto* list = getCom<host::UIList>(path);
        if (!list) continue;
        // Must be in place before build adds rows. The row data has to be a std::size_t, as fill
        // passes it, because any_cast by value throws on any other type.
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& cell, const std::any& d) {
            const std::size_t i = std::any_cast<std::size_t>(d);
            engine::GameObject* go = cell.go.get();
            if (!go || i >= shops.size()) return;
            const p_zy_shopItem& g = shops[i];
            shopRows::drawGoods(*this, *go, g.items, g.currencyType, gameTools::bigNumberConvert(g.price),
                                g.type == 4 && g.countRemain > 0, boxes_);
            cellWidgets::setTextAt(go, "txtRemain", lang(30500) + std::to_string(g.countRemain));
            if (engine::GameObject* btn = go->find("btnBuy")) {
                removeClick(btn);
                // The handler keeps its own copy of the goods, since build replaces shops and a
                // reference into it would dangle.
                addClick(btn, [this, copy = g](engine::GameObject&) { onBuy(copy); });
            }
        });
    }
    // Without a reply among the arguments this stays empty, and build then shows the no-goods
    // text.
    std::vector<p_zy_shopItem> first;
    if (!args.empty())
        if (const auto* reply = std::any_cast<sc_zy_shop_GET_INFO>(&args[0])) first = reply->shops;
    build(first);
}

void UIActivityShangCheng::onClear() {
    boxes_.clear();
}

void UIActivityShangCheng::fill(std::string_view path, const std::vector<std::size_t>& which) {
    auto* list = getCom<host::UIList>(path);
    if (!list) return;
    for (std::size_t i : which) list->addItem(i);
}

void UIActivityShangCheng::build(const std::vector<p_zy_shopItem>& goods) {
    // Replaced before any row is added, because the row callback looks its goods up here by index.
    shops = goods;
    setText(*this, "nodeWindow/nodeTop/txtCount", std::to_string(itemData->getCount(rules::kMallCurrency)));
    for (std::string_view path : {kSkins, kMall, kGoods})
        if (auto* list = getCom<host::UIList>(path)) list->clear();
    // The boxes of the former rows are unloaded before their handles are dropped; the row callback
    // then collects new ones in the same vector.
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    // Reset ahead of the empty case, so no indices into the former goods survive when the reply
    // has none.
    lists = rules::MallLists{};
    if (shops.empty()) {
        setShown(*this, kNoGoods, true);
        return;
    }
    lists = rules::buildMall(shops, gameDataManager->serverTime);
    if (lists.withoutItems > 0)
        gameTools::logError("activity mall: " + std::to_string(lists.withoutItems) +
                            " goods without items; shown with an empty box");
    fill(kSkins, lists.skins);
    fill(kMall, lists.mallCurrency);
    fill(kGoods, lists.goods);
    setShown(*this, kNoGoods, false);
}

void UIActivityShangCheng::onBuy(const p_zy_shopItem& goods) {
    host::CUIBase::setLastClickObject(nullptr);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Captures the sid by value because the batch popup may call this long after onBuy has
    // returned. The content of the reply is not read: any reply makes an open window ask for the
    // goods again.
    auto buy = [weak, sid = goods.sid](std::int64_t count) {
        gameTools::sendMsg(cs_zy_shop_BUY(2, rules::buyText(sid, count)), [weak](const MsgData&) {
            if (auto self = std::static_pointer_cast<UIActivityShangCheng>(weak.lock());
                self && self->isOpen())
                self->reload();
        });
    };
    // The batch road tests no balance: the server refuses what the player cannot pay.
    const std::optional<std::int64_t> balance =
        goods.countRemain >= 10 ? std::nullopt : std::optional(rules::balanceOf(goods.currencyType));
    // With 12 units left the balance goes in as nullopt; with 9 left it is the player's balance in
    // the currency of the goods.
    switch (rules::choose(goods.countRemain, balance, goods.price)) {
        case rules::BuyChoice::Picker:
            shopRows::pickCount(goods.sid, goods.countRemain, goods.items, buy);
            return;
        case rules::BuyChoice::SoldOut:
            alert(lang(30294));
            return;
        case rules::BuyChoice::Short: {
            // The message is the currency's name followed by the suffix; a currency without a
            // t_item row leaves the suffix alone.
            const config::Row* row = t_item[goods.currencyType];
            alert((row ? lang(static_cast<int>(row->getInt("nameid"))) : std::string()) + "不足");
            return;
        }
        case rules::BuyChoice::BuyOne:
            buy(1);
            return;
    }
}

void UIActivityShangCheng::reload() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_zy_shop_GET_INFO(1), [weak](const MsgData& d) {
        auto self = std::static_pointer_cast<UIActivityShangCheng>(weak.lock());
        const auto* reply = msgAs<sc_zy_shop_GET_INFO>(d);
        if (!self || !self->isOpen() || !reply) return;
        // Placed after the checks, so the sound accompanies a rebuild and stays silent for a
        // closed window or a reply of another type.
        audioMgr->playSound("get");
        self->build(reply->shops);
    });
}

}  // namespace game
