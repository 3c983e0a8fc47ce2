/*
 * Shows the hunt's dates and entry state, and leads on to the hunt, the shop and the rank awards.
 * Each of the three ways sends a request, puts the reply in the store and then opens the next
 * window with the activity id, so that window finds its data ready. start chooses the caption of
 * the enter button from the player's grade and the activity's state, and turns on the countdown
 * that tick writes.
 */
#include "client/ui/yaohou/UIYaohouRukou.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yaohou/yaohouViews.h"

namespace game {

GAME_REGISTER_UI(UIYaohouRukou, .resName = "uiYaohouRukou", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kDates = "nodeWindow/txtDates";

// Narrows the id to the 32 bits the store looks up by. Callers test the result, as there may be no
// entry for the id.
p_chengfa_activity* huntEntry(std::int64_t id) {
    return activityStore->getYaohouActivityBySid(static_cast<std::int32_t>(id));
}
}  // namespace

void UIYaohouRukou::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    // Cleared on each start, so a countdown from an earlier opening does not overwrite the dates
    // written below.
    counting_ = false;
    addClickByPath("nodeWindow/btnEnter", [this](engine::GameObject&) { enter(); });
    addClickByPath("nodeWindow/btnShop", [this](engine::GameObject&) { sendGetShopPanelData(); });
    addClickByPath("nodeWindow/btnRankAward", [this](engine::GameObject&) { openAwards(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIYaohouRukou"); });
    refreshRankAwardRedTips();
    const config::Row* row = t_activity[activityId_];
    setText(*this, "nodeWindow/txtDesc", row ? lang(row->getInt("activityDes")) : std::string());
    const p_chengfa_activity* e = huntEntry(activityId_);
    if (e)
        setText(*this, kDates,
                lang(15266, gameTools::transDateFormat(e->startTime, lang(30094)),
                     gameTools::transDateFormat(e->accountTime, lang(30094))));
    setText(*this, "nodeWindow/txtHours", lang(15253, 9, 22));
    setText(*this, "nodeWindow/txtDetail", lang(15252));
    setText(*this, "nodeWindow/btnShop/txt", lang(14140));
    setText(*this, "nodeWindow/btnRankAward/txt", lang(14142));
    // The order matters: too low a grade wins over the activity's state and starts no countdown. A
    // state other than 1 or 2 leaves the caption unwritten.
    if (gameDataManager->getGrade() < yaohou::kMinGrade) {
        setText(*this, "nodeWindow/btnEnter/txt", lang(30103, lang(15265)));
    } else if (e && e->curState == 2) {
        setText(*this, "nodeWindow/btnEnter/txt", lang(30103, lang(30075)));
        counting_ = true;
    } else if (e && e->curState == 1) {
        const chengFa::DailyWindow w = chengFa::dailyWindow(row);
        // In state 1 the caption depends on the server's time, not the device's: outside the daily
        // window it names the start and end hours instead.
        const bool inside = chengFa::insideDailyWindow(w, gameDataManager->serverTime);
        setText(*this, "nodeWindow/btnEnter/txt",
                lang(30103, inside ? lang(13205) : lang(15262, w.startHour, w.endHour)));
    }
    startTick(&UIYaohouRukou::tick);
}

void UIYaohouRukou::tick() {
    const p_chengfa_activity* e = huntEntry(activityId_);
    // The state is read afresh, so the countdown stops as soon as the entry leaves state 2, even
    // though counting_ stays set.
    if (!counting_ || !e || e->curState != 2) return;
    // endTime is in milliseconds and serverTime in seconds. An endTime of 90500 becomes 90 by
    // whole division, so at server time 30 there are 60 seconds left.
    const double left = static_cast<double>(e->endTime / 1000) - gameDataManager->serverTime;
    setText(*this, kDates, lang(15260, gameTools::transHMS(left)));
}

void UIYaohouRukou::refreshRankAwardRedTips() {
    const p_chengfa_activity* e = huntEntry(activityId_);
    setShown(*this, "nodeWindow/btnRankAward/imgRed", e && e->cangetrankaward);
}

// Checks the grade again at the click, with a message; state 2 returns silently, since the
// countdown is already on show.
void UIYaohouRukou::enter() {
    if (gameDataManager->getGrade() < yaohou::kMinGrade) {
        alert(lang(15265));
        return;
    }
    const p_chengfa_activity* e = huntEntry(activityId_);
    if (e && e->curState == 2) return;
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Explore_MainInfoGet(31, static_cast<std::int32_t>(id)), [id](const MsgData& data) {
        const auto* reply = msgAs<sc_Explore_MainInfoGet>(data);
        if (!reply) return;
        // Must come before the window opens, because its start takes the main information from the
        // store.
        yaohou::storeHuntMainInfo(*reply);
        uiMgr->openUIWith("UIYaohouMain", true, id);
    });
}

// Also called by the hunt window's shop button while this window is open. The callback holds the
// id alone, so the shop opens even if the entrance has closed before the reply.
void UIYaohouRukou::sendGetShopPanelData() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_ExploreActivityItemGet(37, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_ExploreActivityItemGet>(data);
                           if (!reply) return;
                           activityStore->details.set(DetailSlot::yaohouActivityShopData, *reply);
                           uiMgr->openUIWith("UIYaohouShop", true, id);
                       });
}

void UIYaohouRukou::openAwards() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_RankAwardInfo(6, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_RankAwardInfo>(data);
                           if (!reply) return;
                           activityStore->details.setYaohouActivityPersonalRankAwardData(*reply);
                           uiMgr->openUIWith("UIYaohouAward", true, id);
                       });
}

}  // namespace game
