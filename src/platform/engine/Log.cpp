#include "platform/engine/Log.h"

#include "platform/engine/Context.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
std::shared_ptr<spdlog::logger> makeStderrLogger() {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
    auto logger = std::make_shared<spdlog::logger>("engine", sink);
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::trace);
    return logger;
}
}  // namespace

Logger::Logger() : sink_(makeStderrLogger()) {}
Logger::~Logger() = default;

bool Logger::setFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
        auto logger = std::make_shared<spdlog::logger>("engine", sink);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::trace);
        sink_ = logger;
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        write(LogLevel::Error, std::string("cannot open log file ") + path + ": " + e.what());
        return false;
    }
}

void Logger::write(LogLevel level, std::string_view text) {
    if (capture_) {
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
        lines_.push_back(std::string(tag) + std::string(text));
    }
    if (quiet_ || !sink_) return;
    switch (level) {
        case LogLevel::Info: sink_->info("{}", text); break;
        case LogLevel::Warning: sink_->warn("{}", text); break;
        case LogLevel::Error: sink_->error("{}", text); break;
    }
}

bool Logger::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void log(LogLevel level, std::string_view text) { Context::current().get<Logger>().write(level, text); }

}  // namespace engine
