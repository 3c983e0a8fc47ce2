#pragma once
// Charging and crediting an account's means the way a game server does it: every change of the
// silver or gold total goes out as its push (30003 money, 30004 gold) with the new total, items
// gained as the item push (30006), and a charge the account cannot pay changes nothing and gives
// the code to refuse with. The pushes are appended to the list that is sent just before the
// reply, so the reply's handler already sees the new totals.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace sandbox {

// Refusals with a t_errorcode row.
inline constexpr std::int16_t kShortOfGold = 17;    // 元宝不足
inline constexpr std::int16_t kShortOfSilver = 20;  // 银两不足
inline constexpr std::int16_t kShortOfItems = 200;  // 道具不足
inline constexpr std::int16_t kSaleEnded = 9208;    // 该商品已过售卖时间

// The reason every sandbox gold change carries: none of the paid side's, so no purchase completes.
inline constexpr std::int16_t kPlainGoldReason = 0;

class Purse {
public:
    // The account's silver (the player record's total) and gold, kept by their owners.
    // `items` is the account's bag (item sid to count), or null where none is kept.
    Purse(std::int64_t& money, std::int64_t& gold, std::vector<Bytes>& pushes,
          std::map<std::int32_t, std::int32_t>* items = nullptr)
        : money_(money), gold_(gold), pushes_(pushes), items_(items) {}

    std::int64_t money() const { return money_; }
    std::int64_t gold() const { return gold_; }
    // False (nothing changed) when the account holds less.
    bool chargeMoney(std::int64_t amount);
    bool chargeGold(std::int64_t amount);
    // A gain of 0 sends nothing.
    void creditMoney(std::int64_t amount);
    // The silver becomes `amount` (a test's setup, not a game road), pushed even when unchanged.
    void setMoney(std::int64_t amount);
    void creditGold(std::int64_t amount);
    // The item push of items gained, (sid, count) pairs, kept in the bag; nothing for an empty list.
    void creditItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items);
    std::int32_t held(std::int32_t sid) const;
    // Takes that many of the item from the bag with the item push of the loss; false (nothing
    // taken) when fewer are held.
    bool chargeItem(std::int32_t sid, std::int32_t count);
    // Takes all of those items in one item push; false (nothing taken) when any is short.
    bool chargeItems(const std::vector<std::pair<std::int32_t, std::int32_t>>& items);

private:
    void pushMoney();
    std::int64_t& money_;
    std::int64_t& gold_;
    std::vector<Bytes>& pushes_;
    std::map<std::int32_t, std::int32_t>* items_;
};

// The purse's rules on one total, for a road that holds that total alone (the estate's silver, a
// role's gold): a charge the total cannot pay changes nothing and answers false, a gain of 0
// sends nothing, and every change is pushed with the new total (30003 silver, 30004 gold) and the
// reason it names.
bool chargeSilver(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                  std::int16_t reason = 0);
void creditSilver(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                  std::int16_t reason = 0);
bool chargeGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                std::int16_t reason = kPlainGoldReason);
void creditGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                std::int16_t reason = kPlainGoldReason);

// The paid side's credit of a top-up: its gold (0 for a pack that gives its contents instead) and
// the gold push with the product's reason, sent even when nothing was added, since that push is
// what completes the purchase at the client.
void creditPaidGold(std::int64_t& total, std::int64_t amount, std::vector<Bytes>& pushes,
                    std::int16_t reason);

// What a road spends and gains beside the purse: the food and soldiers of the role's record (its
// estate's totals), each change pushed by the road with the new total (30008, 30009).
struct Means {
    Purse& purse;
    std::int64_t& food;
    std::int64_t& soldier;
};

// The bag of a new role: the gifts, pills, cards, letters, dishes and tokens the household and
// academy roads take, and the items the retainer roads take (practice 5262-5265, awakening 5170
// and 6101, the promotions of titles 2200 and 2202, stunts 5180, 5181, 5290 and 5291) and the
// lucky wheel's 7401, the estate and affairs tokens 5710 and 5711, one rename card 5720, the
// arena's pursuit and revenge tokens 5714 and 5722 and its extra-mission item 5715, the trial
// ground's revive item 6304, the recruit tokens 5960, the hero hall's hand-in items
// (6001 to 6003, 6011, 6012) and the activity mall's coin 7402.
std::map<std::int32_t, std::int32_t> startingBag();

}  // namespace sandbox
