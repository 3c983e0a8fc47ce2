#include "WelfareReplies.h"

#include "ActivityPeriod.h"
#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "ShippedTable.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/shop/shopMsgs.h"
#include "client/message/welfare/welfareMsgs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace sandbox {

namespace {

constexpr std::int16_t kSignedAlready = 9201;    // today's sign is done
constexpr std::int16_t kNothingToMakeUp = 9202;  // no missed day up to today, or not signed today
constexpr std::int16_t kNoExtraReward = 9203;    // no cumulative reward reached and unclaimed
constexpr std::int16_t kNotYet = 9204;           // next-day reward before its moment, or taken
constexpr std::int16_t kSoldOut = 9205;          // a goods entry has fewer purchases left
constexpr std::int16_t kBadBuyText = 9206;       // a buy text that names no goods or no count
constexpr std::int16_t kNoGold = 9207;           // the goods cost more gold than the role holds
// The gold push's reason of a gold spend: none of the paid side's, so no purchase completes.
constexpr std::int16_t kSpendReason = 0;

constexpr std::int16_t kMonthSigns = 10005, kLastExtra = 10006, kTotalSigns = 10010, kMakeUps = 12002,
                       kSecondDay = 10033;
constexpr std::int16_t kSignedToday = 14;  // daily
// The counts of the cumulative rewards and the prize of each, as t_global 97 ships them.
constexpr std::int32_t kExtraCounts[] = {3, 7, 15, 25};
std::int64_t extraPrize(std::int32_t count) {
    return count == 3 ? 102 : count == 7 ? 106 : count == 15 ? 114 : 124;
}
// The t_fuli row of the sign-in: each day's prize and the VIP level that doubles it, in twos.
constexpr std::int64_t kSignInRow = 101;
// The gold of the month's first, second and later make-ups (t_global 98), the price the sign-in
// window asks the player to confirm; built in as shipped until the table is read.
constexpr std::int32_t kMakeUpPricesRow = 98;
std::vector<std::int64_t>& makeUpPrices() {
    static std::vector<std::int64_t> prices{50, 100, 200};
    return prices;
}

std::int64_t makeUpPrice(std::int32_t done) {
    const std::vector<std::int64_t>& prices = makeUpPrices();
    const auto last = static_cast<std::int32_t>(prices.size()) - 1;
    return prices[static_cast<std::size_t>(std::clamp(done, 0, last))];
}

// "50,100,200": the numbers, or none when the text is not whole numbers (0 or more) by commas.
std::vector<std::int64_t> wholeNumbers(const std::string& text) {
    std::vector<std::int64_t> out;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t comma = text.find(',', i);
        const std::string item = text.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
        if (item.empty() || item.size() > 9 ||
            !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        out.push_back(std::stoll(item));
        if (comma == std::string::npos) break;
        i = comma + 1;
    }
    return out;
}

std::int32_t state(const Role& role, std::int16_t key) {
    auto it = role.states.find(key);
    return it == role.states.end() ? 0 : it->second;
}

// Takes the goods' gold (prices are fractional: rounded up to whole gold) and pushes the new
// total; false, nothing taken, when the role holds less.
bool spendGold(Role& role, double cost, std::vector<Bytes>& pushes) {
    const auto gold = static_cast<std::int64_t>(std::ceil(cost));
    return chargeGold(role.gold, gold, pushes, kSpendReason);
}

void setState(Role& role, std::int16_t key, std::int32_t value, std::vector<Bytes>& pushes) {
    role.states[key] = value;
    pushes.push_back(statePush(key, value));
}

std::tm utcOf(std::int64_t ms) {
    const std::time_t s = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    gmtime_r(&s, &t);
    return t;
}

// The role's first day ends at midnight (UTC, the sandbox's clock) after its creation.
std::int64_t secondDayMs(std::int64_t createMs) {
    return (createMs / 86'400'000 + 1) * 86'400'000;
}

std::vector<WelfareReplies::Goods> startingGoods() {
    // The limited pack is on sale through the activities' week (32-bit seconds on the wire).
    const ActivityPeriod& period = activityPeriod();
    const auto from = static_cast<std::int32_t>(period.startMs / 1000);
    const auto to = static_cast<std::int32_t>(period.endMs / 1000);
    return {
        {101, {1001, 1}, 99, -1, -1, "", 10.0F, 10.0F, 1, 0, "商城", 0},
        {102, {1002, 10}, 20, -1, -1, "", 88.5F, 100.0F, 1, 2, "商城", 0},
        {103, {1001, 5}, 9, -1, -1, "", 45.0F, 50.0F, 1, 0, "商城", 0},
        {201, {1001, 5, 1002, 2}, 1, from, to, "新春礼包", 68.0F, 168.0F, 2, 0, "GM1", 1},
        {202, {1003, 1}, 3, -1, -1, "周末特惠", 30.0F, 60.0F, 2, 1, "GM1", 1},
        {301, {1001, 2}, 12, -1, -1, "", 18.0F, 20.0F, 1, 1, "GM1", 0},
    };
}

game::p_shopItem shopItemOf(const WelfareReplies::Goods& g) {
    game::p_shopItem item;
    item.sid = g.sid;
    item.items = g.items;
    item.countRemain = g.countRemain;
    item.startTime = g.startTime;
    item.endTime = g.endTime;
    item.name = g.name;
    item.currencyType = 3;  // gold
    item.price = g.price;
    item.originalPrice = g.originalPrice;
    item.type = g.type;
    item.minVipLevel = g.minVipLevel;
    item.bigType = g.bigType;
    item.gmLevel = g.gmLevel;
    return item;
}

// "sid,count[,sid,count...]": the pairs, or nothing when the text is not that form.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> parseBuyText(const std::string& text) {
    std::vector<std::int64_t> numbers;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t comma = text.find(',', i);
        const std::string piece = text.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
        if (piece.empty() || piece.size() > 9 ||
            !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        numbers.push_back(std::stoll(piece));
        if (comma == std::string::npos) break;
        i = comma + 1;
    }
    if (numbers.empty() || numbers.size() % 2 != 0) return std::nullopt;
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (std::size_t k = 0; k < numbers.size(); k += 2) {
        if (numbers[k + 1] <= 0) return std::nullopt;
        out.emplace_back(static_cast<std::int32_t>(numbers[k]), static_cast<std::int32_t>(numbers[k + 1]));
    }
    return out;
}

}  // namespace

