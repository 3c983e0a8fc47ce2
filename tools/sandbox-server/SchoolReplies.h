#pragma once
// The answers of the school block 1200, of the exile cages' changes (2300, 2 to 4) and of the
// doubling-event query (1800, 56). They grant each request for a retainer the role holds and keep
// nothing: every opening of the school sees the same seats.

#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sandbox {

// The reply, or nothing when the request is not one of them. `holds` tells whether the asking
// role holds a retainer: any it holds may study, be exiled or recalled.
std::optional<Bytes> schoolReply(Request& r, const std::function<bool(std::int32_t)>& holds);

}  // namespace sandbox
