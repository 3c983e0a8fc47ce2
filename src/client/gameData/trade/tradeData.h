#pragma once
// The trade rules the map and its popups share: the store's trade state as its record, the cost
// of trading a city, how far the player's silver reaches, the cumulative cost to a chosen city,
// the all-won test and the one-key unlock. Each reads t_trade and the store as they are now.

#include <cstdint>

namespace game::config {
class Row;
}

namespace game {

struct p_trade;

namespace tradeData {

// A traded city's silver before a single trade (the stored state's) and after it (the reply's).
struct TradeSilverPair {
    std::int64_t money = 0;
    std::int64_t nowMoney = 0;
};

// The player's trade state as the store keeps it, or nullptr before the first reply of a login.
const p_trade* getTradeState();
// Stores a copy of the record as the player's trade state (setTradeData of the store).
void setTradeState(const p_trade& trade);

// calCostMoneyFormula: floor(M / (1 + 3 atan((P / C - 1) / 3))) for a city's silver M, its
// intelligence C and the player's P. A city without intelligence (C <= 0, a bad row) costs its
// silver: the ratio would be undefined.
std::int64_t calCostMoneyFormula(double cityMoney, double cityIntelligence, double playerIntelligence);

// The cost of the state's current city from the silver it still holds; -1 without a row.
std::int64_t currentCityCost(const p_trade& state);
// calOneKeyTradeMaxSid: the farthest city the player's silver pays for in one go, trading from
// the current city on; -1 when not even the current city can be paid (or it has no row).
std::int64_t calOneKeyTradeMaxSid(const p_trade& state, std::int64_t silver);
// calTradeSidNeedMoney: the current city's cost plus that of every later city up to `lastSid`.
std::int64_t calTradeSidNeedMoney(const p_trade& state, std::int64_t lastSid);

// All cities are won: the current city is the last one (nextSid 0) and holds no silver.
bool isAllWon(const p_trade& state);
// The lasting state 10029 (highest city won) is at least the city id of t_global row 61.
bool isOneKeyUnlocked();

// The player's intelligence and silver from the store, as the formulas take them.
double playerIntelligence();
std::int64_t playerSilver();

}  // namespace tradeData
}  // namespace game
