/*
 * Sorts shop goods and packs into the lists the windows show, and decides what a click on a goods
 * leads to. The lists of goods and offers hold positions in the caller's vector, so they are valid
 * only for the vector they were built from, in that order. The current time comes in as an
 * argument, while item types, balances and the bought marks of daily packs are read from the
 * shared tables and stores at the moment of the call.
 */
#include "client/gameData/activityshop/activityShopRules.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"

#include <algorithm>
#include <cstdlib>

namespace game::activityShopRules {

bool isOnSale(std::int32_t startTime, std::int32_t endTime, double now) {
    if (startTime == -1 || endTime == -1) return true;
    return static_cast<double>(startTime) < now && now < static_cast<double>(endTime);
}

bool isSkin(const p_zy_shopItem& goods) {
    if (goods.items.empty()) return false;
    const config::Row* row = t_item[goods.items.front()];
    if (!row) return false;
    const std::int64_t type = row->getInt("type");
    return type == 46 || type == 47;
}

MallLists buildMall(const std::vector<p_zy_shopItem>& shops, double now) {
    MallLists out;
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const p_zy_shopItem& g = shops[i];
        if (g.items.empty()) ++out.withoutItems;
        // The skin test comes before the sale window, so a skin is listed even outside its sale
        // time. A goods without items is counted above and can still land in one of the other two
        // lists.
        if (isSkin(g)) {
            out.skins.push_back(i);
        } else if (isOnSale(g.startTime, g.endTime, now)) {
            (g.currencyType == kMallCurrency ? out.mallCurrency : out.goods).push_back(i);
        }
    }
    return out;
}

BuyChoice choose(std::int64_t countRemain, std::optional<std::int64_t> balance, std::int64_t price) {
    // Tested before the balance: with 10 left and a balance of 0 the answer is still Picker.
    if (countRemain >= 10) return BuyChoice::Picker;
    if (countRemain <= 0) return BuyChoice::SoldOut;
    if (balance && *balance < price) return BuyChoice::Short;
    return BuyChoice::BuyOne;
}

std::int64_t balanceOf(std::int16_t currencyType) {
    if (currencyType == kGoldCurrency) return gameDataManager->getGold();
    return itemData->getCount(currencyType);
}

std::string buyText(std::int32_t sid, std::int64_t count) {
    return std::to_string(sid) + "," + std::to_string(count);
}

std::string yuanText(std::int64_t fen) {
    const bool negative = fen < 0;
    // Negating as unsigned keeps the smallest 64-bit value from overflowing.
    const std::uint64_t v = negative ? 0 - static_cast<std::uint64_t>(fen) : static_cast<std::uint64_t>(fen);
    std::string out = (negative ? "-" : "") + std::to_string(v / 100);
    const std::uint64_t cents = v % 100;
    if (cents != 0) {
        out += '.';
        // The tens digit is written even when 0, the last digit only when it is not: 650 leaves 50
        // and gives "6.5", 5 leaves 5 and gives "0.05".
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
    }
    return out;
}

bool dailyBoughtToday(std::int64_t sid) {
    // A state the store does not have counts as not bought.
    return gameDataManager->getPlayerStatesByKey(kDailyBoughtBase + static_cast<int>(sid)).value_or(0) == 1;
}

std::vector<DailyPack> dailyPacks() {
    std::vector<DailyPack> out;
    for (const config::Row& row : t_chargeItem->rows()) {
        if (row.getText("monthCardType") != "6") continue;
        DailyPack p;
        p.sid = row.key();
        p.name = std::string(row.getText("name"));
        p.desc = std::string(row.getText("desc"));
        p.image = std::string(row.getText("image"));
        char* end = nullptr;
        const std::string price(row.getText("price"));
        p.price = std::strtoll(price.c_str(), &end, 10);
        // An empty price also ends on the terminator, so it needs its own test. A bad price is
        // logged but the pack stays listed with the leading digits, "12a" as 12.
        if (price.empty() || *end != '\0')
            gameTools::logError("daily packs: t_chargeItem " + std::to_string(p.sid) + " price \"" + price +
                                "\" is not a number");
        p.awardId = row.getInt("awardId");
        out.push_back(std::move(p));
    }
    std::stable_sort(out.begin(), out.end(), [](const DailyPack& a, const DailyPack& b) {
        const bool ba = dailyBoughtToday(a.sid);
        const bool bb = dailyBoughtToday(b.sid);
        // When the marks differ, a comes first exactly if it is the one not bought.
        return ba != bb ? !ba : a.sid < b.sid;
    });
    return out;
}

std::vector<std::size_t> listedOffers(const std::vector<p_levelDirectWelfare>& offers, std::int32_t grade) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (!offers[i].isbuy && offers[i].level <= grade) out.push_back(i);
    // Sorts the positions by looking up their offers; equal sids keep the order received.
    std::stable_sort(out.begin(), out.end(), [&offers](std::size_t a, std::size_t b) {
        return offers[a].chargeItemSid < offers[b].chargeItemSid;
    });
    return out;
}

}  // namespace game::activityShopRules
