#pragma once
// The answers behind the notice window: the server notices (7600/5); a reward code (7600/2) is
// the world's, which pays it to the account. The activity details the first-login popups ask for are the
// reward tiers' (RewardTierReplies.h). The rename (4000/5) changes a role and lives with the world.

#include "Protocol.h"

#include <optional>

namespace sandbox {

// The reward code that pays out (gold and one item) once an account; any other code, and this one
// used again, is refused with kCodeUnknown.
inline constexpr const char* kRewardCode = "SANDBOX888";
inline constexpr std::int16_t kCodeUnknown = 9;  // t_errorcode: the code is not valid

// The reply to one of those requests, or nothing when the request is not one of them.
std::optional<Bytes> noticeReply(Request& r);

}  // namespace sandbox
