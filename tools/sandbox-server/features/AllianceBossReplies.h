#pragma once
// The sandbox's alliance bosses, daily build and contribution shop (block 8100 commands 10, 13 to
// 17 and 24 to 26). Every alliance starts with boss 1 running at 150,000,000 of its 400,000,000
// hit points (other members have attacked it), boss 2 killed and boss 3 expired, with their logs
// and rankings; an attack takes 15% of the boss's full hit points plus the retainer's id, so the
// first boss falls to the third attack and the later bosses take damage beyond 2^31; the killing
// blow puts the reset token 5712 into the bag, and a reset takes one. One build a day, priced and
// paid as the shipped t_AllianceBuild lists it (a gold option takes the role's gold, an item option
// one build item from the bag, each push before the reply); the shop's goods (t_AllianceExchange)
// have counts that purchases lower, and each purchase puts its item into the bag.
//
// push() plays the server's boss pushes on command: "boss-open" opens the next unopened boss,
// "boss-close" closes every running one without a kill (an attack then answers `closed`).

#include "AllianceReplies.h"
#include "CagedCheck.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct Guest;
struct Role;
class Purse;

namespace allianceBoss {
inline constexpr std::int16_t kNoItem = 9978;      // the build item is not in the bag
inline constexpr std::int16_t kBuiltToday = 9979;  // one build a day
inline constexpr std::int16_t kNoBoss = 9980;      // unknown boss, or not in the state asked
inline constexpr std::int16_t kFought = 9981;      // the retainer has attacked already
inline constexpr std::int16_t kNoScore = 9982;     // too little contribution
inline constexpr std::int16_t kSoldOut = 9983;
inline constexpr std::int16_t kNoWealth = 9984;
inline constexpr std::int32_t kRunSeconds = 7200;  // a boss runs two hours once opened
inline constexpr std::int32_t kKillItem = 5712;    // the killing blow's reward: a reset token
inline constexpr std::int32_t kScoreRate = 2;      // the contribution doubling event 1905 runs
}  // namespace allianceBoss

class AllianceBossReplies {
public:
    static bool serves(const Request& request);
    // An attack sends one of the role's retainers, `owned` (9998 for another); one `caged` holds
    // is refused (2302). The items a build, a reset, a kill and a purchase take or give go through
    // `purse`.
    std::optional<Bytes> answer(AllianceReplies& alliances, const std::string& accountId, Role& role,
                                const std::vector<Guest>& owned, Request& request, std::int64_t nowMs,
                                Purse& purse, std::vector<Bytes>& pushesBefore,
                                std::vector<Bytes>& pushesAfter, const CagedCheck& caged = {});
    // The boss push of this kind for the account's alliance, with its state changed; none for
    // another kind, outside an alliance, or when there is nothing to open or close.
    std::optional<Bytes> push(AllianceReplies& alliances, const std::string& accountId,
                              const std::string& kind, std::int64_t nowMs);

private:
    struct Log {
        std::int32_t type = 0;
        std::int32_t time = 0;
        std::string name;
        std::int32_t menkeID = 0;
        std::int64_t hp = 0;
    };
    struct Ranked {
        std::string name;
        std::int64_t damage = 0;
        std::int32_t score = 0;
        bool finished = false;
    };
    struct Boss {
        std::int32_t status = 0;
        std::int64_t hp = 0;
        std::int64_t endMs = 0;
        std::vector<Log> logs;
        std::map<std::int64_t, Ranked> ranks;  // player id -> row
    };
    std::map<std::int32_t, Boss>& bossesOf(const Alliance& a, std::int64_t nowMs);

    std::map<std::int64_t, std::map<std::int32_t, Boss>> bosses_;         // alliance -> boss id -> state
    std::map<std::string, std::set<std::int32_t>> fought_;                // account -> retainers
    std::map<std::string, std::map<std::int32_t, std::int32_t>> bought_;  // account -> good -> bought
};

}  // namespace sandbox
