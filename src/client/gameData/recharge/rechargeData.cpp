/*
 * Keeps the product list and the purchases awaiting confirmation, and turns the server's gold
 * pushes into events. A purchase enters through addPending and leaves through dropPending, by
 * overflow, or when onResetGold matches it to a push by card kind and credited gold. The matched
 * one becomes lastCompleted_ before the reason's event is broadcast, and plain charges are also
 * reported. Pack pushes and the JinZhu reply update their own data separately. initRechargeData
 * empties the list and the waiting purchases.
 */
#include "client/gameData/recharge/rechargeData.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/player/playerPushes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iterator>

namespace game {

namespace {

// Abandoned publisher payments never get a push; beyond this many the oldest is dropped.
constexpr std::size_t kMaxPending = 32;

// Each row ties a push reason to the card kind it pays for and the event it raises. The first
// three raise an EventType; the others raise the reason number itself. The -1 marks a reason that
// no product kind leads to.
constexpr std::array<RechargeReason, 16> kReasons{{
    {RechargeType::CHARGE, MonthCardType::NOT_MONTHCARD, EventType::Recharge_Success},
    {RechargeType::MONTHCARD_CHARGE, MonthCardType::GENERAL_MONTHCARD, EventType::Recharge_BuyYueKa_Success},
    {RechargeType::MONTHCARD_EXTREME_AWARD, MonthCardType::EXTREME_MONTHCARD,
     EventType::Recharge_BuyNianKa_Success},
    {RechargeType::MONTHCARD_LIFELONG_AWARD, -1, RechargeType::MONTHCARD_LIFELONG_AWARD},
    {RechargeType::MONTHCARD_ZHIHUAN_CARD, MonthCardType::LIFELONG_MONTHCARD,
     RechargeType::MONTHCARD_ZHIHUAN_CARD},
    {RechargeType::MONTHCARD_TIANSHU_CARD, MonthCardType::LIFELONG_TIANSHU,
     RechargeType::MONTHCARD_TIANSHU_CARD},
    {RechargeType::MONTHCARD_SHUXING_CARD, MonthCardType::LIFELONG_SHUXING,
     RechargeType::MONTHCARD_SHUXING_CARD},
    {RechargeType::DAILY_GIFT, MonthCardType::DAILY_GIFT, RechargeType::DAILY_GIFT},
    {RechargeType::MONTHCARD_ZHOUKA, MonthCardType::WEEK_CARD, RechargeType::MONTHCARD_ZHOUKA},
    {RechargeType::MONTHCARD_CHANGWAN_CARD, MonthCardType::CHANGWAN_CARD,
     RechargeType::MONTHCARD_CHANGWAN_CARD},
    {RechargeType::MONTHCARD_DANGTUO_CARD, MonthCardType::DANGTUO_CARD, RechargeType::MONTHCARD_DANGTUO_CARD},
    {RechargeType::MONTHCARD_RENHUANG_CARD, MonthCardType::RENHUANG_CARD,
     RechargeType::MONTHCARD_RENHUANG_CARD},
    {RechargeType::TIANSHU_YUEKA, MonthCardType::TIANSHU_YUEKA, RechargeType::TIANSHU_YUEKA},
    {RechargeType::ZHIHUAN_YUEKA, MonthCardType::ZHIHUAN_YUEKA, RechargeType::ZHIHUAN_YUEKA},
    {RechargeType::JINTIAO_YUEKA, MonthCardType::JINTIAO_YUEKA, RechargeType::JINTIAO_YUEKA},
    {RechargeType::MONTHCARD_CHARGE_DB, MonthCardType::DB_RECHARGE, RechargeType::MONTHCARD_CHARGE_DB},
}};

void installRechargeStoreHooks(StoreHooks& h) {
    h.initRechargeData = [] { rechargeData->initRechargeData(); };
    h.initJinZhuData = [] { rechargeData->initJinZhuData(); };
    h.stateJson.push_back([](nlohmann::json& out) { rechargeData->toJson(out); });
}

}  // namespace

GAME_STORE_HOOKS(installRechargeStoreHooks);

std::optional<RechargeReason> rechargeReasonOf(int reasonType) {
    for (const RechargeReason& r : kReasons)
        if (r.reasonType == reasonType) return r;
    return std::nullopt;
}

// The test for 0 or more keeps a kind of -1 from matching the row that uses -1 as a placeholder.
std::optional<int> reasonOfKind(int monthCardType) {
    for (const RechargeReason& r : kReasons)
        if (r.kindPaid == monthCardType && monthCardType >= 0) return r.reasonType;
    return std::nullopt;
}

// Gold 600 with backGold 60 credits 660 when isBack is set, otherwise 600. The first term is
// widened before the addition, so the sum is made in 64 bits. onResetGold compares this figure
// with the change in gold.
std::int64_t creditedGold(const p_charge_item& product) {
    return product.isBack ? std::int64_t{product.gold} + product.backGold : std::int64_t{product.gold};
}

// Leaves an empty list rather than none, which is what lets addRechargeListDataToEnd accept
// products afterwards.
void RechargeData::initRechargeData() {
    rechargeMsgData.emplace();
    pending_.clear();
    lastCompleted_.reset();
}

// Sorts the stored list in place and returns a reference to it, so a caller's edits stay in the
// store. A missing list is created empty; products with the same sid keep their order.
std::vector<p_charge_item>& RechargeData::getRechargeData() {
    if (!rechargeMsgData) rechargeMsgData.emplace();
    std::stable_sort(rechargeMsgData->begin(), rechargeMsgData->end(),
                     [](const p_charge_item& a, const p_charge_item& b) { return a.sid < b.sid; });
    return *rechargeMsgData;
}

// The given list replaces the stored one; nothing is appended. Before a list exists the call does
// nothing.
void RechargeData::addRechargeListDataToEnd(std::vector<p_charge_item> list) {
    if (!rechargeMsgData) return;
    *rechargeMsgData = std::move(list);
}

void RechargeData::addPending(std::string orderId, const p_charge_item& product) {
    // Purchases are added at the back, so the front is the oldest. With 32 waiting, the next one
    // pushes out the front, and the size never passes 32.
    if (pending_.size() >= kMaxPending) {
        gameTools::logWarning("recharge: order " + pending_.front().orderId + " of product " +
                              std::to_string(pending_.front().product.sid) + " never completed; dropped");
        pending_.pop_front();
    }
    pending_.push_back({std::move(orderId), product});
}

// Searches from the newest back and removes one match at most, so an older purchase with the same
// order id and sid stays. No match changes nothing.
void RechargeData::dropPending(const std::string& orderId, std::int32_t sid) {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (it->orderId == orderId && it->product.sid == sid) {
            // base() of a reverse iterator points one element further on, so it is advanced first
            // to make erase hit the element just compared.
            pending_.erase(std::next(it).base());
            return;
        }
    }
}

