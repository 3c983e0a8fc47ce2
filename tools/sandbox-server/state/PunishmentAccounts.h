#pragma once
// What an account holds in the punishment activities and the demon-queen hunt: its scores and
// what it bought of each activity's wares. The punishment family keeps them; the hunt reads its
// own shop's purchases through PunishmentAccounts, handed by the world.

#include <cstdint>
#include <map>
#include <string>

namespace sandbox {

struct PunishmentAccount {
    std::int64_t score = 0;                          // rank score
    std::int64_t shopscore = 0;                      // shop points
    std::map<std::int32_t, std::int32_t> held;       // the hunt's wares bought here (its shop shows them)
    std::map<std::int32_t, std::int32_t> bought;     // item shop purchases by item
    std::map<std::int32_t, std::int32_t> exchanged;  // score exchanges by good
};

class PunishmentAccounts {
public:
    virtual ~PunishmentAccounts() = default;
    // What an account bought and holds of one activity's wares.
    virtual PunishmentAccount& account(const std::string& accountId, std::int32_t sid) = 0;
};

}  // namespace sandbox
