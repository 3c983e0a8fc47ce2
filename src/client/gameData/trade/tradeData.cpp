/*
 * Prices cities and follows the nextSid chain of the trade table to see how far silver goes. The
 * stored p_trade gives the current city and the silver left in it; later cities are priced from
 * their table rows. rowCost puts the player's present intelligence into each price, so results
 * change when that does.
 */
#include "client/gameData/trade/tradeData.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/trade/tradeMsgs.h"

#include <cmath>
#include <memory>

namespace game::tradeData {

namespace {
constexpr int kTradeWinMaxSid = 10029;  // TRADE_WIN_MAX_SID
constexpr std::int64_t kOneKeyGlobal = 61;

std::int64_t rowCost(const config::Row& row, double money) {
    return calCostMoneyFormula(money, row.getNumber("intelligence"), playerIntelligence());
}
}  // namespace

const p_trade* getTradeState() {
    return dynamic_cast<const p_trade*>(gameDataManager->getTradeData().get());
}

void setTradeState(const p_trade& trade) {
    gameDataManager->setTradeData(std::make_shared<p_trade>(trade));
}

std::int64_t calCostMoneyFormula(double cityMoney, double cityIntelligence, double player) {
    if (cityIntelligence <= 0) return static_cast<std::int64_t>(std::floor(cityMoney));
    // Equal intelligence gives a divisor of 1 and the full silver as cost. A player with four
    // times the city's value gets 1 + 3 * atan(1), about 3.36, so 1000 silver costs 297. At player
    // value 0 the divisor is still about 0.035, so it stays above zero for non-negative input.
    const double divisor = 1.0 + 3.0 * std::atan((player / cityIntelligence - 1.0) / 3.0);
    return static_cast<std::int64_t>(std::floor(cityMoney / divisor));
}

std::int64_t currentCityCost(const p_trade& state) {
    const config::Row* row = dataConfigMgr::getTradeConfig(state.currentSid);
    return row ? rowCost(*row, static_cast<double>(state.money)) : -1;
}

std::int64_t calOneKeyTradeMaxSid(const p_trade& state, std::int64_t silver) {
    const config::Row* row = dataConfigMgr::getTradeConfig(state.currentSid);
    if (!row) return -1;
    std::int64_t result = -1;
    // Only the current city uses the silver left in the state, since it may be partly traded; the
    // cities after it use the full money of their row.
    std::int64_t cost = rowCost(*row, static_cast<double>(state.money));
    while (silver >= cost) {
        silver -= cost;
        // Set only once the city is paid. With costs 300 and 500 and 700 silver, the first leaves
        // 400, the loop stops and the first city's id is returned.
        result = row->getInt("id");
        const std::int64_t next = row->getInt("nextSid");
        if (next == 0) break;
        row = dataConfigMgr::getTradeConfig(next);
        if (!row) break;  // a broken chain ends the reach at the last city that has a row
        cost = rowCost(*row, row->getNumber("money"));
    }
    return result;
}

std::int64_t calTradeSidNeedMoney(const p_trade& state, std::int64_t lastSid) {
    const config::Row* row = dataConfigMgr::getTradeConfig(state.currentSid);
    if (!row) return 0;
    std::int64_t total = rowCost(*row, static_cast<double>(state.money));
    // The stop at lastSid relies on ids rising along the chain. The current city is counted before
    // this test, so its cost is included even if lastSid lies below it.
    for (std::int64_t next = row->getInt("nextSid"); next != 0 && next <= lastSid;) {
        row = dataConfigMgr::getTradeConfig(next);
        if (!row) break;
        total += rowCost(*row, row->getNumber("money"));
        next = row->getInt("nextSid");
    }
    return total;
}

bool isAllWon(const p_trade& state) {
    const config::Row* row = dataConfigMgr::getTradeConfig(state.currentSid);
    return row && row->getInt("nextSid") == 0 && state.money == 0;
}

bool isOneKeyUnlocked() {
    const std::optional<std::int32_t> won = gameDataManager->getPlayerStatesByKey(kTradeWinMaxSid);
    // A player without the state has won nothing, so the option stays locked.
    return won && *won >= dataConfigMgr::getGlobalInt(kOneKeyGlobal);
}

double playerIntelligence() {
    return static_cast<double>(gameDataManager->getPlayerZhili());
}

std::int64_t playerSilver() {
    return gameDataManager->getMoney();
}

}  // namespace game::tradeData
