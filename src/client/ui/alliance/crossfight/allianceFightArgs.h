#pragma once
// What the cross-server war's windows hand one another when they open: the hub's kept entry reply
// with its two end times (the matchup window's argument, and what every window holding the hub
// reads through it), and the result half of the replay window's arguments. docs/alliancewar.md
// lists which window takes which arguments.

#include "client/message/alliance/allianceFightMsgs.h"

#include <cstdint>
#include <string>

namespace game {

// The hub's `data`: the last entry reply, and the two end times set when it was drawn, on the
// real-time-since-start clock (engine::frameClock->realtimeSinceStartup()).
struct AllianceFightHubData {
    sc_AllianceFightEntry reply;
    double endTime = 0;        // reply.countdown ends here
    double endTime_award = 0;  // reply.countdown_award ends here
};

// The replay window's `result`. The hub fills iswin, score, enemyName and allianceID for the own
// meeting; the fight log sets isOther and winnerName as well for any logged meeting.
struct AllianceFightReviewResult {
    std::int32_t iswin = 0;  // 1: the side named by allianceID won
    std::int32_t score = 0;
    bool isOther = false;
    std::string winnerName;
    std::string enemyName;
    std::int64_t allianceID = 0;  // the alliance whose review reply serverData is
};

}  // namespace game
