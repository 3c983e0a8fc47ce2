#pragma once
// What the retainer detail's bonds page reads of the hero-hall bonds. The bond model belongs to
// the alliance feature; it fills these slots when its code loads. Empty slots read as no bond
// and no bonus, so the page is empty until then.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

struct MenkeFetter {
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;
    bool active = false;
    bool unlocked = false;
    std::vector<std::int32_t> guests;  // retainer sids
    // Bonus by attribute in hundredths of a percent.
    double WL = 0, ZL = 0, ML = 0, ZZ = 0;
};

struct MenkeFetterHooks {
    // Every bond whose guests include the retainer, locked ones too, in bond id order.
    std::function<std::vector<MenkeFetter>(std::int32_t sid)> getFettersByGuestID;
    // The bonds' total bonus for the retainer.
    std::function<double(std::int32_t sid)> getAllAddition;
    // Whether the player owns every guest of the bond.
    std::function<bool(const MenkeFetter&)> isGuestsExists;
    // The guests' names; coloured: each by whether the player owns that retainer.
    std::function<std::string(const MenkeFetter&, bool coloured)> getGuestNames;
};
inline constexpr engine::Singleton<MenkeFetterHooks> menkeFetterHooks{};

}  // namespace game
