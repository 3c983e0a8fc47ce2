/*
 * Draws a ranking that must already be in the activity store when the window opens. start() reads
 * the activity id and the mode, writes the column titles and then fills the rows and the own line
 * from that one stored reply. With no ranking stored it stops after the titles. Nothing is redrawn
 * later: onAfterStart() merely gives the list its scrolling back.
 */
#include "client/ui/activity/UIChengFaRankList.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <array>

namespace game {

GAME_REGISTER_UI(UIChengFaRankList, .resName = "uiChengFaRankList", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
// The three texts of the activity's rankTitle ids: the score column's title, the label before
// the own rank and the label before the own score. A row without them draws them empty.
std::array<std::string, 3> rankTitles(std::int64_t activityId) {
    std::array<std::string, 3> out;
    const config::Row* row = t_activity[activityId];
    const config::NumList ids = row ? row->getNumList("rankTitle") : config::NumList{};
    // Too few ids are logged but not fatal: with two of them the score column and the own rank get
    // their texts and the own score label stays empty. Ids past the third are ignored without a
    // log entry.
    if (ids.size() < out.size())
        gameTools::logError("UIChengFaRankList: t_activity " + std::to_string(activityId) + " has " +
                            std::to_string(ids.size()) + " rankTitle ids of 3");
    for (std::size_t i = 0; i < out.size() && i < ids.size(); ++i) out[i] = lang(ids.intAt(i));
    return out;
}
}  // namespace

// The first argument is the activity id, the second the alliance flag. any_cast needs the exact
// type, so an id passed as a 32-bit integer would be read as missing and become 0; a missing flag
// means personal mode.
void UIChengFaRankList::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    const bool* mode = args.size() < 2 ? nullptr : std::any_cast<bool>(&args[1]);
    activityId_ = id ? *id : 0;
    alliance_ = mode && *mode;
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaRankList"); });
    const std::array<std::string, 3> titles = rankTitles(activityId_);
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>("nodeWindow/list")) list->scrollable = false;
    setText(*this, "nodeWindow/txtRankTitle", lang(13228));
    setText(*this, "nodeWindow/txtNameTitle", lang(alliance_ ? 30551 : 30552));
    setText(*this, "nodeWindow/txtScoreTitle", titles[0]);
    const sc_Activity_GetRankList* ranking = activityStore->details.getChengFaRankListData();
    // The titles are drawn by now; the list and the own line need the ranking and are left as they
    // are.
    if (!ranking) return;
    if (auto* list = getCom<host::UIList>("nodeWindow/list")) {
        list->clear();
        for (const p_activity_rank& r : ranking->plist) {
            host::UIListItem* item = list->addItem(r.id);
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            // Rank 2 shows the sprite com_paihang002 and an empty number; rank 4 hides the medal
            // and writes 4. Both parts are set for every drawn row, so neither depends on the
            // cell's earlier state.
            const bool medal = r.rank >= 1 && r.rank <= 3;
            setShownIn(cell, "imgMedal", medal);
            if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
                img->sprite = "com_paihang00" + std::to_string(r.rank);
            setTextIn(cell, "txtRank", medal ? std::string() : std::to_string(r.rank));
            setTextIn(cell, "txtName", r.name);
            setTextIn(cell, "txtScore", gameTools::bigNumberConvert(r.score));
        }
    }
    // In personal mode this is the player's nickname. In alliance mode it is the alliance name
    // that came with the ranking, or text 15268 for a player without an alliance.
    std::string ownName = lang(30035, gameDataManager->getPlayerNickName());
    if (alliance_)
        ownName =
            gameDataManager->getIsAllianceMemberState() ? lang(30035, ranking->alliancename) : lang(15268);
    setText(*this, "nodeWindow/txtOwnName", ownName);
    // A rank of -1 means no place, so text 30084 follows the label instead of the number.
    setText(*this, "nodeWindow/txtOwnRank",
            titles[1] + (ranking->rank == -1 ? lang(30084) : std::to_string(ranking->rank)));
    // The own score is written out in full, while the scores in the list go through
    // bigNumberConvert().
    setText(*this, "nodeWindow/txtOwnScore", titles[2] + std::to_string(ranking->score));
}

// The counterpart of the switch in start(); without it the list would stay fixed for as long as
// the window is open.
void UIChengFaRankList::onAfterStart() {
    if (auto* list = getCom<host::UIList>("nodeWindow/list")) list->scrollable = true;
}

}  // namespace game
