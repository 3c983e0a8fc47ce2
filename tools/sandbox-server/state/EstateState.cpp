/*
 * Moves a gain timer on by whole periods, so time already waited toward the next gain survives a
 * late catch-up.
 */
#include "EstateState.h"

#include <algorithm>

namespace sandbox {

void Regenerating::catchUp(std::int64_t nowMs, std::int64_t periodMs, std::int32_t cap) {
    while (nowMs >= nextMs) {
        if (count < cap) ++count;
        nextMs += periodMs;
    }
}

std::int32_t Regenerating::secondsLeft(std::int64_t nowMs) const {
    // At nextMs itself, 999 / 1000 leaves 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, (nextMs - nowMs + 999) / 1000));
}

}  // namespace sandbox