bool WelfareReplies::serves(int block, int command) {
    switch (block * 100 + command) {
        case 7600 * 100 + 3:
        case 7600 * 100 + 9:
        case 7600 * 100 + 10:
        case 7800 * 100 + 1:
        case 7800 * 100 + 2:
        case 7800 * 100 + 5:
            return true;
        default:
            return false;
    }
}

bool WelfareReplies::loadMakeUpPrices(const std::string& path) {
    const auto fail = [&path](const std::string& why) {
        logError("global table " + path + ": " + why + "; the built-in make-up prices stay");
        return false;
    };
    const ShippedTable global = readShippedTable(path, {"n_sid", "value"});
    if (!global.error.empty()) return fail(global.error);
    const std::size_t id = *global.column("n_sid"), value = *global.column("value");
    for (const nlohmann::json& row : global.rows) {
        if (!row.is_array() || row.size() <= std::max(id, value) || !row[id].is_number_integer() ||
            row[id].get<std::int64_t>() != kMakeUpPricesRow)
            continue;
        if (!row[value].is_string()) return fail("row 98 is not a text");
        std::vector<std::int64_t> prices = wholeNumbers(row[value].get<std::string>());
        if (prices.empty())
            return fail("row 98 \"" + row[value].get<std::string>() + "\" is not a price list");
        makeUpPrices() = std::move(prices);
        logInfo("make-up prices: " + row[value].get<std::string>() + " gold from " + path);
        return true;
    }
    return fail("has no row 98");
}

void WelfareReplies::newDay(Role& role, std::int64_t nowMs) {
    const std::int64_t today = nowMs / 86'400'000;
    if (role.statesDay == today) return;
    if (role.statesDay != 0) {
        role.dailyStates.clear();
        const std::tm before = utcOf(role.statesDay * 86'400'000);
        const std::tm now = utcOf(nowMs);
        if (before.tm_mon != now.tm_mon || before.tm_year != now.tm_year)
            for (std::int16_t key : {kMonthSigns, kLastExtra, kMakeUps}) role.states.erase(key);
    }
    role.statesDay = today;
}

std::vector<WelfareReplies::Goods>& WelfareReplies::shopOf(const std::string& accountId) {
    auto it = shops_.find(accountId);
    if (it == shops_.end()) it = shops_.emplace(accountId, startingGoods()).first;
    return it->second;
}