void RechargeData::onResetGold(int reasonType, std::int64_t gold) {
    GameDataManager& store = gameDataManager.get();
    // The push carries the new total, so the change must be taken before the old total is
    // overwritten: 1000 to 1600 gives 600, the figure matched against the pending purchases below.
    const std::int64_t change = gold - store.playerInfo.gold;
    store.playerInfo.gold = gold;
    gameTools::logWarning("RESET_GOLD reasonType " + std::to_string(reasonType));
    eventMgr->broadcastEvent(EventType::RefreshPlayerInfo, false, PlayerInfoChange{{"gold", change}});

    const std::optional<RechargeReason> reason = rechargeReasonOf(reasonType);
    gameTools::logWarning("RESET_GOLD reason " + std::to_string(reasonType) + " event " +
                          (reason ? std::to_string(reason->eventKey) : std::string("none")));
    // An unlisted reason still raises the plain charge event, but no pending purchase is
    // completed, as its kind is not known.
    if (!reason) {
        eventMgr->broadcastEvent(RechargeType::CHARGE);
        return;
    }
    // The purchase this push completes: of the reason's kind, the one crediting exactly the
    // change, else the oldest.
    auto match = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->product.monthCardType != reason->kindPaid) continue;
        // Remembers the oldest of the right kind as the fallback. With credits of 300 and 600
        // waiting, a change of 600 takes the second and a change of 500 takes the first.
        if (match == pending_.end()) match = it;
        if (creditedGold(it->product) == change) {
            match = it;
            break;
        }
    }
    std::optional<PendingPurchase> completed;
    // The purchase is moved out and erased before the event goes out, so listeners find it in
    // lastCompleted_ and no longer among the pending ones.
    if (match != pending_.end()) {
        completed = std::move(*match);
        pending_.erase(match);
        lastCompleted_ = completed;
    }
    eventMgr->broadcastEvent(reason->eventKey);
    // Runs after the event, and only for a plain charge matched to a purchase that has an order
    // id.
    if (reasonType == RechargeType::CHARGE && completed && !completed->orderId.empty() && reportSuccess)
        reportSuccess(*completed);
}

void RechargeData::onResetLevelDirectWelfare(std::int32_t chargeItemSid, std::int32_t buyCount) {
    // The pack named by the push changes, whichever pack a window has selected.
    for (p_levelDirectWelfare& pack : gameDataManager->playerInfo.levelDirectWelfare) {
        if (pack.chargeItemSid != chargeItemSid) continue;
        pack.buyCount = buyCount;
        // A count of 0 or less marks the pack as bought; a positive count leaves isbuy as it was.
        if (buyCount <= 0) pack.isbuy = true;
        break;
    }
    // Called even when no stored pack has this sid, so the window hears of every push.
    if (packWindowUpdate) packWindowUpdate(chargeItemSid, buyCount <= 0, buyCount);
}

// Only a reply of the expected kind is stored; any other leaves the earlier data in place.
void RechargeData::initJinZhuData() {
    gameTools::sendMsg(cs_GoldPig_GetInfo(1), [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_GoldPig_GetInfo>(data)) rechargeData->setJinZhuData(*reply);
    });
}

// A missing product list is written as an empty array, while jinzhuData is left out until it
// exists. Of a pending purchase only the order id and sid are written.
void RechargeData::toJson(nlohmann::json& out) const {
    nlohmann::json products = nlohmann::json::array();
    if (rechargeMsgData)
        for (const p_charge_item& p : *rechargeMsgData) {
            nlohmann::json row;
            p.toJson(row);
            products.push_back(std::move(row));
        }
    out["rechargeMsgData"] = std::move(products);
    nlohmann::json pending = nlohmann::json::array();
    for (const PendingPurchase& p : pending_)
        pending.push_back({{"orderId", p.orderId}, {"sid", p.product.sid}});
    out["pendingPurchases"] = std::move(pending);
    if (jinzhuData) {
        nlohmann::json pig;
        jinzhuData->toJson(pig);
        out["jinzhuData"] = std::move(pig);
    }
}

}  // namespace game
