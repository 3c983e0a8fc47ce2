#pragma once
// The shop window's rules over the server's goods list: which entries a category lists at a
// server time, the categories in display order, the VIP quick-buy rows and their buy text, the
// red-dot id texts and the gold check. The server owns the goods; nothing here changes a count.

#include "client/message/shop/shopMsgs.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game::shopRules {

// An entry is listed when startTime is -1, or when startTime < now and (endTime is -1 or
// endTime > now): an entry starting or ending exactly now is not.
bool isListed(const p_shopItem& item, double serverTime);

struct Category {
    std::string bigType;
    std::vector<p_shopItem> items;  // reply order
};
// The categories in display order: "商城", "GM1" .. "GM6", then the others by first appearance.
std::vector<Category> categories(std::span<const p_shopItem> shops);

struct QuickBuyRow {
    std::int32_t itemSid = 0;  // the first item sid of its entries
    std::int64_t total = 0;    // purchases left that the player's VIP level admits
    std::vector<p_shopItem> entries;
};
// The quick-buy rows of the first vip+1 categories; rows whose merged count is 0 are left out,
// the others listed with the count of the entries whose minVipLevel the player meets.
std::vector<QuickBuyRow> quickBuyRows(std::span<const Category> cats, int vipLevel);
// The buy text of n purchases across a row's entries (ascending sid, admitted and not sold out):
// whole counts while they stay below n, then the rest. 5 from sids 9 (4 left) and 5 (3) gives
// "5,3,9,2". Empty when nothing can be taken.
std::string quickBuyText(std::span<const p_shopItem> entries, std::int64_t n, int vipLevel);

// The sids of the entries of one type, each followed by a comma ("101,102,").
std::string redDotText(std::span<const p_shopItem> shops, int type);
// The local-store keys of the two texts.
std::string danPinKey(std::int64_t playerId);
std::string liBaoKey(std::int64_t playerId);

// Gold below price x count (the prices are floats, the gold 64-bit: compared in double).
bool lacksGold(std::int64_t gold, double price, std::int64_t count);

// The struck line of an undiscounted price text: 13 units a character plus 6.
float strikeWidth(const std::string& priceText);
// A price as the cards show it: whole numbers without decimals, else up to two.
std::string priceText(double price);

}  // namespace game::shopRules
