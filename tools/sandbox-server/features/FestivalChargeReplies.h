#pragma once
// The sandbox's festival recharge tiers (block 1800, commands 54 and 55) for the activities 1800
// to 1803: the player's value and three tiers each; a tier the value reaches is claimable, each
// claim is taken once per account, its gold and items credited through the purse with their pushes.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace sandbox {

class Purse;

class FestivalCharge {
public:
    static bool serves(const Request& r) { return r.block == 1800 && (r.command == 54 || r.command == 55); }
    // `nowMs` is the world's clock: the info's countdown runs to the activities' end.
    Bytes answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs);

private:
    Bytes info(const std::string& accountId, Request& r, std::int64_t nowMs);
    Bytes claim(const std::string& accountId, Request& r, Purse& purse);
    // Claimed tiers by account: {activity, tier id}.
    std::map<std::string, std::set<std::pair<std::int32_t, std::int32_t>>> claimed_;
};

}  // namespace sandbox
