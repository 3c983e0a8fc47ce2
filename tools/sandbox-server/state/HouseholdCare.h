#pragma once
// What another family (the direct purchases) has a role's household do: the confidantes' and the
// children's answers keep its rules, and the world hands the purchases these acts wired to them.

#include <cstdint>
#include <functional>

namespace sandbox {

struct Role;

struct HouseholdCare {
    // Gives the role its confidantes and children (once) and brings them up to the clock.
    std::function<void(Role& role, std::int64_t nowMs)> seed;
    // Whether the role raises a young child of that id.
    std::function<bool(Role& role, std::int64_t childId, std::int64_t nowMs)> hasYoungChild;
    // `pills` energy pills' worth for the confidantes, up to the cap.
    std::function<void(Role& role, std::int32_t pills, std::int64_t nowMs)> restoreEnergy;
    // `pills` vitality pills' worth for that young child, up to the cap.
    std::function<void(Role& role, std::int64_t childId, std::int32_t pills, std::int64_t nowMs)>
        restoreVitality;
};

}  // namespace sandbox
