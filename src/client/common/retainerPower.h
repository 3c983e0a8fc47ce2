#pragma once
// A retainer's fight power as the retainer choices quote it and the alliance war fights it: his
// force aptitude (star times level of his force books) times his level times 5,000, plus his
// force. Header-only so that the sandbox server reckons with the same formula without linking
// the client.

#include <cstdint>

namespace game {

inline double retainerFightPower(double forceAptitude, std::int64_t level, double force) {
    return forceAptitude * static_cast<double>(level) * 5000 + force;
}

}  // namespace game
