#pragma once
// Charging and crediting an account's means the way a game server does it: every change of the
// silver or gold total goes out as its push (30003 money, 30004 gold) with the new total, items
// gained as the item push (30006), and a charge the account cannot pay changes nothing and gives
// the code to refuse with. The pushes are appended to the list that is sent just before the
// reply, so the reply's handler already sees the new totals.

#include "Protocol.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sandbox {

// Refusals with a t_errorcode row.
inline constexpr std::int16_t kShortOfGold = 17;    // 元宝不足
inline constexpr std::int16_t kShortOfSilver = 20;  // 银两不足
// A claim taken already. Proposed row: 9940 "奖励已经领取".
inline constexpr std::int16_t kClaimedAlready = 9940;

// The reason every sandbox gold change carries: none of the paid side's, so no purchase completes.
inline constexpr std::int16_t kPlainGoldReason = 0;

class Purse {
public:
    // The account's silver (the player record's total) and gold, kept by their owners.
    Purse(std::int64_t& money, std::int64_t& gold, std::vector<Bytes>& pushes)
        : money_(money), gold_(gold), pushes_(pushes) {}

    std::int64_t money() const { return money_; }
    std::int64_t gold() const { return gold_; }
    // False (nothing changed) when the account holds less.
    bool chargeMoney(std::int64_t amount);
    bool chargeGold(std::int64_t amount);
    // A gain of 0 sends nothing.
    void creditMoney(std::int64_t amount);
    void creditGold(std::int64_t amount);
    // The item push of items gained, (sid, count) pairs; nothing for an empty list.
    void creditItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items);

private:
    void pushMoney();
    void pushGold();
    std::int64_t& money_;
    std::int64_t& gold_;
    std::vector<Bytes>& pushes_;
};

}  // namespace sandbox
