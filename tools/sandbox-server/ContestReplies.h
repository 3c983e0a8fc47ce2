#pragma once
// The elimination contest's city messages of block 3100: the contest's state with its fourteen
// servers as cities (21) and one server's players (22). The contest stands in its second round,
// which ends at the next midnight UTC; the player's own server (server 1, area 1) takes part.

#include "Protocol.h"

#include <cstdint>
#include <optional>

namespace sandbox {

// The reply to 3100/21 or 3100/22, or nothing for any other request.
std::optional<Bytes> contestReply(Request& r, std::int64_t nowMs);

}  // namespace sandbox
