#pragma once
// The recharge model: the product kinds and the reason types of the gold push, the product list
// the server sends, the purchases waiting for their gold push, and the gold pig state.
//
// Pending purchases: the payment service's single current product is overwritten by a second
// purchase started before the first one's push has arrived, so the push would then show and
// report the later product. Each order therefore keeps its own product here, from the order-id
// reply (money) or the confirmed token payment (tokens), until a gold push of its kind completes
// it. A push completes the pending purchase of its kind whose credited gold equals the push's
// gold change, else the oldest of its kind; the completed product gives the success panel's
// amount and the SDK report.

#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

namespace MonthCardType {
inline constexpr int NOT_MONTHCARD = 0;
inline constexpr int GENERAL_MONTHCARD = 1;
inline constexpr int EXTREME_MONTHCARD = 2;
inline constexpr int LIFELONG_MONTHCARD = 3;
inline constexpr int LIFELONG_TIANSHU = 4;
inline constexpr int LIFELONG_SHUXING = 5;
inline constexpr int DAILY_GIFT = 6;
inline constexpr int WEEK_CARD = 7;
inline constexpr int CHANGWAN_CARD = 8;
inline constexpr int DANGTUO_CARD = 9;
inline constexpr int RENHUANG_CARD = 10;
inline constexpr int TIANSHU_YUEKA = 11;
inline constexpr int ZHIHUAN_YUEKA = 12;
inline constexpr int JINTIAO_YUEKA = 13;
inline constexpr int DB_RECHARGE = 14;
}  // namespace MonthCardType

namespace RechargeType {
inline constexpr int CHARGE = 37;
inline constexpr int MONTHCARD_CHARGE = 38;
inline constexpr int MONTHCARD_EXTREME_AWARD = 39;
inline constexpr int MONTHCARD_LIFELONG_AWARD = 40;
inline constexpr int MONTHCARD_ZHIHUAN_CARD = 160;
inline constexpr int MONTHCARD_TIANSHU_CARD = 161;
inline constexpr int MONTHCARD_SHUXING_CARD = 163;
inline constexpr int DAILY_GIFT = 164;
inline constexpr int MONTHCARD_ZHOUKA = 165;
inline constexpr int MONTHCARD_CHANGWAN_CARD = 166;
inline constexpr int MONTHCARD_DANGTUO_CARD = 167;
inline constexpr int MONTHCARD_RENHUANG_CARD = 168;
inline constexpr int TIANSHU_YUEKA = 169;
inline constexpr int ZHIHUAN_YUEKA = 170;
inline constexpr int JINTIAO_YUEKA = 171;
inline constexpr int MONTHCARD_CHARGE_DB = 172;
}  // namespace RechargeType

// One reason type of the gold push: the product kind paid with it (-1 none) and the event key
// the push broadcasts for it.
struct RechargeReason {
    int reasonType = 0;
    int kindPaid = -1;
    int eventKey = 0;
};
// The reason's row; none for a reason outside the table (the push then broadcasts key 37).
std::optional<RechargeReason> rechargeReasonOf(int reasonType);
// The reason type a product kind is paid with; none for a kind without one.
std::optional<int> reasonOfKind(int monthCardType);

// The gold a product credits: gold, plus backGold while the first-purchase bonus is due.
std::int64_t creditedGold(const p_charge_item& product);

struct PendingPurchase {
    std::string orderId;  // "" for a token payment
    p_charge_item product;
};

class RechargeData {
public:
    // ---- the product list (emptied at every login)
    void initRechargeData();
    // Sorted by sid ascending in place; created empty when it never was.
    std::vector<p_charge_item>& getRechargeData();
    // Replaces the list with the rows in their order; nothing while it was never created.
    void addRechargeListDataToEnd(std::vector<p_charge_item> list);
    bool hasList() const { return rechargeMsgData.has_value(); }

    // ---- pending purchases
    void addPending(std::string orderId, const p_charge_item& product);
    // A refused payment: its pending purchase (the newest of that order id and product) goes.
    void dropPending(const std::string& orderId, std::int32_t sid);
    const std::deque<PendingPurchase>& pendingPurchases() const { return pending_; }
    // The product the last gold push completed; none until one did.
    const std::optional<PendingPurchase>& lastCompleted() const { return lastCompleted_; }

    // ---- the pushes
    // 30004: stores the gold, broadcasts RefreshPlayerInfo with the change, completes the
    // reason's pending purchase, broadcasts the reason's event (key 37 for an unknown reason) and
    // reports a completed money purchase of reason 37 through reportSuccess.
    void onResetGold(int reasonType, std::int64_t gold);
    // 30012: the store's pack of that sid takes the purchases left (bought at 0 or less); an
    // open packs window is told through packWindowUpdate.
    void onResetLevelDirectWelfare(std::int32_t chargeItemSid, std::int32_t buyCount);

    // ---- the gold pig
    void initJinZhuData();
    void setJinZhuData(const sc_GoldPig_GetInfo& data) { jinzhuData = data; }
    const std::optional<sc_GoldPig_GetInfo>& getJinZhuData() const { return jinzhuData; }

    void toJson(nlohmann::json& out) const;

    // ---- hooks filled by the windows' layer
    // The publisher's success report of a completed money purchase (order id, price text).
    std::function<void(const PendingPurchase& purchase)> reportSuccess;
    // The limited-time packs window, when open: its pack of that sid shows bought or the count.
    std::function<void(std::int32_t sid, bool bought, std::int32_t buyCount)> packWindowUpdate;

    std::optional<std::vector<p_charge_item>> rechargeMsgData;
    std::optional<sc_GoldPig_GetInfo> jinzhuData;

private:
    std::deque<PendingPurchase> pending_;
    std::optional<PendingPurchase> lastCompleted_;
};

inline constexpr engine::Singleton<RechargeData> rechargeData{};

// The push handlers (the payment service's part lives with the top-up window, reached by key).
void message_sc_broadcast_RESET_GOLD_callBack(const sc_broadcast_RESET_GOLD& push);
void message_sc_broadcast_resetLevelDirectWelfare_callBack(const sc_broadcast_resetLevelDirectWelfare& push);

}  // namespace game
