#pragma once
// The sandbox's prison, one per account, and its answers to block 1300: the list (1), the
// punishment (2, singly or with the one-key flag until the prisoner is finished or the prestige
// runs out) and the never-sent one-key request (3, answered with the same rules on the first
// living prisoner). A new account holds three officials, the first at full health; prestige
// starts below its cap and is spent at each official's cost. Each punishment pays what the
// official's award line (t_prisoner's awardtext) promises, silver, food or soldiers, each pushed
// with its new total before the reply.
// capture() takes another official and pushes 30026.

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

namespace prison {
// An official of the shipped prisoner table (t_prisoner: the prestige a punishment costs, the
// health it takes, full health; TableCells.h).
struct Official {
    std::int16_t sid;
    std::int32_t cost;
    std::int32_t step;
    std::int32_t hpmax;
    std::int32_t awardText;  // the text id of the reward the official's detail promises
};
// The kinds of reward a punishment pays, as the official's award line (its text id) names them.
struct Kinds {
    bool silver, food, soldier;
};
Kinds kindsOf(std::int32_t awardText);
struct Reward {
    std::int64_t silver, food, soldier;
};
inline constexpr std::int32_t kStartFame = 120;
inline constexpr std::int32_t kAddFame = 50;
inline constexpr std::int32_t kMaxFame = 1000;
inline constexpr std::int64_t kPerPunish = 25000;  // of each kind paid, times the official's sid
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kNotHeld = 9986;
inline constexpr std::int16_t kFinished = 9987;
inline constexpr std::int16_t kNoFame = 9988;
inline constexpr std::int16_t kUnknownOfficial = 9989;
}  // namespace prison

struct Prisoner {
    std::int16_t sid = 0;
    std::int32_t hp = 0;
};

struct PrisonState {
    std::int32_t nowfame = prison::kStartFame;
    std::vector<Prisoner> prisoners;
};

class PrisonReplies {
public:
    static bool serves(const Request& request);
    // The reply; a punishment's silver is credited to the role's purse and its food and soldiers
    // to the estate's totals, whose pushes go before the reply.
    std::optional<Bytes> answer(const std::string& accountId, Request& request, Means& means,
                                std::vector<Bytes>& pushes);
    // Takes the official (full health) into the account's prison and returns push 30026; nothing
    // for an unknown official or one already held.
    std::optional<Bytes> capture(const std::string& accountId, std::int16_t sid);
    PrisonState& of(const std::string& accountId);
    // The prison building's dot: lit while the prestige pays for a punishment of the current
    // prisoner (the first still standing), the test the prison window runs after each one. An
    // account that has not opened its prison yet is judged on the prison it would find.
    bool canPunish(const std::string& accountId) const;

private:
    std::map<std::string, PrisonState> states_;
};

}  // namespace sandbox
