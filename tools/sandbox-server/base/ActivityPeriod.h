#pragma once
// The running activities' period: the activity list's entries and the cross-server rank rush
// run a week from its first day (00:00 UTC) and pay out for two days after. By default the
// first day lies two days before the day the sandbox started, since the scripted data has the
// activities under way (countdowns, rounds, rankings); `--epoch-day YYYY-MM-DD` pins it, so a
// run or a test that compares dates sees the same ones on every day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

struct ActivityPeriod {
    std::int64_t startMs = 0;     // the first day, 00:00 UTC
    std::int64_t endMs = 0;       // a week later: the activities' end
    std::int64_t awardEndMs = 0;  // two days after the end: the last day to take awards
};

inline constexpr std::int64_t kDayMs = 86'400'000;
// Days of the period the scripted data has behind it when the sandbox starts.
inline constexpr int kDaysPassed = 2;

// The period that begins at the 00:00 UTC of firstDayMs's day.
ActivityPeriod periodFrom(std::int64_t firstDayMs);
// The default period of a sandbox started at nowMs: its day minus kDaysPassed.
ActivityPeriod periodStartedAt(std::int64_t nowMs);
// "YYYY-MM-DD" (a real calendar date from 1970) as milliseconds at 00:00 UTC; nullopt otherwise.
std::optional<std::int64_t> parseDay(std::string_view text);
// The UTC day of a moment as "YYYY-MM-DD".
std::string dayText(std::int64_t ms);

// Seconds from nowMs to a moment of the period (whole seconds, the one under way dropped), none
// once it passed: the countdown the activity list and the activities' own replies give alike.
std::int64_t secondsUntil(std::int64_t ms, std::int64_t nowMs);

// The sandbox's period: the one set last, or else the default for the moment of the first call.
const ActivityPeriod& activityPeriod();
void setActivityPeriod(const ActivityPeriod& period);

// The scripted contests' clock (the cross-server rank rush, the server war and the rank rush
// 108): the world's, moved on by what the control command `activity` added. Their moments lie
// at the week's end; a reply gives each as the world's clock reads it, so a countdown and the
// moment it counts to agree in every reply, and time passing moves both alike.
struct ScriptClock {
    std::int64_t nowMs = 0;    // the world's
    std::int64_t aheadMs = 0;  // what `activity` added
    std::int64_t at() const { return nowMs + aheadMs; }
    // A scripted moment as the world's clock reads it.
    std::int64_t world(std::int64_t scriptedMs) const { return scriptedMs - aheadMs; }
    // Whole seconds until a scripted moment, a started second counted, none once it passed.
    std::int64_t secondsTo(std::int64_t scriptedMs) const;
};

}  // namespace sandbox
