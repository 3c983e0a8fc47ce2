/*
 * Lists and sells the goods of three shops and keeps the count of the limited-time packs. answer()
 * routes a request by block and command to a list or a buy handler; a buy handler checks the
 * request, finds the goods, takes the payment through the purse and only then counts the purchase
 * and credits the goods. The shops' counts live in this object's maps, by account and goods, and
 * the lists read the same maps. The limited packs keep their purchases left in the Role instead,
 * where fillLimitedPacks() shows them and buyLimitedPack() lowers them.
 */
#include "ActivityMallReplies.h"

#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"
#include "Role.h"

#include "client/message/item/itemPushes.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/playerRecord.h"
#include "client/message/shop/activityShopMsgs.h"
#include "client/message/tuangou/groupPurchaseMsgs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sandbox {

namespace {

constexpr std::int16_t kBadBuyText = 9960;  // not "sid,count" of a listed goods
constexpr std::int16_t kSoldOut = 9961;     // fewer units left than asked
constexpr std::int16_t kNoCurrency = 9962;  // the role holds too little of the currency
constexpr std::int16_t kLocked = 9963;      // the goods' unlocking recharge is not bought
constexpr std::int16_t kNotRunning = 9964;  // the group purchase is not in its running phase

constexpr std::int16_t kGoldCurrency = 3;

struct MallGoods {
    std::int32_t sid, item, count, remain;
    std::int32_t start, end;  // seconds relative to now; kNone for -1
    std::int16_t currency;
    std::int64_t price;
    std::int8_t type;
};
// About 34 years in seconds, far outside the offsets used in the table, so it cannot be mistaken
// for one of them.
constexpr std::int32_t kNone = 1 << 30;

// Skins (7601 type 46, 7602 type 47) whatever their times, goods in item 7402, gold goods.
constexpr std::array<MallGoods, 8> kMall{{
    {1, 7601, 1, 1, -7 * 86400, -86400, 3, 2000, 0},  // a skin past its sale: still listed
    {2, 7602, 1, 1, kNone, kNone, 3, 3000, 4},
    {3, 5952, 1, 20, kNone, kNone, 7402, 5, 0},  // enough left for the batch picker
    {4, 5101, 2, 9, -3600, 86400, 3, 500, 0},    // one at a time
    {5, 5102, 1, 3, kNone, kNone, 3, 5'000'000'000LL, 4},
    {6, 5412, 10, 5, kNone, -3600, 3, 120, 0},  // no start limit: listed after its end
    {7, 5103, 5, 5, 3600, 7200, 3, 100, 0},     // not on sale yet
    {8, 5104, 1, 0, kNone, kNone, 3, 80, 0},    // sold out
}};

// payId alone decides whether the goods are locked; pay is only passed on to the client in the
// list. The price is for one unit, and a unit gives count pieces of the item.
struct UnlimitedGoods {
    std::int32_t sid, item, count;
    std::int16_t remain;
    std::int64_t price;
    std::int8_t type;
    std::int32_t pay, payId;  // payId 0: open from the start
};
constexpr std::array<UnlimitedGoods, 4> kUnlimited{{
    {1, 5952, 10, 12, 300, 0, 0, 0},
    {2, 5101, 5, 3, 600, 4, 0, 0},
    {3, 5102, 20, 5, 100, 0, 600, 101},   // opens with the 6-yuan top-up
    {4, 5412, 50, 2, 200, 4, 9800, 103},  // the 98-yuan top-up: enough for VIP 2
}};

// overFromNow is added to the time of asking, so the end moves with the clock: a pack at 2 * 86400
// has two days left whenever it is asked for, and one at -3600 ended an hour ago. buyCount is the
// allowance of a role that has not bought the pack yet.
struct LimitedPack {
    std::int32_t sid;
    std::string_view name, desc, image, price, productID;
    std::int32_t level, awardId;
    std::int64_t overFromNow;  // seconds
    std::int32_t buyCount;
};
constexpr std::array<LimitedPack, 4> kPacks{{
    {100, "91412", "91413", "xianshi_libao2", "3000", "sandbox.pack.100", 1, 30404, 2 * 86400, 2},
    {99, "91410", "91411", "xianshi_libao1", "1200", "sandbox.pack.99", 1, 30402, 2 * 86400, 1},
    {98, "91412", "91413", "xianshi_libao2", "6800", "sandbox.pack.98", 99, 30404, 2 * 86400, 1},
    {97, "91410", "91411", "xianshi_libao1", "600", "sandbox.pack.97", 1, 30402, -3600, 1},  // expired
}};

struct GroupPack {
    std::string_view name;
    std::int32_t prizeid, baseprice;
};
constexpr std::int32_t kGroupActivity = 2101;
constexpr std::array<GroupPack, 3> kGroup{{
    {"团购小礼包", 30401, 680},
    {"团购珍宝箱", 30102, 1280},
    {"团购豪华箱", 30103, 3280},
}};
// Rebate steps: {purchases from, rebate}.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kSteps{
    {{0, 0}, {5, 50}, {10, 120}, {20, 300}}};

// Reads "sid,count" in plain digits: "3,12" gives {3, 12}. Nothing comes back for a missing side
// ("3,"), a count of zero, a sign, a space or a second comma, since the count's part would then
// hold a character that is no digit. The callers divide by the count and rely on it being
// positive.
std::optional<std::pair<std::int32_t, std::int32_t>> parseOne(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 >= text.size() || text.size() > 20)
        return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<std::int32_t> {
        std::int64_t v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
            // Checked after each digit, so v is at most 1,000,000,000 before the next
            // multiplication; the 64-bit sum cannot overflow and the result fits 32 bits.
            if (v > 1'000'000'000) return std::nullopt;
        }
        return static_cast<std::int32_t>(v);
    };
    const auto sid = number(std::string_view(text).substr(0, comma));
    const auto count = number(std::string_view(text).substr(comma + 1));
    if (!sid || !count || *count <= 0) return std::nullopt;
    return std::pair{*sid, *count};
}

}  // namespace

