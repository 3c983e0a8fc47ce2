/*
 * Lists the activities of the store's award list and leads from each into its tier window. refresh
 * builds the rows, each with a copy of its entry as item data, and the tick then redraws only the
 * countdown lines from those copies. The tier window calls refresh after a claim, which brings the
 * red dots in step with the store.
 */
#include "client/ui/activity/UIHuodongXianshiMain.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIHuodongXianshiMain, .resName = "uiHuodongXianshiMain", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";

std::string activityName(std::int32_t sid) {
    const config::Row* row = t_activity[sid];
    return row ? lang(row->getInt("name")) : std::string();
}
}  // namespace

void UIHuodongXianshiMain::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIHuodongXianshiMain"); });
    startTick(&UIHuodongXianshiMain::redrawCountdowns);
    refresh();
}

void UIHuodongXianshiMain::refresh() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const p_rank_activity& e : activityStore->activityData.awardlist) {
        host::UIListItem* item = list->addItem(e);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtTitle", lang(30103, activityName(e.sid)));
        setTextIn(cell, "txtStart", chongBang::startLine(e));
        setTextIn(cell, "txtEnd", chongBang::endLine(e));
        setTextIn(cell, "btnEnter/txt", lang(14000));
        setShownIn(cell, "btnEnter/imgRed", e.cangetrankaward);
        if (engine::GameObject* btn = cell->find("btnEnter"))
            addClick(btn, [this, e](engine::GameObject&) { enter(e); });
    }
    // Gives the new rows their countdown at once instead of at the next tick.
    redrawCountdowns();
}

void UIHuodongXianshiMain::redrawCountdowns() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->loopItems([](host::UIListItem& item, const std::any& data) {
        // The type has to match what refresh passes to addItem; with another type the cast gives
        // null and the row's line is never written.
        const auto* e = std::any_cast<p_rank_activity>(&data);
        if (!e || !item.go.alive()) return;
        // Dividing by 1000 turns the time into seconds, 90000 giving 90. The closing colour tag is
        // appended here, so text 30125 has to open it.
        const double left = gameTools::getRemainingTime(static_cast<double>(e->accountTime / 1000));
        setTextIn(item.go.get(), "txtCountdown",
                  left <= 0 ? lang(30075) : lang(30125) + gameTools::transHMS(left) + "</color>");
    });
}

// The reply is converted to sc_AwardTierInfo because the tier window casts its second argument to
// exactly that type. When msgAs gives null, no window opens.
void UIHuodongXianshiMain::enter(const p_rank_activity& e) {
    gameTools::sendMsg(cs_Award_AwardInfo(22, e.sid), [e](const MsgData& data) {
        const auto* reply = msgAs<sc_Award_AwardInfo>(data);
        if (!reply) return;
        uiMgr->openUIWith("UIHuodongXianshiDangci", true, e, sc_AwardTierInfo(*reply));
    });
}

}  // namespace game
