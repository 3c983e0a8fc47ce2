#pragma once
// The direct-buy prompt: buys a restorative item for gold and applies it at once, a limited
// number of times a day (the limit set by the VIP level). Opened by key with {item id, purchase
// kind (24..29), target, callback(count), cap}; the cap (none: no cap) is how many purchases are
// useful to the caller now. The n-th purchase of the day costs the n-th price of the kind's price
// list, every purchase past its end the last price. The daily state whose key is the kind counts
// the day's purchases; a success calls the caller back, then counts, then closes the prompt.

#include "client/ui/UIBase.h"
#include "client/ui/popup/popupArgs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

namespace directBuy {

inline constexpr int kJoinPartyKind = 29;

// What each purchase kind takes its numbers from.
struct KindConfig {
    int kind = 0;
    std::int64_t priceRow = 0;    // t_global row of the price list
    std::string_view vipColumn;   // t_vip column of the daily maximum
    bool vipColumnIsText = true;  // kinds 24..28 hold the number as text, 29 as a number
};
// The row of a kind, or nullptr for a kind that is not 24..29.
const KindConfig* kindConfig(int kind);

// The price of the count-th purchase of the day (count from 1): the count-th price, past the end
// the last one; none for an empty list.
std::optional<std::int64_t> getCostWithCount(std::span<const std::int64_t> prices, std::int64_t count);

struct Plan {
    std::int64_t usedCount = 0;
    std::int64_t maxCount = 0;
    std::int64_t curCount = 0;  // left today, never below 0
    std::int64_t onceCost = 0;
    std::int64_t batchCount = 0;
    std::int64_t batchCost = 0;
};
// The numbers of one opening. Purchases are added to the batch while some are left, the cap (when
// given) is not reached and the gold covers the running total. Without prices nothing can be
// bought (curCount 0).
Plan plan(std::span<const std::int64_t> prices, std::int64_t usedCount, std::int64_t maxCount,
          std::int64_t gold, std::optional<std::int64_t> outerCount);

// The daily maximum of a kind at a VIP level (0 when the row or the value is missing, logged).
std::int64_t dailyMaximum(int kind, std::int64_t vipLevel);
// Placeholders of a printf-style text ("%%" is none).
int placeholderCountOf(std::string_view text);
// The price list of a kind.
std::vector<std::int64_t> prices(int kind);

}  // namespace directBuy

class UIPopupGouMaiTiShi final : public UIBase {
public:
    static constexpr double kPopIn = 0.25;

    void start(const OpenArgs& args) override;

    // The purchase of `count` for `cost` gold: refused with a toast when none are left or the gold
    // does not cover it; otherwise one request under the wait mask.
    void onBuy(std::int64_t count, std::int64_t cost);

    std::int64_t itemId = 0;
    int type = 0;
    std::int64_t targetId = 0;
    PopupCountOnlyCallback callBack;
    std::optional<std::int64_t> outerCount;
    directBuy::Plan numbers;
};

}  // namespace game
