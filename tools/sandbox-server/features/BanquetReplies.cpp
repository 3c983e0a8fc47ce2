/*
 * Answers the banquet commands 1 to 11 from a state kept per account. Each request goes through
 * of(), which seeds a new account and brings an old one up to the clock, so time passes only when
 * something asks. The player's own banquet runs through ownState 0 (none), 1 (running) and 2
 * (ended, results waiting) until closeOwn turns it into a record and shop points. A handler reads
 * its fields, checks them, then charges the purse and only then changes the state, so a refusal
 * takes nothing from the purse.
 */
#include "BanquetReplies.h"

#include "OfficialBanquet.h"
#include "Purse.h"
#include "SandboxLog.h"
#include "VipTable.h"
#include "Role.h"

#include "client/message/banquet/banquetMsgs.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

// t_partyjoin's points by join kind (1 to 4).
constexpr std::array<std::int32_t, 5> kKindScore{0, 100, 500, 1000, -1000};
// Shop points a join earns its guest and a hosted banquet its host per guest.
constexpr std::int32_t kShopPointsPerJoin = 60;
// The shop's goods: t_partyshop items and their prices; a round shows six of them.
struct Goods {
    std::int32_t sid;
    std::int32_t price;
};
// One more than the slots of a round, so each round leaves one of the seven out; goodsAt turns the
// window.
constexpr Goods kGoods[] = {{5222, 100},  {5716, 2000}, {5901, 100}, {5817, 100},
                            {5411, 4800}, {5724, 2000}, {5412, 7200}};
// Must stay at or below the number of goods, or a round would show the same item twice.
constexpr int kSlots = 6;

// What a join kind costs (t_partyjoin): gold for the two gifts, one item for the rare gift and
// the disruption.
struct JoinCost {
    std::int64_t gold;
    // 0 when the kind takes no item.
    std::int32_t item;
};
// Indexed by the join kind itself; row 0 is only a filler. A row asks for gold or for an item, not
// for both.
constexpr std::array<JoinCost, 5> kJoinCost{{{0, 0}, {4000, 0}, {20000, 0}, {0, 5951}, {0, 5950}}};
// What a join brings its guest, whatever the kind.
constexpr std::int64_t kJoinMoney = 20000;
constexpr std::int32_t kJoinItem = 5901;

// Hosting (t_global 22): the family banquet (type 1) and the official one (type 2), gold and five
// of each of two dishes.
struct HostingCost {
    std::int64_t gold;
    std::int32_t dish1, dish2;
};
// Indexed by type - 1, so the type has to be checked as 1 or 2 first.
constexpr HostingCost kHostingCost[] = {{4000, 5952, 5953}, {20000, 5954, 5955}};
constexpr std::int32_t kDishesEach = 5;

// The shop's paid refreshes (t_global 34): the day's first, second, third, then every further one.
constexpr std::int64_t kRefreshPrices[] = {20, 50, 100, 200};

// Seats count from 0: type 1 has seats 0 to 9, any other type 0 to 49.
std::int16_t seatsOf(std::int16_t type) {
    return type == 1 ? 10 : 50;
}

// The reply carries the code and no fields; `what` goes to the log only.
Bytes refused(const Request& r, std::int16_t code, const char* what) {
    logInfo(std::string("banquet request refused: ") + what);
    return beginReply(r, code).bytes();
}

std::vector<game::p_party_guest> guestList(const std::vector<BanquetGuest>& guests) {
    std::vector<game::p_party_guest> out;
    for (const BanquetGuest& g : guests) {
        game::p_party_guest rec;
        rec.id = g.id;
        // The wire's count field carries the seat number here, not a quantity.
        rec.count = g.seat;
        rec.name = g.name;
        rec.head = g.head;
        rec.type = g.kind;
        rec.score = g.score;
        out.push_back(rec);
    }
    return out;
}

// `kind` indexes kKindScore unchecked, so it must be 0 to 4. The portrait follows from the id: one
// ending in 201 leaves 1 when divided by 4 and gets zhujue_head2.
BanquetGuest guest(std::int64_t id, std::int16_t seat, const char* name, std::int16_t kind) {
    return BanquetGuest{id,   seat,
                        name, "zhujue_head" + std::to_string(1 + id % 4),
                        kind, kKindScore[static_cast<std::size_t>(kind)]};
}

