#pragma once
// The daily gift packs: the recharge products of kind 6 as tabs (not bought today first, then by
// sid), the selected pack's poster, and a purchase handed to the payment service. The server's
// daily-pack credit (gold push reason 164) marks the pack that was paid for, not whichever tab is
// selected when the push arrives.

#include "client/gameData/activityshop/activityShopRules.h"
#include "client/ui/UIBase.h"

#include <deque>
#include <vector>

namespace game {

class UIMeiRiLiBao final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void select(std::size_t position);
    void onBuy();
    // Event 164: the pack that was paid for shows bought.
    void onDailyGiftCredited();

    std::vector<activityShopRules::DailyPack> packs;
    std::vector<bool> bought;
    std::size_t selected = 0;

private:
    void bind();
    void showBought(bool isBought);
    std::deque<std::int64_t> paidFor_;  // packs handed to the payment service, oldest first
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
