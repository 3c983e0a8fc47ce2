#pragma once
// The sandbox's career journey, one per account, and its answers to block 2700: the info (1, 11),
// task claims (2, 12), chest claims (3, 13) and gift purchases (4, 14) of both rounds. A new
// account stands at day 3 of round A with 250 points and chest 1 claimed (day 3's gift unbought)
// and at day 8 of round B with 260 points (chest 11 claimed). Needs and points mirror the shipped task table:
// every day in the first day's form, ten points a task, chests at 60, 250, 420 and 600 points.
// A day's gift costs 500 gold (refused 17 when short); every award is credited through the purse
// with its pushes.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

namespace career {
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kUnknown = 9976;
inline constexpr std::int16_t kNotReached = 9977;
inline constexpr std::int16_t kClaimed = 9978;
}  // namespace career

struct CareerTask {
    std::int32_t sid = 0;
    std::int32_t kind = 0;
    std::int64_t value = 0;
    bool getAward = false;
};

struct CareerRound {
    std::int32_t activePoint = 0;
    std::vector<std::int32_t> claimedChests;
    std::vector<CareerTask> tasks;
};

struct CareerState {
    CareerRound a;
    CareerRound b;
};

class CareerReplies {
public:
    static bool serves(const Request& request);
    std::optional<Bytes> answer(const std::string& accountId, Request& request, Purse& purse);
    CareerState& of(const std::string& accountId);

private:
    std::map<std::string, CareerState> states_;
};

}  // namespace sandbox
