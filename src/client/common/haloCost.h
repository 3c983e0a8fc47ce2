#pragma once
// The item and count a bought halo's next level costs, as the halo tab quotes it and the server
// takes it. Header-only so that the sandbox server prices with the same rule without linking the
// client.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct HaloLevelCost {
    std::int32_t item = 0;
    std::int64_t count = 0;
};

// A t_menkehalo row of condition type 2 is bought: `condition` holds its top level and the item
// it is bought with, `parameter` a (count, bonus) pair a level, the pair at 2L pricing the step
// from level L. Nothing for a halo that comes with its condition (type 1), one at its top, or a
// level the row prices not.
inline std::optional<HaloLevelCost> haloLevelCost(std::int64_t conditionType,
                                                  const std::vector<std::int64_t>& condition,
                                                  const std::vector<std::int64_t>& parameter,
                                                  std::int64_t level) {
    if (conditionType == 1 || condition.size() < 2 || level < 0 || level >= condition[0]) return std::nullopt;
    const auto at = static_cast<std::size_t>(2 * level);
    if (at >= parameter.size()) return std::nullopt;
    return HaloLevelCost{static_cast<std::int32_t>(condition[1]), parameter[at]};
}

}  // namespace game
