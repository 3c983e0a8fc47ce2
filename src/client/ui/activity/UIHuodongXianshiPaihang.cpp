/*
 * Fills the ranking window from its opening arguments: the activity entry picks the config row
 * that supplies the titles, and the ranking reply supplies the place, total and rows. No request
 * is sent from here, so whoever opens the window must pass the reply in. Without a reply the
 * heading and the player's name are still drawn, and the list is left as it was.
 */
#include "client/ui/activity/UIHuodongXianshiPaihang.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIHuodongXianshiPaihang, .resName = "uiHuodongXianshiPaihang", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
}

void UIHuodongXianshiPaihang::onAfterStart() {
    // Counterpart of start, which switches dragging off for the opening.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIHuodongXianshiPaihang::start(const OpenArgs& args) {
    // The pointer form of any_cast yields null on a type mismatch, so a wrongly typed argument is
    // treated like an absent one.
    const auto* entry = args.empty() ? nullptr : std::any_cast<p_rank_activity>(&args[0]);
    const auto* ranking = args.size() < 2 ? nullptr : std::any_cast<sc_Activity_GetRankList>(&args[1]);
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIHuodongXianshiPaihang"); });
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    const config::Row* row = entry ? t_activity[entry->sid] : nullptr;
    const config::NumList titles = row ? row->getNumList("rankTitle") : config::NumList{};
    // A config list with fewer than three titles gives empty text for the rest instead of an
    // out-of-range read.
    auto title = [&](std::size_t i) { return i < titles.size() ? lang(titles.intAt(i)) : std::string(); };
    setText(*this, "nodeWindow/txtScoreHead", title(0));
    setText(*this, "nodeWindow/txtName", lang(14629) + gameDataManager->playerInfo.name);
    if (!ranking) return;
    // A rank of -1 means no place, and text 30084 then stands where the number would.
    setText(*this, "nodeWindow/txtRank",
            title(1) + (ranking->rank == -1 ? lang(30084) : std::to_string(ranking->rank)));
    setText(*this, "nodeWindow/txtScore", title(2) + std::to_string(ranking->score));
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // Rows are appended below, so a second start without this would stack them under the earlier
    // ones.
    list->clear();
    for (const p_activity_rank& r : ranking->plist) {
        host::UIListItem* item = list->addItem(r.id);
        if (item && item->go.alive())
            chongBang::drawRankCell(item->go.get(), r.rank, r.name, r.score, "com_paihang00");
    }
}

}  // namespace game
