#pragma once
// Lookups on the stunt tables t_stunt and t_stuntseat, by 1-based position as the tables are laid
// out. A stunt or slot without a row, or a step beyond the table, gives nothing (logged for a
// missing row), so a window never reads past a list.

#include <cstdint>
#include <optional>

namespace game::stunt {

struct ItemCost {
    std::int64_t sid = 0;
    std::int64_t count = 0;
};

// The star step from `star` to star + 1 (star 0 to 4).
std::optional<ItemCost> starCost(std::int64_t stuntSid, std::int64_t star);
// The level step from `level` to level + 1 (level 1 to 29).
std::optional<ItemCost> levelCost(std::int64_t stuntSid, std::int64_t level);
// The bonus of attribute kind 1 to 4 at `level` (1 to 30), in hundredths of a percent.
std::optional<double> levelBonus(std::int64_t stuntSid, std::int64_t level, int kind);
// The item whose icon stands for the stunt.
std::optional<std::int64_t> iconItem(std::int64_t stuntSid);
// The cost of opening slot `seat` (1 to 10).
std::optional<ItemCost> seatCost(std::int64_t seat);
// The highest level a stunt of `star` stars may reach: 5 a star plus 5, at most 30.
std::int64_t levelCap(std::int64_t star);

}  // namespace game::stunt
