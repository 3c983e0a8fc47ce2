#pragma once
// One watched request at a time with a back-off: a model that asks the server again on a timer
// (a period run out, a deadline passed) keeps at most one such request out; after a refusal, or
// a request left unanswered for kAnswerTime, it waits kFirst before asking again, doubling up to
// kMax while refusals go on; a success ends the back-off. Times are in seconds on one clock.

#include "client/common/gameTools.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class RequestBackoff {
public:
    static constexpr double kFirst = 5.0;
    static constexpr double kMax = 60.0;
    static constexpr double kAnswerTime = 30.0;

    // Whether a new request may go out at t. One unanswered for kAnswerTime counts as refused
    // (logged with `what`), so a lost reply never stops the watch for good.
    bool mayAsk(double t, std::string_view what) {
        if (inFlight_) {
            if (t - sentAt_ < kAnswerTime) return false;
            gameTools::logWarning(std::string(what) + ": the request got no answer; asking again later");
            refusedAt(t);
        }
        return t >= retryAt_;
    }
    // A request goes out at t; the serial its answer is matched by.
    std::uint64_t sent(double t) {
        inFlight_ = true;
        sentAt_ = t;
        return ++serial_;
    }
    // The answers; one to an abandoned request changes nothing.
    void succeeded(std::uint64_t serial) {
        if (serial != serial_) return;
        inFlight_ = false;
        backoff_ = 0;
        retryAt_ = 0;
    }
    void refused(std::uint64_t serial, double t) {
        if (serial == serial_ && inFlight_) refusedAt(t);
    }
    void reset() {
        inFlight_ = false;
        backoff_ = 0;
        retryAt_ = 0;
    }
    bool inFlight() const { return inFlight_; }
    double retryAt() const { return retryAt_; }

private:
    void refusedAt(double t) {
        inFlight_ = false;
        backoff_ = backoff_ <= 0 ? kFirst : std::min(backoff_ * 2, kMax);
        retryAt_ = t + backoff_;
    }

    bool inFlight_ = false;
    double sentAt_ = 0;
    double retryAt_ = 0;
    double backoff_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace game
