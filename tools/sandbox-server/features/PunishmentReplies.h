#pragma once
// The sandbox's punishment activities 1 and 2 (block 1800, commands 2, 3, 4, 5, 7 and 9): one
// shared pool a world that every punishment lowers, a personal ranking of 64-bit scores and
// multi-byte names that the player joins, the record list that names every use, the item shop
// (its wares priced by the activity's t_activity item list and paid from the purse in silver or
// gold, 20 or 17 when short; the wares bought go to
// the bag and are taken from it by a punishment, 200 beyond what is held) and the score exchange
// paid with the shop points the punishments earned, its goods credited to the bag. The demon-queen hunt 1101
// has its own shop here as well (commands 4, 5 and 7 with its id).

#include "Protocol.h"
#include "PunishmentAccounts.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

class Purse;
struct Role;

namespace punishment {
inline constexpr std::int32_t kHunt = 1101;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kSoldOut = 9982;    // no purchase left
inline constexpr std::int16_t kNoScore = 9984;    // shop points below the price
inline constexpr std::int16_t kPoolEmpty = 9985;  // the prisoner is finished
inline constexpr std::int16_t kBadGoods = 9206;   // t_errorcode: 购买信息有误 (no such goods)
}  // namespace punishment

class PunishmentReplies : public PunishmentAccounts {
public:
    static bool serves(const Request& r);
    Bytes answer(const std::string& accountId, Role& role, Request& r, Purse& purse);
    std::int64_t pool(std::int32_t sid) const;
    // What an account bought and holds of one activity's wares (the hunt shop reads it).
    PunishmentAccount& account(const std::string& accountId, std::int32_t sid) override {
        return accounts_[accountId][sid];
    }

private:
    Bytes info(const std::string& accountId, const Role& role, Request& r);
    Bytes punish(const std::string& accountId, const Role& role, Request& r, Purse& purse);
    Bytes scoreShop(const std::string& accountId, Request& r);
    Bytes exchange(const std::string& accountId, Request& r, Purse& purse);
    Bytes buyItem(const std::string& accountId, Request& r, Purse& purse);
    Bytes itemShop(const std::string& accountId, Request& r);

    std::map<std::string, std::map<std::int32_t, PunishmentAccount>> accounts_;  // by account, activity
    std::map<std::int32_t, std::int64_t> pools_;
    struct Record {
        std::string name;
        std::int32_t useid, getid, getcount;
    };
    std::vector<Record> records_;
};

}  // namespace sandbox
