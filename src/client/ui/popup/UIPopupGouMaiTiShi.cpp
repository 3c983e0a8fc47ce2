/*
 * Works out what direct purchases of one item cost and sends them. The functions in directBuy turn
 * a purchase kind into a price list and a daily maximum, and plan() combines these with the used
 * count and the gold into a single and a batch purchase, without touching the window. start()
 * keeps that plan in numbers, which the labels and both buy buttons read. onBuy() checks it once
 * more, sends one request and records the purchase only when the success arrives.
 */
#include "client/ui/popup/UIPopupGouMaiTiShi.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/directBuy/directBuyMsgs.h"
#include "platform/engine/Tween.h"

#include <array>
#include <charconv>
#include <string>

namespace game {

GAME_REGISTER_UI(UIPopupGouMaiTiShi, .resName = "uiPopupGouMaiTiShi", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

namespace directBuy {

namespace {
// Rows are found by their kind, not by position, so their order is free. The last field must match
// how t_vip stores the column, because dailyMaximum() chooses between parsing text and reading a
// number by it.
constexpr std::array<KindConfig, 6> kKinds{{
    {24, 89, "directBuyItemOperate", true},
    {25, 90, "directBuyItemGovernment", true},
    {26, 88, "directBuyItemWife", true},
    {27, 87, "directBuyItemChildren", true},
    {28, 86, "directBuyItemXunfang", true},
    {kJoinPartyKind, 91, "directBuyItemJoinParty", false},
}};
}  // namespace

// Counts each '%' that has a character after it, taking "%%" as one unit: "50%% of %d" gives 1. A
// lone '%' at the very end is not counted, and the i + 1 bound also covers an empty text.
int placeholderCountOf(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == '%') {
            ++i;
            continue;
        }
        ++n;
    }
    return n;
}

const KindConfig* kindConfig(int kind) {
    for (const KindConfig& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// With prices {10, 20, 50}, count 2 gives 20 and count 7 gives 50. A count below 1 is treated as
// the first purchase.
std::optional<std::int64_t> getCostWithCount(std::span<const std::int64_t> prices, std::int64_t count) {
    if (prices.empty()) return std::nullopt;
    if (count < 1) count = 1;
    const auto index = static_cast<std::size_t>(count - 1);
    return index < prices.size() ? prices[index] : prices.back();
}

// Example: prices {10, 20, 50}, 1 used, maximum 5, gold 100 and no cap leave curCount 4 and
// onceCost 20. The batch takes 20, then 50 for a total of 70; another 50 would make 120, so it
// stops at batchCount 2 and batchCost 70.
Plan plan(std::span<const std::int64_t> prices, std::int64_t usedCount, std::int64_t maxCount,
          std::int64_t gold, std::optional<std::int64_t> outerCount) {
    Plan p;
    p.usedCount = usedCount;
    p.maxCount = maxCount;
    // More used than allowed (a lower VIP level than when bought) leaves none, not a negative
    // count that would pass the "none left" check.
    p.curCount = prices.empty() ? 0 : std::max<std::int64_t>(0, maxCount - usedCount);
    // Filled in even when nothing is left or the gold is short, so the single button still shows a
    // price; onBuy() does the refusing.
    p.onceCost = getCostWithCount(prices, usedCount + 1).value_or(0);
    while (p.batchCount < p.curCount) {
        if (outerCount && p.batchCount >= *outerCount) break;
        // The dereference relies on curCount being 0 for an empty price list: the loop body is
        // entered only when there is a price.
        const std::int64_t price = *getCostWithCount(prices, usedCount + p.batchCount + 1);
        if (p.batchCost + price > gold) break;
        ++p.batchCount;
        p.batchCost += price;
    }
    return p;
}

std::int64_t dailyMaximum(int kind, std::int64_t vipLevel) {
    const KindConfig* k = kindConfig(kind);
    const config::Row* row = dataConfigMgr::getVipConfig(vipLevel);
    if (!k || !row) return 0;
    if (!k->vipColumnIsText) return row->getInt(k->vipColumn);
    const std::string_view text = row->getText(k->vipColumn);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty text, "5x" or " 5" all end up here and give 0. A
    // negative number passes, but plan() then raises the remaining count to 0.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        gameTools::logError("t_vip " + std::to_string(vipLevel) + " " + std::string(k->vipColumn) + ": \"" +
                            std::string(text) + "\" is no whole number; no direct purchases");
        return 0;
    }
    return value;
}

std::vector<std::int64_t> prices(int kind) {
    const KindConfig* k = kindConfig(kind);
    if (!k) return {};
    std::vector<std::int64_t> out;
    for (const std::optional<std::int64_t>& v : splitToInt(dataConfigMgr::getGlobalConfigData(k->priceRow))) {
        // One bad entry discards the whole list, because leaving out only that entry would move
        // every later price to an earlier purchase. The empty list makes plan() allow nothing. A
        // price of 0 is accepted.
        if (!v || *v < 0) {
            gameTools::logError("t_global " + std::to_string(k->priceRow) +
                                ": a price that is no whole number; no direct purchases");
            return {};
        }
        out.push_back(*v);
    }
    return out;
}

}  // namespace directBuy