// Runs once per account. End times hang on the clock of the first request, so the three banquets
// end 40 minutes, one hour and two hours after it.
void seed(BanquetState& s, std::int64_t nowMs) {
    s.seeded = true;
    // Host ids of 13 digits, as the search field takes them.
    Banquet official{banquet::kOfficialHost, banquet::kOfficialHostName, 2, nowMs + 2 * 3600 * 1000, {}};
    // Scores 1000 + 500 + 100 - 1000 = 600, with a disrupter among the guests and gaps between the
    // taken seats.
    official.guests = {guest(1'000'000'000'201LL, 0, "柳员外", 3), guest(1'000'000'000'202LL, 1, "陈御史", 2),
                       guest(1'000'000'000'203LL, 7, "何侍郎", 1),
                       guest(1'000'000'000'204LL, 30, "钱捕头", 4)};
    Banquet family{1'000'000'000'102LL, "李员外", 1, nowMs + 3600 * 1000, {}};
    family.guests = {guest(1'000'000'000'205LL, 2, "周主簿", 1)};
    Banquet empty{1'000'000'000'103LL, "赵县令", 1, nowMs + 40 * 60 * 1000, {}};
    s.others = {family, official, empty};
    // Newest first, the order closeOwn keeps by inserting at the front.
    s.records = {{nowMs - 86'400'000LL, 2, 21, 3, 12000, 1260}, {nowMs - 2 * 86'400'000LL, 1, 6, 2, -500, 0}};
}

// Moves a running banquet to ended but does not close it: its guests must remain until the host
// has read the results.
void refreshState(BanquetState& s, std::int64_t nowMs) {
    if (s.ownState == 1 && nowMs >= s.own.endMs) s.ownState = 2;
    // The day's joins, hostings and paid refreshes start again at 00:00 UTC, as the daily states do.
    const std::int64_t today = nowMs / 86'400'000;
    // Compares for a different day, not a later one, so a clock moved back to an earlier day
    // clears the counts too. Shop points, the shop round and the sold counts carry over from day
    // to day.
    if (s.countsDay != today) {
        s.countsDay = today;
        s.joinsTaken = 0;
        s.hosted = 0;
        s.refreshes = 0;
    }
}

// The results reach the host once: then the banquet goes into the records.
void closeOwn(BanquetState& s, std::int64_t nowMs) {
    // Guests with an id of 0 or below are left out of these three figures, while score() below
    // adds up every entry.
    std::int32_t guests = 0, enemies = 0, seated = 0;
    for (const BanquetGuest& g : s.own.guests) {
        if (g.id <= 0) continue;
        ++guests;
        seated += g.score;
        if (g.kind == 4) ++enemies;
    }
    const std::int32_t score = s.own.score();
    // The shop points are the seated guests' total, as the results panel shows them.
    const std::int32_t shop = std::max(0, seated);
    // Points come from the guests' scores, not from their number: scores of 500 and 100 give 600,
    // while 500 and -1000 give a record score of -500 and 0 points.
    s.shopScore += shop;
    s.records.insert(s.records.begin(), {nowMs, s.own.type, guests, enemies, score, shop});
    s.ownState = 0;
    // Wipes the guests, so a caller must copy what its reply needs first. The unseen list is not
    // touched here and is left to the caller.
    s.own = Banquet{};
}

// `pos` counts from 1. In round 0 slots 1 to 6 show entries 0 to 5 and 5412 is left out; in round
// 1 they show entries 1 to 6, so slot 1 holds 5716 and 5222 is left out.
const Goods& goodsAt(const BanquetState& s, int pos) {
    return kGoods[static_cast<std::size_t>(pos - 1 + s.shopRound) % std::size(kGoods)];
}

