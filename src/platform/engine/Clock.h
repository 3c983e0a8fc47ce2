#pragma once
// The one source of time for the client. Three modes behind one object:
//  - Real: the steady clock and the device's wall clock;
//  - Virtual: every frame advances a fixed step without sleeping (--virtual-time), so a run can
//    play minutes of game time in milliseconds;
//  - Manual: tests move time themselves with advance().
// Real time since start never goes back.

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    enum class Mode { Real, Virtual, Manual };

    Clock();  // real
    static Clock makeVirtual(double frameStep);
    static Clock makeManual(double wallClockStart = 1'700'000'000.0);

    Mode mode() const { return mode_; }

    // Called by the frame loop at the start of every frame.
    void beginFrame();
    // Manual mode: one frame of dt seconds (sets the frame delta and moves every clock).
    void advance(double dt);

    // Real time since the application started, seconds.
    double realtimeSinceStartup() const { return realtime_; }
    // Time of the current frame, seconds.
    double deltaTime() const { return delta_; }
    // The device's wall clock, seconds since the epoch (fractional) and whole.
    double wallClock() const;
    std::int64_t wallClockSeconds() const;
    // Broken-down local time of an epoch second. Real and virtual clocks use the device's time
    // zone; a manual clock uses a fixed offset (UTC unless set), so tests are reproducible.
    std::tm localTime(std::int64_t epochSeconds) const;
    // Epoch second of a local broken-down time (inverse of localTime).
    std::int64_t fromLocalTime(std::tm local) const;
    void setUtcOffset(int seconds) { utcOffset_ = seconds; fixedZone_ = true; }
    void setWallClock(double epochSeconds) { wallBase_ = epochSeconds - realtime_; }
    double frameStep() const { return step_; }
    // How long a frame with network traffic in flight may wait for it, in milliseconds: under
    // the virtual clock a frame takes no real time, so it waits up to its own step (at most a
    // tenth of a second) and client time never runs ahead of a slow reply; 0 otherwise.
    int networkWaitMs() const;

private:
    Mode mode_ = Mode::Real;
    double realtime_ = 0.0;
    double delta_ = 0.0;
    double step_ = 0.0;
    double wallBase_ = 0.0;  // wall clock at realtime 0, virtual and manual modes
    int utcOffset_ = 0;
    bool fixedZone_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
