#pragma once
// The answers behind the player profile and another player's card: the office promotion
// (7000/1), another player's card (1800/47) and a report on a player (7200/4).

#include "Protocol.h"

#include <optional>

namespace sandbox {

// The reply to one of those requests, or nothing when the request is not one of them.
std::optional<Bytes> profileReply(Request& r);

}  // namespace sandbox
