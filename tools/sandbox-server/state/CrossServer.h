#pragma once
// What the cross-server contests (the rank rush 1202, the server war 1302) share, and what the
// activity list asks of each: their phase on the scripted contests' clock, the step push that
// tells it, the entry the list carries. Each contest keeps its own state and gives its own entry;
// the world hands the list every one of them.

#include "ActivityPeriod.h"
#include "Protocol.h"

#include "client/message/activity/activityMsgs.h"

#include <cstdint>
#include <string>

namespace sandbox {

// A cross-server contest as the activity list carries it.
class CrossServerContest {
public:
    virtual ~CrossServerContest() = default;
    // Its entry in the list's cross-server list for this account at the clock.
    virtual game::p_rank_activity entry(const std::string& accountId, const ScriptClock& clock) const = 0;
};

// The cross-server step push 30029: one record (sid, state, seconds left) in its cross-server
// list, the seventh of its fourteen.
Bytes crossServerStep(std::int32_t sid, std::int16_t state, std::int64_t left);

// A cross-server contest's phase on the scripted clock and the seconds left in it: running (1)
// to the week's end, settling (5) for `settlingMs`, in its award period (2) to the end of the
// week's, then ended (3, none left).
struct CrossServerPhase {
    std::int16_t state = 1;
    std::int64_t left = 0;
};
CrossServerPhase crossServerPhase(const ScriptClock& clock, std::int64_t settlingMs);
// A cross-server contest's entry in the activity list: the week's moments on the world's clock,
// its phase and countdown, and whether an award waits.
game::p_rank_activity crossServerEntry(std::int32_t sid, const char* describe, const ScriptClock& clock,
                                       std::int64_t settlingMs, bool award);

}  // namespace sandbox
