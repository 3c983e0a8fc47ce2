#pragma once
// The rules of the activity mall, the unlimited-resources shop and the two pack windows, apart
// from their windows so that the lists and decisions are tested and measured on their own:
// which goods are listed where, what a click on a goods does, the unlock price text, the daily
// packs' order and the limited-time packs' listing and payment choice.

#include "client/message/records/activityRecords.h"
#include "client/message/shop/activityShopMsgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::activityShopRules {

inline constexpr std::int16_t kGoldCurrency = 3;
inline constexpr std::int16_t kMallCurrency = 7402;

// On sale: either time -1, or start < now < end (strict).
bool isOnSale(std::int32_t startTime, std::int32_t endTime, double now);
// Item type 46 or 47 of the goods' first item (a goods without items is none).
bool isSkin(const p_zy_shopItem& goods);

// The mall's three lists, as positions in the reply; empty: goods with no items (logged).
struct MallLists {
    std::vector<std::size_t> skins, mallCurrency, goods;
    std::size_t withoutItems = 0;
};
MallLists buildMall(const std::vector<p_zy_shopItem>& shops, double now);

// A click on a goods: the picker from 10 left, sold out at 0 or less, short of the currency
// (single purchases only; `balance` none when no test is made), else one unit.
enum class BuyChoice { Picker, SoldOut, Short, BuyOne };
BuyChoice choose(std::int64_t countRemain, std::optional<std::int64_t> balance, std::int64_t price);
// The balance a mall goods is paid from: gold for currency 3, else the bag count.
std::int64_t balanceOf(std::int16_t currencyType);
// "sid,count".
std::string buyText(std::int32_t sid, std::int64_t count);

// The unlocking recharge in yuan from fen, as a plain number: 600 "6", 650 "6.5", 5 "0.05".
std::string yuanText(std::int64_t fen);

// Daily packs: the t_chargeItem rows of kind 6, not bought today first, then by sid.
struct DailyPack {
    std::int64_t sid = 0;
    std::string name, desc, image;
    std::int64_t price = 0;  // fen
    std::int64_t awardId = 0;
};
std::vector<DailyPack> dailyPacks();
bool dailyBoughtToday(std::int64_t sid);
inline constexpr int kDailyBoughtBase = 13021;

// Limited-time packs: positions of the offers not bought and at most the grade, ordered by
// chargeItemSid as a number (99 before 100).
std::vector<std::size_t> listedOffers(const std::vector<p_levelDirectWelfare>& offers, std::int32_t grade);
// Whether the token payment is offered: the balance covers the price.
inline bool offersTokens(std::int64_t tokens, double price) {
    return static_cast<double>(tokens) >= price;
}

}  // namespace game::activityShopRules
