/*
 * Keeps frame-based time: beginFrame() or advance() moves realtime_ and sets delta_, and the
 * virtual and manual wall clocks are wallBase_ plus realtime_, so moving a frame moves them too.
 * In real mode the wall clock is read afresh from the system at each call, apart from the frame.
 * Local times go through the device's zone or, once fixedZone_ is set, through UTC shifted by
 * utcOffset_.
 */
#include "platform/engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

Clock::Clock() : start_(std::chrono::steady_clock::now()) {}

Clock Clock::makeVirtual(double frameStep) {
    Clock c;
    c.mode_ = Mode::Virtual;
    // A step of zero or below would leave virtual time standing still, so it falls back to a
    // sixtieth of a second.
    c.step_ = frameStep > 0 ? frameStep : 1.0 / 60.0;
    c.wallBase_ = static_cast<double>(std::time(nullptr));
    return c;
}

Clock Clock::makeManual(double wallClockStart) {
    Clock c;
    c.mode_ = Mode::Manual;
    c.wallBase_ = wallClockStart;
    c.fixedZone_ = true;
    return c;
}

void Clock::beginFrame() {
    switch (mode_) {
        case Mode::Real: {
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
            delta_ = now > realtime_ ? now - realtime_ : 0.0;
            realtime_ = now > realtime_ ? now : realtime_;
            break;
        }
        case Mode::Virtual:
            delta_ = step_;
            realtime_ += step_;
            break;
        // Manual time moves through advance() alone; delta_ keeps what the last advance() set.
        case Mode::Manual: break;
    }
}

int Clock::networkWaitMs() const {
    if (mode_ != Mode::Virtual) return 0;
    // Rounded up to whole milliseconds: a step of 1/60 s gives 17, and a step of 0.25 s is cut to
    // 100.
    return std::clamp(static_cast<int>(std::ceil(step_ * 1000.0)), 1, 100);
}

void Clock::advance(double dt) {
    if (dt < 0) dt = 0;
    delta_ = dt;
    realtime_ += dt;
}

double Clock::wallClock() const {
    if (mode_ == Mode::Real) {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    return wallBase_ + realtime_;
}

std::int64_t Clock::wallClockSeconds() const { return static_cast<std::int64_t>(wallClock()); }

std::tm Clock::localTime(std::int64_t epochSeconds) const {
    std::tm out{};
    if (fixedZone_) {
        // Saturated: a time at the end of the 64-bit range plus the offset must not overflow
        // (the conversion then fails and gives the zeroed record, as the device's zone does).
        std::int64_t shifted = 0;
        if (__builtin_add_overflow(epochSeconds, static_cast<std::int64_t>(utcOffset_), &shifted))
            shifted = utcOffset_ > 0 ? INT64_MAX : INT64_MIN;
        const std::time_t t = static_cast<std::time_t>(shifted);
        gmtime_r(&t, &out);
    } else {
        const std::time_t t = static_cast<std::time_t>(epochSeconds);
        localtime_r(&t, &out);
    }
    return out;
}

std::int64_t Clock::fromLocalTime(std::tm local) const {
    if (fixedZone_) return static_cast<std::int64_t>(timegm(&local)) - utcOffset_;
    // -1 makes mktime work out whether daylight saving applies, whatever the passed record says.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}

}  // namespace engine
