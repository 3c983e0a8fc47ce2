/*
 * Lists the daily gift of each VIP level and lets the player take them one by one. start asks the
 * server for the taken states, and the list stays empty until the reply, from which buildRows
 * makes rows_ and drawRows the cells. A row's index in rows_ is also its index in the list, and
 * the buttons keep that index, so rows_ must not be reordered while the cells are shown.
 */
#include "client/ui/recharge/UIGMEveryAward.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIGMEveryAward, .resName = "uiGMEveryAward", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
}  // namespace

// The states are indexed by VIP level, and a level past their end counts as not taken. With states
// 0, 1, 0 and gifts at levels 1 to 3, level 1 is taken and the order becomes 2, 3, 1: open gifts
// first, each group by level.
std::vector<UIGMEveryAward::GiftRow> UIGMEveryAward::buildRows(
    const std::vector<std::int32_t>& vipgiftstate) {
    std::vector<GiftRow> rows;
    for (const config::Row& vip : t_vip->rows()) {
        const auto prize = splitToInt(vip.getText("dailyGift"));
        // Only a dailyGift of exactly one number counts; an empty, unreadable or longer list gives
        // 0, and the level gets no row.
        const std::int64_t sid = prize.size() == 1 && prize[0] ? *prize[0] : 0;
        if (sid == 0) continue;
        const auto level = static_cast<std::size_t>(vip.key());
        rows.push_back({vip.key(), sid, level < vipgiftstate.size() && vipgiftstate[level] == 1});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const GiftRow& a, const GiftRow& b) {
        return a.taken != b.taken ? !a.taken : a.level < b.level;
    });
    return rows;
}

void UIGMEveryAward::start(const OpenArgs& /*args*/) {
    setText(*this, "nodeWindow/txtTitle",
            "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP每日奖励</outline></gradient>");
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    if (auto* list = getCom<host::UIList>(kList)) {
        list->clear();
        // No dragging while the window pops in; onAfterStart lets the list scroll.
        list->scrollable = false;
    }
    gameTools::sendMsg(cs_playerGET_VIP_DAILY_GIFT_INFO(25), [w = weak_from_this()](const MsgData& data) {
        auto self = std::static_pointer_cast<UIGMEveryAward>(w.lock());
        const auto* reply = msgAs<sc_playerGET_VIP_DAILY_GIFT_INFO>(data);
        // The window may have been closed while the request was out, and then there is no list to
        // fill.
        if (!self || !reply || !self->isOpen()) return;
        self->vipgiftstate = reply->vipgiftstate;
        self->rows_ = buildRows(self->vipgiftstate);
        self->drawRows();
    });
}

void UIGMEveryAward::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIGMEveryAward::drawRows() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const GiftRow& row = rows_[i];
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        drawVipGiftCell(*this, *cell, row.level, row.prize, row.taken);
        if (engine::GameObject* btn = cell->find("btnGet")) {
            // Removing earlier handlers first keeps one take per button, so a click sends a single
            // request.
            removeClick(btn);
            addClick(btn, [this, i](engine::GameObject&) { take(i); });
        }
    }
}

void UIGMEveryAward::take(std::size_t index) {
    if (index >= rows_.size()) return;
    // The server is asked by level, while the callback works by index, since the sort makes the
    // two differ.
    const auto level = static_cast<std::int32_t>(rows_[index].level);
    gameTools::sendMsg(cs_playerGET_VIP_DAILY_GIFT(26, level), [w = weak_from_this(), index](const MsgData&) {
        // Set before the window is looked up, so it takes effect even when the window has gone.
        gameDef->IsPlayPowerEffect = true;
        audioMgr->playSound("get");
        auto self = std::static_pointer_cast<UIGMEveryAward>(w.lock());
        // The index is tested again because rows_ may have been rebuilt between the click and the
        // reply.
        if (!self || !self->isOpen() || index >= self->rows_.size()) return;
        // Redrawn in place: the taken row keeps its place until the next opening.
        self->rows_[index].taken = true;
        auto* list = self->getCom<host::UIList>(kList);
        host::UIListItem* item = list ? list->getItem(index) : nullptr;
        // The row is already marked as taken, so a cell that no longer exists only means there is
        // nothing to redraw.
        if (item && item->go.alive()) {
            setShownIn(item->go.get(), "btnGet", false);
            setShownIn(item->go.get(), "imgGot", true);
        }
    });
}

}  // namespace game
