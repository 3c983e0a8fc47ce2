/*
 * Shows one race from two sources in the activity store, the race's listed entry and its award
 * information, and sends the claim and the ranking request. start() fixes the race id, init()
 * draws the head and the bands, and the tick redraws the countdown. After a claim the reply
 * handler brings the stored data up to date and then runs init() again, so the drawing always
 * starts from the store.
 */
#include "client/ui/activity/UIChongBangGeRen.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChongBangGeRen, .resName = "uiChongBangGeRen", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiChongBangGeRen", {{"nodeWindow/btnRank/txt", 20238}});

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kBands = "nodeWindow/listBand";
constexpr std::string_view kAward = "nodeWindow/btnAward";

// Points into the store and may be null. It is asked for at each use and not kept, so a newly
// stored reply is picked up.
sc_Rank_RankAwardInfo* awardInfo() {
    return activityStore->details.getChongBangActivityRankAwardData();
}
}  // namespace

void UIChongBangGeRen::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    // The id has to arrive as a 64-bit integer; any other type, or no argument, gives 0.
    activityId_ = id ? *id : 0;
    // A blank entry with just the id is enough to start with, as entry() looks the rest up by that
    // id. The id must therefore be set before init().
    entry_ = p_rank_activity{};
    entry_.sid = static_cast<std::int32_t>(activityId_);
    addClickByPath(kAward, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeWindow/btnRank", [this](engine::GameObject&) { openRanking(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) {
        uiMgr->closeUIConfig("UIChongBangGeRen");
        uiPopupIconAward::clearCache();
    });
    const config::Row* row = t_activity[activityId_];
    setText(*this, "nodeWindow/txtTitle", row ? lang(row->getInt("name")) : std::string());
    setText(*this, "nodeWindow/btnAward/txt", lang(30082));
    enableButtonGray(node(*this, kAward));
    init();
    startTick(&UIChongBangGeRen::redrawCountdown);
}

void UIChongBangGeRen::onClear() {
    boxes_.clear();
}

// Copies the listed entry over the window's own and returns the latter, so callers get the last
// known data once the race is no longer listed. While it is listed, each call overwrites local
// changes to entry_.
const p_rank_activity& UIChongBangGeRen::entry() {
    if (const p_rank_activity* listed = activityStore->getChongBangActivityById(entry_.sid)) entry_ = *listed;
    return entry_;
}

void UIChongBangGeRen::init() {
    const sc_Rank_RankAwardInfo* info = awardInfo();
    // Without award information the place stays empty; a rank of -1 gives text 30099, and rank 7
    // gives text 30100 followed by 7.
    const std::string place = !info              ? std::string()
                              : info->rank == -1 ? lang(30099)
                                                 : lang(30100) + std::to_string(info->rank);
    chongBang::drawRaceHead(*this, entry(), info, place);
    if (info) drawBands();
}

// Rebuilds the bands from nothing, since init() calls it again after a claim.
void UIChongBangGeRen::drawBands() {
    auto* list = getCom<host::UIList>(kBands);
    const sc_Rank_RankAwardInfo* info = awardInfo();
    if (!list || !info) return;
    // The boxes sit inside the list's cells, so they are unloaded before the list is cleared and
    // their cells go.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    list->clear();
    for (const p_activity_rankaward& band : info->awardlist) {
        host::UIListItem* item = list->addItem(band);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtTitle", lang(30103, chongBang::bandText(band.startrank, band.endrank)));
        engine::GameObject* awards = cell->find("nodeAwards");
        if (!awards) continue;
        const AwardList items = gameTools::analyzeAwardConfig(band.prizeid);
        // Awards past kMaxBandBoxes are not drawn, and a missing sid or count is passed on as 0.
        for (std::size_t i = 0; i < items.size() && i < chongBang::kMaxBandBoxes; ++i) {
            boxes_.push_back(loadAwardBox(awards, items[i].type, items[i].sid.value_or(0),
                                          items[i].num.value_or(0), {}, activityId_));
            showBoxEffect(boxes_.back(), true);
        }
    }
}

// The end time is read through entry(), so a changed one in the list takes effect at the next
// tick.
void UIChongBangGeRen::redrawCountdown() {
    chongBang::tickSettle(*this, awardInfo(), entry().endTime);
}

// The window may be closed before the reply comes. The handler therefore holds a weak pointer and
// its own copy of the id: the stored data is updated in any case, the drawing only if the window
// is still open.
void UIChongBangGeRen::claim() {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Rank_ActivityRankAwardGet(21, sid), [w = weak_from_this(), sid](const MsgData&) {
        // Marks the window's copy as claimed too, because entry() cannot refresh it if the race
        // has left the list.
        if (auto self = std::static_pointer_cast<UIChongBangGeRen>(w.lock()); self && self->isOpen())
            self->entry_.cangetrankaward = false;
        chongBang::claimFollowUp(awardInfo(), activityStore->getChongBangActivityById(sid));
        // Locked and tested again, as the window need not have survived the follow-up. init() has
        // to come after it, since entry() copies the listed entry anew.
        if (auto self = std::static_pointer_cast<UIChongBangGeRen>(w.lock()); self && self->isOpen())
            self->init();
    });
}

void UIChongBangGeRen::openRanking() {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Activity_GetRankList(8, sid, 1), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_GetRankList>(data);
        if (!reply) return;
        // The ranking is stored before the window opens, because UIChengFaRankList reads it from
        // the store in start(). Only the id is passed along, so that window runs in personal mode.
        activityStore->details.setChengFaRankListData(*reply);
        uiMgr->openUIWith("UIChengFaRankList", true, static_cast<std::int64_t>(sid));
    });
}

}  // namespace game