// The pairs accepted here have to match the cases of answer(), which gives nothing for any other.
bool ActivityMallReplies::serves(const Request& r) {
    if (r.block == 8200 || r.block == 8300) return r.command == 1 || r.command == 2;
    return r.block == 1800 && (r.command == 57 || r.command == 58);
}

std::optional<Bytes> ActivityMallReplies::answer(const std::string& accountId, Request& r,
                                                 std::int64_t nowSeconds, std::int64_t clockS,
                                                 const std::function<bool(std::int32_t)>& bought,
                                                 Purse& purse) {
    // Block and command are folded into one number, 8200 and 1 into 820001. The keys stay apart as
    // long as commands are below 100, as those that serves() accepts are.
    switch (r.block * 100 + r.command) {
        case 8200 * 100 + 1:
            return mallList(r, accountId, nowSeconds);
        case 8200 * 100 + 2:
            return mallBuy(accountId, r, purse);
        case 8300 * 100 + 1:
            return unlimitedList(r, accountId, bought);
        case 8300 * 100 + 2:
            return unlimitedBuy(accountId, r, bought, purse);
        case 1800 * 100 + 57:
            return groupInfo(accountId, r, clockS);
        case 1800 * 100 + 58:
            return groupBuy(accountId, r, purse);
        default:
            return std::nullopt;
    }
}

