#pragma once
// The sandbox's banquets, one hall per account, and its answers to block 1600. The hall always
// holds three other hosts' banquets (an official one and two family ones, partly seated); the
// player hosts one banquet at a time, which two guests (one of them disrupting) reach at once
// and which runs for three hours or until the control command `banquet-end` ends it; its results
// then wait in the list reply until the host enters it. The points shop holds six slots, its
// automatic refresh is five minutes away at each look, and the ranking has eleven rows. Hosting,
// a join and a refresh cost what the shipped rows say (t_global 22 and 34, t_partyjoin); a join's
// silver and item and the shop's goods are credited, all through the purse. How many seats the
// role takes, banquets it hosts and refreshes it pays for in a day is what its VIP level's row of
// the shipped VIP table allows (VipTable.h), and the seats bought beyond its joins (DirectBuyReplies)
// are as many as that row's extra seats; the sandbox's day does not roll over.

#include "BanquetSeats.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;
struct Role;

namespace banquet {
inline constexpr std::int64_t kRunMs = 3LL * 3600 * 1000;
inline constexpr std::int64_t kShopRefreshMs = 5LL * 60 * 1000;
inline constexpr std::int32_t kStartShopScore = 2500;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kNoBanquet = 9970;
inline constexpr std::int16_t kAlreadyHosting = 9971;
inline constexpr std::int16_t kSeatTaken = 9972;
inline constexpr std::int16_t kAlreadySeated = 9974;
inline constexpr std::int16_t kBadKind = 9975;
inline constexpr std::int16_t kTooFewPoints = 9976;
inline constexpr std::int16_t kSoldOut = 9977;
// The VIP level's limits, by the t_errorcode rows that say so (and kNoPurchaseLeft, BanquetSeats.h).
inline constexpr std::int16_t kLimitReached = 9992;  // 已达上限或数量不足: joins, hostings
}  // namespace banquet

struct BanquetGuest {
    std::int64_t id = 0;
    std::int16_t seat = 0;
    std::string name;
    std::string head;
    std::int16_t kind = 0;
    std::int32_t score = 0;
};

struct Banquet {
    std::int64_t host = 0;
    std::string name;
    std::int16_t type = 1;
    std::int64_t endMs = 0;
    std::vector<BanquetGuest> guests;
    std::int32_t score() const;
};

struct BanquetState {
    bool seeded = false;
    std::vector<Banquet> others;
    std::int16_t ownState = 0;  // 0 none, 1 running, 2 ended with results waiting
    Banquet own;
    std::vector<BanquetGuest> unseen;  // arrivals the host has not looked at
    std::int32_t joinsTaken = 0;       // seats taken at others' banquets today
    std::int16_t hosted = 0;           // banquets hosted today
    std::int32_t shopScore = banquet::kStartShopScore;
    std::int32_t refreshes = 0;
    std::int64_t countsDay = -1;  // the UTC day the three counts above are of
    std::int32_t shopRound = 0;                 // changes the goods at each refresh
    std::map<std::int32_t, std::int32_t> sold;  // slot, exchanges taken
    struct Hosted {
        std::int64_t timeMs;
        std::int16_t type;
        std::int32_t guests, enemies, score, shopscore;
    };
    std::vector<Hosted> records;
};

class BanquetReplies {
public:
    static bool serves(const Request& request) { return request.block == 1600; }
    // The reply; nothing when the request is not of the block. Hosting, joining and the shop's
    // refresh are paid through the purse, a join's gift and the shop's goods credited to it.
    std::optional<Bytes> answer(const std::string& accountId, const Role& role, std::int64_t nowMs,
                                Request& request, Purse& purse);
    // The seats the role may still take today: its VIP level's joins and the seats it has bought,
    // less those taken.
    static std::int32_t joinsLeft(const BanquetState& s, const Role& role);
    // The seats the role's VIP level still lets it buy today (the direct purchases' ExtraSeatsLeft).
    static std::int32_t extraJoinsLeft(const Role& role);
    // Ends the account's running banquet: its results wait for the host. False when none runs.
    bool endOwn(const std::string& accountId, std::int64_t nowMs);
    BanquetState& of(const std::string& accountId, std::int64_t nowMs);

private:
    std::map<std::string, BanquetState> states_;
};

}  // namespace sandbox
