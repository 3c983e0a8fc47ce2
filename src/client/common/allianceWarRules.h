#pragma once
// The alliance war's rules that its windows quote and the server applies. Header-only so that
// the sandbox server reckons with the same rules without linking the client.
//
// The position bonus in whole percent at an alliance level: member 0, elite n, deputy 3n, leader
// 5n for the bonus table's levels 1 to 9. A level above 9 reads the ninth row (the table ends
// there and the server grants no more), one below 1 reads 0; a position outside 0..3 is 0. The
// line-up window quotes it and the war fights with it.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace game {

inline std::int32_t allianceWarPositionBonus(std::int32_t allianceLevel, std::int32_t position) {
    constexpr std::int32_t kBonusLevels = 9;
    constexpr std::int32_t kPerLevel[] = {0, 1, 3, 5};  // member, elite, deputy, leader
    if (position < 0 || position > 3 || allianceLevel < 1) return 0;
    return kPerLevel[position] * std::min(allianceLevel, kBonusLevels);
}

// The award items a war award's window and claim popup show: the first four of its reward
// configuration, which are what a claim gives.
inline constexpr std::size_t kWarAwardShownItems = 4;

}  // namespace game
