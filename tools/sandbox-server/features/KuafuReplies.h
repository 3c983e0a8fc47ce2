#pragma once
// The sandbox's cross-server rank rush 1202 (block 1800, subs 39, 41, 43 and 45 for sid 1202):
// two servers, 11 (area 1, the player's own) and 12 (area 2), race with twenty leading players,
// ten of each, the player fourth. It runs on the scripted contests' clock (ActivityPeriod.h, moved
// on by the control command `activity`), as the server war does: running (state 1) until the
// week's end, its accountTime; settling (5) for a minute; then the award period (2) to the award
// period's end, its endTime; then ended (3). Each change reaches every logged-in session as push
// 30029 (its cross-server step). Area 2 wins once settled. Both awards, the prize of the tier the
// place falls in, are claimable once per account in the award period and credited to the purse
// with their pushes; the activity list names the entry with its state and red flag.

#include "ActivityPeriod.h"
#include "CrossServer.h"
#include "Protocol.h"
#include "Purse.h"

#include "client/message/activity/activityMsgs.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

class KuafuReplies : public CrossServerContest {
public:
    static constexpr std::int32_t kRankRush = 1202;

    static bool serves(const Request& r);
    // A claim's gold and items reach the purse with their pushes (30004, 30006), before the reply.
    Bytes answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName, Request& r,
                 const ScriptClock& clock, Purse& purse);
    // The state at the clock and the seconds left in it.
    static std::int16_t state(const ScriptClock& clock);
    static std::int64_t countdown(const ScriptClock& clock);
    // The entry of the activity list's cross-server list.
    game::p_rank_activity entry(const std::string& accountId, const ScriptClock& clock) const override;
    // The step push (30029) of the state this account has not heard yet, if any.
    std::vector<Bytes> catchUp(const std::string& accountId, const ScriptClock& clock);

private:
    bool awardWaits(const std::string& accountId, const ScriptClock& clock) const;

    std::map<std::string, std::int16_t> heard_;
    std::map<std::string, std::set<std::int16_t>> claimed_;  // account -> claim kinds taken
};

}  // namespace sandbox
