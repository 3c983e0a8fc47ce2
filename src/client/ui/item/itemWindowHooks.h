#pragma once
// What the item windows need of the retainer model, which is built elsewhere: one set of slots
// per context. An empty slot reads as "no retainers" (nothing owned, nothing to list) and a skin
// mark is skipped, so the windows work before that model exists.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// One retainer as the use-on-retainer window shows and sorts it.
struct ItemMenkeTarget {
    std::int64_t sid = 0;
    std::string name;
    std::int64_t level = 0;
    bool isLiufang = false;  // in exile: never offered
    std::int64_t WL = 0, ZL = 0, ZZ = 0, ML = 0, ALL = 0;
    std::int64_t exp_book = 0, exp_skill = 0;
    std::string headBg, icon, headBorder;
};

struct ItemWindowHooks {
    // Whether the player has the retainer of that t_menke id.
    std::function<bool(std::int64_t menkeSid)> hasMenke;
    // The player's retainers in the model's order (fresh values on every call).
    std::function<std::vector<ItemMenkeTarget>()> menkeList;
    // Marks a skin won by an item as enabled on the first retainer / confidante holding it.
    std::function<void(std::int32_t skinId)> enableMenkeSkin;
    std::function<void(std::int32_t skinId)> enableWifeSkin;
    // Sends a worn title's declaration (block 7400, command 2) and calls onSuccess on its success
    // reply; empty: the declaration is not sent (logged).
    std::function<void(std::int32_t titleSid, const std::string& text, std::function<void()> onSuccess)>
        setGreetings;
};
inline constexpr engine::Singleton<ItemWindowHooks> itemWindowHooks{};

}  // namespace game
