#pragma once
// The unlimited-resources shop: every goods of reply 8301 in one list; an open goods is bought
// like shop goods, a locked one pays for the recharge product that unlocks it. After a purchase,
// a direct charge or a completed recharge (Recharge_Success) the goods are asked for again.
// Opened from the residence's entry -111 with reply 8301 as its open argument; the list is drawn
// once the recharge product list has been refreshed.

#include "client/message/shop/activityShopMsgs.h"
#include "client/ui/UIBase.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class uiActivityShop final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // Keeps the goods, refreshes the recharge products and then draws.
    void open(const std::vector<p_zy_shopItem1>& shops);
    void onButton(const p_zy_shopItem1& goods);
    void reload();

    std::vector<p_zy_shopItem1> shops;
    // The order id of this window's own last payment.
    std::optional<std::string> orderId;

private:
    void draw();
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
