#pragma once
// The sandbox's timed events as the doubling-event query sees them (block 1800, command 56):
// the school seat's (1900) and the palace salary's (1914) run at twice the price; every other
// event is off.

#include "Protocol.h"

#include <optional>

namespace sandbox {

// The reply to a doubling-event query, or nothing for any other request.
std::optional<Bytes> eventParameterReply(Request& r);

}  // namespace sandbox