// Three exchanges a slot and round.
std::vector<game::p_partyshopitem> slots(BanquetState& s) {
    // Reading sold[pos] may add a zero entry for a slot nobody bought from, which is why the state
    // is not const.
    std::vector<game::p_partyshopitem> out;
    for (int pos = 1; pos <= kSlots; ++pos) {
        game::p_partyshopitem item;
        item.pos = pos;
        item.sid = goodsAt(s, pos).sid;
        item.buycount = std::max(0, 3 - s.sold[pos]);
        out.push_back(item);
    }
    return out;
}

// Searches the scripted banquets only, not the player's own. The pointer holds as long as `others`
// itself is not changed; null when no host has the id.
Banquet* findOther(BanquetState& s, std::int64_t id) {
    for (Banquet& b : s.others)
        if (b.host == id) return &b;
    return nullptr;
}

// The seats beyond the VIP level's joins the role has bought today.
std::int32_t extraJoinsTaken(const Role& role) {
    // The day's entry is absent until something sets it, which counts as none bought.
    const auto it = role.dailyStates.find(banquet::kExtraJoinsState);
    return it == role.dailyStates.end() ? 0 : it->second;
}

}  // namespace

// Can be negative, as a disruption counts -1000.
std::int32_t Banquet::score() const {
    std::int32_t sum = 0;
    for (const BanquetGuest& g : guests) sum += g.score;
    return sum;
}

BanquetState& BanquetReplies::of(const std::string& accountId, std::int64_t nowMs) {
    BanquetState& s = states_[accountId];
    // Seeding comes before the refresh, which then sets the day of a new account's counts.
    if (!s.seeded) seed(s, nowMs);
    refreshState(s, nowMs);
    return s;
}

std::int32_t BanquetReplies::extraJoinsLeft(const Role& role) {
    // Held at 0 in case the role has taken more than its present VIP row allows.
    return std::max(0, vipRow(role.vipLv).partyExtraJoins - extraJoinsTaken(role));
}

std::int32_t BanquetReplies::joinsLeft(const BanquetState& s, const Role& role) {
    // Bought joins raise the day's limit: with 3 from the VIP row, 2 bought and 4 taken, 3 + 2 - 4
    // = 1 is left.
    return std::max(0, vipRow(role.vipLv).partyJoins + extraJoinsTaken(role) - s.joinsTaken);
}

bool BanquetReplies::endOwn(const std::string& accountId, std::int64_t nowMs) {
    BanquetState& s = of(accountId, nowMs);
    // of() has already ended a banquet whose time ran out, so that one gives false here, as does
    // having none.
    if (s.ownState != 1) return false;
    s.ownState = 2;
    // Pulls the end back to now, so the search shows no time left. The results wait for the host's
    // next command 3 or 5.
    s.own.endMs = nowMs;
    return true;
}

