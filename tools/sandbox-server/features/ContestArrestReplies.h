#pragma once
// The contest arena's purchases and one-key arrest (block 3100 commands 4 and 9, forwarded by
// ContestReplies) on the contest arena's state of the account (OfficeArena.h). An offer is paid
// in the arena currency (item 11) that the fight info carries, and adds its bonus to the coming
// fight: a life offer a share of the 6,000,000,000 maximum life, capped there; an attack or skill
// offer to that bonus. One offer a fight. The one-key arrest beats every defender still standing
// and ends the mission, unless 1800 s or less are left in the contest's round.

#include "OfficeArena.h"
#include "Protocol.h"

#include <cstdint>
#include <string>

namespace sandbox {

namespace contestArrest {
inline constexpr std::int16_t kTooLittleCurrency = 9921;  // the offer costs more than is held
inline constexpr std::int16_t kRoundEnding = 9922;        // one-key in the round's last 30 minutes
inline constexpr std::int16_t kNoMission = 9923;          // no mission under way, or bought already
}  // namespace contestArrest

class ContestArrestReplies {
public:
    static bool serves(int command) { return command == 4 || command == 9; }
    // `roundLeftS`: seconds to the end of the contest's round; `nowMs` on the contest's clock.
    static Bytes answer(OfficeArena& arena, std::int64_t roundLeftS, std::int64_t nowMs, Request& r);
};

}  // namespace sandbox
