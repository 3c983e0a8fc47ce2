#include "RechargeReplies.h"

#include "ActivityPeriod.h"
#include "LimitedPacks.h"
#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "ShippedTable.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/player/playerPushes.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/recharge/welfareMsgs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace sandbox {

namespace {

struct Product {
    std::int32_t sid;
    std::string_view name;  // text id
    std::string_view image;
    std::string_view price;  // fen
    std::int32_t gold;
    std::string_view productID;
    std::int8_t kind;
    std::int32_t backGold;
};

// Gold top-ups (first purchase doubled), token top-ups and the six cards of the welfare hub.
constexpr std::array<Product, 16> kProducts{{
    {101, "90550", "chongzhi_icon1", "600", 60, "sandbox.gold.60", 0, 60},
    {102, "90550", "chongzhi_icon2", "3000", 300, "sandbox.gold.300", 0, 300},
    {103, "90550", "chongzhi_icon3", "9800", 980, "sandbox.gold.980", 0, 980},
    {104, "90550", "chongzhi_icon4", "19800", 1980, "sandbox.gold.1980", 0, 1980},
    {105, "90550", "chongzhi_icon5", "32800", 3280, "sandbox.gold.3280", 0, 3280},
    {106, "90550", "chongzhi_icon6", "64800", 6480, "sandbox.gold.6480", 0, 6480},
    {201, "90551", "chongzhi_db1", "600", 0, "sandbox.token.600", 14, 0},
    {202, "90552", "chongzhi_db2", "3000", 0, "sandbox.token.3000", 14, 0},
    {301, "19016", "card_tianshu", "2800", 280, "sandbox.card.book", 4, 0},
    {302, "19017", "card_zhihuan", "2800", 280, "sandbox.card.ring", 3, 0},
    {303, "19018", "card_shuxing", "2800", 280, "sandbox.card.attribute", 5, 0},
    {304, "19019", "card_changwan", "6800", 680, "sandbox.card.clothes", 8, 0},
    {305, "19020", "card_dangtuo", "6800", 680, "sandbox.card.charm", 9, 0},
    {306, "9803", "card_nianka", "9800", 980, "sandbox.card.year", 2, 0},
    {401, "91406", "meiri_libao1", "600", 60, "sandbox.daily.6", 6, 0},
    {402, "91408", "meiri_libao2", "3000", 300, "sandbox.daily.30", 6, 0},
}};
// The limited-time packs of the player record: not in the product list, paid by order id like the
// products and credited with push 30012, not with gold.
constexpr std::array<Product, 4> kPackProducts{{
    {97, "91410", "xianshi_libao1", "600", 0, "sandbox.pack.97", 15, 0},
    {98, "91412", "xianshi_libao2", "6800", 0, "sandbox.pack.98", 15, 0},
    {99, "91410", "xianshi_libao1", "1200", 0, "sandbox.pack.99", 15, 0},
    {100, "91412", "xianshi_libao2", "3000", 0, "sandbox.pack.100", 15, 0},
}};
// The daily packs' kind, and their "bought today" state: 13021 + product sid, cleared with the day.
constexpr std::int8_t kDailyPackKind = 6;
constexpr std::int32_t kDailyBoughtBase = 13021;

// The gold push's reason of each kind sold here, and the lasting state of a card's buy time.
struct KindRow {
    std::int8_t kind;
    std::int16_t reason;
    std::int32_t stateKey;  // 0 none
};
constexpr std::array<KindRow, 9> kKinds{{{0, 37, 0},
                                         {6, 164, 0},
                                         {14, 172, 0},
                                         {2, 39, 10024},
                                         {3, 160, 12013},
                                         {4, 161, 12014},
                                         {5, 163, 13018},
                                         {8, 166, 13023},
                                         {9, 167, 13024}}};

// Cumulative VIP experience (yuan) of levels 0 to 15, as the shipped VIP table has them.
constexpr std::array<std::int64_t, 16> kVipExp{0,    10,   50,   100,   300,   600,   1000,  2000,
                                               3000, 5000, 8000, 12000, 20000, 30000, 50000, 80000};

// Results of the paid side.
constexpr std::int16_t kNoProduct = 9990;  // no such product
constexpr std::int16_t kNoOrder = 9991;    // a direct charge without an open order for the product
constexpr std::int16_t kTaken = 9993;      // already claimed or bought
constexpr std::int16_t kVipTooLow = 9997;  // a VIP reward above the role's VIP level

const Product* productOf(std::int32_t sid) {
    for (const Product& p : kProducts)
        if (p.sid == sid) return &p;
    for (const Product& p : kPackProducts)
        if (p.sid == sid) return &p;
    return nullptr;
}

const KindRow* kindOf(std::int8_t kind) {
    for (const KindRow& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Keeps a lasting state on the role (the next login's record carries it) and pushes it.
void pushState(Role& role, std::int32_t key, std::int32_t value, std::vector<Bytes>& pushes) {
    role.states[static_cast<std::int16_t>(key)] = value;
    pushes.push_back(statePush(key, value));
}

// The wheel's prizes, the same three of the shipped t_global 327.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 3> kWheel{{{5952, 1}, {5953, 2}, {5954, 1}}};
// What a turn of the wheel takes, as t_lottery's cost column has it (built in as shipped until
// the table is read): ten of item 7401 for one draw, a hundred for ten.
constexpr std::int32_t kWheelItem = 7401;
std::array<std::int32_t, 2>& wheelCosts() {
    static std::array<std::int32_t, 2> costs{10, 100};
    return costs;
}

// The token item: a token top-up credits it, the token payment spends it.
constexpr std::int32_t kTokenItem = 7500;
// The tokens of the two token top-ups (their names: 600 and 3000 tokens).
std::int32_t tokensOf(std::int32_t sid) {
    return sid == 201 ? 600 : sid == 202 ? 3000 : 0;
}

// The funds on offer and their gold, as the fund activity (1201) names them.
struct FundOffer {
    std::int16_t sid;
    std::int64_t gold;
};
constexpr FundOffer kFundOffers[] = {{1, 680}, {2, 1280}};

constexpr std::int32_t kFirstChargeRow = 105;  // t_fuli: the first-charge panel's prize

// The weekly VIP gifts by VIP level from 0: the items of t_vip's weekGift prize, which are what
// the VIP tab shows and all the claim gives (the row's gold is not shown, so not given). Built in
// as shipped until the tables are read: VIP n gives n of item 5954; VIP 0 none.
struct WeekGift {
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
};
std::vector<WeekGift>& weekGifts() {
    static std::vector<WeekGift> gifts = [] {
        std::vector<WeekGift> g(kVipExp.size());
        for (std::int32_t level = 1; level < static_cast<std::int32_t>(g.size()); ++level)
            g[static_cast<std::size_t>(level)] = {{{5954, level}}};
        return g;
    }();
    return gifts;
}

// The week of a moment: the gift's text speaks of "this week", a calendar week from Monday
// 00:00 UTC (1970-01-01 was a Thursday).
std::int64_t weekOf(std::int64_t nowSeconds) {
    return (nowSeconds / 86'400 + 3) / 7;
}

}  // namespace

bool RechargeReplies::loadWeekGifts(const std::string& configDir) {
    const auto fail = [](const std::string& why) {
        logError("weekly VIP gifts: " + why + "; the built-in gifts stay");
        return false;
    };
    const std::string vipPath = configDir + "/t_vip.json", prizePath = configDir + "/t_prize.json";
    const ShippedTable vip = readShippedTable(vipPath, {"n_sid", "weekGift"});
    if (!vip.error.empty()) return fail(vipPath + " " + vip.error);
    std::string prizeError;
    const std::map<std::int64_t, ShippedPrize> prizes = readShippedPrizes(prizePath, prizeError);
    if (!prizeError.empty()) return fail(prizePath + " " + prizeError);
    const std::size_t vipSid = *vip.column("n_sid"), weekGift = *vip.column("weekGift");
    std::vector<WeekGift> gifts;
    for (const nlohmann::json& row : vip.rows) {
        if (!row.is_array() || row.size() <= std::max(vipSid, weekGift) || !row[vipSid].is_number_integer())
            continue;
        const std::int64_t level = row[vipSid].get<std::int64_t>();
        if (level < 0 || level > 100) return fail("t_vip row " + std::to_string(level) + " is no VIP level");
        if (gifts.size() <= static_cast<std::size_t>(level))
            gifts.resize(static_cast<std::size_t>(level) + 1);
        const std::string text = row[weekGift].is_string() ? row[weekGift].get<std::string>() : "";
        std::int64_t sid = 0;
        for (char c : text) {
            if (c < '0' || c > '9' || sid > 100'000'000)
                return fail("t_vip row " + std::to_string(level) + " weekGift \"" + text + "\" is no prize");
            sid = sid * 10 + (c - '0');
        }
        if (sid == 0) continue;  // no gift at this level
        const auto it = prizes.find(sid);
        if (it == prizes.end()) return fail("t_prize has no row " + std::to_string(sid));
        gifts[static_cast<std::size_t>(level)] = {it->second.items};
    }
    if (gifts.size() < 2) return fail("t_vip has no VIP levels");
    weekGifts() = std::move(gifts);
    logInfo("weekly VIP gifts of " + std::to_string(weekGifts().size() - 1) + " VIP levels from " +
            configDir);
    return true;
}

bool RechargeReplies::loadWheelCosts(const std::string& path) {
    const auto fail = [&path](const std::string& why) {
        logError("lottery table " + path + ": " + why + "; the built-in wheel costs 10 and 100 stay");
        wheelCosts() = {10, 100};
        return false;
    };
    const ShippedTable lottery = readShippedTable(path, {"n_id", "nl_cost"});
    if (!lottery.error.empty()) return fail(lottery.error);
    const std::size_t id = *lottery.column("n_id"), cost = *lottery.column("nl_cost");
    std::array<std::int32_t, 2> costs{0, 0};
    for (const nlohmann::json& row : lottery.rows) {
        if (!row.is_array() || row.size() <= std::max(id, cost) || !row[id].is_number_integer()) continue;
        const std::int64_t draw = row[id].get<std::int64_t>();
        if (draw != 1 && draw != 2) continue;
        const nlohmann::json& list = row[cost];
        if (!list.is_array() || list.size() < 2 || !list[0].is_number_integer() ||
            list[0].get<std::int64_t>() != kWheelItem || !list[1].is_number_integer() ||
            list[1].get<std::int64_t>() <= 0 || list[1].get<std::int64_t>() > INT32_MAX)
            return fail("row " + std::to_string(draw) + " has no cost of item 7401");
        costs[static_cast<std::size_t>(draw - 1)] = static_cast<std::int32_t>(list[1].get<std::int64_t>());
    }
    if (costs[0] == 0 || costs[1] == 0) return fail("lacks row 1 or 2");
    wheelCosts() = costs;
    logInfo("wheel costs: " + std::to_string(costs[0]) + " and " + std::to_string(costs[1]) +
            " of item 7401 from " + path);
    return true;
}

bool RechargeReplies::serves(int block, int command) {
    switch (block * 100 + command) {
        case 1900 * 100 + 1:
        case 1900 * 100 + 2:
        case 1900 * 100 + 3:
        case 4000 * 100 + 9:
        case 7600 * 100 + 11:
        case 7600 * 100 + 12:
        case 7600 * 100 + 8:
        case 7600 * 100 + 25:
        case 7600 * 100 + 26:
        case 7600 * 100 + 4:
        case 8000 * 100 + 4:
        case 8000 * 100 + 5:
        case 8000 * 100 + 6:
        case 4500 * 100 + 1:
        case 4500 * 100 + 2:
            return true;
        default:
            return false;
    }
}

void RechargeReplies::credit(const std::string& accountId, Role& role, std::int32_t sid,
                             std::int64_t nowSeconds, Purse& purse, std::vector<Bytes>& pushes) {
    const Product* p = productOf(sid);
    if (!p) return;
    Paid& paid = of(accountId);
    // A pack gives the contents its window lists (its t_prize row), not the product's gold.
    std::int64_t contents = 0;
    const bool isPack = packs && packs->isLimitedPack(sid);
    if (isPack) {
        std::optional<Bytes> pack = packs->buyLimitedPack(role, sid);
        if (!pack) return;  // none left: nothing credited
        pushes.push_back(std::move(*pack));
        contents = packs->limitedPackAward(sid);
    } else if (p->kind == kDailyPackKind) {
        contents = tableInt("t_chargeItem", sid, "n_awardId");
    }
    // The tokens are in the bag before the gold push that tells the client the top-up is done.
    if (const std::int32_t tokens = tokensOf(sid)) purse.creditItems({{kTokenItem, tokens}});
    const bool first = paid.bought.insert(sid).second;
    if (contents != 0) (void)creditPrize(prizeOf(contents), purse);
    const std::int64_t gold = contents != 0 ? 0 : p->gold + (first ? p->backGold : 0);
    role.rechargedGold += p->gold;
    ++paid.recharges;
    const KindRow* kind = kindOf(p->kind);
    if (!isPack)
        creditPaidGold(role.gold, gold, pushes, kind ? kind->reason : std::int16_t{37});
    else
        creditGold(role.gold, gold, pushes);
    if (p->kind == kDailyPackKind) {
        role.dailyStates[static_cast<std::int16_t>(kDailyBoughtBase + sid)] = 1;
        pushes.push_back(statePush(kDailyBoughtBase + sid, 1));
    }
    pushState(role, 10004, paid.recharges, pushes);
    if (kind && kind->stateKey)
        pushState(role, kind->stateKey, static_cast<std::int32_t>(nowSeconds), pushes);
    std::int64_t fen = 0;
    for (char c : p->price) fen = fen * 10 + (c - '0');
    paid.vipExp += fen / 100;
    std::int32_t level = 0;
    while (level + 1 < static_cast<std::int32_t>(kVipExp.size()) && paid.vipExp >= kVipExp[level + 1])
        ++level;
    role.vipLv = level;
    role.vipExp = paid.vipExp;
    game::sc_broadcast_resetVIP reached;
    reached.vipLv = level;
    reached.vipExp = static_cast<std::int32_t>(paid.vipExp);
    host::ByteBuffer vip = beginPush(30019);
    game::wire::write(vip, reached);
    pushes.push_back(vip.bytes());
}

std::optional<Bytes> RechargeReplies::answer(const std::string& accountId, Role& role, Request& r,
                                             std::int64_t nowSeconds, Purse& purse,
                                             std::vector<Bytes>& pushes) {
    Paid& paid = of(accountId);
    switch (r.block * 100 + r.command) {
        case 1900 * 100 + 1: {   // products: list
            // The recharge channel; every channel gets the same list.
            (void)game::wire::read<game::cs_charger_GET_INFOR_fields>(r.fields);
            if (!complete(r.fields)) break;
            game::sc_charger_GET_INFOR list;
            for (const Product& p : kProducts) {
                game::p_charge_item item;
                item.sid = p.sid;
                item.name = p.name;
                item.desc = p.name;
                item.image = p.image;
                item.price = p.price;
                item.gold = p.gold;
                item.productID = p.productID;
                item.monthCardType = p.kind;
                item.showGold = p.gold;
                item.backGold = p.backGold;  // no extra gold, no purchase count
                item.isBack = p.backGold > 0 && !paid.bought.count(p.sid);
                list.list.push_back(item);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, list);
            return out.bytes();
        }
        case 1900 * 100 + 3: {  // order id: orderId
            const std::int32_t sid =
                game::wire::read<game::cs_charger_GET_QUORIN_ORDER_ID_fields>(r.fields).sid;
            if (!complete(r.fields)) break;
            if (!productOf(sid)) return beginReply(r, kNoProduct).bytes();
            // Refused before the player is sent to pay: nothing could be credited for it.
            if (packs && packs->limitedPackEnded(sid)) {
                logInfo("order of limited pack " + std::to_string(sid) + " refused: past its end");
                return beginReply(r, kSaleEnded).bytes();
            }
            const std::string id = "SBX-" + std::to_string(nextOrder_++) + "-" + std::to_string(sid);
            orders_[id] = {accountId, sid};
            game::sc_charger_GET_QUORIN_ORDER_ID order;
            order.orderId = id;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, order);
            return out.bytes();
        }
        case 1900 * 100 + 2: {  // direct charge of the own channel: credits an open order of the product
            const std::int32_t sid = game::wire::read<game::cs_charger_CHARGE_fields>(r.fields).sid;
            if (!complete(r.fields)) break;
            auto it = std::find_if(orders_.begin(), orders_.end(), [&](const auto& o) {
                return o.second.accountId == accountId && o.second.sid == sid;
            });
            if (it == orders_.end()) return beginReply(r, kNoOrder).bytes();
            orders_.erase(it);
            credit(accountId, role, sid, nowSeconds, purse, pushes);
            return beginReply(r, result::kOk).bytes();
        }
        case 4000 * 100 + 9: {  // token payment: dbItemID, rechargeID
            const auto paying = game::wire::read<game::cs_chargerDB_NUY_fields>(r.fields);
            const std::int32_t token = paying.dbItemID;
            const std::int32_t sid = paying.rechargeID;
            if (!complete(r.fields)) break;
            const Product* p = productOf(sid);
            // Tokens buy what money buys, but not more tokens.
            if (token != kTokenItem || !p || tokensOf(sid) != 0) {
                logWarning("token payment of item " + std::to_string(token) + " for product " +
                           std::to_string(sid) + " refused");
                return beginReply(r, kNoProduct).bytes();
            }
            // A limited pack past its end or sold out takes no tokens.
            if (packs && packs->limitedPackEnded(sid)) return beginReply(r, kSaleEnded).bytes();
            if (packs && packs->isLimitedPack(sid)) {
                const auto left = role.limitedPacksLeft.find(sid);
                if (left != role.limitedPacksLeft.end() && left->second <= 0)
                    return beginReply(r, kTaken).bytes();
            }
            // The price in fen is the price in tokens, as the top-up window compares them.
            std::int32_t price = 0;
            for (char c : p->price) price = price * 10 + (c - '0');
            if (!purse.chargeItem(kTokenItem, price)) return beginReply(r, kShortOfItems).bytes();
            credit(accountId, role, sid, nowSeconds, purse, pushes);
            return beginReply(r, result::kOk).bytes();
        }
        case 7600 * 100 + 11: {  // weekly VIP gifts: vipgiftstate, weeklevel
            if (!complete(r.fields)) break;
            const std::int32_t claimed = paid.weekGiftWeek == weekOf(nowSeconds) ? paid.weekGiftLevel : 0;
            const std::vector<WeekGift>& gifts = weekGifts();
            game::sc_playerGET_VIP_WEEK_GIFT_INFO info;
            // VIP 0 has no gift to claim; the level claimed this week is taken.
            for (std::int32_t level = 0; level < static_cast<std::int32_t>(gifts.size()); ++level)
                info.vipgiftstate.push_back(level == 0 || level == claimed ? 1 : 0);
            info.weeklevel = claimed;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 7600 * 100 + 12: {  // weekly VIP gift claim: Viplevel
            const std::int16_t level =
                game::wire::read<game::cs_playerGET_VIP_WEEK_GIFT_fields>(r.fields).Viplevel;
            if (!complete(r.fields)) break;
            // One gift a week, the one of the role's own VIP level.
            if (role.vipLv == 0 || level != role.vipLv) {
                logWarning("weekly VIP gift of level " + std::to_string(level) + " asked at VIP " +
                           std::to_string(role.vipLv) + "; refused");
                return beginReply(r, kVipTooLow).bytes();
            }
            const std::vector<WeekGift>& gifts = weekGifts();
            if (level < 1 || static_cast<std::size_t>(level) >= gifts.size()) {
                logWarning("no weekly VIP gift at level " + std::to_string(level));
                return beginReply(r, kNoProduct).bytes();
            }
            const std::int64_t week = weekOf(nowSeconds);
            if (paid.weekGiftWeek == week) return beginReply(r, kTaken).bytes();
            paid.weekGiftWeek = week;
            paid.weekGiftLevel = level;
            const WeekGift& gift = gifts[static_cast<std::size_t>(level)];
            if (!gift.items.empty()) purse.creditItems(gift.items);
            return beginReply(r, result::kOk).bytes();
        }
        case 7600 * 100 + 8: {  // first-charge gift: award
            if (!complete(r.fields)) break;
            if (paid.recharges == 0 || paid.firstGift) return beginReply(r, kTaken).bytes();
            paid.firstGift = true;
            pushState(role, 10025, 1, pushes);
            game::sc_playerGET_FIRST_CHARGE_AWARD gift;
            // The items the panel shows are the gift; the prize row's currencies are not shown there.
            Prize items;
            items.items = prizeOf(tableInt("t_fuli", kFirstChargeRow, "nl_award")).items;
            gift.award = creditPrize(items, purse);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, gift);
            return out.bytes();
        }
        case 7600 * 100 + 25: {  // VIP daily gifts: vipgiftstate
            if (!complete(r.fields)) break;
            if (paid.giftDay != nowSeconds * 1000 / kDayMs) paid.dailyGifts.clear();
            game::sc_playerGET_VIP_DAILY_GIFT_INFO info;
            for (std::int32_t level = 0; level < static_cast<std::int32_t>(kVipExp.size()); ++level)
                info.vipgiftstate.push_back(paid.dailyGifts.count(level) ? 1 : 0);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 7600 * 100 + 26: {  // VIP daily gift: Viplevel
            const std::int16_t level =
                game::wire::read<game::cs_playerGET_VIP_DAILY_GIFT_fields>(r.fields).Viplevel;
            if (!complete(r.fields)) break;
            const std::int64_t today = nowSeconds * 1000 / kDayMs;
            if (paid.giftDay != today) {
                paid.dailyGifts.clear();
                paid.giftDay = today;
            }
            // The level's t_vip dailyGift prize; 0 below the first level that has one.
            const std::int64_t gift = tableInt("t_vip", level, "dailyGift");
            if (gift <= 0) return beginReply(r, kNoProduct).bytes();
            if (level > role.vipLv) return beginReply(r, kVipTooLow).bytes();
            if (!paid.dailyGifts.insert(level).second) return beginReply(r, kTaken).bytes();
            (void)creditPrize(prizeOf(gift), purse);
            return beginReply(r, result::kOk).bytes();
        }
        case 7600 * 100 + 4: {  // VIP reward: vipWelfareSid -> award
            const std::int32_t sid =
                game::wire::read<game::cs_playerGET_VIP_AWARD_fields>(r.fields).vipWelfareSid;
            if (!complete(r.fields)) break;
            // Rows 109 to 117 are VIP 2 to 10, rows 119 to 128 VIP 11 to 20: each row's level and
            // prize (t_fuli vipLevel, award). The claim is free: the VIP rewards window, the one
            // road to it (the rows' welfare panels ship switched off), shows no price, so its
            // buyGold is taken from nobody.
            if (sid < 109 || sid > 128 || sid == 118) return beginReply(r, kNoProduct).bytes();
            if (tableInt("t_fuli", sid, "n_vipLevel") > role.vipLv) return beginReply(r, kVipTooLow).bytes();
            if (paid.vipRewards.count(sid)) return beginReply(r, kTaken).bytes();
            paid.vipRewards.insert(sid);
            pushState(role, 19000 + sid, 1, pushes);
            game::sc_playerGET_VIP_AWARD reward;
            reward.award = creditPrize(prizeOf(tableInt("t_fuli", sid, "nl_award")), purse);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reward);
            return out.bytes();
        }
        case 8000 * 100 + 4: {  // fund list: the bought funds
            if (!complete(r.fields)) break;
            game::sc_GET_FUND_LIST list;
            for (const auto& [sid, fund] : paid.funds) {
                game::p_fund bought;
                bought.sid = sid;
                bought.overTime = fund.overMs;
                bought.getAwardTime = fund.takenMs;
                list.fundList.push_back(bought);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, list);
            return out.bytes();
        }
        case 8000 * 100 + 5: {  // fund purchase: sid -> overTime
            const std::int16_t sid = game::wire::read<game::cs_BUY_FUND_fields>(r.fields).sid;
            if (!complete(r.fields)) break;
            const FundOffer* offer = nullptr;
            for (const FundOffer& o : kFundOffers)
                if (o.sid == sid) offer = &o;
            if (!offer) return beginReply(r, kNoProduct).bytes();
            if (paid.funds.count(sid)) return beginReply(r, kTaken).bytes();
            if (!purse.chargeGold(offer->gold)) return beginReply(r, kShortOfGold).bytes();
            // The fund runs its t_fund row's days.
            const std::int64_t overMs = (nowSeconds + tableInt("t_fund", sid, "n_value") * 86400) * 1000;
            paid.funds[sid] = {overMs, 0};
            game::sc_BUY_FUND bought;
            bought.overTime = overMs;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, bought);
            return out.bytes();
        }
        case 8000 * 100 + 6: {  // fund reward: sid -> award, once a day while the fund runs
            const std::int16_t sid = game::wire::read<game::cs_GET_FUND_AWARD_fields>(r.fields).sid;
            if (!complete(r.fields)) break;
            auto it = paid.funds.find(sid);
            const std::int64_t nowMs = nowSeconds * 1000;
            if (it == paid.funds.end() || nowMs >= it->second.overMs ||
                (it->second.takenMs != 0 && it->second.takenMs / kDayMs == nowMs / kDayMs))
                return beginReply(r, kTaken).bytes();
            it->second.takenMs = nowMs;
            // The gold of the fund's t_fund prize.
            const std::int64_t gold = prizeOf(tableInt("t_fund", sid, "n_prize")).gold;
            purse.creditGold(gold);
            game::sc_DayTask_GET_FUND_AWARD reward;
            reward.award = awardOf(0, gold, {});
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reward);
            return out.bytes();
        }
        case 4500 * 100 + 1:
        case 4500 * 100 + 2: {   // lucky wheel: count -> list
            // The client's cost count; the charge is the table's.
            (void)game::wire::read<game::cs_turntable_fields>(r.fields);
            if (!complete(r.fields)) break;
            const int draws = r.command == 1 ? 1 : 10;
            if (!purse.chargeItem(kWheelItem, wheelCosts()[static_cast<std::size_t>(r.command - 1)]))
                return beginReply(r, kShortOfItems).bytes();
            std::vector<std::pair<std::int32_t, std::int32_t>> prizes;
            for (int i = 0; i < draws; ++i)
                prizes.push_back(kWheel[static_cast<std::size_t>(i) % kWheel.size()]);
            purse.creditItems(prizes);
            game::sc_turntable drawn;
            for (auto [sid, num] : prizes) {
                game::p_turntable_prize prize;
                prize.sid = sid;
                prize.num = num;
                drawn.list.push_back(prize);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, drawn);
            return out.bytes();
        }
        default:
            return std::nullopt;
    }
    return beginReply(r, result::kMalformed).bytes();
}

std::string RechargeReplies::accountOfOrder(const std::string& orderId) const {
    auto it = orders_.find(orderId);
    return it == orders_.end() ? std::string() : it->second.accountId;
}

std::optional<std::pair<std::string, std::vector<Bytes>>> RechargeReplies::payOrder(
    const std::string& orderId, Role& role, std::int64_t nowSeconds, Purse& purse,
    std::vector<Bytes>& pushes) {
    auto it = orders_.find(orderId);
    if (it == orders_.end()) return std::nullopt;
    const Order order = it->second;
    orders_.erase(it);
    credit(order.accountId, role, order.sid, nowSeconds, purse, pushes);
    return std::make_pair(order.accountId, pushes);
}

}  // namespace sandbox
