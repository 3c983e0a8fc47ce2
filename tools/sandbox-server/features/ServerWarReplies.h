#pragma once
// The sandbox's server war (activity 1302) between two servers, areas 1 (the sandbox's own) and
// 2, on the scripted contests' clock (ActivityPeriod.h, moved on by the control command
// `activity`): running until the week's end, its accountTime; settling for two minutes; then its
// award period to the award period's end, its endTime; then ended. Block 1800 for activity 1302:
// the war's detail with twenty players of both servers (40), the award tiers with both claim
// states (42), the claims (44, once each per account in the award period), the personal (45) and
// the server (46) rankings. Each step reaches the players as push 30029. A claim credits its gold
// and items to the account's purse with their pushes (30004, 30006) before the reply that carries
// the award.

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

class ServerWarReplies : public CrossServerContest {
public:
    static constexpr std::int32_t kWar = 1302;

    // Block 1800, commands 40, 42, 44, 45, 46, naming activity 1302.
    static bool serves(const Request& r);
    Bytes answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName, Request& r,
                 const ScriptClock& clock, Purse& purse);

    // The war's state at the clock (1, 5, 2, 3) and the seconds left in it.
    static std::int16_t state(const ScriptClock& clock);
    static std::int64_t left(const ScriptClock& clock);
    // The war's entry in the activity list's cross-server list, the same for every account.
    game::p_rank_activity entry(const std::string& accountId, const ScriptClock& clock) const override;
    // The step pushes (30029) of the states this account has not heard yet.
    std::vector<Bytes> catchUp(const std::string& accountId, const ScriptClock& clock);

private:
    std::map<std::string, std::int16_t> heard_;
    std::map<std::string, std::set<std::int16_t>> claimed_;  // account -> claim kinds taken
};

}  // namespace sandbox