void UIPopupGouMaiTiShi::start(const OpenArgs& args) {
    if (auto* tip = getCom<engine::Text>("nodeWindow/txtTiShi")) tip->text = lang(10059);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });

    itemId = popupArgs::integer(args, 0).value_or(0);
    type = static_cast<int>(popupArgs::integer(args, 1).value_or(0));
    targetId = popupArgs::integer(args, 2).value_or(0);
    callBack = {};
    if (const auto* f = popupArgs::at<PopupCountOnlyCallback>(args, 3)) callBack = *f;
    // Stays optional on purpose: no value means no cap, while 0 is a cap that keeps the batch
    // empty.
    outerCount = popupArgs::integer(args, 4);
    // An unknown kind is only logged and the prompt still opens. Its price list is empty, so
    // curCount is 0 and onBuy() answers every tap with the toast.
    if (!directBuy::kindConfig(type))
        gameTools::logError("UIPopupGouMaiTiShi: unknown purchase kind " + std::to_string(type));

    GameDataManager& store = gameDataManager.get();
    if (engine::GameObject* parent = requireObj(*this, "nodeWindow/nodeWuPin/itemBox"))
        loadItemBox(parent, itemId, 0);
    if (auto* name = getCom<engine::Text>("nodeWindow/nodeWuPin/txtName")) {
        const ItemRecord* item = itemData->get(static_cast<std::int32_t>(itemId));
        name->text = item ? item->name : "";
    }

    const std::vector<std::int64_t> priceList = directBuy::prices(type);
    numbers =
        directBuy::plan(priceList, store.getPlayerDailyStatesByKey(type, 0),
                        directBuy::dailyMaximum(type, store.getPlayerVipLv()), store.getGold(), outerCount);

    if (engine::GameObject* batch = requireObj(*this, "nodeWindow/btnBatch")) {
        // A batch of one would repeat the single button, so the batch button appears from two
        // purchases on.
        batch->setActive(numbers.batchCount > 1);
        if (auto* cost = getCom<engine::Text>("txtCost", batch))
            cost->text = std::to_string(numbers.batchCost);
        if (auto* label = getCom<engine::Text>("txtCancel", batch))
            label->text = lang(30844, numbers.batchCount);
        // The handler reads numbers at the tap, so count and cost come from the same plan as the
        // labels.
        addClick(batch, [this](engine::GameObject&) { onBuy(numbers.batchCount, numbers.batchCost); });
    }
    if (engine::GameObject* once = requireObj(*this, "nodeWindow/btnOnce")) {
        if (auto* cost = getCom<engine::Text>("txtCost", once)) cost->text = std::to_string(numbers.onceCost);
        if (auto* label = getCom<engine::Text>("txtBuy", once)) label->text = lang(30844, 1);
        addClick(once, [this](engine::GameObject&) { onBuy(1, numbers.onceCost); });
    }
    if (auto* line = getCom<engine::Text>("nodeWindow/txtCiShuNum")) {
        const std::string left = getCostTextWithColor(numbers.curCount > 0, std::to_string(numbers.curCount));
        // The text may hold both numbers or only the one left; the maximum then follows it.
        if (directBuy::placeholderCountOf(lang(30845)) >= 2)
            line->text = lang(30845, left, numbers.maxCount);
        else
            line->text = lang(30845, left + "/" + std::to_string(numbers.maxCount));
    }

    if (engine::GameObject* window = getObj("nodeWindow")) {
        // The window must be at zero before the tween starts, as only the end scale is passed to
        // it.
        window->setScale(engine::Vec3::zero());
        engine::tweens->scale(*window, engine::Vec3::one(), kPopIn, engine::Ease::OutSine);
    }
}

// The remaining count is the one planned at opening, while the gold is read anew, so gold spent
// since then is noticed. Nothing is deducted here.
void UIPopupGouMaiTiShi::onBuy(std::int64_t count, std::int64_t cost) {
    if (numbers.curCount <= 0) {
        alert(lang(30458));
        return;
    }
    if (gameDataManager->getGold() < cost) {
        alert(lang(11102));
        return;
    }
    // The success is counted from these values even when the prompt has gone by then: the server
    // has taken the gold either way.
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Everything the reply needs is captured as a copy, and only the closing goes through the weak
    // pointer. The stored daily count is the used count at opening plus this purchase, not an
    // increment of the current state: 2 used and 3 bought stores 5.
    auto onSuccess = [weak, callback = callBack, kind = type, used = numbers.usedCount,
                      count](const MsgData&) {
        if (callback) callback(count);
        gameDataManager->setPlayerDailyStatesByKey(kind, static_cast<std::int32_t>(used + count));
        auto self = weak.lock();
        if (self && self->isOpen()) self->closeSelf();
    };
    const auto n = static_cast<std::int32_t>(count);
    // This kind has its own message, which carries the count but neither item nor target.
    if (type == directBuy::kJoinPartyKind) {
        gameTools::sendMsg(cs_DIRECT_BUY_ITEM_JOIN_PARTY, std::tuple{kDirectBuyItemJoinPartyCommand, n},
                           onSuccess);
    } else {
        gameTools::sendMsg(cs_DIRECT_BUY_ITEM,
                           std::tuple{kDirectBuyItemCommand, static_cast<std::int32_t>(type),
                                      static_cast<std::int32_t>(itemId), targetId, n},
                           onSuccess);
    }
}

}  // namespace game
