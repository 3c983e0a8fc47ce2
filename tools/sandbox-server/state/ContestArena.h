#pragma once
// What the elimination contest asks of the office's family (YamenReplies), which keeps the
// contest's arena beside the other two: the account's arena state, and the answer to the arena
// requests the contest forwards. The world hands the contest the office it owns.

#include "OfficeArena.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sandbox {

class Purse;

class ContestArena {
public:
    virtual ~ContestArena() = default;
    // The contest arena's state of an account.
    virtual OfficeArena& contestArena(const std::string& accountId) = 0;
    // The reply to a contest arena request (info, missions, fights) at `nowMs` on the contest's
    // clock, or nothing when it is not one: missions are paid from `purse` and counted in the
    // role's `dailyStates` (none for a session without a role).
    virtual std::optional<Bytes> answerContest(const std::string& accountId, std::int64_t nowMs, Request& r,
                                               Purse& purse, std::map<std::int16_t, std::int32_t>* dailyStates) = 0;
};

}  // namespace sandbox
