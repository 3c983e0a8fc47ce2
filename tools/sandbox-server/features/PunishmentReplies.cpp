/*
 * Lets players spend items to wear down an activity's pool, which all accounts share, and earn
 * score and shop points for it. answer hands each command to its method: punish lowers the pool
 * and adds to the account, info ranks the account among scripted players, exchange spends the shop
 * points, and buyItem sells wares for silver or gold. scoreShop and itemShop list what is still to
 * be had. Allowances and points are kept per account and activity, and the log of punishments is
 * common to all. Callers should ask serves first, since answer does not check the command again.
 */
#include "PunishmentReplies.h"

#include "Purse.h"
#include "TableCells.h"
#include "Role.h"

#include "client/message/chengfa/chengFaMsgs.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace sandbox {

namespace {

// A ware of an activity's item list (t_activity `item`, TableCells.h: item, currency 2 silver,
// 3 gold or -1 not sold, unit price, -, rank score of a piece, -), with the purchases the
// activity allows it, which are the server's own.
struct Ware {
    std::int32_t item;
    std::int32_t getWay;
    std::int64_t price;
    std::int64_t score;
    std::int32_t limit;
};
constexpr std::size_t kWareFields = 6;
std::int32_t limitOf(std::int32_t item) {
    static const std::map<std::int32_t, std::int32_t> limits{{240, 50}, {241, 20},  {340, 50}, {341, 20},
                                                             {300, 20}, {5712, 99}, {301, 30}, {302, 10}};
    const auto it = limits.find(item);
    // An item without an entry gets an allowance of 0, so buyItem answers any purchase of it as
    // sold out.
    return it == limits.end() ? 0 : it->second;
}
// The wares of activity 1, 2 or the hunt 1101, in the table's order.
std::vector<Ware> waresOf(std::int32_t sid) {
    const std::vector<std::int64_t> list = tableInts("t_activity", sid, "nl_item");
    std::vector<Ware> out;
    // Only full rows of six numbers are taken: a list of 14 gives two wares and ignores the last
    // two numbers. An empty list gives no wares.
    for (std::size_t i = 0; i + kWareFields <= list.size(); i += kWareFields) {
        const auto item = static_cast<std::int32_t>(list[i]);
        out.push_back(
            {item, static_cast<std::int32_t>(list[i + 1]), list[i + 2], list[i + 4], limitOf(item)});
    }
    return out;
}

std::optional<Ware> wareOf(std::int32_t sid, std::int32_t item) {
    // Keeps the table lookup to the activities handled here, since the id comes straight from the
    // request.
    if (sid != 1 && sid != 2 && sid != punishment::kHunt) return std::nullopt;
    for (const Ware& w : waresOf(sid))
        if (w.item == item) return w;
    return std::nullopt;
}

// The score exchange's goods: item, purchases allowed, price in shop points.
struct Good {
    std::int32_t item;
    std::int32_t limit;
    std::int32_t price;
};
constexpr std::array<Good, 4> kGoods{{{5415, 5, 120}, {5252, 10, 50}, {5541, 20, 30}, {303, 3, 300}}};

struct Ranked {
    const char* name;
    std::int16_t title;
    std::int64_t score;
};
// The other players of the server, best first.
constexpr std::array<Ranked, 5> kOthers{{{"铁面御史", 0, 3'000'000'000LL},
                                         {"清风明月", -1, 1'200'000},
                                         {"包青天", 0, 960'000},
                                         {"狄仁杰", -1, 12'000},
                                         {"海瑞", 0, 600}}};
// Records of the others that the list starts with.
const std::array<std::array<std::int32_t, 3>, 2> kStartRecords{{{241, 0, 0}, {240, 5415, 1}}};

bool isPunishment(std::int32_t sid) {
    // The hunt is left out on purpose of this test: info, punish and itemShop refuse it, while the
    // score exchange and buyItem admit it by checks of their own.
    return sid == 1 || sid == 2;
}

// The reply of an exchange (1805) or a purchase (1807): the item and count granted.
Bytes purchased(const Request& r, std::int32_t sid, std::int32_t item, std::int32_t count) {
    game::ShopPurchase bought;
    bought.sid = sid;
    bought.itemid = item;
    bought.itemCount = count;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, bought);
    return out.bytes();
}

}  // namespace

bool PunishmentReplies::serves(const Request& r) {
    // Commands 6 and 8 of this block are not taken here.
    if (r.block != 1800) return false;
    switch (r.command) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 9:
            return true;
        default:
            return false;
    }
}

// Only looks, and stores nothing: until the first punishment of an activity, its starting size is
// given from the constants below.
std::int64_t PunishmentReplies::pool(std::int32_t sid) const {
    auto it = pools_.find(sid);
    if (it != pools_.end()) return it->second;
    return sid == 1 ? 500'000 : sid == 2 ? 123'456 : 0;
}

Bytes PunishmentReplies::answer(const std::string& accountId, Role& role, Request& r, Purse& purse) {
    switch (r.command) {
        case 2:
            return info(accountId, role, r);
        case 3:
            return punish(accountId, role, r, purse);
        case 4:
            return scoreShop(accountId, r);
        case 5:
            return exchange(accountId, r, purse);
        case 7:
            return buyItem(accountId, r, purse);
        // Stands for command 9, the only one left of those that serves admits. A command added to
        // serves needs its own case above, or it would be answered as an item list.
        default:
            return itemShop(accountId, r);
    }
}

Bytes PunishmentReplies::info(const std::string& accountId, const Role& role, Request& r) {
    const std::int32_t sid = game::wire::read<game::cs_Activity_GetPunishInfo_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (!isPunishment(sid)) return beginReply(r, result::kNoActivity).bytes();
    // The lookup creates an empty account on first contact, so a new player sees score 0 instead
    // of a refusal.
    const PunishmentAccount& a = accounts_[accountId][sid];
    // The ranking: the others and, once it has a score, the player, by score.
    struct Row {
        std::string name;
        std::int16_t title;
        std::int64_t score;
        std::int64_t id;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kOthers.size(); ++i)
        rows.push_back({kOthers[i].name, kOthers[i].title, kOthers[i].score,
                        7'000'000'001LL + static_cast<std::int64_t>(i)});
    // The player is added last, which decides ties in the sort below.
    if (a.score > 0) rows.push_back({role.name, -1, a.score, role.id});
    // The stable sort keeps equal scores in the order they were added, so the player ranks below a
    // scripted player with the same score: at 12,000 the player comes fifth, behind the fourth
    // scripted one.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) { return x.score > y.score; });
    // Stays -1 for a player without score, who is not in the list at all.
    std::int32_t own = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (a.score > 0 && rows[i].id == role.id) own = static_cast<std::int32_t>(i + 1);
    game::sc_Activity_GetPunishInfo info;
    info.rank = own;
    info.score = a.score;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game::p_activity_rank& row = info.plist.emplace_back();
        row.id = rows[i].id;
        row.name = rows[i].name;
        row.rank = static_cast<std::int32_t>(i + 1);
        row.title = rows[i].title;
        row.score = rows[i].score;
    }
    // At most the latest 20 records are shown. With 25 stored, the loop below starts at index 5
    // and runs from older to newer, after the two fixed starting records.
    const std::size_t shown = std::min<std::size_t>(records_.size(), 20);
    for (const auto& s : kStartRecords) {
        game::p_activityfight_record& record = info.flist.emplace_back();
        record.name = "铁面御史";
        record.useid = s[0];
        record.getid = s[1];
        record.getcount = s[2];
    }
    for (std::size_t i = records_.size() - shown; i < records_.size(); ++i) {
        game::p_activityfight_record& record = info.flist.emplace_back();
        record.name = records_[i].name;
        record.useid = records_[i].useid;
        record.getid = records_[i].getid;
        record.getcount = records_[i].getcount;
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, info);
    return out.bytes();
}

Bytes PunishmentReplies::punish(const std::string& accountId, const Role& role, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_Activity_Punish_fields>(r.fields);
    const std::int32_t sid = asked.sid;
    const std::int32_t item = asked.itemid;
    const std::int32_t count = asked.itemCount;
    if (!complete(r.fields) || count <= 0) return beginReply(r, result::kMalformed).bytes();
    // The activity is tested first because wareOf would also find wares of the hunt, which cannot
    // be used here.
    const std::optional<Ware> ware = isPunishment(sid) ? wareOf(sid, item) : std::nullopt;
    if (!ware) return beginReply(r, punishment::kBadGoods).bytes();
    PunishmentAccount& a = accounts_[accountId][sid];
    // The first punishment stores the starting size; later ones find the stored value and leave it
    // as it is. left refers to the map's own entry, so lowering it changes the pool for all
    // accounts.
    std::int64_t& left = pools_.try_emplace(sid, pool(sid)).first->second;
    if (left <= 0) return beginReply(r, punishment::kPoolEmpty).bytes();
    // Taking the items is the last step that can refuse, so a bad ware or an emptied pool costs
    // the player nothing.
    if (!purse.chargeItem(item, count)) return beginReply(r, kShortOfItems).bytes();
    // With a ware worth 10, three pieces do 30,000 damage and bring 30 score and 60 shop points;
    // an untouched pool of 500,000 falls to 470,000. Only the pool stops at 0: the damage and
    // score are not cut to what was left in it.
    const std::int64_t damage = ware->score * 1000 * count;
    left = std::max<std::int64_t>(0, left - damage);
    const std::int64_t score = ware->score * count;
    const std::int64_t shopscore = score * 2;
    a.score += score;
    a.shopscore += shopscore;
    // Three pieces at once or more yield a scroll.
    const bool award = count >= 3;
    // The zeros mark a punishment without an award, as in the starting records. The award is one
    // scroll however many pieces above three were used.
    records_.push_back({role.name, item, award ? 5415 : 0, award ? 1 : 0});
    if (award) purse.creditItems({{5415, 1}});
    game::sc_Activity_Punish punished;
    punished.damage = damage;
    punished.hp = left;
    punished.score = score;
    punished.shopscore = shopscore;
    if (award) punished.award.itemList = {5415, 1};
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, punished);
    return out.bytes();
}

Bytes PunishmentReplies::scoreShop(const std::string& accountId, Request& r) {
    const std::int32_t sid = game::wire::read<game::cs_Activity_GetFightShop_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (!isPunishment(sid) && sid != punishment::kHunt) return beginReply(r, result::kNoActivity).bytes();
    PunishmentAccount& a = accounts_[accountId][sid];
    game::sc_Activity_GetFightShop shop;
    // The account counts in 64 bits and the reply field holds 32, so the shown value stops at the
    // largest 32-bit number. The stored points are not reduced.
    shop.shopscore = static_cast<std::int32_t>(std::min<std::int64_t>(a.shopscore, INT32_MAX));
    for (const Good& g : kGoods) {
        game::p_activity_fightshop& good = shop.shopitem.emplace_back();
        good.itemid = g.item;
        // Shows what is left, not what was used: with 2 of 5 exchanged it is 3. The lookup starts
        // an item never exchanged at 0.
        good.buycount = g.limit - a.exchanged[g.item];
        good.price = g.price;
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, shop);
    return out.bytes();
}

Bytes PunishmentReplies::exchange(const std::string& accountId, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_Activity_Punish_fields>(r.fields);
    const std::int32_t sid = asked.sid;
    const std::int32_t item = asked.itemid;
    const std::int32_t count = asked.itemCount;
    if (!complete(r.fields) || count <= 0) return beginReply(r, result::kMalformed).bytes();
    auto good = std::find_if(kGoods.begin(), kGoods.end(), [item](const Good& g) { return g.item == item; });
    // Settles that good points to a real entry before its limit and price are read.
    if ((!isPunishment(sid) && sid != punishment::kHunt) || good == kGoods.end())
        return beginReply(r, punishment::kBadGoods).bytes();
    PunishmentAccount& a = accounts_[accountId][sid];
    // A request beyond the allowance is refused whole, not filled in part: with 4 of 5 scrolls
    // exchanged, asking for 2 brings none.
    if (a.exchanged[item] + count > good->limit) return beginReply(r, punishment::kSoldOut).bytes();
    // Widened before the multiplication, so a large count cannot wrap the cost in 32 bits.
    if (a.shopscore < static_cast<std::int64_t>(good->price) * count)
        return beginReply(r, punishment::kNoScore).bytes();
    a.exchanged[item] += count;
    a.shopscore -= static_cast<std::int64_t>(good->price) * count;
    purse.creditItems({{item, count}});
    return purchased(r, sid, item, count);
}

Bytes PunishmentReplies::buyItem(const std::string& accountId, Request& r, Purse& purse) {
    const auto asked = game::wire::read<game::cs_Activity_Punish_fields>(r.fields);
    const std::int32_t sid = asked.sid;
    const std::int32_t item = asked.itemid;
    const std::int32_t count = asked.itemCount;
    if (!complete(r.fields) || count <= 0) return beginReply(r, result::kMalformed).bytes();
    const std::optional<Ware> ware = wareOf(sid, item);
    // A ware marked -1 cannot be bought, though punish still accepts it from a player who has it.
    if (!ware || ware->getWay == -1) return beginReply(r, punishment::kBadGoods).bytes();
    PunishmentAccount& a = accounts_[accountId][sid];
    // Checked before any payment, so a purchase over the allowance takes no silver or gold.
    if (a.bought[item] + count > ware->limit) return beginReply(r, punishment::kSoldOut).bytes();
    // Silver (2) or gold (3) wares, taken from the purse with their push.
    const std::int64_t cost = ware->price * count;
    // Payment happens inside these conditions: the charge is tried only for the matching currency,
    // and a failed one returns before the purchase is counted or the item credited.
    if (ware->getWay == 2 && !purse.chargeMoney(cost)) return beginReply(r, kShortOfSilver).bytes();
    if (ware->getWay == 3 && !purse.chargeGold(cost)) return beginReply(r, kShortOfGold).bytes();
    a.bought[item] += count;
    // Purchases for the hunt are also counted in held, besides going to the purse like the others.
    if (sid == punishment::kHunt) a.held[item] += count;
    purse.creditItems({{item, count}});
    return purchased(r, sid, item, count);
}

Bytes PunishmentReplies::itemShop(const std::string& accountId, Request& r) {
    const std::int32_t sid = game::wire::read<game::cs_Activity_ActivityItemGet_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (!isPunishment(sid)) return beginReply(r, result::kNoActivity).bytes();
    PunishmentAccount& a = accounts_[accountId][sid];
    const std::vector<Ware> wares = waresOf(sid);
    // The client reads these rows by hand (two of the shop record's three fields each) in a
    // reader that takes the result too, so no writer of its own can follow the header: by hand.
    host::ByteBuffer out = beginReply(r, result::kOk);
    // The count goes first, then two integers per ware, item and purchases left: three wares give
    // the number 3 and six integers. The order and widths must match the client's reader.
    out.WriteShort(static_cast<std::int16_t>(wares.size()));
    for (const Ware& w : wares) {
        out.WriteInt(w.item);
        out.WriteInt(w.limit - a.bought[w.item]);
    }
    return out.bytes();
}

}  // namespace sandbox
