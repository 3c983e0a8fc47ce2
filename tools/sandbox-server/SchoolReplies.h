#pragma once
// The answers of the school block 1200, of the exile cages' changes (2300, 2 to 4) and of the
// doubling-event query (1800, 56). They grant each request for a retainer the role holds and keep
// nothing: every opening of the school sees the same seats.

#include "Protocol.h"

#include <optional>
#include <string>

namespace sandbox {

class MenkeReplies;

// The reply, or nothing when the request is not one of them; a retainer the account does not
// hold is refused.
std::optional<Bytes> schoolReply(Request& r, const MenkeReplies& retainers, const std::string& accountId);

}  // namespace sandbox
