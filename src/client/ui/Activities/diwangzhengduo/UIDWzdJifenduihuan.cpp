#include "client/ui/Activities/diwangzhengduo/UIDWzdJifenduihuan.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/itemData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzdJifenduihuan, .resName = "uiDWzdJifenduihuan", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzdJifenduihuan";
constexpr const char* kList = "nodeWindow/list";
}  // namespace

void UIDWzdJifenduihuan::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(16267));
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    if (auto* list = getCom<host::UIList>(kList)) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* index = std::any_cast<std::size_t>(&data);
            if (index && item.go) drawRow(*item.go, *index);
        });
        // A row that leaves the list gives up its button and its box at once.
        list->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any& data) {
            const auto* index = std::any_cast<std::size_t>(&data);
            if (!index) return;
            if (engine::GameObject* go = item.go.get()) removeClick(go->find("btnExchange"));
            if (auto it = boxes_.find(*index); it != boxes_.end()) {
                unloadItemBox(it->second);
                boxes_.erase(it);
            }
        });
    }
    fill();
}

void UIDWzdJifenduihuan::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIDWzdJifenduihuan::onClear() {
    boxes_.clear();
}

void UIDWzdJifenduihuan::fill() {
    const DwzhengduoData& w = *dwzhengduoData;
    setText(*this, "nodeWindow/txtScore", lang(16602, w.shopScore));
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < w.shopItems.size(); ++i) list->addItem(i);
}

void UIDWzdJifenduihuan::drawRow(engine::GameObject& cell, std::size_t i) {
    const std::vector<BattleShopItem>& goods = dwzhengduoData->shopItems;
    if (i >= goods.size()) return;
    const BattleShopItem& good = goods[i];
    const ItemRecord* record = itemData->get(good.item);
    setTextIn(&cell, "txtName", record ? record->name : std::string());
    setTextIn(&cell, "txtCount", std::to_string(good.count));
    setTextIn(&cell, "txtPrice", lang(11108, good.cost));
    setTextIn(&cell, "btnExchange/txt", lang(13245));
    // No number on the box; its default tap opens the item's detail.
    if (engine::GameObject* at = cell.find("nodeItem")) boxes_[i] = loadItemBox(at, good.item, 0);
    // Grey when none is left (the grey material shows the black tint as grey), and still
    // tappable: the tap tells the player why.
    enableButtonGray(cell.find("btnExchange"));
    if (auto* img = componentIn<engine::Image>(&cell, "btnExchange"))
        img->color = good.count <= 0 ? engine::Color::black() : engine::Color::white();
    if (engine::GameObject* btn = cell.find("btnExchange"))
        addClick(btn, [this, i](engine::GameObject&) { exchange(i); });
}

void UIDWzdJifenduihuan::exchange(std::size_t index) {
    const std::vector<BattleShopItem>& goods = dwzhengduoData->shopItems;
    if (index >= goods.size()) return;
    if (goods[index].count <= 0) {
        alert(lang(16268));
        return;
    }
    // The price is not compared with the points: the server refuses what the player cannot pay.
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_BattleExchange, std::tuple{11, goods[index].item}, [weak](const MsgData&) {
        dwzhengduoData->loadShopInfo([weak] {
            auto self = std::static_pointer_cast<UIDWzdJifenduihuan>(weak.lock());
            if (self && self->isOpen()) self->fill();
        });
    });
}

}  // namespace game