// Gives nullopt for a request that is not the banquet's. Each case reads its fields before it
// calls complete(), which judges what the reads left behind.
std::optional<Bytes> BanquetReplies::answer(const std::string& accountId, const Role& role,
                                            std::int64_t nowMs, Request& r, Purse& purse) {
    if (!serves(r)) return std::nullopt;
    BanquetState& s = of(accountId, nowMs);
    host::ByteBuffer& in = r.fields;
    switch (r.command) {
        case 1: {  // search by host id; the time in seconds
            const std::int64_t id = game::wire::read<game::cs_Party_FindParty_fields>(in).id;
            if (!complete(in)) return refused(r, result::kMalformed, "search");
            // The own banquet is found here even after its end, unlike in commands 2 and 4, which
            // take it only while running.
            const Banquet* found = id == role.id && s.ownState != 0 ? &s.own : findOther(s, id);
            game::sc_Party_FindParty search;
            // 0 not found, 1 found, 2 the own banquet with its results still waiting.
            search.state = found == &s.own ? static_cast<std::int8_t>(s.ownState) : found ? 1 : 0;
            search.id = id;
            search.name = found ? found->name : "";
            search.partytype = found ? found->type : 0;
            if (found)
                for (const BanquetGuest& g : found->guests) search.guestcount += g.id > 0 ? 1 : 0;
            // Whole seconds, rounded down: 1999 ms gives 1. Commands 3 and 4 send milliseconds
            // instead.
            search.time = found ? std::max<std::int64_t>(0, found->endMs - nowMs) / 1000 : 0;
            return okReply(r, search);
        }
        case 2: {
            if (!complete(in)) return refused(r, result::kMalformed, "list");
            game::sc_Party_GetList hall;
            hall.joincount = static_cast<std::int16_t>(joinsLeft(s, role));
            hall.createcount = s.hosted;
            std::vector<const Banquet*> listed;
            for (const Banquet& b : s.others) listed.push_back(&b);
            // An ended banquet leaves the list, yet its state, score and guests still go out below
            // until it is closed.
            if (s.ownState == 1) listed.push_back(&s.own);
            for (const Banquet* b : listed) {
                game::p_party party;
                party.id = b->host;
                party.name = b->name;
                party.type = b->type;
                hall.plist.push_back(party);
            }
            hall.state = s.ownState;
            hall.type = s.ownState ? s.own.type : 0;
            hall.score = s.ownState ? s.own.score() : 0;
            if (s.ownState) hall.glist = guestList(s.own.guests);
            return okReply(r, hall);
        }
        case 3: {
            if (!complete(in)) return refused(r, result::kMalformed, "own banquet");
            game::sc_Party_EnterMain own;
            own.state = s.ownState;
            own.type = s.ownState ? s.own.type : 0;
            own.score = s.ownState ? s.own.score() : 0;
            if (s.ownState) {
                own.glist = guestList(s.own.guests);
                own.newlist = guestList(s.unseen);
            }
            own.countdown = s.ownState == 1 ? std::max<std::int64_t>(0, s.own.endMs - nowMs) : 0;
            // The new arrivals were copied into the reply above, so each is reported as new once.
            s.unseen.clear();
            // Must stay after the reply is filled, since closing empties the banquet. The host
            // sees state 2 in this reply and state 0 in the next.
            if (s.ownState == 2) closeOwn(s, nowMs);
            return okReply(r, own);
        }
        case 4: {
            // force: the sandbox answers alike
            const std::int64_t id = game::wire::read<game::cs_Party_EnterParty_fields>(in).id;
            if (!complete(in)) return refused(r, result::kMalformed, "enter");
            // The player's own ended banquet falls through to the scripted ones, is not found
            // there and is refused.
            const Banquet* b = id == role.id && s.ownState == 1 ? &s.own : findOther(s, id);
            if (!b) return refused(r, banquet::kNoBanquet, "no such banquet");
            game::sc_Party_EnterParty entered;
            entered.id = b->host;
            entered.name = b->name;
            entered.type = b->type;
            entered.score = b->score();
            entered.glist = guestList(b->guests);
            entered.countdown = std::max<std::int64_t>(0, b->endMs - nowMs);
            return okReply(r, entered);
        }
        case 5: {
            const auto hosting = game::wire::read<game::cs_Party_CreateParty_fields>(in);
            const std::int16_t type = hosting.partytype;
            const std::int16_t open = hosting.isopen;
            if (!complete(in) || (type != 1 && type != 2) || (open != 0 && open != 1))
                return refused(r, result::kMalformed, "host");
            // Unread results go into the records and the shop points before a new banquet
            // overwrites them. This holds even if the request is refused further down.
            if (s.ownState == 2) closeOwn(s, nowMs);
            if (s.ownState == 1) return refused(r, banquet::kAlreadyHosting, "already hosting");
            if (s.hosted >= vipRow(role.vipLv).partyHostings)
                return refused(r, banquet::kLimitReached, "host: none left today");
            // The dishes are looked at first, then the gold, as the hall does; nothing is taken
            // unless both are there.
            const HostingCost& cost = kHostingCost[type - 1];
            if (purse.held(cost.dish1) < kDishesEach || purse.held(cost.dish2) < kDishesEach)
                return refused(r, kShortOfItems, "host: dishes");
            // The last check that can refuse, because it takes the gold when it passes.
            if (!purse.chargeGold(cost.gold)) return refused(r, kShortOfGold, "host: gold");
            purse.chargeItem(cost.dish1, kDishesEach);
            purse.chargeItem(cost.dish2, kDishesEach);
            s.ownState = 1;
            s.own = Banquet{role.id, role.name, type, nowMs + banquet::kRunMs, {}};
            // Two guests arrive at once; at an official banquet one of them comes to disrupt.
            s.own.guests = {guest(1'000'000'000'301LL, 0, "孙主簿", 2),
                            type == 2 ? guest(1'000'000'000'302LL, 3, "钱捕头", 4)
                                      : guest(1'000'000'000'302LL, 3, "吴员外", 1)};
            // The first guests count as new until command 3 has shown them. The start score is 500
            // + 100 = 600 for type 1 and 500 - 1000 = -500 for type 2.
            s.unseen = s.own.guests;
            ++s.hosted;
            return beginReply(r, result::kOk).bytes();
        }
        case 6: {
            const auto join = game::wire::read<game::cs_Party_JoinParty_fields>(in);
            const std::int64_t hostId = join.hostid;
            const std::int16_t kind = join.itemtype;
            const std::int16_t seat = join.count;
            if (!complete(in)) return refused(r, result::kMalformed, "join");
            // The player's own banquet is not among these, so joining it is refused as unknown.
            Banquet* b = findOther(s, hostId);
            if (!b) return refused(r, banquet::kNoBanquet, "join: no such banquet");
            if (kind < 1 || kind > 4) return refused(r, banquet::kBadKind, "join: kind");
            // Needs the banquet's type for the number of seats, hence after the lookup.
            if (seat < 0 || seat >= seatsOf(b->type)) return refused(r, result::kMalformed, "join: seat");
            if (joinsLeft(s, role) <= 0) return refused(r, banquet::kLimitReached, "join: none left");
            // The first guest that matches decides the code; a role asking again for the seat it
            // holds gets kSeatTaken. Guests stay seated, so a new day's joins do not let a role
            // into the same banquet twice.
            for (const BanquetGuest& g : b->guests) {
                if (g.seat == seat) return refused(r, banquet::kSeatTaken, "join: seat taken");
                if (g.id == role.id) return refused(r, banquet::kAlreadySeated, "join: seated already");
            }
            // The kind was checked above, so the index is in range.
            const JoinCost& cost = kJoinCost[static_cast<std::size_t>(kind)];
            // The item is looked at before any gold goes, so that a missing gift costs nothing.
            if (cost.item != 0 && purse.held(cost.item) < 1)
                return refused(r, kShortOfItems, "join: no gift item");
            if (!purse.chargeGold(cost.gold)) return refused(r, kShortOfGold, "join: gold");
            if (cost.item != 0) purse.chargeItem(cost.item, 1);
            purse.creditMoney(kJoinMoney);
            purse.creditItems({{kJoinItem, 1}});
            BanquetGuest me{role.id,   seat, role.name,
                            role.head, kind, kKindScore[static_cast<std::size_t>(kind)]};
            // Changes the host's total at once: a disruption takes the seeded official banquet
            // from 600 to -400.
            b->guests.push_back(me);
            ++s.joinsTaken;
            s.shopScore += kShopPointsPerJoin;
            game::sc_Party_JoinParty joined;
            joined.score = me.score;
            joined.award.money = kJoinMoney;
            // A flat pair, item then count, matching the credit above.
            joined.award.itemList = {kJoinItem, 1};
            joined.hostid = b->host;
            joined.hostname = b->name;
            joined.hosthead = "zhujue_head2";
            joined.hostlevel = b->type == 1 ? 6 : 12;
            joined.clothe = b->type == 1 ? 0 : 220021;
            return okReply(r, joined);
        }
        case 7: {
            if (!complete(in)) return refused(r, result::kMalformed, "records");
            game::sc_Party_GetRecord records;
            for (const BanquetState::Hosted& h : s.records) {
                game::p_partyrecord rec;
                rec.time = h.timeMs;
                rec.type = h.type;
                rec.guestcount = h.guests;
                rec.enemycount = h.enemies;
                rec.score = h.score;
                rec.shopscore = h.shopscore;
                records.record.push_back(rec);
            }
            // The disrupters: the official banquet's host came twice (revenge enters his banquet).
            for (std::int64_t ago : {3'600'000LL, 90'000'000LL}) {
                game::p_partyenemy enemy;
                // Reckoned back from the request, so the two visits stay 1 hour and 25 hours old
                // whenever the records are opened.
                enemy.time = nowMs - ago;
                enemy.id = 1'000'000'000'101LL;
                enemy.name = "王尚书";
                enemy.type = 4;
                records.enemies.push_back(enemy);
            }
            return okReply(r, records);
        }
        case 8: {
            if (!complete(in)) return refused(r, result::kMalformed, "shop");
            game::sc_Party_GetShop shop;
            shop.flashcount = s.refreshes;
            shop.countdown = banquet::kShopRefreshMs;
            shop.shopscore = s.shopScore;
            shop.items = slots(s);
            return okReply(r, shop);
        }
        case 9: {
            const std::int16_t pos = game::wire::read<game::cs_Party_BuyItem_fields>(in).buypos;
            // The range check comes before sold[pos] and goodsAt, which both rely on a slot of 1
            // to 6.
            if (!complete(in) || pos < 1 || pos > kSlots) return refused(r, result::kMalformed, "buy");
            const Goods& g = goodsAt(s, pos);
            if (s.sold[pos] >= 3) return refused(r, banquet::kSoldOut, "buy: sold out");
            if (s.shopScore < g.price) return refused(r, banquet::kTooFewPoints, "buy: points");
            // Paid in shop points from the banquet state, not from the purse; one item per
            // request, at most three per slot and round.
            s.shopScore -= g.price;
            ++s.sold[pos];
            purse.creditItems({{g.sid, 1}});
            return beginReply(r, result::kOk).bytes();
        }
        case 10: {
            if (!complete(in)) return refused(r, result::kMalformed, "ranking");
            game::sc_Party_GetRack ranking;
            const std::int32_t mine = s.ownState ? s.own.score() : 0;
            // Rank 12 comes right after the eleven rows below; 0 stands for a score that is zero
            // or negative.
            ranking.myrank = mine > 0 ? 12 : 0;
            ranking.myvalue = mine;
            static const char* const kNames[] = {"王尚书", "陈御史", "柳员外", "何侍郎", "李员外", "周主簿",
                                                 "赵县令", "孙主簿", "钱捕头", "吴知府", "郑通判"};
            std::int64_t value = 5'000'000'000LL;  // beyond 32 bits at the top
            for (std::size_t i = 0; i < std::size(kNames); ++i) {
                game::p_rank row;
                row.id = 1'000'000'000'101LL + static_cast<std::int64_t>(i);
                row.name = kNames[i];
                row.level = static_cast<std::int32_t>(12 - i);
                row.value = value;
                ranking.ranklist.push_back(row);
                // Only the first row needs 64 bits: 5,000,000,000 is followed by 1,666,666,666 and
                // then 555,555,555.
                value = value / 3;
            }
            return okReply(r, ranking);
        }
        case 11: {
            if (!complete(in)) return refused(r, result::kMalformed, "refresh");
            if (s.refreshes >= vipRow(role.vipLv).partyRefreshes)
                return refused(r, banquet::kNoPurchaseLeft, "refresh: none left today");
            // Uses the count before this refresh: 0, 1 and 2 give 20, 50 and 100, and from 3 on
            // the index stays at the last entry, 200.
            const std::int64_t price = kRefreshPrices[std::min<std::size_t>(
                static_cast<std::size_t>(s.refreshes), std::size(kRefreshPrices) - 1)];
            if (!purse.chargeGold(price)) return refused(r, kShortOfGold, "refresh: gold");
            ++s.refreshes;
            // Turns the window by one item. The round is not reset with the day's counts, so the
            // shop goes on from where it stood.
            ++s.shopRound;
            // Sales are counted by slot, not by item, and each slot now shows another item, so the
            // old counts must go. Clearing them before slots() makes the reply show three of each.
            s.sold.clear();
            game::sc_Party_ShopReflash refreshed;
            refreshed.items = slots(s);
            return okReply(r, refreshed);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
