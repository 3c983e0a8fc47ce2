/*
 * Answers the trade requests of block 2100 from one chain of cities, shared by all TradeReplies
 * objects, and one standing per account. loadTables has to fill the chain first: while it is
 * empty, a served request is refused before any standing is made. answer checks the request's
 * fields, finds or makes the standing, and for a trade prices the current city with cost, moves
 * the standing on with winCity and pays out with credit. Pushes gather in the caller's list, apart
 * from the reply body that is returned.
 */
#include "TradeReplies.h"

#include "Awards.h"
#include "SandboxLog.h"
#include "ShippedTable.h"

#include "client/message/trade/tradeMsgs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace sandbox {

namespace {

// A city of the chain as t_trade ships it, with the sum of its prizes.
struct City {
    std::int32_t id = 0;
    std::int32_t next = 0;  // 0: the last city
    // At least 1 in a loaded chain, so a standing's 0 can only mean the last city was emptied.
    std::int64_t money = 0;
    std::int64_t intelligence = 0;
    std::int32_t score = 0;  // the points a win gives
    ShippedPrize award;
};
constexpr int kTradeWinMaxSid = 10029;
constexpr std::int16_t kReasonTrade = 21;

// The chain in order, empty until the tables are read.
std::vector<City>& chain() {
    static std::vector<City> cities;
    return cities;
}

// The pointer leads into chain(), so it holds only until loadTables replaces the cities. Null for
// an id the chain lacks.
const City* cityOf(std::int32_t id) {
    for (const City& c : chain())
        if (c.id == id) return &c;
    return nullptr;
}
bool isLast(std::int32_t id) {
    // An id the chain lacks counts as last too, so there is no next city to follow from it.
    const City* c = cityOf(id);
    return !c || c->next == 0;
}

// Adds `p` to `sum`, an item already there counted up in its place.
void addPrize(ShippedPrize& sum, const ShippedPrize& p) {
    sum.gold += p.gold;
    sum.food += p.food;
    for (const auto& [sid, count] : p.items) {
        // A linear search keeps the items in the order they first appeared: {1001, 5} and {1002,
        // 2} plus {1001, 3} give {1001, 8}, {1002, 2}.
        auto it = std::find_if(sum.items.begin(), sum.items.end(),
                               [id = sid](const auto& i) { return i.first == id; });
        if (it == sum.items.end())
            sum.items.emplace_back(sid, count);
        else
            it->second += count;
    }
}

// The reward bundle of a prize sum: its gold, food and items; every other amount 0.
game::p_award tradeAward(const ShippedPrize& p) {
    AwardFields a{.reasonType = kReasonTrade, .gold = p.gold, .food = p.food};
    // The bundle wants a flat list, so {1001, 5} and {1002, 2} become 1001, 5, 1002, 2.
    for (const auto& [sid, count] : p.items) a.items.insert(a.items.end(), {sid, count});
    return awardOf(a);
}

// maxWon is not part of this record; the client learns it from the state push instead.
game::p_trade tradeOf(std::int64_t playerId, const std::string& name, const TradeStanding& s) {
    game::p_trade t;
    t.playerid = playerId;
    t.playerName = name;
    t.tradeScore = s.score;
    t.currentSid = s.currentSid;
    t.money = s.cityMoney;
    return t;
}

// Credits a win's prizes: gold and items through the purse, the food to the estate's total.
void credit(const ShippedPrize& p, Means& m, std::vector<Bytes>& pushes) {
    m.purse.creditGold(p.gold);
    // The push carries the new total, not the gain: 300 food plus a prize of 50 pushes 350.
    // Without food in the prize there is no push.
    if (p.food > 0) pushes.push_back(foodPush(kReasonTrade, m.food += p.food));
    m.purse.creditItems(p.items);
}

// Wins the current city: its points, and the standing moves on (or stays on the last city, emptied).
void winCity(TradeStanding& s, const City& city) {
    s.score += city.score;
    // Ids rise along the chain, so the city just won is the highest so far and no maximum has to
    // be taken.
    s.maxWon = city.id;
    if (city.next == 0) {
        // currentSid stays on the last city; its zero silver is what allWon looks for.
        s.cityMoney = 0;
        return;
    }
    s.currentSid = city.next;
    // The next city starts with its full silver from the table. The lookup cannot be null because
    // readChain checked that each next city exists.
    s.cityMoney = cityOf(city.next)->money;
}

bool allWon(const TradeStanding& s) {
    return isLast(s.currentSid) && s.cityMoney == 0;
}

// A whole number of a row at `column` in [low, high].
std::optional<std::int64_t> cell(const nlohmann::json& row, std::size_t column, std::int64_t low,
                                 std::int64_t high) {
    // A short row, a text or a fraction such as 1.5 gives nothing, and the caller treats that as a
    // malformed row.
    if (column >= row.size() || !row[column].is_number_integer()) return std::nullopt;
    const std::int64_t v = row[column].get<std::int64_t>();
    if (v < low || v > high) return std::nullopt;
    return v;
}

// The chain from the first row of t_trade, each city's next after it; an error text when the
// table breaks it.
std::vector<City> readChain(const ShippedTable& trade, const std::map<std::int64_t, ShippedPrize>& prizes,
                            std::string& error) {
    // The columns are dereferenced unchecked, so the caller must have read the table with these
    // six names and found no error.
    const std::size_t id = *trade.column("n_id"), next = *trade.column("n_nextSid"),
                      prize = *trade.column("nl_prizeSid"), intelligence = *trade.column("n_intelligence"),
                      money = *trade.column("n_money"), score = *trade.column("n_tradeScore");
    std::map<std::int64_t, City> rows;
    std::int32_t first = 0;
    for (const nlohmann::json& row : trade.rows) {
        if (!row.is_array()) continue;
        const auto cityId = cell(row, id, 1, INT32_MAX);
        const auto nextId = cell(row, next, 0, INT32_MAX);
        // Silver of 0 is refused because a standing uses it as the mark of an emptied last city.
        const auto m = cell(row, money, 1, INT64_MAX);
        const auto i = cell(row, intelligence, 0, INT64_MAX);
        const auto points = cell(row, score, 0, INT32_MAX);
        if (!cityId || !nextId || !m || !i || !points || prize >= row.size() || !row[prize].is_array()) {
            error = "row " + std::to_string(rows.size() + 1) + " is malformed";
            return {};
        }
        City c{static_cast<std::int32_t>(*cityId),
               static_cast<std::int32_t>(*nextId),
               *m,
               *i,
               static_cast<std::int32_t>(*points),
               {}};
        // One city may name several prizes; they are summed here once, so a win credits a single
        // bundle.
        for (const nlohmann::json& sid : row[prize]) {
            const auto it = sid.is_number_integer() ? prizes.find(sid.get<std::int64_t>()) : prizes.end();
            if (it == prizes.end()) {
                error = "city " + std::to_string(c.id) + " names a prize t_prize lacks: " + sid.dump();
                return {};
            }
            addPrize(c.award, it->second);
        }
        // Ids are at least 1, so 0 safely means that no row has been taken yet.
        if (first == 0) first = c.id;
        // When two rows share an id the later one replaces the earlier.
        rows[c.id] = std::move(c);
    }
    std::vector<City> cities;
    // Follows the next ids rather than the row order, so a row that no city leads to is left out.
    // Ids must rise at each step, which also rules out a ring and makes the loop end.
    for (std::int32_t at = first; at != 0;) {
        const auto it = rows.find(at);
        if (it == rows.end()) {
            error = "the chain names a city it lacks: " + std::to_string(at);
            return {};
        }
        // The client and the one-key trade take a higher id for a later city.
        if (it->second.next != 0 && it->second.next <= at) {
            error =
                "city " + std::to_string(at) + " is followed by the lower " + std::to_string(it->second.next);
            return {};
        }
        cities.push_back(it->second);
        at = it->second.next;
    }
    if (cities.empty()) error = "holds no city";
    return cities;
}

}  // namespace

