#pragma once
// The sandbox's reward tiers of block 1800: the cumulative value 201 (commands 22, 23), the
// recharge activity 400 to 402 (26, 27), the limited-time recharge 1501 (48, 49), the login
// rewards 1601 (50, 51) and the festival gold spending 1701 (52, 53). Each activity has a value
// and tiers; a tier the value reaches is claimable and each claim is taken once per account (a
// limited-time repeat tier once per qualifying recharge, up to its count).

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace sandbox {

class Purse;

class RewardTiers {
public:
    static bool serves(const Request& r);
    // A tier claimed is credited to the purse with its pushes.
    // The recharge tabs' countdown runs to the activities' settlement on the world's clock (nowMs).
    Bytes answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs);

private:
    Bytes info(const std::string& accountId, Request& r, std::int64_t nowMs);
    Bytes claim(const std::string& accountId, Request& r, Purse& purse);
    Bytes limitedInfo(const std::string& accountId, Request& r);
    Bytes limitedClaim(const std::string& accountId, Request& r, Purse& purse);
    // Claims by account: {activity, tier id} and, for the limited-time tiers, their count.
    std::map<std::string, std::set<std::pair<std::int32_t, std::int32_t>>> claimed_;
    std::map<std::string, std::map<std::int16_t, std::int16_t>> limitedClaims_;
};

}  // namespace sandbox
