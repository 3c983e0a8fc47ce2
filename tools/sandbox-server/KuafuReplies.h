#pragma once
// The sandbox's cross-server rank rush 1202 (block 1800, subs 39, 41, 43 and 45 for sid 1202):
// two servers, 11 (area 1, the player's own) and 12 (area 2), race with twenty leading players,
// ten of each, the player fourth. It runs on the activity clock (the control command
// `activity <seconds>`), as the server war does: running (state 1) until 120 s, settling (5)
// until 180 s, then the award period (2) for a day; each change reaches every logged-in session
// as push 30029 (its cross-server step). Area 2 wins once settled. Both awards are claimable once
// per account in the award period; the activity list names the entry with its state and red flag.

#include "Protocol.h"

#include "client/message/activity/activityMsgs.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

class KuafuReplies {
public:
    static constexpr std::int32_t kRankRush = 1202;

    static bool serves(const Request& r);
    // A claim's items reach the bag as the item push (30006) in `pushes`, before the reply.
    Bytes answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName, Request& r,
                 std::int64_t clockS, std::vector<Bytes>& pushes);
    // The state at the activity clock and the seconds left in it.
    static std::int16_t state(std::int64_t clockS);
    static std::int64_t countdown(std::int64_t clockS);
    // The entry of the activity list's cross-server list.
    game::p_rank_activity entry(const std::string& accountId, std::int64_t clockS) const;
    // The step push (30029) of the state this account has not heard yet, if any.
    std::vector<Bytes> catchUp(const std::string& accountId, std::int64_t clockS);

private:
    bool awardWaits(const std::string& accountId, std::int64_t clockS) const;

    std::map<std::string, std::int16_t> heard_;
    std::map<std::string, std::set<std::int16_t>> claimed_;  // account -> claim kinds taken
};

// The cross-server step push 30029: one record (sid, state, seconds left) in its cross-server
// list, the seventh of its fourteen.
Bytes crossServerStep(std::int32_t sid, std::int16_t state, std::int64_t left);

}  // namespace sandbox
