#pragma once
// The chat block list: the players whose chat messages are left out, as {id, name} entries in
// the order they were blocked. The player cards add to it, the chat window's panel removes from
// it, and every change is written to the device at once (a change kept in memory only would be
// lost when the main city's bar reads the device again). One list per context.
//
// Stored form under "ShieldPlayerData" + server id + "playerId" + player id: "#2;" then per entry
// the id, ",", the name with "%", "," and ";" written as "%25", "%2C" and "%3B", and ";". A value
// without the "#2;" mark is the older unescaped form "id,name;..." and is still read.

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
    const std::vector<ShieldPlayer>& getAllShieldPlayerData() const { return list; }
    // Whether the id, compared as text, is on the list.
    bool checkShieldPlayerIsIn(std::string_view id) const;
    // Appends the entry (no limit of its own), saves, and broadcasts Broad_Chat so open chat
    // views redraw.
    void addShieldPlayerData(std::string id, std::string name);
    // Removes the first entry with that id, saves, and broadcasts Broad_Chat (also when nothing
    // was removed).
    void delectShieldPlayerData(std::string_view id);
    // Empties the list and saves; no event.
    void clearAllShieldPlayer();
    void saveShieldPlayerData() const;
    // Replaces the list by the stored one (empty when nothing is stored); pieces without both an
    // id and a name are skipped. Broadcasts Broad_Chat once per entry read.
    void getShieldPlayerData();
};

inline constexpr engine::Singleton<ShieldPlayerData> shieldPlayerData{};

// The stored text of a list, and a list read from a stored text (either form).
std::string encodeShieldList(const std::vector<ShieldPlayer>& list);
std::vector<ShieldPlayer> decodeShieldList(std::string_view text);

}  // namespace game
