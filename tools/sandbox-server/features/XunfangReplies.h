#pragma once
// The sandbox's visits, one state per account, and its answers to the visit block 7100 (state 1,
// visit 2, relief 3, automatic relief 4) and to the direct purchase of stamina pills (7800/3,
// kind 28). Stamina comes back one point per period up to the cap and fortune two points per
// period up to 90, both worked out from the clock at each request. A visit draws its event, its
// confidante (of the shipped visit event table's list) and its amount; a relief costs what the
// client's settings table says and raises fortune. Silver and gold are the role's purse (a
// charge it cannot pay is refused with 20 or 17); food and soldiers are the totals the player
// record carries, each change pushed with its new total (30008, 30009) before the reply; the
// day's relief counts by the state push 30014.

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

namespace xunfang {
// Mirrors of the shipped tables (t_global 39 and 45, t_xunFang row 1, t_vip maxZhuanyunCount); the
// reliefs' costs and the fortune they give are read from t_xunFang (TableCells.h).
inline constexpr std::int64_t kPowerPeriod = 1800;
inline constexpr std::int64_t kFortunePeriod = 1800;
inline constexpr std::int16_t kStartPower = 5;
inline constexpr std::int16_t kPowerMax = 5;
inline constexpr std::int16_t kInitFortune = 90;
inline constexpr std::int16_t kZenzaiMaxFortune = 90;
inline constexpr std::int16_t kMaxFortune = 100;
inline constexpr std::int16_t kFortuneStep = 2;  // a visit's and a period's move (fortuneValue)
inline constexpr std::int32_t kFirstConfidante = 1201;
inline constexpr std::int32_t kLastConfidante = 1220;
inline constexpr int kFondnessMax = 4;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kNoStamina = 9990;
inline constexpr std::int16_t kNotEnough = 9991;
inline constexpr std::int16_t kFortuneCapped = 9992;
inline constexpr std::int16_t kBadSubType = 9993;
}  // namespace xunfang

struct VisitState {
    std::int16_t power = xunfang::kStartPower;
    std::int16_t powerMax = xunfang::kPowerMax;
    std::int64_t powerPeriodStart = 0;  // seconds; meaningful while power < powerMax
    std::int16_t fortune = xunfang::kInitFortune;
    std::int64_t fortunePeriodStart = 0;  // meaningful while fortune < 90
    std::int32_t reliefsToday = 0;      // daily state 5
    std::int32_t goldReliefsToday = 0;  // daily state 7
    std::int32_t pillsBoughtToday = 0;  // daily state 28
    bool autoFood = false, autoMoney = false;
    std::int16_t autoThreshold = 80;
    std::int64_t visitsMade = 0;           // every visit so far (the promotion counts them)
    std::map<std::int32_t, int> fondness;  // confidantes not yet gained
    std::set<std::int32_t> gained;
    std::mt19937 random;
};

class XunfangReplies {
public:
    static bool serves(const Request& r);
    // The reply body; pushes gets the pushes that go before it. `vipLv` is the role's VIP level,
    // whose row sets how many stamina pills a day may be bought.
    std::optional<Bytes> answer(const std::string& accountId, std::int32_t vipLv, Request& r,
                                std::int64_t nowSeconds, Means& means, std::vector<Bytes>& pushes);

    // The visits an account has made (0 before its first).
    std::int64_t visitsOf(const std::string& accountId) const {
        auto it = byAccount_.find(accountId);
        return it == byAccount_.end() ? 0 : it->second.visitsMade;
    }

    // The account's visit draws start again from this seed (control visit-seed), so a road reads
    // the same events whatever the account is called.
    void seedDraws(const std::string& accountId, std::uint32_t seed, std::int64_t nowSeconds) {
        of(accountId, nowSeconds).random.seed(seed);
    }

    // The visit building's dot: lit while stamina is left, counting what has come back by now, as
    // the visit model lights it from each state reply.
    bool hasStamina(const std::string& accountId, std::int64_t nowSeconds) const;

private:
    VisitState& of(const std::string& accountId, std::int64_t now);
    std::map<std::string, VisitState> byAccount_;
};

}  // namespace sandbox
