#pragma once
// The palace rules the two palace windows and other features read: the buildings in their order,
// the player's titles (count and best salary), the hall's salary before the activity multiple
// and the popularity place as it is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::config {
class Row;
}

namespace game::palaceData {

inline constexpr std::int64_t kSupremeTitle = 5635;  // held across servers, no popularity
inline constexpr std::int32_t kSalaryActivity = 1914;

// Every t_palace row by `sortid` ascending, paired with its place n from 1; the palace's building
// n stands for the row when it is visible.
struct Building {
    int number = 0;
    const config::Row* row = nullptr;
};
std::vector<Building> buildings();

// The palace titles the player holds now: the title item sids of palaceList (one a two-number
// group) whose item names a t_palace row by its fashionTitleID.
std::vector<std::int64_t> heldTitles();
// How many palace titles the player holds (what promotion readiness counts).
int titleCount();
// The highest `salary` among the rows of the held titles; 0 without titles.
std::int64_t titleSalary();
// The larger of the title salary and the `salary` of the player's level row in t_newLevel.
std::int64_t baseSalary();
// The salary shown: the base, times the number in `parameter` while the activity runs; a
// parameter that is not a number counts as 1 (logged).
std::int64_t shownSalary(std::int64_t base, bool isstarting, const std::string& parameter);

// The place shown for mysort: mysort + 1 when 0 <= mysort < 10000, none (not ranked) otherwise.
std::optional<std::int32_t> shownPlace(std::int32_t mysort);

}  // namespace game::palaceData
