/*
 * Writes each message to standard error as one line with the UTC time of day, milliseconds and
 * level in front; the three public functions differ only in the level word.
 */
#include "SandboxLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace sandbox {

namespace {

void write(const char* level, std::string_view text) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const long ms = static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char prefix[64];
    const int n = std::snprintf(prefix, sizeof prefix, "[%02d:%02d:%02d.%03ld] [sandbox] [%s] ", tm.tm_hour,
                                tm.tm_min, tm.tm_sec, ms, level);
    // A negative snprintf result means a failed format; the line then goes out without a prefix.
    std::string line(prefix, n > 0 ? static_cast<std::size_t>(n) : 0);
    line.append(text);
    line.push_back('\n');
    // The line is assembled first and written in one call, then flushed so it shows at once.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void logInfo(std::string_view text) {
    write("info", text);
}
void logWarning(std::string_view text) {
    write("warning", text);
}
void logError(std::string_view text) {
    write("error", text);
}

}  // namespace sandbox
