#pragma once
// What a hero-hall bond adds to a retainer, as his bonds page shows it and the server credits it:
// a bond's level gives each attribute a bonus in hundredths of a percent (t_Fetter's attribute
// columns, one entry a level, five levels), and the share is that part of the retainer's base
// attribute (his total before the bonds), rounded down. Header-only so that the sandbox server
// credits with the same rule without linking the client.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

inline constexpr std::int32_t kFetterTopLevel = 5;

// The bonus of one attribute's column at `level` (1 to 5): a column of exactly five entries
// holds one a level; any other (the rows' single 0) gives none, and so does level 0.
inline std::int64_t fetterBonusAt(const std::vector<std::int64_t>& column, std::int32_t level) {
    if (column.size() != static_cast<std::size_t>(kFetterTopLevel) || level < 1 || level > kFetterTopLevel)
        return 0;
    return column[static_cast<std::size_t>(level - 1)];
}

// The share of `base` a bonus of `bonus` hundredths of a percent gives, rounded down.
inline std::int64_t fetterShare(std::int64_t base, std::int64_t bonus) {
    if (base <= 0 || bonus <= 0) return 0;
    // base / 10000 * bonus + the rest's part: no overflow for bases past 32 bits.
    return base / 10000 * bonus + base % 10000 * bonus / 10000;
}

}  // namespace game
