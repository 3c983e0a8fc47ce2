/*
 * Runs the alliance shop, where members spend their score on goods. The reload method asks the
 * server for the goods, and show filters them by the alliance's level and rebuilds the list along
 * with the score line. A purchase goes from onClickBuy to the server, then lowers the score in the
 * model and reloads the list. The score is read from the player's member record in the alliance
 * model and not from the shop's reply, so that record has to be up to date before show runs.
 */
#include "client/ui/alliance/UIAllianceExchange.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setText;
using menkePanels::itemName;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceExchange, .resName = "uiLianMengExchange", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiLianMengExchange",
                   {{"nodeWindow/txtTitle", 91203},
                    {"nodeWindow/listGoods/View/Content/nodePrefab/btnBuy/txtName", 91204}});

namespace {

constexpr const char* kList = "nodeWindow/listGoods";

}  // namespace

void UIAllianceExchange::start(const OpenArgs&) {
    goods_.clear();
    boxes_.clear();
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    reload();
}

// Used at opening and again after each purchase, so the remaining counts come from the server and
// are not counted down here.
void UIAllianceExchange::reload() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceShopList(24), [weak](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceExchange>(weak.lock());
        const auto* reply = msgAs<sc_AllianceShopList>(data);
        if (self && self->isOpen() && reply) self->show(*reply);
    });
}

// A player without a member record gets a score of 0 out of 0. The goods pass through listedGoods
// with the alliance's present level, which also supplies the lock state and unlock level used
// below.
void UIAllianceExchange::show(const sc_AllianceShopList& reply) {
    const p_alliance_member* me = allianceData->player();
    setText(*this, "nodeWindow/txtScore", lang(14595, me ? me->score : 0, me ? me->scoreMax : 0));
    goods_ = allianceBuild::listedGoods(reply.items, allianceData->info.level);
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    boxes_.clear();
    for (const allianceBuild::ShopGood& g : goods_) {
        host::UIListItem* item = list->addItem(g);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        // The count badge shows only while something is left. At 0 it is hidden and the item box
        // turns grey, but the good stays in the list.
        setCellShown(cell, "imgCount", g.count > 0);
        setCellText(cell, "imgCount/txtCount", std::to_string(g.count));
        setCellText(cell, "txtName", itemName(g.itemId));
        setCellShown(cell, "imgLock", g.locked);
        setCellText(cell, "imgLock/txtLock", g.locked ? lang(14648, g.unlockLevel) : std::string());
        setCellText(cell, "txtPrice", lang(11108, g.price));
        UIBoxPtr box = loadItemBox(cell->find("nodeBox"), g.itemId, 0);
        if (box) box->setGray(g.count <= 0);
        boxes_.push_back(box);
        // A locked good's button is greyed: the lock mask covers it until the alliance levels up.
        if (engine::GameObject* buy = cell->find("btnBuy")) {
            // The handler keeps a copy of the good, because goods_ is replaced by the next reply.
            // It is attached to locked goods as well; onClickBuy puts every press through
            // buyRefusal.
            addClick(buy, [this, g](engine::GameObject&) { onClickBuy(g); });
            setButtonGray(buy, g.locked);
        }
    }
}

// Checks the purchase against the score held now, not the one at the time the list was drawn, and
// counts a missing member record as 0. A refusal shows its message and nothing is sent.
void UIAllianceExchange::onClickBuy(const allianceBuild::ShopGood& good) {
    const p_alliance_member* me = allianceData->player();
    if (auto refusal = allianceBuild::buyRefusal(me ? me->score : 0, good)) {
        alert(*refusal);
        return;
    }
    // The reward popup of the item gain opens in the centre, not at the pressed button.
    host::clickState->lastClickObject.reset();
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceShopBuy(25, good.id), [weak, price = good.price](const MsgData&) {
        audioMgr->playSound("get");
        // The price is taken off here because the reload below brings only the goods: with a score
        // of 500 and a price of 120 the model holds 380, and show then prints that. The order
        // matters, since listeners of RefreshAlliance should read the lowered score too.
        if (p_alliance_member* me = allianceData->player()) me->score -= static_cast<std::int32_t>(price);
        if (auto self = std::static_pointer_cast<UIAllianceExchange>(weak.lock()); self && self->isOpen())
            self->reload();
        eventMgr->broadcastEvent(EventType::RefreshAlliance);
    });
}

}  // namespace game
