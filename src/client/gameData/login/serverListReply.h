#pragma once
// The server-list reply of the account service, read from its body: every server entry with an
// id, the switches the reply carries and the service's clock. The login window takes what it
// offers from here; what it reads is outside bytes, so a fuzz target reads it too.

#include "client/message/login/loginMsgs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ServerListReply {
    // Every entry that is an object with an id, by number from high to low (equal numbers keep
    // the reply's order); review servers (showState 3) included.
    std::vector<ServerRecord> servers;
    bool clothesClosed = false;  // "clothes": "close"
    bool payJump = false;        // "payJump": "1"
    bool reviewing = false;      // "isreviewing": "1": only the review servers are offered
    // "serverTime" in whole milliseconds; none when absent or no 64-bit count holds it.
    std::optional<std::int64_t> serverTimeMs;

    // The servers offered to the player, by id: the review servers while reviewing, the others
    // otherwise.
    std::map<std::string, ServerRecord> offered() const;
};

// Reads a reply body. None, with the reason in `why`, when the body is not a JSON object with a
// "servers" array; an entry that is not an object, or has no id, is logged and left out.
std::optional<ServerListReply> parseServerListReply(std::string_view body, std::string& why);

// sort read as a whole number; a text that is not one, or one beyond ±(10^18 - 1), counts as 0.
long long serverSortNumber(const ServerRecord& server);

}  // namespace game
