#pragma once
// An account's state in one of the office arenas (the own server's, the cross-server one and the
// elimination contest's), kept by the office's family (YamenReplies), and the fight info record
// every arena reply writes of it: the contest's purchases and one-key arrest
// (ContestArrestReplies) change the contest arena's state and answer with that record.

#include "Protocol.h"

#include <array>
#include <cstdint>

namespace game {
struct p_yamen_fightInfo;
}

namespace sandbox {

struct OfficeArena {
    std::int64_t cdEndMs = -1;  // -1: no info asked yet
    std::int32_t surplus = 4;
    std::int32_t itemCount = 0;  // the day's extra missions
    std::int64_t day = -1;       // the world clock's day of itemCount; -1: none yet
    std::int8_t missionType = 0;
    std::int32_t menKeSid = 1101;
    std::int32_t winCount = 0;
    std::int32_t standing = 3;
    std::int32_t buyAdd = 0;
    std::int32_t fights = 0;  // fights of the running mission
    // The contest's purchases (ContestArrestReplies): the currency left and the bought
    // offer's bonus for the coming fight.
    std::int32_t currency = 88;
    std::int32_t score = 260;  // the arena score: a won fight raises it, a lost one lowers it
    std::int64_t lifeAdd = 0;
    std::int32_t fightAddBonus = 0, skillAddBonus = 0;

    static constexpr std::int64_t kMaxLife = 6'000'000'000;
    // The contest's three offers (price kind, price, bonus kind, bonus in hundredths of a percent),
    // each priced in the arena currency, item 11.
    static constexpr std::array<std::int32_t, 12> kContestOffers{11, 30,   1,  2000, 11, 60,
                                                                 2,  2500, 11, 120,  3,  5000};
};

// The fight info record of the arena state, as every arena reply carries it.
game::p_yamen_fightInfo fightInfoOf(const OfficeArena& a);
void writeFightInfo(host::ByteBuffer& b, const OfficeArena& a);

}  // namespace sandbox
