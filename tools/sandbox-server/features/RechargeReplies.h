#pragma once
// The sandbox's paid side: the recharge products of block 1900, order ids, the direct charge of
// the own channel and the publisher's payment notice (the control command `paid <orderId>`), each
// credited only by pushes: 30004 (the new gold total with the reason of the product's kind), the
// state pushes of the recharge count and of a card's buy time, and the VIP push; a token top-up
// credits its tokens (item 7500) with the item push before its gold push. The token payment
// (4000, 9) takes the product's price in tokens from the bag and credits the product as a paid
// order. It also answers the welfare blocks of the paid side: the weekly VIP gift state and
// claim, the first-charge gift, the VIP daily gifts and VIP rewards (7600: 11, 12, 8, 25, 26, 4), the fund list,
// purchase and take (8000: 4, 5, 6) and the lucky wheel (4500), every cost and gain through the
// purse with its pushes. The gifts, rewards and fund takes grant the t_prize rows their welfare
// tables name (t_fuli, t_vip dailyGift, t_fund), and a VIP reward costs its t_fuli buyGold;
// the weekly VIP gift and the first-charge gift give their prize's items alone, as their
// windows show them. A daily or limited-time pack gives its t_prize contents (t_chargeItem or
// the record's awardId) in place of the product's gold.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Role;

class LimitedPacks;
class Purse;

class RechargeReplies {
public:
    // Whether (block, command) is one of the requests above.
    static bool serves(int block, int command);
    // Reads what a turn of the lucky wheel takes from the shipped t_lottery (rows 1 and 2, one and
    // ten draws: the count in their cost list, after the item); false (logged, the built-in 10 and
    // 100 kept) when the file cannot be read or a row is missing or malformed.
    static bool loadWheelCosts(const std::string& path);
    // Reads the weekly VIP gifts from the shipped tables in `configDir`: each t_vip row's weekGift
    // prize and that t_prize row's items; false (logged, the built-in gifts kept) when a
    // table cannot be read or a row is missing or malformed.
    static bool loadWeekGifts(const std::string& configDir);
    // The reply body; `pushes` receives what the request credits (sent before the reply).
    // `purse` holds the account's gold, silver and bag and appends to `pushes`.
    std::optional<Bytes> answer(const std::string& accountId, Role& role, Request& request,
                                std::int64_t nowSeconds, Purse& purse, std::vector<Bytes>& pushes);
    // The publisher's notice that an order was paid: the account it credits and the pushes; none
    // for an order that is unknown or already paid. `purse` is the order's account's, appending to
    // `pushes`.
    std::optional<std::pair<std::string, std::vector<Bytes>>> payOrder(const std::string& orderId, Role& role,
                                                                       std::int64_t nowSeconds, Purse& purse,
                                                                       std::vector<Bytes>& pushes);
    // Whether the account has bought the product at least once.
    bool hasBought(const std::string& accountId, std::int32_t sid) const {
        auto it = paid_.find(accountId);
        return it != paid_.end() && it->second.bought.count(sid) != 0;
    }
    // The account of an open order ("" none).
    std::string accountOfOrder(const std::string& orderId) const;

    // The limited-time packs among the products, kept by the activity shops (set by the world).
    LimitedPacks* packs = nullptr;

private:
    struct Order {
        std::string accountId;
        std::int32_t sid = 0;
    };
    struct Paid {
        std::int32_t recharges = 0;
        std::int64_t vipExp = 0;
        std::set<std::int32_t> bought;  // products bought once (their first bonus is gone)
        bool firstGift = false;
        std::set<std::int32_t> vipRewards;
        std::set<std::int32_t> dailyGifts;  // VIP levels whose gift was taken on giftDay
        std::int64_t giftDay = 0;           // days since the epoch (UTC)
        std::int32_t weekGiftLevel = 0;     // the VIP level the weekly gift was claimed at
        std::int64_t weekGiftWeek = -1;     // the week of that claim (weeks from Monday 00:00 UTC)
        struct Fund {
            std::int64_t overMs = 0;
            std::int64_t takenMs = 0;  // 0 never taken
        };
        std::map<std::int16_t, Fund> funds;
    };
    // Credits the product to the account, appending its pushes.
    void credit(const std::string& accountId, Role& role, std::int32_t sid, std::int64_t nowSeconds,
                Purse& purse, std::vector<Bytes>& pushes);
    Paid& of(const std::string& accountId) { return paid_[accountId]; }

    std::map<std::string, Order> orders_;
    std::map<std::string, Paid> paid_;
    std::int64_t nextOrder_ = 1;
};

}  // namespace sandbox
