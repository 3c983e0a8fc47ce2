#pragma once
// The caravan trade of block 2100, one standing per account: the info (1), a trade with the
// current city (2), the rank (3) and the one-key trade (4). The cities are the shipped t_trade
// chain (silver, intelligence, points, prizes by t_prize row), read at start. Every trade is
// decided by the cost formula the client shows (silver / (1 + 3 atan((intelligence / city's - 1)
// / 3))): paid in full it wins the city, its prizes and its points and moves on; short of it the
// player's silver goes and the city loses the silver it was worth. The silver is the role's purse
// and the prizes' gold and items go to it, their food to the estate's total; before the reply come
// the pushes of what changed: the silver (30003), the gold (30004), the food (30008) and the items
// (30006) of a win, and a new highest city won as the lasting state 10029 (30014).

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct TradeStanding {
    std::int32_t currentSid = 0;
    std::int64_t cityMoney = 0;  // what the current city still holds
    std::int32_t score = 0;
    std::int32_t maxWon = 0;  // highest city won; 0 none
};

class TradeReplies {
public:
    // Reads the chain from `configDir`'s t_trade.json and the prizes of its cities from
    // t_prize.json. False, logged, when either cannot be read or lacks a column, or a city's next
    // city or prize is not there: every trade request is then refused with 9999.
    static bool loadTables(const std::string& configDir);
    static bool serves(int block, int command);
    // The reply body, with the pushes to send before it; nothing when the request is not one of them.
    // A city costs what it costs a player of the role's `intelligence` (its retainers' total).
    // `means` is the role's purse and its estate's food; the purse pushes to `pushesBefore` too.
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t playerId, const std::string& name,
                                std::int64_t intelligence, Request& request, Means& means,
                                std::vector<Bytes>& pushesBefore);
    // The cost of a city holding `money` of `cityIntelligence` for a player of `intelligence`.
    static std::int64_t cost(std::int64_t money, std::int64_t cityIntelligence, std::int64_t intelligence);

private:
    TradeStanding& of(const std::string& accountId);
    std::map<std::string, TradeStanding> byAccount_;
};

}  // namespace sandbox
