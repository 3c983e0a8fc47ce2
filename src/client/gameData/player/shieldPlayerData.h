#pragma once
// The chat block list in memory: the players whose chat messages are left out, as {id, name}
// entries in the order they were blocked. The player card adds to it; the chat feature reads it
// and keeps it in the local store. One list per context.

#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ShieldPlayer {
    std::string id;  // the player id as text
    std::string name;
};

struct ShieldPlayerData {
    std::vector<ShieldPlayer> list;

    std::size_t getShieldPlayerCount() const { return list.size(); }
    // Whether the id, compared as text, is on the list.
    bool checkShieldPlayerIsIn(std::string_view id) const;
    // Appends the entry (no limit of its own) and broadcasts Broad_Chat so open chat views redraw.
    void addShieldPlayerData(std::string id, std::string name);
};

inline constexpr engine::Singleton<ShieldPlayerData> shieldPlayerData{};

}  // namespace game
