#include "platform/engine/Log.h"

#include "platform/engine/Components.h"
#include "platform/engine/Context.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Lines are formatted into memory and written with one system call at the end of each frame
// (Engine::endFrame), at once for an error, whenever 64 KiB are waiting, and when the logger goes:
// the message log writes a line for every message, and one write per line costs more than the
// message's whole dispatch.
class BufferedFdSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    BufferedFdSink(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~BufferedFdSink() override {
        writeOut();
        if (owned_) ::close(fd_);
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        formatter_->format(msg, pending_);
        if (pending_.size() >= kFlushAt) writeOut();
    }
    void flush_() override { writeOut(); }

private:
    void writeOut() {
        const char* p = pending_.data();
        std::size_t left = pending_.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // nowhere to write the log: drop it rather than stop the client
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        pending_.clear();
    }

    int fd_;
    bool owned_;
    spdlog::memory_buf_t pending_;
};

std::shared_ptr<spdlog::logger> makeLogger(int fd, bool owned) {
    auto logger = std::make_shared<spdlog::logger>("engine", std::make_shared<BufferedFdSink>(fd, owned));
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::err);
    return logger;
}

}  // namespace

Logger::Logger() : sink_(makeLogger(STDERR_FILENO, false)) {}
Logger::~Logger() = default;

bool Logger::setFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        write(LogLevel::Error, "cannot open log file " + path + ": " + std::strerror(errno));
        return false;
    }
    flush();
    sink_ = makeLogger(fd, true);
    return true;
}

void Logger::write(LogLevel level, std::string_view tagged) {
    // A quiet log that keeps no lines has nothing to write (the fuzz targets' log: a hostile
    // input may log on every read).
    if (!capture_ && (quiet_ || !sink_)) return;
    // The log is plain text: rich-text tags (an error's colour) are dropped as a label drops them.
    const bool hasTags = tagged.find('<') != std::string_view::npos;
    const std::string plain = hasTags ? stripRichText(tagged) : std::string();
    const std::string_view text = hasTags ? std::string_view(plain) : tagged;
    if (capture_) {
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
        std::string line(tag);
        line.append(text);
        lines_.push_back(std::move(line));
    }
    if (quiet_ || !sink_) return;
    ++written_;
    const spdlog::level::level_enum l = level == LogLevel::Error     ? spdlog::level::err
                                        : level == LogLevel::Warning ? spdlog::level::warn
                                                                     : spdlog::level::info;
    sink_->log(l, spdlog::string_view_t(text.data(), text.size()));
}

void Logger::flush() {
    // Called at the end of every frame; most frames log nothing.
    if (!sink_ || written_ == flushedAt_) return;
    flushedAt_ = written_;
    sink_->flush();
}

bool Logger::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void log(LogLevel level, std::string_view text) {
    Context::current().get<Logger>().write(level, text);
}

}  // namespace engine