// Lists the whole table, with goods out of their sale time and sold-out ones among them; mallBuy()
// is what refuses those.
Bytes ActivityMallReplies::mallList(Request& r, const std::string& accountId, std::int64_t nowSeconds) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::sc_zy_shop_GET_INFO list;
    for (const MallGoods& g : kMall) {
        game::p_zy_shopItem goods;
        goods.sid = g.sid;
        goods.items = {g.item, g.count};
        // Indexing the maps adds a zero count for an account or goods not seen before, which reads
        // the same as no purchase.
        goods.countRemain = g.remain - mallBought_[accountId][g.sid];
        goods.startTime = g.start == kNone ? -1 : static_cast<std::int32_t>(nowSeconds + g.start);
        goods.endTime = g.end == kNone ? -1 : static_cast<std::int32_t>(nowSeconds + g.end);
        goods.name = "活动商品";
        goods.currencyType = g.currency;
        goods.price = g.price;
        goods.originalPrice = g.price * 2;
        goods.type = g.type;
        goods.minVipLevel = 0;
        list.shops.push_back(goods);
    }
    return okReply(r, list);
}

// Refuses in a fixed order: malformed request, unknown goods, outside the sale time, too few left,
// too little currency. The payment is the last step that can refuse, so a refused purchase leaves
// the stock count as it was.
Bytes ActivityMallReplies::mallBuy(const std::string& accountId, Request& r, Purse& purse) {
    const std::string text = game::wire::read<game::cs_zy_shop_BUY_fields>(r.fields).buyInfo;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const auto one = parseOne(text);
    const MallGoods* g = nullptr;
    for (const MallGoods& m : kMall)
        if (one && m.sid == one->first) g = &m;
    // Still null both when the text did not parse and when no listed goods has the sid.
    if (!g) return beginReply(r, kBadBuyText).bytes();
    // Listed outside its sale time, sold only within it (the times are kept relative to now).
    if ((g->start != kNone && g->start > 0) || (g->end != kNone && g->end <= 0)) {
        logInfo("activity mall: goods " + std::to_string(g->sid) + " refused outside their sale time");
        return beginReply(r, kSaleEnded).bytes();
    }
    // A reference into the map, so that the addition after the payment is what the next list and
    // purchase see.
    std::int32_t& done = mallBought_[accountId][g->sid];
    if (g->remain - done < one->second) return beginReply(r, kSoldOut).bytes();
    // Gold (currency 3) or the item the currency names, from the bag.
    const bool paid =
        g->currency == kGoldCurrency
            ? g->price <= purse.gold() / one->second && purse.chargeGold(g->price * one->second)
            : g->price <= purse.held(g->currency) / one->second &&
                  purse.chargeItem(g->currency, static_cast<std::int32_t>(g->price) * one->second);
    // Both branches compare the price with the balance divided by the count, which for a positive
    // count is the same test as price times count against the balance, without a large product.
    // With 1000 gold, three units at 500 are refused because 1000 / 3 is 333.
    if (!paid) return beginReply(r, kNoCurrency).bytes();
    done += one->second;
    // The table's count is per unit: three units of goods 4 cost 1500 gold and give 6 pieces of
    // item 5101.
    purse.creditItems({{g->item, g->count * one->second}});
    return beginReply(r, result::kOk).bytes();
}

// Locked goods are listed too, with states 0; they turn to 1 once `bought` confirms their payId.
Bytes ActivityMallReplies::unlimitedList(Request& r, const std::string& accountId,
                                         const std::function<bool(std::int32_t)>& bought) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::sc_zy_shop_active list;
    for (const UnlimitedGoods& g : kUnlimited) {
        const std::int32_t done = unlimitedBought_[accountId][g.sid];
        game::p_zy_shopItem1 goods;
        goods.sid = g.sid;
        goods.items = {g.item, g.count};
        goods.countRemain = static_cast<std::int16_t>(std::max(0, g.remain - done));
        goods.name = "无限资源";
        goods.currencyType = 3;
        goods.price = g.price;
        goods.type = g.type;
        goods.pay = g.pay;
        goods.payId = g.payId;
        // An empty std::function throws when called, so it is tested first; without a check to
        // ask, goods with a payId stay locked.
        goods.states = g.payId == 0 || (bought && bought(g.payId)) ? 1 : 0;
        list.shops.push_back(goods);
    }
    return okReply(r, list);
}

