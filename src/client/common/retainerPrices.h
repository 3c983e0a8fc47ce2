#pragma once
// The silver a retainer's level-up costs from level L, as the level-up panel quotes it and the
// server charges it. Header-only so that the sandbox server prices with the same formula without
// linking the client.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

inline double retainerLevelCost(std::int64_t L) {
    const double l = static_cast<double>(L);
    const double p = 0.5 * l * l * l + 2 * l * l + 49.5 * l + 48;
    const double f1 = 1 + static_cast<double>(std::max<std::int64_t>(0, L - 199)) * 0.05;
    const double f2 = 1 + static_cast<double>(std::max<std::int64_t>(0, L - 350)) * 0.19;
    const double f3 = 1 + static_cast<double>(std::max<std::int64_t>(0, L - 400)) * 0.08;
    const double f4 = 1 + std::floor(static_cast<double>(L - 1) / 50 + 1) * 0.5;
    return std::floor(p * f1 * f2 * f3 * f4);
}

}  // namespace game
