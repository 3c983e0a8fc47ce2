#pragma once
// The sandbox's activity shops and packs:
// - the activity mall (8200): skins outside their sale time, goods priced in item 7402, gold
//   goods of 64-bit prices, goods out of sale, sold-out goods; a purchase takes its price in gold
//   (currency 3) or in the item of its currency from the bag, and gives the goods to the bag;
// - the unlimited-resources shop (8300), whose goods cost the gold they show: open goods, and goods
//   locked until the role has bought
//   the gold top-up named by payId (the paid side's 30004, reason 37, completes that purchase;
//   the client then asks again and gets them open);
// - the limited-time packs of the player record (product sids 97 to 100), whose purchase the paid
//   side credits with push 30012 and the purchases left;
// - the group purchase (1800: 57, 58) of activity 2101: the server-wide count is every account's
//   purchases plus two scripted buyers who buy on the activity clock (`activity <seconds>`), and
//   the rebate follows the count across four steps; a purchase takes the pack's price and gives
//   its prize row (under the activity's reward multiple, as the window's boxes show it).

#include "LimitedPacks.h"
#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {
struct PlayerRecordFields;
}

namespace sandbox {

struct Role;

class Purse;

class ActivityMallReplies : public LimitedPacks {
public:
    static bool serves(const Request& r);
    // `bought(sid)`: whether the account has bought the recharge product; `clockS` the activity
    // clock; `nowSeconds` the server time. Costs and gains go through `purse` with their pushes.
    std::optional<Bytes> answer(const std::string& accountId, Request& r, std::int64_t nowSeconds,
                                std::int64_t clockS, const std::function<bool(std::int32_t)>& bought,
                                Purse& purse);

    // The limited-time offers of the player record (`levelDirectWelfare`).
    static void fillLimitedPacks(game::PlayerRecordFields& record, const Role& role, std::int64_t nowSeconds);
    // The packs as the paid side sells them (LimitedPacks.h).
    bool isLimitedPack(std::int32_t sid) const override;
    std::optional<Bytes> buyLimitedPack(Role& role, std::int32_t sid) override;
    std::int32_t limitedPackAward(std::int32_t sid) const override;
    bool limitedPackEnded(std::int32_t sid) const override;

    // The scripted buyers' purchases of a pack by the activity clock.
    static std::int32_t scriptedBuys(std::int64_t clockS);

private:
    Bytes mallList(Request& r, const std::string& accountId, std::int64_t nowSeconds);
    Bytes mallBuy(const std::string& accountId, Request& r, Purse& purse);
    Bytes unlimitedList(Request& r, const std::string& accountId,
                        const std::function<bool(std::int32_t)>& bought);
    Bytes unlimitedBuy(const std::string& accountId, Request& r,
                       const std::function<bool(std::int32_t)>& bought, Purse& purse);
    Bytes groupInfo(const std::string& accountId, Request& r, std::int64_t clockS);
    Bytes groupBuy(const std::string& accountId, Request& r, Purse& purse);

    std::map<std::string, std::map<std::int32_t, std::int32_t>> mallBought_;       // goods sid -> units
    std::map<std::string, std::map<std::int32_t, std::int32_t>> unlimitedBought_;  // goods sid -> units
    std::map<std::string, std::map<std::int32_t, std::int32_t>> groupOwn_;         // prizeid -> purchases
    std::map<std::int32_t, std::int32_t> groupAll_;                                // prizeid -> purchases
};

}  // namespace sandbox
