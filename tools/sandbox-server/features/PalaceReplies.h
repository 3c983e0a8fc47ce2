#pragma once
// The palace of block 7400, one world for every account: each visible title's hall with its
// holders (the supreme title's with holders of other servers too), the declaration, the worship
// that pays the salary once per account (the sandbox has no day change) and adds 2 to the holder's
// popularity, and the popularity rank. The salary is the one the hall shows: the player's level's
// (t_newLevel salary; a sandbox role holds no title that pays more), times the doubling event 1914
// while it runs (EventReplies), credited as gold (push 30004 before the reply).

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

struct PalaceHolder {
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int32_t serverId = 0;
    std::int32_t popularity = 0;
    std::string declaration;
};

class PalaceReplies {
public:
    PalaceReplies();
    static bool serves(int block, int command);
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t playerId, const std::string& name,
                                std::int32_t level, Request& request, Purse& purse);
    // The palace building's dot: lit until the account has worshipped and taken the salary.
    bool mayWorship(const std::string& accountId) const { return worshipped_.count(accountId) == 0; }

private:
    std::map<std::int16_t, std::vector<PalaceHolder>> halls_;  // by title sid
    std::set<std::string> worshipped_;                         // accounts that took today's salary
    std::map<std::int64_t, std::int32_t> ownPopularity_;       // players of this sandbox, by id
};

}  // namespace sandbox