// Tests the lock again rather than relying on the list the client last saw. Stock and gold come
// after it, so locked goods are refused as locked even when the role could not pay for them.
Bytes ActivityMallReplies::unlimitedBuy(const std::string& accountId, Request& r,
                                        const std::function<bool(std::int32_t)>& bought, Purse& purse) {
    const std::string text = game::wire::read<game::cs_zy_shop_active_BUY_fields>(r.fields).buyInfo;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const auto one = parseOne(text);
    const UnlimitedGoods* g = nullptr;
    for (const UnlimitedGoods& u : kUnlimited)
        if (one && u.sid == one->first) g = &u;
    if (!g) return beginReply(r, kBadBuyText).bytes();
    if (g->payId != 0 && !(bought && bought(g->payId))) return beginReply(r, kLocked).bytes();
    std::int32_t& done = unlimitedBought_[accountId][g->sid];
    if (g->remain - done < one->second) return beginReply(r, kSoldOut).bytes();
    // The gold the goods show, for each unit.
    if (g->price > purse.gold() / one->second || !purse.chargeGold(g->price * one->second))
        return beginReply(r, kNoCurrency).bytes();
    // Reached only after the gold was taken. Two units of goods 1 cost 600 gold, give 20 pieces of
    // item 5952 and leave 10 of the 12 units.
    done += one->second;
    purse.creditItems({{g->item, g->count * one->second}});
    return beginReply(r, result::kOk).bytes();
}

// Appends each pack to the record, expired ones and those above the role's level included, with
// their end time and level for the client to judge by. A role without an entry for a pack has its
// full buyCount left.
void ActivityMallReplies::fillLimitedPacks(game::PlayerRecordFields& record, const Role& role,
                                           std::int64_t nowSeconds) {
    for (const LimitedPack& p : kPacks) {
        auto it = role.limitedPacksLeft.find(p.sid);
        const std::int32_t left = it == role.limitedPacksLeft.end() ? p.buyCount : it->second;
        game::p_levelDirectWelfare pack;
        pack.chargeItemSid = p.sid;
        pack.chargeItemName = p.name;
        pack.chargeItemDesc = p.desc;
        pack.chargeItemImage = p.image;
        pack.chargeItemPrice = p.price;
        pack.productID = p.productID;
        pack.level = p.level;
        pack.awardId = p.awardId;
        // The table and the clock are in seconds, the record's end time in milliseconds.
        pack.overTime = (nowSeconds + p.overFromNow) * 1000;
        // Set only when no purchase is left: pack 100 allows two, so it is still unset after the
        // first.
        pack.isbuy = left <= 0;
        pack.buyCount = left;
        record.levelDirectWelfare.push_back(pack);
    }
}

// Tells only whether the sid belongs to a pack; an expired or used-up one still counts as a pack.
bool ActivityMallReplies::isLimitedPack(std::int32_t sid) const {
    return std::any_of(kPacks.begin(), kPacks.end(), [sid](const LimitedPack& p) { return p.sid == sid; });
}

// Gives 0 for a sid that is no limited pack.
std::int32_t ActivityMallReplies::limitedPackAward(std::int32_t sid) const {
    for (const LimitedPack& p : kPacks)
        if (p.sid == sid) return p.awardId;
    return 0;
}

// False for an unknown sid as well, so it tells a running pack from an ended one only when
// isLimitedPack() holds.
bool ActivityMallReplies::limitedPackEnded(std::int32_t sid) const {
    return std::any_of(kPacks.begin(), kPacks.end(),
                       [sid](const LimitedPack& p) { return p.sid == sid && p.overFromNow <= 0; });
}

