/*
 * Turns the entries and claim states of the rank rush windows into texts, button looks and
 * countdowns. The row countdown goes through a comparable key, from which the text is then made,
 * so key and text agree on the phase and the second. A race window draws its head from a
 * RankAwardHead, which tickSettle counts down in place and claimFollowUp marks claimed. Neither of
 * these redraws the button or the tag, so the caller has to draw the head again after a claim.
 */
#include "client/ui/activity/chongBangCommon.h"

#include "client/common/gameTools.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/framework/audioManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/ui/activity/UIChongBangMain.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

#include <cmath>

namespace game::chongBang {

namespace {
std::string dateOf(std::int64_t ms) {
    return gameTools::transDateFormat(ms, lang(30658));
}
// getRemainingTime works in seconds; the integer division drops the fraction first, so 1999 ms
// counts as second 1.
std::string timeLeftTo(std::int64_t ms) {
    return gameTools::transHMS(gameTools::getRemainingTime(static_cast<double>(ms / 1000)));
}
}  // namespace

std::string startLine(const ActivityEntryHead& e) {
    return lang(30659, dateOf(e.startTime));
}

std::string endLine(const ActivityEntryHead& e) {
    return lang(30660, dateOf(e.accountTime));
}

// Flooring makes the key change once a second: 12.9 and 12.2 seconds left both give 12, so a
// caller comparing keys can skip the frames between.
std::optional<RowCountdownKey> rowCountdownKey(const p_rank_activity& e) {
    auto counting = [&](std::int64_t ms) {
        return RowCountdownKey{e.curState, ms,
                               std::floor(gameTools::getRemainingTime(static_cast<double>(ms / 1000)))};
    };
    switch (e.curState) {
        case 1:
            return counting(e.accountTime);
        case 2:
            return counting(e.endTime);
        case 3:
            // Target and second are fixed at 0, so two ended keys compare equal and the ended text
            // needs drawing once.
            return RowCountdownKey{e.curState, 0, 0};
        default:
            return std::nullopt;
    }
}

std::optional<std::string> rowCountdown(const p_rank_activity& e) {
    const std::optional<RowCountdownKey> key = rowCountdownKey(e);
    if (!key) return std::nullopt;
    if (key->state == 3) return lang(14007);
    return lang(key->state == 1 ? 30101 : 30108, gameTools::transHMS(key->second));
}

// These are the entry fields rowCountdownKey uses; a field added there has to be compared here
// too.
bool countdownDiffers(const p_rank_activity& a, const p_rank_activity& b) {
    return a.curState != b.curState || a.accountTime != b.accountTime || a.endTime != b.endTime;
}

// The braces fill StateView by position (tip, buttonShown, buttonLit, claimedTag), so reordering
// its fields changes the meaning. A state without a case of its own gets the unlit button with
// text 30098.
StateView stateView(std::int16_t state) {
    switch (state) {
        case rankAwardState::kClaimed:
            return {"", false, false, true};
        case rankAwardState::kClaimable:
            return {"", true, true, false};
        case rankAwardState::kNothing:
            return {lang(30097), true, false, false};
        default:
            return {lang(30098), true, false, false};
    }
}

// Places 4 and 4 give the one-number text, 4 and 10 the range text with both.
std::string bandText(std::int32_t startrank, std::int32_t endrank) {
    return startrank == endrank ? lang(30104, startrank) : lang(30105, startrank, endrank);
}

// `countdown` is in seconds, `endTimeMs` in milliseconds. An open ranking with 90 left shows those
// 90 seconds; once the count reaches 0 the line turns to endTime, even if the state still says
// open.
std::string settleCountdown(std::int16_t state, double countdown, std::int64_t endTimeMs) {
    if (state == rankAwardState::kOpen && countdown > 0) return lang(30101, gameTools::transHMS(countdown));
    return lang(30102) + ":" + timeLeftTo(endTimeMs);
}

void drawRaceHead(UIBase& window, const p_rank_activity& e, const RankAwardHead* info,
                  const std::string& place) {
    using namespace rechargeWidgets;
    setText(window, "nodeWindow/txtDesc", e.describe);
    setText(window, "nodeWindow/txtStart", startLine(e));
    setText(window, "nodeWindow/txtEnd", endLine(e));
    // Without award information the tip, button, tag and place keep their previous look.
    if (!info) return;
    const StateView view = stateView(info->state);
    setText(window, "nodeWindow/txtTip", view.tip);
    setShown(window, "nodeWindow/btnAward", view.buttonShown);
    window.setButtonGray(node(window, "nodeWindow/btnAward"), !view.buttonLit);
    setShown(window, "nodeWindow/imgClaimed", view.claimedTag);
    setText(window, "nodeWindow/txtRank", place);
}

void tickSettle(UIBase& window, RankAwardHead* info, std::int64_t endTimeMs) {
    if (!info) return;
    // Each call takes off one frame's time, so call it once a frame for one head. The last step
    // may pass zero, 0.01 less 0.03 leaving -0.02; the count then rests there and settleCountdown
    // treats it as run out.
    if (info->state == rankAwardState::kOpen && info->countdown > 0) info->countdown -= RealDetalTime.get();
    rechargeWidgets::setText(window, "nodeWindow/txtCountdown",
                             settleCountdown(info->state, info->countdown, endTimeMs));
}

// Either pointer may be null. The entry's flag is cleared before bindPanel, so rows that read this
// entry are drawn with the new value.
void claimFollowUp(RankAwardHead* info, p_rank_activity* entry) {
    audioMgr->playSound("get");
    if (info) info->state = rankAwardState::kClaimed;
    if (entry) entry->cangetrankaward = false;
    auto list = uiMgr->getUIAs<UIChongBangMain>("UIChongBangMain");
    if (list && list->isOpen()) list->bindPanel();
}

void drawRankCell(engine::GameObject* cell, std::int32_t rank, const std::string& name, std::int64_t score,
                  std::string_view medalPrefix) {
    using namespace rechargeWidgets;
    const bool medal = rank >= 1 && rank <= 3;
    setShownIn(cell, "imgMedal", medal);
    if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
        img->sprite = std::string(medalPrefix) + std::to_string(rank);
    // The number is written even when empty, so a reused cell going from place 7 to place 2 loses
    // its old 7. A rank of 0 or below gets no medal and prints as a number.
    setTextIn(cell, "txtRank", medal ? std::string() : std::to_string(rank));
    setTextIn(cell, "txtName", name);
    setTextIn(cell, "txtScore", gameTools::bigNumberConvert(score));
}

}  // namespace game::chongBang