bool TradeReplies::loadTables(const std::string& configDir) {
    const std::string tradePath = configDir + "/t_trade.json", prizePath = configDir + "/t_prize.json";
    const auto fail = [](const std::string& why) {
        // Clearing drops a chain from an earlier load too, so a failed load never leaves old
        // cities in use.
        chain().clear();
        logError("caravan trade: " + why + "; every trade request is refused");
        return false;
    };
    const ShippedTable trade = readShippedTable(
        tradePath, {"n_id", "n_nextSid", "nl_prizeSid", "n_intelligence", "n_money", "n_tradeScore"});
    if (!trade.error.empty()) return fail(tradePath + " " + trade.error);
    std::string error;
    const std::map<std::int64_t, ShippedPrize> prizes = readShippedPrizes(prizePath, error);
    if (!error.empty()) return fail(prizePath + " " + error);
    std::vector<City> cities = readChain(trade, prizes, error);
    if (!error.empty()) return fail(tradePath + ": " + error);
    // Reached only when both tables passed, so requests never see a half-read chain.
    chain() = std::move(cities);
    logInfo("caravan trade: " + std::to_string(chain().size()) + " cities from " + tradePath);
    return true;
}

bool TradeReplies::serves(int block, int command) {
    return block == 2100 && command >= 1 && command <= 4;
}

