/*
 * Measures times against the server clock and writes times, dates and large amounts as display
 * text. Millisecond timestamps are first brought to seconds, the unit of the server clock, and
 * calendar questions go through the engine clock's local time. Counts pass through wholeOf, so odd
 * floating-point values cannot break an integer conversion. The wording comes from language rows,
 * chosen by testing the largest unit first. Configured dates take a separate path: they are parsed
 * into TimeInfo fields and compared field by field, without the clock.
 */
#include "client/common/gameTools.h"

#include "client/gameData/gameDataManager.h"
#include "platform/engine/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace game {

namespace {

engine::Clock& clock() {
    return engine::Context::current().get<engine::Clock>();
}

double serverTime() {
    return gameDataManager->serverTime;
}

// Whole seconds of a millisecond timestamp, rounded down (also for moments before the epoch).
std::int64_t msToSeconds(std::int64_t ms) {
    // Plain division would round -1 ms up to 0; this gives -1, and -1000 gives -1 while -1001
    // gives -2. Adding 1 before negating also keeps INT64_MIN from overflowing.
    return ms >= 0 ? ms / 1000 : -((-(ms + 1)) / 1000) - 1;
}

// A number of seconds as a whole count, fraction dropped; clamped so a wild value cannot overflow.
std::int64_t wholeOf(double v) {
    // NaN and both infinities count as 0, since casting them to an integer is undefined.
    if (!std::isfinite(v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    // Rounds down, not toward zero: -0.5 becomes -1.
    return static_cast<std::int64_t>(std::floor(v));
}

constexpr double kMonth = 2592000.0;  // 30 days
constexpr double kDay = 86400.0;
constexpr double kHour = 3600.0;
constexpr double kMinute = 60.0;

// The integer and up to three decimals of q / 1000 (q >= 0), trailing zeros and a bare point
// dropped: 1234 -> "1.234", 1500 -> "1.5", 1000 -> "1".
std::string thousandths(std::int64_t q) {
    std::string out = std::to_string(q / 1000);
    const int frac = static_cast<int>(q % 1000);
    if (frac == 0) return out;
    char digits[8];
    // The padding keeps leading zeros: 1050 has the remainder 50, written "050" and trimmed to
    // "05", which gives "1.05" and not "1.5".
    std::snprintf(digits, sizeof digits, "%03d", frac);
    std::string f = digits;
    while (!f.empty() && f.back() == '0') f.pop_back();
    return out + "." + f;
}

}  // namespace

namespace gameTools {

std::string transHMS(double second) {
    std::int64_t s = wholeOf(second);
    // A countdown that has run out shows 00:00:00 rather than negative parts.
    if (s < 0) s = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buf;
}

std::string transDateFormat(std::int64_t t, std::string_view format) {
    if (format.empty()) return {};
    const std::tm local = clock().localTime(msToSeconds(t));
    // strftime needs a terminated string, which a string_view does not promise.
    const std::string fmt(format);
    // strftime gives 0 both for an empty result and for a short buffer: grow a few times, then
    // accept the empty result.
    for (std::size_t size = 64; size <= 8192; size *= 4) {
        std::string out(size, '\0');
        const std::size_t n = std::strftime(out.data(), out.size(), fmt.c_str(), &local);
        if (n > 0) {
            out.resize(n);
            return out;
        }
    }
    return {};
}

double getRemainingTime(double t) {
    return t - serverTime();
}

double timeDiff(double t1, double t2) {
    return t2 - t1;
}

bool isSameDay(double t1, double t2) {
    const std::tm a = clock().localTime(wholeOf(t1));
    const std::tm b = clock().localTime(wholeOf(t2));
    // Compares calendar dates, not distance: 23:59 and 00:01 two minutes later are different days.
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

double getRestOfToday(std::int64_t createTimeMs) {
    std::tm day = clock().localTime(msToSeconds(createTimeMs));
    // Midnight is built from calendar fields, so a day that is not 24 hours long needs no special
    // case. For a timestamp at 22:00 and a server clock at 23:00 the same evening, the result is
    // 3600.
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_mday += 1;  // normalised by the conversion
    const std::int64_t midnight = clock().fromLocalTime(day);
    return static_cast<double>(midnight) - serverTime();
}

double getRestOfToday() {
    return getRestOfToday(gameDataManager->playerInfo.createTime);
}

std::string bigNumberConvertImpl(std::int64_t value, bool item) {
    // The quotient is in thousandths of the unit: 123,456,789 / 100,000 is 1234, shown as "1.234".
    // This test comes first because large item counts would also pass the next one.
    if (value >= 100'000'000) return lang(30005, thousandths(value / 100'000));
    // 12,345 / 10 is 1234, so the text reads "1.234" ten-thousands.
    if (item && value >= 10'000) return lang(30006, thousandths(value / 10));
    return std::to_string(value);
}

std::string bigNumberConvertImpl(double value, bool item) {
    if (!std::isfinite(value)) {
        logError("bigNumberConvert: not a number");
        return "0";
    }
    const double v = std::floor(value);
    // Values that fit take the integer overload, so both types give the same text. Flooring first
    // makes -0.5 into -1.
    if (v < 9.2e18 && v > -9.2e18) return bigNumberConvertImpl(static_cast<std::int64_t>(v), item);
    if (v < 0) return numberToText(v);
    // Beyond 64 bits: the same truncation on the floating-point value.
    const double q = std::floor(v / 100'000);
    // The largest double has 309 digits before the point, so 400 bytes hold it.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(q / 1000));
    std::string text = buf;
    const int frac = static_cast<int>(std::fmod(q, 1000));
    if (frac != 0) {
        std::snprintf(buf, sizeof buf, "%03d", frac);
        std::string f = buf;
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return lang(30005, text);
}

std::string translateTime(std::int64_t time) {
    const double elapsed = serverTime() - static_cast<double>(msToSeconds(time));
    const std::int64_t days = wholeOf(elapsed / kDay);
    // Rows by whole days: over 30, then 8 to 30, then 1 to 7 with the count. Anything less falls
    // through to hours and minutes.
    if (days > 30) return lang(30007);
    if (days >= 8) return lang(30008);
    if (days >= 1) return lang(30009, days);
    const std::int64_t hours = wholeOf(elapsed / kHour);
    if (hours >= 1) return lang(30010, hours);
    const std::int64_t minutes = wholeOf(elapsed / kMinute);
    // At least 1 is shown, also when the timestamp lies ahead of the server clock and the count is
    // negative.
    return lang(30011, minutes > 1 ? minutes : std::int64_t{1});
}

}  // namespace gameTools

// The comparisons are strict, so exactly 3600 seconds reads as 60 minutes and exactly 86400 as 24
// hours. Each count is therefore at least 1.
std::string getPastTimeDesc(double seconds) {
    if (seconds > kMonth) return std::to_string(wholeOf(seconds / kMonth)) + lang(30370);
    if (seconds > kDay) return std::to_string(wholeOf(seconds / kDay)) + lang(30371);
    if (seconds > kHour) return std::to_string(wholeOf(seconds / kHour)) + lang(30372);
    if (seconds > kMinute) return std::to_string(wholeOf(seconds / kMinute)) + lang(30373);
    return lang(30374);
}

std::string getYamenPastTimeDesc(std::int64_t t) {
    const double seconds = serverTime() - static_cast<double>(t) / 1000.0;
    if (seconds > kMonth) return std::to_string(wholeOf(seconds / kMonth)) + lang(30370);
    if (seconds > kDay) return std::to_string(wholeOf(seconds / kDay)) + lang(30371);
    return gameTools::transDateFormat(t, "%H:%M:%S");
}

std::optional<TimeInfo> getTimeInfoFromString(std::string_view str) {
    std::vector<std::string> parts;
    // Skipping empty pieces lets several blanks stand between date and time; pieces after the
    // second are ignored.
    for (auto& p : splitToString(str, " "))
        if (!p.empty()) parts.push_back(std::move(p));
    const auto fail = [&]() -> std::optional<TimeInfo> {
        gameTools::logError("getTimeInfoFromString: \"" + std::string(str) + "\" is not a date and a time");
        return std::nullopt;
    };
    if (parts.size() < 2) return fail();
    const auto date = splitToInt(parts[0], "-");
    const auto time = splitToInt(parts[1], ":");
    if (date.size() != 3 || time.size() != 3) return fail();
    int values[6];
    for (int i = 0; i < 3; ++i) {
        // Each optional is tested before it is read. The limits make the int casts below lossless;
        // they do not check the calendar.
        if (!date[i] || !time[i] || *date[i] < -99999 || *date[i] > 99999 || *time[i] < 0 || *time[i] > 99)
            return fail();
        values[i] = static_cast<int>(*date[i]);
        values[3 + i] = static_cast<int>(*time[i]);
    }
    return TimeInfo{values[0], values[1], values[2], values[3], values[4], values[5]};
}

// Only the sign is comparable between calls: 2019-12-31 against 2020-01-01 gives -1, from the year
// alone.
int compareTimeInfo(const TimeInfo& t1, const TimeInfo& t2) {
    if (t1.year != t2.year) return t1.year - t2.year;
    if (t1.month != t2.month) return t1.month - t2.month;
    if (t1.day != t2.day) return t1.day - t2.day;
    if (t1.hour != t2.hour) return t1.hour - t2.hour;
    if (t1.minute != t2.minute) return t1.minute - t2.minute;
    return t1.second - t2.second;
}

}  // namespace game
