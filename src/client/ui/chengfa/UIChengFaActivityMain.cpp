/*
 * Draws one punishment activity from two sources, its t_activity row for texts and daily hours and
 * the activityStore entry for dates, state and the red dot, and sends the player on to four
 * further windows. Opening stores the activity id, wires the buttons, hooks the window into the
 * store's redraw slot and draws once; later pushes run the same drawing again. Each way onward
 * sends a request, stores its reply in activityStore->details and only then opens the next window,
 * so that window finds its data in place. A reply of another type opens nothing.
 */
#include "client/ui/chengfa/UIChengFaActivityMain.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

namespace game {

GAME_REGISTER_UI(UIChengFaActivityMain, .resName = "uiChengFaActivityMain", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kEnter = "nodeWindow/btnEnter";
constexpr std::string_view kItemShop = "nodeWindow/btnItemShop";
constexpr std::string_view kRankAward = "nodeWindow/btnRankAward";

// An empty text for a full hour, so the hours line shows no zero minutes: 0 gives "", 30 gives
// "30" followed by lang(30076).
std::string minutePart(int minute) {
    return minute == 0 ? std::string() : std::to_string(minute) + lang(30076);
}
}  // namespace

// The pointer form of any_cast yields null on a type mismatch, so the id has to be passed as
// std::int64_t; a plain int would leave activityId_ at 0, as would a missing argument.
void UIChengFaActivityMain::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    addClickByPath(kEnter, [this](engine::GameObject&) { enter(); });
    addClickByPath(kItemShop, [this](engine::GameObject&) { openItemShop(); });
    addClickByPath("nodeWindow/btnScoreExchange", [this](engine::GameObject&) { openScoreExchange(); });
    addClickByPath(kRankAward, [this](engine::GameObject&) { openRankAwards(); });
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaActivityMain"); });
    setText(*this, std::string(kItemShop) + "/txt", lang(30103, lang(14140)));
    setText(*this, "nodeWindow/btnScoreExchange/txt", lang(14141));
    setText(*this, std::string(kRankAward) + "/txt", lang(14142));
    // The store's callback can outlive the window object, so it holds a weak pointer and draws
    // only if the window still exists and is open.
    activityStore->redraws.chengFaActivityMain = [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIChengFaActivityMain>(w.lock());
        if (self && self->isOpen()) self->bindPanel();
    };
    bindPanel();
}

// Empties the redraw slot that start filled, so later pushes no longer reach this window.
void UIChengFaActivityMain::onClear() {
    activityStore->redraws.chengFaActivityMain = nullptr;
}

// Runs on opening and again on each push, so it must stand being repeated. The config part and the
// store part are drawn independently: a missing row is logged and skips the texts, a missing entry
// leaves dates, red dot and enter button untouched.
void UIChengFaActivityMain::bindPanel() {
    const config::Row* row = t_activity[activityId_];
    const p_chengfa_activity* entry =
        activityStore->getChengFaActivityById(static_cast<std::int32_t>(activityId_));
    if (!row) gameTools::logError("UIChengFaActivityMain: no t_activity row " + std::to_string(activityId_));
    if (row) {
        if (auto* img = getCom<engine::Image>("nodeWindow/imgBg"))
            img->sprite = std::string(row->getText("bgImg"));
        const std::string title = lang(14672, lang(row->getInt("name")));
        setText(*this, "nodeWindow/txtTitle", title);
        setText(*this, "nodeWindow/txtDescTitle", title);
        setText(*this, "nodeWindow/txtDesc", lang(row->getInt("activityDes")));
    }
    const chengFa::DailyWindow daily = chengFa::dailyWindow(row);
    // With a window from 10:00 to 22:30 the arguments are 10, "", 22 and "30" plus lang(30076).
    if (daily.valid)
        setText(*this, "nodeWindow/txtHours",
                lang(30074, daily.startHour, minutePart(daily.startMinute), daily.endHour,
                     minutePart(daily.endMinute)));
    // Everything below reads the store entry, so the config texts are drawn before this return.
    if (!entry) return;
    setText(*this, "nodeWindow/txtDates",
            lang(30073, gameTools::transDateFormat(entry->startTime, lang(30072)),
                 gameTools::transDateFormat(entry->accountTime, lang(30072))));
    refreshRankAwardRedTips();
    // State 2 relabels the enter button and hides the item shop, and enter() refuses that state
    // too. State 1 shows the shop again, which matters when a push redraws an open window. Other
    // states are logged and keep the button as it was.
    if (entry->curState == 2) {
        setText(*this, std::string(kEnter) + "/txt", lang(14672, lang(30075)));
        setShown(*this, kItemShop, false);
    } else if (entry->curState == 1) {
        // Outside the daily hours the button carries the hours instead of the enter text. Here
        // minutes go in as plain numbers, so 10:00 to 22:30 passes 10, 0, 22, 30.
        const bool inside = chengFa::insideDailyWindow(daily, gameDataManager->serverTime);
        setText(*this, std::string(kEnter) + "/txt",
                lang(14672, inside ? lang(30077)
                                   : lang(35579, daily.startHour, daily.startMinute, daily.endHour,
                                          daily.endMinute)));
        setShown(*this, kItemShop, true);
    } else {
        gameTools::logError(lang(30078) + std::to_string(entry->curState));
    }
}

// Looks the entry up itself, so it can be called without bindPanel; without an entry the dot is
// hidden.
void UIChengFaActivityMain::refreshRankAwardRedTips() {
    const p_chengfa_activity* entry =
        activityStore->getChengFaActivityById(static_cast<std::int32_t>(activityId_));
    setShown(*this, std::string(kRankAward) + "/imgRed", entry && entry->cangetrankaward);
}

void UIChengFaActivityMain::enter() {
    const p_chengfa_activity* entry =
        activityStore->getChengFaActivityById(static_cast<std::int32_t>(activityId_));
    if (!entry || entry->curState == 2) return;
    // Checked again at the click, because server time moves on after the button was drawn and the
    // label may be out of date.
    if (!chengFa::insideDailyWindow(chengFa::dailyWindow(t_activity[activityId_]),
                                    gameDataManager->serverTime))
        return;
    // The id is copied for the reply, which may arrive after this window is gone; the callback
    // therefore never touches this.
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_GetPunishInfo(2, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_GetPunishInfo>(data);
                           if (!reply) return;
                           activityStore->details.set(DetailSlot::chengfaActivityData, *reply);
                           uiMgr->openUIWith("UIChengFaActivityFight", true, id);
                       });
}

void UIChengFaActivityMain::openItemShop() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_ActivityItemGet(9, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_ActivityItemGet>(data);
                           if (!reply) return;
                           activityStore->details.set(DetailSlot::chengfaItemShopData, *reply);
                           uiMgr->openUIWith("UIChengFaActivityShop", true, id);
                       });
}

void UIChengFaActivityMain::openScoreExchange() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_GetFightShop(4, static_cast<std::int32_t>(id)), [id](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_GetFightShop>(data);
        if (!reply) return;
        activityStore->details.set(DetailSlot::chengfaShopData, *reply);
        uiMgr->openUIWith("UIChengFaScoreExChange", true, id);
    });
}

// Unlike the other replies, this one goes through its own setter instead of a DetailSlot. It is
// stored before the window opens.
void UIChengFaActivityMain::openRankAwards() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_RankAwardInfo(6, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_RankAwardInfo>(data);
                           if (!reply) return;
                           activityStore->details.setChengFaRankAwardData(*reply);
                           uiMgr->openUIWith("UIChengFaRankAward", true, id);
                       });
}

}  // namespace game
