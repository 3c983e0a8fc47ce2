#pragma once
// The caravan trade of block 2100, one standing per account: the info (1), a trade with the
// current city (2), the rank (3) and the one-key trade (4). Every trade is decided by the cost
// formula the client shows (silver / (1 + 3 atan((intelligence / city's - 1) / 3))): paid in
// full it wins the city, its award and a point and moves on; short of it the player's silver
// goes and the city loses the silver it was worth. Before the reply come the pushes of what
// changed: the silver (30003), the food (30008) and the award's item (30006) of a win, and a new
// highest city won as the lasting state 10029 (30014).

#include "Protocol.h"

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
    std::int64_t silver = 0;  // the player's silver as the sandbox spends it
    std::int64_t food = 0;    // and the food the awards add to
};

class TradeReplies {
public:
    static bool serves(int block, int command);
    // The reply body, with the pushes to send before it; nothing when the request is not one of them.
    // A city costs what it costs a player of the role's `intelligence` (its retainers' total).
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t playerId, const std::string& name,
                                std::int64_t intelligence, Request& request,
                                std::vector<Bytes>& pushesBefore);
    // Sets the silver the account trades with (a test's setup: a caravan too poor for its next
    // city); the silver push of the new total.
    Bytes setSilver(const std::string& accountId, std::int64_t silver);
    // The cost of a city holding `money` of `cityIntelligence` for a player of `intelligence`.
    static std::int64_t cost(std::int64_t money, std::int64_t cityIntelligence, std::int64_t intelligence);

private:
    TradeStanding& of(const std::string& accountId);
    std::map<std::string, TradeStanding> byAccount_;
};

}  // namespace sandbox
