/*
 * Groups the goods list into categories and merges them into quick-buy rows, then turns a chosen
 * count back into a buy text. categories feeds quickBuyRows, whose row entries are what
 * quickBuyText splits a purchase over. The functions work on copies of the entries and keep no
 * state, so results have to be built again when the goods change.
 */
#include "client/gameData/welfare/shopRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

namespace game::shopRules {

bool isListed(const p_shopItem& item, double serverTime) {
    // A start of -1 lists the entry whatever its endTime holds.
    if (item.startTime == -1) return true;
    return item.startTime < serverTime && (item.endTime == -1 || item.endTime > serverTime);
}

std::vector<Category> categories(std::span<const p_shopItem> shops) {
    std::vector<Category> byAppearance;
    for (const p_shopItem& s : shops) {
        auto it = std::find_if(byAppearance.begin(), byAppearance.end(),
                               [&](const Category& c) { return c.bigType == s.bigType; });
        if (it == byAppearance.end()) {
            byAppearance.push_back({s.bigType, {}});
            // push_back may move the storage and invalidate the iterator, so it is taken again
            // from the end.
            it = byAppearance.end() - 1;
        }
        it->items.push_back(s);
    }
    static constexpr std::array<std::string_view, 7> kFirst{"商城", "GM1", "GM2", "GM3", "GM4", "GM5", "GM6"};
    auto rank = [](const std::string& name) {
        const auto* it = std::find(kFirst.begin(), kFirst.end(), name);
        // Names outside the list share rank 7, behind all fixed ones; the stable sort below then
        // leaves them in order of first appearance.
        return it == kFirst.end() ? kFirst.size() : static_cast<std::size_t>(it - kFirst.begin());
    };
    std::stable_sort(byAppearance.begin(), byAppearance.end(),
                     [&](const Category& a, const Category& b) { return rank(a.bigType) < rank(b.bigType); });
    return byAppearance;
}

namespace {
std::int32_t firstItem(const p_shopItem& s) {
    return s.items.empty() ? 0 : s.items.front();
}
}  // namespace

std::vector<QuickBuyRow> quickBuyRows(std::span<const Category> cats, int vipLevel) {
    std::vector<QuickBuyRow> rows;
    // Level 0 admits one category and level 2 three, capped by the number there is. A negative
    // level is treated as 0, which also keeps the unsigned cast valid.
    const std::size_t admitted = std::min(cats.size(), static_cast<std::size_t>(std::max(0, vipLevel) + 1));
    for (std::size_t c = 0; c < admitted; ++c) {
        for (const p_shopItem& s : cats[c].items) {
            // Entries from different categories merge when their first item matches; entries
            // without items all meet under sid 0.
            auto it = std::find_if(rows.begin(), rows.end(),
                                   [&](const QuickBuyRow& r) { return r.itemSid == firstItem(s); });
            if (it == rows.end()) {
                rows.push_back({firstItem(s), s.countRemain, {s}});
            } else {
                it->total += s.countRemain;
                it->entries.push_back(s);
            }
        }
    }
    std::vector<QuickBuyRow> out;
    for (QuickBuyRow& r : rows) {
        // This total still counts every entry regardless of level. A row whose remaining purchases
        // all need a higher level therefore stays listed, with a total of 0 after the recount
        // below.
        if (r.total <= 0) continue;
        r.total = 0;
        for (const p_shopItem& s : r.entries)
            if (s.minVipLevel <= vipLevel) r.total += s.countRemain;
        out.push_back(std::move(r));
    }
    return out;
}

std::string quickBuyText(std::span<const p_shopItem> entries, std::int64_t n, int vipLevel) {
    if (n <= 0) return {};
    std::vector<p_shopItem> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const p_shopItem& a, const p_shopItem& b) { return a.sid < b.sid; });
    std::string text;
    std::int64_t sum = 0;
    auto add = [&](std::int32_t sid, std::int64_t count) {
        if (!text.empty()) text += ',';
        text += std::to_string(sid) + "," + std::to_string(count);
    };
    for (const p_shopItem& s : sorted) {
        if (s.minVipLevel > vipLevel || s.countRemain <= 0) continue;
        // The comparison is strict so that an entry covering the remainder exactly ends the loop
        // below; otherwise the next entry would be added with a count of 0.
        if (sum + s.countRemain < n) {
            add(s.sid, s.countRemain);
            sum += s.countRemain;
            continue;
        }
        // The last entry gives only what is missing. If the loop runs out before reaching this,
        // the text holds less than n: asking 10 of entries with 3 and 4 left buys 7.
        add(s.sid, n - sum);
        break;
    }
    return text;
}

std::string redDotText(std::span<const p_shopItem> shops, int type) {
    std::string text;
    for (const p_shopItem& s : shops)
        if (s.type == type) text += std::to_string(s.sid) + ",";
    return text;
}

std::string danPinKey(std::int64_t playerId) {
    return "shop_danpin_" + std::to_string(playerId);
}
std::string liBaoKey(std::int64_t playerId) {
    return "shop_libao_" + std::to_string(playerId);
}

bool lacksGold(std::int64_t gold, double price, std::int64_t count) {
    return static_cast<double>(gold) < price * static_cast<double>(count);
}

// "12.5" has four characters and gives 58.
float strikeWidth(const std::string& text) {
    // Price texts are digits and a point: one byte a character.
    return 13.0f * static_cast<float>(text.size()) + 6.0f;
}

std::string priceText(double price) {
    // The bound keeps the cast well inside the 64-bit range; larger values go through the
    // formatted path.
    if (std::floor(price) == price && std::fabs(price) < 1e15)
        return std::to_string(static_cast<std::int64_t>(price));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", price);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Rounding can leave only zeros behind the point: 5.999 prints as 6.00, is trimmed to "6." and
    // loses the point here, while 6.50 ends as 6.5.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace game::shopRules
