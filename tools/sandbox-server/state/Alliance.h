#pragma once
// An alliance as the server keeps it: its members, applications, log and recharge tiers. The
// alliance family keeps them; the families that read the player's alliance (the rankings, the
// hero hall) find it through AllianceView.h.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct AllianceMember {
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int32_t level = 1;
    std::int32_t position = 0;
    std::int32_t build = 0;
    std::int64_t power = 0;
    std::int32_t score = 0;
    std::int32_t scoreMax = 0;
    std::int32_t loginTime = 0;
    std::int32_t herohouseScore = 0;
};

struct AllianceApply {
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int64_t power = 0;
    std::int32_t level = 1;
    std::int32_t time = 0;
    bool stale = false;  // joined another alliance meanwhile: accepting it fails
};

struct AllianceLog {
    std::int32_t type = 0;
    std::int32_t time = 0;
    std::string args;
};

struct LimitLevel {
    std::int32_t levelID = 0;
    std::int32_t currentValue = 0;
    std::int32_t needValue = 0;
    std::int32_t prizeID = 0;
    std::vector<std::pair<std::string, std::int32_t>> claims;  // name, epoch seconds
};

struct Alliance {
    std::int64_t id = 0;
    std::string name, innotice, outnotice, weixin, qq;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t money = 0;
    std::string password;  // empty: not set
    bool autoJoin = false;
    std::vector<AllianceMember> members;
    std::vector<AllianceLog> logs;
    std::vector<AllianceApply> applies;
    std::vector<LimitLevel> limit;
    std::vector<std::pair<std::string, std::int32_t>> limitPays;  // name, money
    std::int64_t power() const;
};

}  // namespace sandbox