std::optional<Bytes> WelfareReplies::answer(const std::string& accountId, Role& role, Request& r,
                                            std::int64_t nowMs, Purse& purse, std::vector<Bytes>& pushes) {
    if (!serves(r.block, r.command)) return std::nullopt;
    newDay(role, nowMs);
    const int key = r.block * 100 + r.command;
    const int today = utcOf(nowMs).tm_mday;

    if (key == 7600 * 100 + 3) {
        const bool repair = game::wire::read<game::cs_playerGET_SIGN_AWARD_fields>(r.fields).repair;
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        const bool signedToday = role.dailyStates.count(kSignedToday) != 0;
        const std::int32_t signs = state(role, kMonthSigns);
        if (!repair && signedToday) return beginReply(r, kSignedAlready).bytes();
        if (repair && (!signedToday || signs + 1 > today)) return beginReply(r, kNothingToMakeUp).bytes();
        if (repair && !purse.chargeGold(makeUpPrice(state(role, kMakeUps))))
            return beginReply(r, kShortOfGold).bytes();
        if (!repair) role.dailyStates[kSignedToday] = 1;
        if (repair) setState(role, kMakeUps, state(role, kMakeUps) + 1, pushes);
        setState(role, kMonthSigns, signs + 1, pushes);
        setState(role, kTotalSigns, state(role, kTotalSigns) + 1, pushes);
        // The day's tile: its prize, given twice from the VIP level it names (0: never).
        const std::vector<std::int64_t> days = tableInts("t_fuli", kSignInRow, "nl_award");
        const auto at = static_cast<std::size_t>(signs) * 2;
        const std::int64_t prize = at < days.size() ? days[at] : 0;
        const std::int64_t doubleVip = at + 1 < days.size() ? days[at + 1] : 0;
        game::sc_playerGET_SIGN_AWARD signedIn;
        signedIn.award = creditPrize(prizeOf(prize), purse);
        if (doubleVip > 0 && role.vipLv >= doubleVip)
            signedIn.vipAward.push_back(creditPrize(prizeOf(prize), purse));
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, signedIn);
        return out.bytes();
    }
    if (key == 7600 * 100 + 10) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        const std::int32_t signs = state(role, kMonthSigns);
        const std::int32_t last = state(role, kLastExtra);
        for (std::int32_t count : kExtraCounts) {
            if (count > signs || count <= last) continue;
            setState(role, kLastExtra, count, pushes);
            game::sc_playerGET_SIGN_EXTRA_AWARD extra;
            extra.award = creditPrize(prizeOf(extraPrize(count)), purse);  // no VIP part
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, extra);
            return out.bytes();
        }
        return beginReply(r, kNoExtraReward).bytes();
    }
    if (key == 7600 * 100 + 9) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        if (role.states.count(kSecondDay) || nowMs < secondDayMs(role.createTimeMs))
            return beginReply(r, kNotYet).bytes();
        setState(role, kSecondDay, 1, pushes);
        purse.creditMoney(500'000);
        purse.creditGold(200);
        game::sc_playerLOGIN_SECOND_DAY_AWARD second;
        second.award = awardOf(500'000, 200, {});
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, second);
        return out.bytes();
    }

    std::vector<Goods>& goods = shopOf(accountId);
    if (key == 7800 * 100 + 1) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        game::sc_GET_INFO shop;
        for (const Goods& g : goods) shop.shops.push_back(shopItemOf(g));
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, shop);
        return out.bytes();
    }
    if (key == 7800 * 100 + 2) {
        const std::string text = game::wire::read<game::cs_BUY_fields>(r.fields).buyInfo;
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        const auto pairs = parseBuyText(text);
        if (!pairs) return beginReply(r, kBadBuyText).bytes();
        // All or nothing: every entry is checked before any count changes.
        double cost = 0;
        for (auto [sid, count] : *pairs) {
            auto it = std::find_if(goods.begin(), goods.end(),
                                   [sid = sid](const Goods& g) { return g.sid == sid; });
            if (it == goods.end()) return beginReply(r, kBadBuyText).bytes();
            if (it->countRemain < count) return beginReply(r, kSoldOut).bytes();
            // A pack with a sale window sells only in it.
            const std::int64_t nowS = nowMs / 1000;
            if ((it->startTime >= 0 && nowS < it->startTime) || (it->endTime >= 0 && nowS >= it->endTime))
                return beginReply(r, kSaleEnded).bytes();
            cost += static_cast<double>(it->price) * count;
        }
        if (!spendGold(role, cost, pushes)) return beginReply(r, kNoGold).bytes();
        std::vector<std::pair<std::int32_t, std::int32_t>> gains;
        for (auto [sid, count] : *pairs) {
            auto it = std::find_if(goods.begin(), goods.end(),
                                   [sid = sid](const Goods& g) { return g.sid == sid; });
            it->countRemain -= count;
            for (std::size_t k = 0; k + 1 < it->items.size(); k += 2)
                gains.emplace_back(it->items[k], it->items[k + 1] * count);
        }
        purse.creditItems(gains);
        return beginReply(r, result::kOk).bytes();
    }
    if (key == 7800 * 100 + 5) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        // Buys one of every single good still in stock that the role's VIP level may buy; the
        // shop shows the level a good asks for, and one above the role's is skipped.
        const auto buys = [&role](const Goods& g) {
            return g.type == 1 && g.countRemain > 0 && g.items.size() >= 2 && g.minVipLevel <= role.vipLv;
        };
        std::vector<std::int32_t> items;
        std::vector<std::pair<std::int32_t, std::int32_t>> gains;
        double cost = 0;
        for (const Goods& g : goods)
            if (buys(g)) cost += g.price;
        if (cost > 0 && !spendGold(role, cost, pushes)) return beginReply(r, kNoGold).bytes();
        for (Goods& g : goods) {
            if (!buys(g)) continue;
            --g.countRemain;
            items.push_back(g.items[0]);
            items.push_back(g.items[1]);
            gains.emplace_back(g.items[0], g.items[1]);
        }
        if (gains.empty()) return beginReply(r, kSoldOut).bytes();
        purse.creditItems(gains);
        game::sc_shop_ONE_KEY_BUY bought;
        bought.award = awardOf(0, 0, items);
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, bought);
        return out.bytes();
    }
    return std::nullopt;
}

}  // namespace sandbox
