/*
 * Lists the goods of the stored score shop with the score left, and exchanges one piece per click.
 * No request for the shop is sent from here: draw works on the sc_Activity_GetFightShop reply held
 * in activityStore, which must be there before the window has goods to show. exchange checks the
 * score, sends the purchase, and on the reply adjusts that stored shop and draws again.
 */
#include "client/ui/chengfa/UIChengFaScoreExChange.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChengFaScoreExChange, .resName = "uiChengFaScoreExChange", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";

sc_Activity_GetFightShop* shopData() {
    return activityStore->details.get<sc_Activity_GetFightShop>(DetailSlot::chengfaShopData);
}
}  // namespace

void UIChengFaScoreExChange::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaScoreExChange"); });
    setText(*this, "nodeWindow/txtTitle", lang(30103, lang(30070)));
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    draw();
}

void UIChengFaScoreExChange::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIChengFaScoreExChange::onClear() {
    boxes_.clear();
}

// Without a stored shop the score reads 0 and the list is empty. The redraw rebuilds the rows,
// since the score and the count left both change with an exchange.
void UIChengFaScoreExChange::draw() {
    const sc_Activity_GetFightShop* shop = shopData();
    auto* list = getCom<host::UIList>(kList);
    setText(*this, "nodeWindow/txtScore", lang(30090, shop ? shop->shopscore : 0));
    chengFa::fillExchangeRows(
        *this, list, shop ? shop->shopitem : std::vector<p_activity_fightshop>{}, 1, lang(30091),
        [this](std::size_t i) { exchange(i); }, boxes_);
}

void UIChengFaScoreExChange::exchange(std::size_t index) {
    // The gained item's toasts then show in the middle of the screen, not at the button.
    host::CUIBase::setLastClickObject(nullptr);
    const sc_Activity_GetFightShop* shop = shopData();
    // index is the position in shopitem at the time of drawing, so it is checked against the shop
    // stored now.
    if (!shop || index >= shop->shopitem.size()) return;
    const p_activity_fightshop& good = shop->shopitem[index];
    // A price equal to the score passes: 50 against 50 is sent, 51 against 50 gives the alert.
    if (good.price > shop->shopscore) {
        alert(lang(30657));
        return;
    }
    gameTools::sendMsg(cs_Activity_FightShopBuy(5, static_cast<std::int32_t>(activityId_), good.itemid, 1),
                       [w = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_FightShopBuy>(data);
                           if (!reply) return;
                           audioMgr->playSound("get");
                           // The good is found by the reply's itemid in the shop stored now, not
                           // by the old index or reference, which a replaced shop would make
                           // wrong. With 3 left at price 50 and a score of 120, it leaves 2 and
                           // 70. This happens with the window closed as well.
                           if (sc_Activity_GetFightShop* s = shopData())
                               for (p_activity_fightshop& g : s->shopitem)
                                   if (g.itemid == reply->itemid) {
                                       g.buycount -= 1;
                                       s->shopscore -= g.price;
                                       break;
                                   }
                           auto self = std::static_pointer_cast<UIChengFaScoreExChange>(w.lock());
                           if (self && self->isOpen()) self->draw();
                       });
}

}  // namespace game
