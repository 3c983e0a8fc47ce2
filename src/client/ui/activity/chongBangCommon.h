#pragma once
// The texts the rank rush windows share: the period lines, the list row's countdown by phase, the
// race windows' claim-state view, own place, band titles and settlement countdown.

#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityRankMsgs.h"

#include "client/ui/UIBase.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::chongBang {

// A band shows at most this many award boxes.
inline constexpr std::size_t kMaxBandBoxes = 16;

// "开始时间：..." and "结束时间：..." of startTime and accountTime (milliseconds, local time).
std::string startLine(const ActivityEntryHead& e);
std::string endLine(const ActivityEntryHead& e);

// The list row's countdown line by phase: 1 to accountTime, 2 to endTime, 3 the ended text;
// none (the line is left as it is) for any other phase.
std::optional<std::string> rowCountdown(const p_rank_activity& e);
// What that line is drawn from: the phase, the moment counted to and the whole seconds left to
// it (NaN, never equal, when the clock gives no number); none where the line is left as it is.
struct RowCountdownKey {
    std::int16_t state = 0;
    std::int64_t target = 0;
    double second = 0;
    bool operator==(const RowCountdownKey&) const = default;
};
std::optional<RowCountdownKey> rowCountdownKey(const p_rank_activity& e);
// Whether two entries differ in a field the row's countdown reads.
bool countdownDiffers(const p_rank_activity& a, const p_rank_activity& b);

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

// The race windows' head: description, period, the claim state's tip, button and tag, and the
// own place line `place`; without award information only the entry's lines.
void drawRaceHead(UIBase& window, const p_rank_activity& e, const RankAwardHead* info,
                  const std::string& place);
// A frame of the race windows' countdown line: the settlement countdown runs down while the
// ranking is open.
void tickSettle(UIBase& window, RankAwardHead* info, std::int64_t endTimeMs);

// What every claiming race window does on a successful claim, before it redraws itself: the
// sound, the stored state claimed, the entry's red-dot flag cleared (when the race is still
// listed) and the open list window's rows drawn again.
void claimFollowUp(RankAwardHead* info, p_rank_activity* entry);

// A ranking row: places 1 to 3 a medal (sprite `medalPrefix` followed by the place) and no
// number, other places the number; then the name and the score in the big-number form.
void drawRankCell(engine::GameObject* cell, std::int32_t rank, const std::string& name, std::int64_t score,
                  std::string_view medalPrefix);

}  // namespace game::chongBang
