#include "client/ui/activity/UIChengFaRankList.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChengFaRankList, .resName = "uiChengFaRankList", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
// The score column's title: the texts of the activity's rankTitle ids, joined.
std::string scoreTitle(std::int64_t activityId) {
    const config::Row* row = t_activity[activityId];
    std::string out;
    if (!row) return out;
    const config::NumList ids = row->getNumList("rankTitle");
    for (std::size_t i = 0; i < ids.size(); ++i) out += lang(ids.intAt(i));
    return out;
}
}  // namespace

void UIChengFaRankList::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    const bool* mode = args.size() < 2 ? nullptr : std::any_cast<bool>(&args[1]);
    activityId_ = id ? *id : 0;
    alliance_ = mode && *mode;
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaRankList"); });
    const sc_Activity_GetRankList* ranking = activityStore->details.getChengFaRankListData();
    auto* list = getCom<host::UIList>("nodeWindow/list");
    if (!ranking || !list) return;
    list->clear();
    for (const p_activity_rank& r : ranking->plist) {
        host::UIListItem* item = list->addItem(r.id);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const bool medal = r.rank >= 1 && r.rank <= 3;
        setShownIn(cell, "imgMedal", medal);
        if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
            img->sprite = "com_paihang00" + std::to_string(r.rank);
        setTextIn(cell, "txtRank", medal ? std::string() : std::to_string(r.rank));
        setTextIn(cell, "txtName", r.name);
        setTextIn(cell, "txtScore", gameTools::bigNumberConvert(r.score));
    }
    const std::string title = scoreTitle(activityId_);
    setText(*this, "nodeWindow/txtOwnRank",
            ranking->rank == -1 ? lang(30084) : std::to_string(ranking->rank));
    setText(*this, "nodeWindow/txtOwnScore", title + ": " + gameTools::bigNumberConvert(ranking->score));
    setShown(*this, "nodeWindow/txtAlliance", alliance_);
    if (alliance_)
        setText(*this, "nodeWindow/txtAlliance",
                ranking->alliancename.empty() ? lang(15268) : ranking->alliancename);
}

}  // namespace game
