#include "DoublingEvents.h"

namespace sandbox {

namespace {

// 1910: the laundry house's seats and early recall; 1905: the alliance build's contribution.
constexpr std::int32_t kRunning[] = {1900, 1905, 1910, 1914};

}  // namespace

bool eventRuns(std::int32_t sid) {
    for (const std::int32_t s : kRunning)
        if (s == sid) return true;
    return false;
}

std::int64_t eventMultiplier(std::int32_t sid) {
    return eventRuns(sid) ? 2 : 1;
}

}  // namespace sandbox
