#pragma once
// The camp war's phase and the time left in it, as the activity list's entry of the war (2201)
// carries them: kept by the camp war, handed to the list by the world.

#include <cstdint>

namespace sandbox {

class CampWarClock {
public:
    virtual ~CampWarClock() = default;
    // The war's phase (0 to 3).
    virtual std::int32_t phase() const = 0;
    // The seconds left in the current phase at nowMs, on the clock the war's own replies count
    // down by (it starts with the first of them that asks).
    virtual std::int32_t secondsLeft(std::int64_t nowMs) = 0;
};

}  // namespace sandbox
