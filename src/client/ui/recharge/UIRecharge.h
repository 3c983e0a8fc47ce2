#pragma once
// The top-up window: the gold products, the token products and the VIP levels with the weekly
// VIP gift. Its registered instance lives for the whole run and is also the payment service every
// seller calls, open or not (uiMgr->getUIAs<UIRecharge>("UIRecharge")):
//
//   setCurrentRechargeItem(row); getOrderID(row.sid);   // tokens offered first
//   setCurrentRechargeItem(row); getOrderID1(row.sid);  // money directly
//
// Nothing is granted here: a purchase ends with the server's gold push, whose reason type the
// selling window has registered for. Each order keeps its own product in the recharge model until
// that push (see rechargeData.h), so a second purchase no longer changes what the first shows.

#include "client/message/recharge/rechargeMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIRecharge final : public UIBase {
public:
    static constexpr std::int32_t kDBid = 7500;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- the payment service
    void getRechargeInfo();
    void setCurrentRechargeItem(const p_charge_item& row) { currentRechargeItem = row; }
    void getOrderID(std::int32_t sid);
    void getOrderID1(std::int32_t sid);
    void recharge(std::int32_t sid);
    // The money road for a product: the order id (kept as a pending purchase, handed to onOrder),
    // the publisher's payment and, on the own channel, the direct charge, whose success calls
    // onCharged. A refused order id is only logged, unless `refusal` has its error-code text
    // shown. It touches neither the current row nor the service's order id, so a seller with its
    // own product keeps the service's purchase intact. Without `pending` the order is not kept for
    // a gold push (a pack that another push credits).
    enum class OrderRefusal { Logged, Shown };
    static void payByOrder(const p_charge_item& product, std::function<void(const std::string&)> onOrder = {},
                           std::function<void()> onCharged = {}, bool pending = true,
                           OrderRefusal refusal = OrderRefusal::Logged);

    std::optional<p_charge_item> currentRechargeItem;
    std::optional<std::string> orderID;
    std::int32_t DBid = kDBid;

    // ---- the window
    void bindTopUp();
    void bindToken();
    void onVipTab();
    std::vector<std::int32_t> WeekAwardstate;
    std::int32_t weekviplevel = 0;
    std::int32_t vipLv = 0;

    // The VIP levels of the list, in the order shown: the player's own level first.
    static std::vector<std::int64_t> vipListOrder(std::int64_t vipLevel, std::int64_t highest);

private:
    void bindProducts(int kind);
    // The VIP tab shows the VIP list at its full height; the product tabs the product list, without
    // the weekly gift.
    void showVipPage(bool vip);
    void refreshVipBar();
    void buildVipList();
    void askWeekGift();
    void setClaimState();
    void onClaimWeekGift();
    void showPayTips(const EventParams& params);
    void onTokenCharged(const EventParams& params);
    void onCloseBtn();
    // The product of that sid: the current one when it matches, else the list's row.
    std::optional<p_charge_item> productOf(std::int32_t sid) const;
    int shownKind_ = 0;
    int rowsMade_ = 1;
    engine::Vec2 vipListSize_;  // the VIP list's size in the prefab
};

}  // namespace game
