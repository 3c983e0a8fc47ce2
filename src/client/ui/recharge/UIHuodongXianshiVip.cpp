/*
 * Draws the VIP reward rows and sends the claim for the row whose button is pressed. The start
 * method fixes the order once as a list of t_fuli keys in shownOrder, and refreshList rebuilds the
 * cells from that order and the current claimed state. A successful claim therefore changes how
 * its row looks without moving it under the player's finger.
 */
#include "client/ui/recharge/UIHuodongXianshiVip.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/recharge/vipReward.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIHuodongXianshiVip, .resName = "uiHuodongXianshiVip", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
}  // namespace

std::vector<std::int64_t> UIHuodongXianshiVip::listOrder() {
    std::vector<const config::Row*> rows = vipReward::rows();
    // When the claimed flags differ, the unclaimed row goes first; otherwise the lower level does.
    // Unclaimed level 5, claimed level 1 and unclaimed level 3 come out as 3, 5, 1. The stable
    // sort keeps rows that tie in the order vipReward::rows() gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const config::Row* a, const config::Row* b) {
        const bool ca = vipReward::isClaimed(a->key());
        const bool cb = vipReward::isClaimed(b->key());
        return ca != cb ? !ca : a->getInt("vipLevel") < b->getInt("vipLevel");
    });
    std::vector<std::int64_t> out;
    for (const config::Row* r : rows) out.push_back(r->key());
    return out;
}

void UIHuodongXianshiVip::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    setText(*this, "nodeWindow/txtTitle",
            "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP奖励</outline></gradient>");
    setText(*this, "nodeWindow/txtHeading",
            "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>奖励档次</outline></gradient>");
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    shownOrder = listOrder();
    refreshList();
}

void UIHuodongXianshiVip::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIHuodongXianshiVip::refreshList() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (std::int64_t sid : shownOrder) {
        const config::Row* row = t_fuli[sid];
        host::UIListItem* item = list->addItem(sid);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!row || !cell) continue;
        drawVipGiftCell(*this, *cell, row->getInt("vipLevel"), vipReward::prizeOf(*row),
                        vipReward::isClaimed(sid));
        if (engine::GameObject* btn = cell->find("btnGet")) {
            removeClick(btn);
            addClick(btn, [this, sid](engine::GameObject&) {
                // The claim may complete after the window has closed, so the callback holds a weak
                // pointer and redraws just a window that still exists and is open.
                vipReward::claim(sid, [w = weak_from_this()] {
                    auto self = std::static_pointer_cast<UIHuodongXianshiVip>(w.lock());
                    if (self && self->isOpen()) self->refreshList();
                });
            });
        }
    }
}

}  // namespace game