// Uses up one purchase and returns the push with the number left, or nothing when the sid is
// unknown, expired or used up. The price and the award are not handled here; limitedPackAward()
// names the award.
std::optional<Bytes> ActivityMallReplies::buyLimitedPack(Role& role, std::int32_t sid) {
    for (const LimitedPack& p : kPacks) {
        if (p.sid != sid) continue;
        if (p.overFromNow <= 0) return std::nullopt;  // past its end: not sold any more
        // emplace leaves an existing entry alone, so the first purchase starts from buyCount and
        // later ones go on from what is left. Pack 100 pushes 1, then 0, and the third attempt
        // gets nothing. The expiry test stands before it so that a refusal adds no entry.
        auto [it, fresh] = role.limitedPacksLeft.emplace(sid, p.buyCount);
        if (it->second <= 0) return std::nullopt;
        --it->second;
        game::sc_broadcast_resetLevelDirectWelfare left;
        left.chargeItemSid = sid;
        left.buyCount = it->second;
        return pushOf(30012, left);
    }
    return std::nullopt;
}

// Whole intervals count, so at 90 s the first buyer has three packs and the other two one each,
// five in all. Before the clock starts the result is 0.
std::int32_t ActivityMallReplies::scriptedBuys(std::int64_t clockS) {
    if (clockS <= 0) return 0;
    // One buyer takes one pack every 30 s, the other two every 60 s.
    return static_cast<std::int32_t>(clockS / 30 + 2 * (clockS / 60));
}

Bytes ActivityMallReplies::groupInfo(const std::string& accountId, Request& r, std::int64_t clockS) {
    // The request's encoder is hand-written (no fields record): read by hand.
    const std::int32_t sid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (sid != kGroupActivity) return beginReply(r, kNotRunning).bytes();
    game::sc_GroupPurchase_GetInfo info;
    for (const GroupPack& p : kGroup) {
        // groupAll_ holds the accounts' purchases only. The scripted ones are worked out from the
        // clock at each request and added to each pack alike, so setting the clock back lowers the
        // count again.
        const std::int32_t all = groupAll_[p.prizeid] + scriptedBuys(clockS);
        std::int32_t back = 0;
        std::int32_t next = 0;
        std::int32_t nextBack = 0;
        // Relies on the steps ascending and the first one starting at 0. With 7 purchases the loop
        // passes 0 and 5, so the rebate is 50, and stops at 10 with 120 as the next rebate. From
        // 20 on there is no next step and both next values stay 0.
        for (auto [from, rebate] : kSteps) {
            if (all >= from) {
                back = rebate;
            } else {
                next = from;
                nextBack = rebate;
                break;
            }
        }
        game::p_grouppurchase_info pack;
        pack.name = p.name;
        pack.prizeid = p.prizeid;
        pack.baseprice = p.baseprice;
        pack.playerbuycount = groupOwn_[accountId][p.prizeid];
        pack.backprice = back;
        pack.buycount = all;
        pack.nextbuycount = next;
        pack.nextbackprice = nextBack;
        info.info.push_back(pack);
    }
    return okReply(r, info);
}

// Sells one pack per request, with no limit on the number. The full base price is charged whatever
// the rebate step; the steps appear only in groupInfo().
Bytes ActivityMallReplies::groupBuy(const std::string& accountId, Request& r, Purse& purse) {
    // Hand-read as above.
    const std::int32_t sid = r.fields.ReadInt();
    const std::int32_t prizeid = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (sid != kGroupActivity) return beginReply(r, kNotRunning).bytes();
    const GroupPack* pack = nullptr;
    for (const GroupPack& p : kGroup)
        if (p.prizeid == prizeid) pack = &p;
    if (!pack) return beginReply(r, kBadBuyText).bytes();
    if (!purse.chargeGold(pack->baseprice)) return beginReply(r, kNoCurrency).bytes();
    // The account's own count and the one across accounts rise together, after the payment;
    // groupInfo() shows the first as it is and adds the scripted buyers to the second.
    ++groupOwn_[accountId][prizeid];
    ++groupAll_[prizeid];
    // The pack's prize row, as its boxes show it under the activity's multiple.
    (void)creditPrize(ratedPrize(prizeOf(prizeid), kGroupActivity), purse);
    game::sc_GroupPurchase_Buy done;
    done.prizeid = prizeid;
    return okReply(r, done);
}

}  // namespace sandbox
