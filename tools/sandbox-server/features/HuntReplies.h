#pragma once
// The sandbox's demon-queen hunt 1101 (block 1800, commands 31 to 36 and 38; the shop 37 with
// the purchases the punishment replies keep): one hunt a world whose explores find, in turn, a
// monster, a chest and the queen; the fourth explore is refused with 152 (the queen fell to
// another player, whose kill joins the records), later ones find lesser monsters while any are
// left. Explores regenerate on the activity clock, 600 x (20 - grade) s each below 3; a bought
// explore costs (bought + 1) x 10 gold. Two targets found by alliance members stand from the start.

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct Role;
class PunishmentAccounts;

namespace hunt {
inline constexpr std::int32_t kHunt = 1101;
inline constexpr std::int16_t kQueenKilled = 152;
inline constexpr std::int16_t kUnknownTarget = 9978;  // sandbox's own: no such target
inline constexpr std::int16_t kFought = 9979;         // the retainer struck this target already
inline constexpr std::int16_t kNoExplore = 9980;      // no explore left
}  // namespace hunt

class HuntReplies {
public:
    static bool serves(const Request& r);
    // `grade` the account's official grade, `clockS` the activity clock; a kill's drop is credited
    // to the purse with its item push.
    Bytes answer(const std::string& accountId, Role& role, std::int32_t grade, std::int64_t clockS,
                 PunishmentAccounts& shop, Request& r, std::vector<Bytes>& pushes, Purse& purse);

private:
    struct Target {
        std::int32_t objectid;
        std::int32_t sid;
        std::string finder;
        std::int64_t hp;
        bool alliance;                                             // found by a member
        std::vector<std::pair<std::string, std::int64_t>> damage;  // by player, in order of the first blow
    };
    struct Hunter {
        std::int32_t count = 3;
        std::int64_t periodFrom = 0;  // activity clock when the running period began
        std::int16_t bought = 0;
        std::int32_t explores = 0;
        std::int64_t score = 0;
        std::map<std::int32_t, std::set<std::int32_t>> fought;  // target -> retainers
    };
    struct Kill {
        std::string name;
        std::int32_t guestid, killid, score, getid, getcount, time;
    };

    Hunter& hunter(const std::string& accountId, const Role& role, std::int64_t clockS);
    Target* target(std::int32_t objectid);
    Bytes mainInfo(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r);
    Bytes explore(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r);
    Bytes fightInfo(const std::string& accountId, PunishmentAccounts& shop, Request& r);
    Bytes fight(const std::string& accountId, const Role& role, std::int64_t clockS, Request& r,
                Purse& purse);
    Bytes allianceTargets(Request& r);
    Bytes recovery(const std::string& accountId, Request& r, Purse& purse);
    Bytes shopList(const std::string& accountId, PunishmentAccounts& shop, Request& r);
    Bytes buyExplore(const std::string& accountId, Role& role, std::int64_t clockS, Request& r,
                     std::vector<Bytes>& pushes);

    std::map<std::string, Hunter> hunters_;
    std::vector<Target> targets_;
    std::vector<Kill> kills_;
    std::int32_t nextObject_ = 1001;
    bool seeded_ = false;
    bool queenDown_ = false;
    std::int32_t grade_ = 1;  // of the account being answered
};

}  // namespace sandbox