std::int64_t TradeReplies::cost(std::int64_t money, std::int64_t cityIntelligence,
                                std::int64_t intelligence) {
    // The table allows an intelligence of 0, which would otherwise be a division by zero; such a
    // city costs its plain silver.
    if (cityIntelligence <= 0) return money;
    const double ratio = static_cast<double>(intelligence) / static_cast<double>(cityIntelligence);
    // With 1000 silver, equal intelligence costs 1000. Twice the city's gives 1000 / (1 + 3
    // atan(1/3)) = 1000 / 1.965, floored to 508. None at all gives 1000 / 0.035, nearly 29 times
    // the silver. The arc tangent levels off, so the price stays above about 17% of the silver.
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(money) / (1.0 + 3.0 * std::atan((ratio - 1.0) / 3.0))));
}

TradeStanding& TradeReplies::of(const std::string& accountId) {
    // Needs a chain that is not empty, since front() is read for a new account; answer checks that
    // first. The returned reference stays valid when other accounts are added to the map.
    auto [it, fresh] = byAccount_.try_emplace(accountId);
    if (fresh) {
        it->second.currentSid = chain().front().id;
        it->second.cityMoney = chain().front().money;
    }
    return it->second;
}

std::optional<Bytes> TradeReplies::answer(const std::string& accountId, std::int64_t playerId,
                                          const std::string& name, std::int64_t intelligence, Request& r,
                                          Means& means, std::vector<Bytes>& pushesBefore) {
    if (!serves(r.block, r.command)) return std::nullopt;
    if (chain().empty()) {
        logWarning("trade: the trade tables were not read; request " + std::to_string(r.command) +
                   " refused");
        return beginReply(r, result::kNotHandled).bytes();
    }
    std::int32_t tradeSid = 0;
    if (r.command == 4) tradeSid = game::wire::read<game::cs_TradeONE_KEY_FIGHT_fields>(r.fields).tradeSid;
    // Only command 4 carries a field, so leftover bytes after any other command are malformed.
    // This comes before of(), so a bad request makes no standing.
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    TradeStanding& s = of(accountId);
    Purse& purse = means.purse;

    if (r.command == 1) {
        game::sc_TradeGET_INFO info;
        info.trade = tradeOf(playerId, name, s);
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, info);
        return out.bytes();
    }
    if (r.command == 3) {
        // Three merchants ahead of everyone, then the player.
        const TradeStanding leaders[] = {{10130, 0, 20, 10130}, {10125, 0, 14, 10124}, {10119, 0, 8, 10118}};
        const char* names[] = {"陶朱公", "沈万三", "范蠡后人"};
        game::sc_TradeGET_TOP_RANK ranking;
        for (int i = 0; i < 3; ++i) ranking.trade.push_back(tradeOf(900000000001 + i, names[i], leaders[i]));
        ranking.trade.push_back(tradeOf(playerId, name, s));
        ranking.myRank = 4;
        ranking.myScore = s.score;
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, ranking);
        return out.bytes();
    }
    // Placed after the info and the rank, which still answer once the chain is finished.
    if (allWon(s)) return beginReply(r, result::kAllDone).bytes();

    const std::int32_t highestBefore = s.maxWon;
    if (r.command == 2) {
        const City& city = *cityOf(s.currentSid);
        // Priced on what the standing says is left, not on the table's silver, so earlier lost
        // trades make the city cheaper.
        const std::int64_t price = cost(s.cityMoney, city.intelligence, intelligence);
        // An empty purse is refused here, as a lost trade would take nothing and wear nothing
        // down.
        if (purse.money() <= 0) return beginReply(r, kShortOfSilver).bytes();
        const bool win = purse.money() >= price;
        std::int64_t spent = 0;
        std::int64_t nowMoney = 0;
        if (win) {
            spent = price;
            purse.chargeMoney(price);
            winCity(s, city);
            credit(city.award, means, pushesBefore);
        } else {
            // What the silver was worth against this city comes off its silver.
            spent = purse.money();
            // The share of the price paid is the share of the silver removed: 254 paid of a price
            // of 508 against 1000 silver takes off 500.
            const double worth = static_cast<double>(spent) * static_cast<double>(s.cityMoney) /
                                 static_cast<double>(std::max<std::int64_t>(price, 1));
            // Kept at 1 or more, because 0 on the last city would count as won without a win.
            s.cityMoney = std::max<std::int64_t>(1, s.cityMoney - static_cast<std::int64_t>(worth));
            nowMoney = s.cityMoney;
            purse.chargeMoney(spent);
        }
        if (s.maxWon != highestBefore) pushesBefore.push_back(statePush(kTradeWinMaxSid, s.maxWon));
        // Uses city.id because winCity has already moved currentSid on.
        logInfo("trade: account " + accountId + (win ? " won " : " lost at ") + std::to_string(city.id) +
                " for " + std::to_string(spent));
        game::sc_TradeFIGHT traded;
        traded.isWin = win;
        traded.costMoney = spent;
        traded.nowTradeMoney = nowMoney;
        traded.trade = tradeOf(playerId, name, s);
        traded.award = tradeAward(win ? city.award : ShippedPrize{});
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, traded);
        return out.bytes();
    }

    // One-key: every city from the current one up to the one before tradeSid, while paid in full;
    // the silver is taken in one charge, then the prizes of all credited together.
    std::int64_t spent = 0;
    std::int16_t won = 0;
    ShippedPrize award;
    // The bound is exclusive: tradeSid itself is not traded with, and a tradeSid at or below the
    // current city wins nothing.
    while (!allWon(s) && s.currentSid < tradeSid) {
        const City& city = *cityOf(s.currentSid);
        const std::int64_t price = cost(s.cityMoney, city.intelligence, intelligence);
        // The purse is charged only after the loop, so the running total is subtracted here. With
        // 1000 silver and prices 400, 500 and 300, two cities are won and the 100 left stops the
        // third, which loses no silver, unlike in a single trade.
        if (purse.money() - spent < price) break;
        spent += price;
        ++won;
        addPrize(award, city.award);
        winCity(s, city);
        if (city.next == 0) break;
    }
    // Nothing has been charged or changed at this point, so the refusal leaves purse and standing
    // as they were.
    if (won == 0) return beginReply(r, kShortOfSilver).bytes();
    purse.chargeMoney(spent);
    credit(award, means, pushesBefore);
    // Needs no comparison with the old value, since at least one win has raised maxWon.
    pushesBefore.push_back(statePush(kTradeWinMaxSid, s.maxWon));
    game::sc_TradeONE_KEY_FIGHT traded;
    traded.trade = tradeOf(playerId, name, s);
    traded.award = tradeAward(award);
    traded.costMoney = spent;
    traded.winCount = won;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, traded);
    return out.bytes();
}

}  // namespace sandbox
