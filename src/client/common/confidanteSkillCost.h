#pragma once
// The skill experience a confidante's skill takes to rise from a level, as her skill window quotes
// it and the server takes it. Header-only so that the sandbox server prices with the same rule
// without linking the client.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// Entry `level` (counted from 1) of the skill's t_confidanteSkill `exp` list; nothing at or past
// the top level (the number of entries) or below level 1.
inline std::optional<std::int64_t> confidanteSkillCost(const std::vector<std::int64_t>& exp, std::int64_t level) {
    if (level < 1 || static_cast<std::size_t>(level) >= exp.size()) return std::nullopt;
    return exp[static_cast<std::size_t>(level - 1)];
}

}  // namespace game
