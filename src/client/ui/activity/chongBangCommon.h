#pragma once
// The texts the rank rush windows share: the period lines, the list row's countdown by phase, the
// race windows' claim-state view, own place, band titles and settlement countdown.

#include "client/message/activity/activityMsgs.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game::chongBang {

// A band shows at most this many award boxes.
inline constexpr std::size_t kMaxBandBoxes = 16;

// "开始时间：..." and "结束时间：..." of startTime and accountTime (milliseconds, local time).
std::string startLine(const ActivityEntryHead& e);
std::string endLine(const ActivityEntryHead& e);

// The list row's countdown line by phase: 1 to accountTime, 2 to endTime, 3 the ended text;
// none (the line is left as it is) for any other phase.
std::optional<std::string> rowCountdown(const p_rank_activity& e);

// What the claim state shows in a race window.
struct StateView {
    std::string tip;
    bool buttonShown = false;
    bool buttonLit = false;
    bool claimedTag = false;
};
StateView stateView(std::int16_t state);

// Band title: one place, or a range of places.
std::string bandText(std::int32_t startrank, std::int32_t endrank);

// The race window's countdown line: while the ranking is open and its countdown runs, the time to
// the settlement; afterwards the time to endTime.
std::string settleCountdown(std::int16_t state, double countdown, std::int64_t endTimeMs);

}  // namespace game::chongBang
