#pragma once
// The engine log. Everything goes to standard error (or a file given with --log); standard output
// belongs to the console. Tests switch on capture to see what was logged. Lines are written out at
// the end of every frame, at once for an error, and when the logger goes (flush()).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Logger {
public:
    Logger();
    ~Logger();

    void write(LogLevel level, std::string_view text);
    // Writes out the lines still held in memory.
    void flush();
    // Sends the log to a file instead of standard error; false when the file cannot be opened.
    bool setFile(const std::string& path);
    // Keeps every line in memory as well (tests).
    void setCapture(bool on) { capture_ = on; }
    // Stops writing to stderr or the file (tests that expect a flood of errors).
    void setQuiet(bool on) { quiet_ = on; }
    const std::vector<std::string>& captured() const { return lines_; }
    // Lines handed to the file or stderr so far (benchmarks check their work with it).
    std::uint64_t written() const { return written_; }
    bool contains(std::string_view fragment) const;
    void clearCaptured() { lines_.clear(); }

private:
    std::shared_ptr<spdlog::logger> sink_;
    std::vector<std::string> lines_;
    bool capture_ = false;
    bool quiet_ = false;
    std::uint64_t written_ = 0;
    std::uint64_t flushedAt_ = 0;  // written_ at the last flush: nothing new, nothing to do
};

// Writes to the current context's logger.
void log(LogLevel level, std::string_view text);
inline void logInfo(std::string_view text) {
    log(LogLevel::Info, text);
}
inline void logWarning(std::string_view text) {
    log(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
    log(LogLevel::Error, text);
}

}  // namespace engine
