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

// The sandbox's period: the one set last, or else the default for the moment of the first call.
const ActivityPeriod& activityPeriod();
void setActivityPeriod(const ActivityPeriod& period);

}  // namespace sandbox
