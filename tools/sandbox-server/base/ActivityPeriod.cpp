/*
 * Keeps the one activity period of the process and converts between UTC days and milliseconds
 * since 1970. The period lives in a function-local optional: a value set beforehand wins,
 * otherwise the first read fixes the default from the system clock, and later reads return that
 * same value. Day arithmetic rounds down to 00:00 UTC, while the two countdowns round in opposite
 * directions.
 */
#include "ActivityPeriod.h"

#include <algorithm>

#include <chrono>
#include <cstdio>

namespace sandbox {

namespace {

std::optional<ActivityPeriod>& current() {
    static std::optional<ActivityPeriod> period;
    return period;
}

// An empty text yields 0 and nothing guards against overflow, so the caller must bound the length;
// parseDay passes at most four characters.
std::optional<int> digits(std::string_view text) {
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

ActivityPeriod periodFrom(std::int64_t firstDayMs) {
    // The second remainder keeps the offset into the day non-negative before 1970: for -1 it is
    // 86399999, so the start becomes -86400000, not 0.
    const std::int64_t start = firstDayMs - ((firstDayMs % kDayMs) + kDayMs) % kDayMs;
    return {start, start + 7 * kDayMs, start + 9 * kDayMs};
}

std::int64_t secondsUntil(std::int64_t ms, std::int64_t nowMs) {
    return ms > nowMs ? (ms - nowMs) / 1000 : 0;
}

ActivityPeriod periodStartedAt(std::int64_t nowMs) {
    return periodFrom(nowMs - kDaysPassed * kDayMs);
}

std::optional<std::int64_t> parseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> y = digits(text.substr(0, 4));
    const std::optional<int> m = digits(text.substr(5, 2));
    const std::optional<int> d = digits(text.substr(8, 2));
    if (!y || !m || !d || *y < 1970) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y},
                                           std::chrono::month{static_cast<unsigned>(*m)},
                                           std::chrono::day{static_cast<unsigned>(*d)}};
    // Catches dates whose digits are fine but which the calendar lacks, such as 2023-02-30.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date}.time_since_epoch().count() * kDayMs;
}

std::string dayText(std::int64_t ms) {
    const std::int64_t days = (ms - ((ms % kDayMs) + kDayMs) % kDayMs) / kDayMs;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return out;
}

const ActivityPeriod& activityPeriod() {
    std::optional<ActivityPeriod>& p = current();
    if (!p) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        p = periodStartedAt(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    return *p;
}

void setActivityPeriod(const ActivityPeriod& period) {
    current() = period;
}

std::int64_t ScriptClock::secondsTo(std::int64_t scriptedMs) const {
    const std::int64_t left = scriptedMs - at();
    // Adding 999 rounds up: 1 ms left gives 1 and 1001 ms give 2, whereas secondsUntil turns 1999
    // ms into 1.
    return left > 0 ? (left + 999) / 1000 : 0;
}

}  // namespace sandbox
