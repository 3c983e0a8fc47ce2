#include "client/ui/activity/chongBangCommon.h"

#include "client/common/gameTools.h"
#include "client/message/activity/activityRankMsgs.h"

namespace game::chongBang {

namespace {
std::string dateOf(std::int64_t ms) {
    return gameTools::transDateFormat(ms, lang(30658));
}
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

std::optional<std::string> rowCountdown(const p_rank_activity& e) {
    switch (e.curState) {
        case 1:
            return lang(30101, timeLeftTo(e.accountTime));
        case 2:
            return lang(30108, timeLeftTo(e.endTime));
        case 3:
            return lang(14007);
        default:
            return std::nullopt;
    }
}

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

std::string bandText(std::int32_t startrank, std::int32_t endrank) {
    return startrank == endrank ? lang(30104, startrank) : lang(30105, startrank, endrank);
}

std::string settleCountdown(std::int16_t state, double countdown, std::int64_t endTimeMs) {
    if (state == rankAwardState::kOpen && countdown > 0) return lang(30101, gameTools::transHMS(countdown));
    return lang(30102) + ":" + timeLeftTo(endTimeMs);
}

}  // namespace game::chongBang
