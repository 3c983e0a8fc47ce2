/*
 * Keeps each account's caravan standing and answers the trade requests from it. Commands 1 and 3
 * only read the standing; 2 and 4 price the current city with cost(), take the silver and let
 * winCity move the standing on. They queue pushes carrying the new totals in pushesBefore before
 * building their own reply. The last city emptied to 0 is the end state, which allWon recognises
 * and which refuses further trades.
 */
#include "TradeReplies.h"

#include "Purse.h"
#include "Records.h"
#include "SandboxLog.h"

#include "client/message/player/playerPushes.h"
#include "client/message/trade/tradeMsgs.h"

#include <cmath>

namespace sandbox {

namespace {

// The shipped chain of t_trade (id, silver, intelligence), in order; the last city has no next.
struct City {
    std::int32_t id;
    std::int64_t money;
    std::int64_t intelligence;
};
// Ids have to run on without a gap, because winCity adds 1 to the id and dereferences what cityOf
// finds.
constexpr City kCities[] = {
    {10111, 3000000, 303000},   {10112, 3300000, 336330},   {10113, 3700000, 376689},
    {10114, 4200000, 425659},   {10115, 4800000, 485251},   {10116, 5500000, 558039},
    {10117, 6400000, 647325},   {10118, 7500000, 757370},   {10119, 8800000, 893697},
    {10120, 10000000, 1063500}, {10121, 11500000, 1244300}, {10122, 13200000, 1455830},
    {10123, 15200000, 1703320}, {10124, 17500000, 1992880}, {10125, 20100000, 2331670},
    {10126, 23100000, 2728050}, {10127, 26600000, 3191820}, {10128, 30600000, 3734430},
    {10129, 35200000, 4369280}, {10130, 40500000, 5112060},
};
constexpr std::size_t kCityCount = sizeof(kCities) / sizeof(kCities[0]);
constexpr int kMoneyPush = 30003;
constexpr int kFoodPush = 30008;
constexpr std::int64_t kGoldPerCity = 20;
constexpr std::int64_t kFoodPerCity = 50000;
constexpr std::int32_t kAwardItem = 5711;
constexpr int kTradeWinMaxSid = 10029;
constexpr std::int16_t kReasonTrade = 21;

// Null for an id outside the chain. The callers here dereference it unchecked, since currentSid
// starts at the first city and moves only along the table.
const City* cityOf(std::int32_t id) {
    for (const City& c : kCities)
        if (c.id == id) return &c;
    return nullptr;
}
bool isLast(std::int32_t id) {
    return id == kCities[kCityCount - 1].id;
}

// A reward bundle with gold, food and one item; every other amount 0 and every list empty.
game::p_award tradeAward(std::int64_t gold, std::int64_t food, std::int32_t itemSid, std::int32_t itemCount) {
    // With an itemCount of 0 the item list stays empty, which is how a lost trade gets its award
    // of nothing.
    AwardFields a{.reasonType = kReasonTrade, .gold = gold, .food = food};
    if (itemCount > 0) a.items = {itemSid, itemCount};
    return awardOf(a);
}

game::p_trade tradeOf(std::int64_t playerId, const std::string& name, const TradeStanding& s) {
    game::p_trade t;
    t.playerid = playerId;
    t.playerName = name;
    t.tradeScore = s.score;
    t.currentSid = s.currentSid;
    t.money = s.cityMoney;
    return t;
}

// Carries the silver left after the change, not the difference.
Bytes moneyPush(std::int64_t silver) {
    game::sc_broadcast_RESET_MONEY money;
    money.reasonType = kReasonTrade;
    money.Money = silver;
    host::ByteBuffer push = beginPush(kMoneyPush);
    game::wire::write(push, money);
    return push.bytes();
}

// Carries the food total, like the silver push.
Bytes foodPush(std::int64_t total) {
    game::sc_broadcast_resetFood food;
    food.reasonType = kReasonTrade;
    food.food = total;
    host::ByteBuffer push = beginPush(kFoodPush);
    game::wire::write(push, food);
    return push.bytes();
}

// The pushes of a win of `cities` cities: the food and the item their awards add.
void pushGains(TradeStanding& s, std::int16_t cities, std::vector<Bytes>& pushes) {
    // Three cities add 150000 food in one step and give one food push and one item push with a
    // count of 3, rather than a pair for each city.
    s.food += kFoodPerCity * cities;
    pushes.push_back(foodPush(s.food));
    pushes.push_back(itemGainPush({{kAwardItem, cities}}));
}

// Wins the current city: the standing moves on (or stays on the last city, emptied).
void winCity(TradeStanding& s) {
    s.score += 1;
    // Recorded before currentSid steps on, or it would name the next city instead of the one won.
    s.maxWon = s.currentSid;
    if (isLast(s.currentSid)) {
        // Money 0 on the last city is the mark allWon reads; the id alone cannot tell a city
        // reached from a city won.
        s.cityMoney = 0;
        return;
    }
    // Winning 10111 leads to 10112 with its full 3300000; losses taken against the old city do not
    // carry over.
    s.currentSid += 1;
    s.cityMoney = cityOf(s.currentSid)->money;
}

bool allWon(const TradeStanding& s) {
    return isLast(s.currentSid) && s.cityMoney == 0;
}

}  // namespace

bool TradeReplies::serves(int block, int command) {
    return block == 2100 && command >= 1 && command <= 4;
}

// At equal intelligence the ratio is 1, atan gives 0 and the price is the money itself. At four
// times the city's, 3000000 costs about 894000; at intelligence 0 it costs about 86 million. For
// an intelligence of 0 or more the divisor stays above zero.
std::int64_t TradeReplies::cost(std::int64_t money, std::int64_t cityIntelligence,
                                std::int64_t intelligence) {
    // Keeps the ratio from dividing by zero; such a city costs its plain money.
    if (cityIntelligence <= 0) return money;
    const double ratio = static_cast<double>(intelligence) / static_cast<double>(cityIntelligence);
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(money) / (1.0 + 3.0 * std::atan((ratio - 1.0) / 3.0))));
}

// Creates the standing when the account has none yet, so it can be called before the first trade
// request.
Bytes TradeReplies::setSilver(const std::string& accountId, std::int64_t silver) {
    TradeStanding& s = of(accountId);
    s.silver = silver;
    return moneyPush(s.silver);
}

TradeStanding& TradeReplies::of(const std::string& accountId) {
    // try_emplace leaves an existing standing alone; only a new one gets the first city and the
    // starting silver and food, with score and maxWon left at 0.
    auto [it, fresh] = byAccount_.try_emplace(accountId);
    if (fresh) {
        it->second.currentSid = kCities[0].id;
        it->second.cityMoney = kCities[0].money;
        it->second.silver = start::kMoney;
        it->second.food = start::kFood;
    }
    return it->second;
}

std::optional<Bytes> TradeReplies::answer(const std::string& accountId, std::int64_t playerId,
                                          const std::string& name, std::int64_t intelligence, Request& r,
                                          std::vector<Bytes>& pushesBefore) {
    if (!serves(r.block, r.command)) return std::nullopt;
    std::int32_t tradeSid = 0;
    // Only the one-key trade has a body; for the other commands any byte present is malformed.
    if (r.command == 4) tradeSid = game::wire::read<game::cs_TradeONE_KEY_FIGHT_fields>(r.fields).tradeSid;
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    // Fetched after the check, so a malformed request creates no standing.
    TradeStanding& s = of(accountId);

    if (r.command == 1) {
        game::sc_TradeGET_INFO info;
        info.trade = tradeOf(playerId, name, s);
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, info);
        return out.bytes();
    }
    if (r.command == 3) {
        // Three merchants ahead of everyone, then the player.
        const TradeStanding leaders[] = {
            {10130, 0, 20, 10130, 0}, {10125, 0, 14, 10124, 0}, {10119, 0, 8, 10118, 0}};
        const char* names[] = {"陶朱公", "沈万三", "范蠡后人"};
        game::sc_TradeGET_TOP_RANK ranking;
        for (int i = 0; i < 3; ++i) ranking.trade.push_back(tradeOf(900000000001 + i, names[i], leaders[i]));
        ranking.trade.push_back(tradeOf(playerId, name, s));
        // Matches the player's fixed place in the list above, whatever the score.
        ranking.myRank = 4;
        ranking.myScore = s.score;
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, ranking);
        return out.bytes();
    }
    // Only the two trading commands get this far; the info and the rank stay available after the
    // last city is won.
    if (allWon(s)) return beginReply(r, result::kAllDone).bytes();

    const std::int32_t highestBefore = s.maxWon;
    if (r.command == 2) {
        const City& city = *cityOf(s.currentSid);
        // Priced on what the city still holds, so silver lost in an earlier attempt makes the next
        // one cheaper.
        const std::int64_t price = cost(s.cityMoney, city.intelligence, intelligence);
        // Without silver a lost trade would change nothing, so it is refused instead of played.
        if (s.silver <= 0) return beginReply(r, kShortOfSilver).bytes();
        const bool win = s.silver >= price;
        std::int64_t spent = 0;
        std::int64_t nowMoney = 0;
        if (win) {
            spent = price;
            s.silver -= price;
            winCity(s);
        } else {
            // What the silver was worth against this city comes off its silver.
            spent = s.silver;
            // The silver counts in proportion to the price: at a price of 894000 for 3000000,
            // spending 500000 takes about 1.68 million off the city. At equal intelligence it
            // takes off just what was spent.
            const double worth = static_cast<double>(spent) * static_cast<double>(s.cityMoney) /
                                 static_cast<double>(std::max<std::int64_t>(price, 1));
            // Held at 1 or more because 0 on the last city would read as won.
            s.cityMoney = std::max<std::int64_t>(1, s.cityMoney - static_cast<std::int64_t>(worth));
            nowMoney = s.cityMoney;
            s.silver = 0;
        }
        pushesBefore.push_back(moneyPush(s.silver));
        if (win) pushGains(s, 1, pushesBefore);
        // Only a win changes maxWon, so a lost trade sends no state push.
        if (s.maxWon != highestBefore) pushesBefore.push_back(statePush(kTradeWinMaxSid, s.maxWon));
        // city still refers to the table entry that was fought, although winCity has already moved
        // currentSid on.
        logInfo("trade: account " + accountId + (win ? " won " : " lost at ") + std::to_string(city.id) +
                " for " + std::to_string(spent));
        game::sc_TradeFIGHT traded;
        traded.isWin = win;
        traded.costMoney = spent;
        traded.nowTradeMoney = nowMoney;
        // Built after the trade, so a win already shows the next city and the new score.
        traded.trade = tradeOf(playerId, name, s);
        traded.award = win ? tradeAward(kGoldPerCity, kFoodPerCity, kAwardItem, 1) : tradeAward(0, 0, 0, 0);
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, traded);
        return out.bytes();
    }

    // One-key: every city from the current one up to the one before tradeSid, while paid in full.
    std::int64_t spent = 0;
    std::int16_t won = 0;
    // tradeSid itself is not traded: from 10111 with tradeSid 10114 the cities 10111, 10112 and
    // 10113 can be won.
    while (!allWon(s) && s.currentSid < tradeSid) {
        const City& city = *cityOf(s.currentSid);
        const std::int64_t price = cost(s.cityMoney, city.intelligence, intelligence);
        // Stops with the silver untouched, where a single trade would spend the rest on a loss.
        if (s.silver < price) break;
        s.silver -= price;
        spent += price;
        ++won;
        // Asked before winCity: winning 10129 moves to 10130, and a test made afterwards would
        // stop before the last city was traded.
        const bool last = isLast(s.currentSid);
        winCity(s);
        if (last) break;
    }
    // Also the answer when tradeSid is not beyond the current city. Nothing has changed by then,
    // so no push is queued.
    if (won == 0) return beginReply(r, kShortOfSilver).bytes();
    pushesBefore.push_back(moneyPush(s.silver));
    pushGains(s, won, pushesBefore);
    // At least one city was won here, so maxWon has changed and needs no comparison.
    pushesBefore.push_back(statePush(kTradeWinMaxSid, s.maxWon));
    game::sc_TradeONE_KEY_FIGHT traded;
    traded.trade = tradeOf(playerId, name, s);
    // The award is the sum over the cities: three give 60 gold, 150000 food and 3 items.
    traded.award = tradeAward(kGoldPerCity * won, kFoodPerCity * won, kAwardItem, won);
    traded.costMoney = spent;
    traded.winCount = won;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, traded);
    return out.bytes();
}

}  // namespace sandbox
